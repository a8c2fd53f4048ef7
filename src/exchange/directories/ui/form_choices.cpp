#include "exchange/directories/ui/form_choices.h"

#include "core/ui/trees/forms_tree.h"
#include "exchange/directories/described_forms.h"

namespace exchange {

QList<CheckedForm> checkedFormsOf(const FormsTree& tree)
{
    QList<CheckedForm> forms;
    for (const ReportForm& form : tree.forms()) {
        CheckedForm checked{form.shifr, {}, tree.isChecked(tree.find(form.shifr))};
        for (const ReportTable& table : form.tables) {
            if (tree.isChecked(tree.find(form.shifr, table.tabl)))
                checked.tables << table.tabl;
        }
        if (checked.isWhole || !checked.tables.isEmpty())
            forms << checked;
    }
    return forms;
}

void showDescribedForms(FormsTree& tree)
{
    tree.setForms({});
    tree.setForms(readDescribedForms(tree.kind()));
    tree.ExpandFirstNode();
}

} // namespace exchange
