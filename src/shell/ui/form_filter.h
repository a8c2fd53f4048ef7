#pragma once

#include "core/ui/modal_window.h"
#include "shell/table_filter.h"

class FormsTree;

namespace shell {

/// Lets the user tick the tables that the trees are to show: the installation's, or those of one user.
class TFormFilter : public TfrmModal
{
    Q_OBJECT

public:
    /// "ОК" changes the two filters in place. Throws DatabaseError when the tables cannot be read.
    static void show_for_edit(TableFilter& forms, TableFilter& indicators);

    void accept() override;

private:
    TFormFilter(TableFilter& forms, TableFilter& indicators, QWidget* parent);

    void layOut();
    void UpdateTrees();
    bool confirmEmptyChoice() const;

    TableFilter& m_forms;
    TableFilter& m_indicators;
    FormsTree* m_formsTree;
    FormsTree* m_indicatorsTree;
};

} // namespace shell
