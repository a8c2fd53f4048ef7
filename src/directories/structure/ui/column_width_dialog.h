#pragma once

#include "core/ui/modal_window.h"
#include "directories/structure/bulk_edits.h"

class FormsTree;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace directories {

/// Sets the widths of the value columns of the tree's current table, of its current form or of all its forms.
class TEditColWidth : public TfrmModal
{
    Q_OBJECT

public:
    /// True when the widths were set.
    static bool show_for_edit(const FormsTree& tree, QWidget* parent);

    void accept() override;

private:
    /// The controls for the screen or for print.
    struct Pass
    {
        WidthKind kind;
        QString wrongWidthText;
        QCheckBox* wanted = nullptr;
        QRadioButton* fixed = nullptr;
        QLineEdit* width = nullptr;
    };

    TEditColWidth(const FormsTree& tree, QWidget* parent);

    QGroupBox* makePass(Pass& pass, const QString& name, const QString& title, const QString& caption);
    QGroupBox* makeScopes();
    ReportForms chosenForms() const;

    const FormsTree& m_tree;
    QString m_form;
    QString m_table;
    std::array<Pass, 2> m_passes;
    QRadioButton* rbWidthForCurTable = nullptr;
    QRadioButton* rbWidthForCurForm = nullptr;
};

} // namespace directories
