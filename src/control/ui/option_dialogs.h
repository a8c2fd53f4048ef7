#pragma once

#include "control/rules/rule_kind.h"
#include "core/ui/modal_window.h"

#include <map>

class QButtonGroup;
class QCheckBox;

namespace control {

/// Asks which kinds of rules the syntax check goes through; one at least stays ticked.
class TdlgSyntaxCheckOptions : public TfrmModal
{
    Q_OBJECT

public:
    explicit TdlgSyntaxCheckOptions(QWidget* parent);

    std::vector<RuleKind> kinds() const;

private:
    void keepOneTicked();

    std::map<RuleKind, QCheckBox*> m_boxes;
};

/// Edits the RuleScope of the rules between tables and between forms, and stores it when accepted.
class TFilterOpt : public TfrmModal
{
    Q_OBJECT

public:
    explicit TFilterOpt(QWidget* parent);

    void accept() override;

private:
    QWidget* makeGroup(RuleKind kind);

    std::map<RuleKind, QButtonGroup*> m_groups;
};

} // namespace control
