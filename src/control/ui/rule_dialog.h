#pragma once

#include "control/rules/rule_kind.h"
#include "control/rules/type_list.h"
#include "directories/frame/ui/record_dialog.h"

namespace control {

/// Edits one rule of any kind. It is saved only when its formulas and its type lists are right.
class RuleDialog : public directories::RecordDialog
{
    Q_OBJECT

public:
    RuleDialog(RuleKind kind, const directories::DirectoryTable& table, directories::DirectoryRecord& record,
               QWidget* parent);

protected:
    bool isCorrectData() override;

private:
    QWidget* makeTypeListRow(TypeListKind list, const QString& name);
    QLineEdit* makeLevelsEdit();
    void chooseTypes(TypeListKind list);
    bool checkRequiredFields();
    bool checkFormulas();
    bool checkTypeLists();

    RuleKind m_kind;
};

/// Shows why a rule's formulas were refused.
class TfrmSyntaxErrorDlg : public TfrmModal
{
    Q_OBJECT

public:
    TfrmSyntaxErrorDlg(const QStringList& lines, QWidget* parent);
};

} // namespace control
