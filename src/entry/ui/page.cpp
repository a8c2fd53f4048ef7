/*
 * Moves the selection trees to a table and key once the form, place and section have been found.
 */
#include "entry/ui/page.h"

#include "core/report/shared_keys.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/selection_panel.h"

#include <algorithm>

namespace entry {

bool selectRequisites(SelectionPanel& panel, const QString& table, const ReportKey& key)
{
    const ReportForms& forms = panel.formsTree().forms();
    const auto form = std::ranges::find_if(forms, [&table](const ReportForm& candidate) {
        return std::ranges::count(candidate.tables, table, &ReportTable::tabl) > 0;
    });
    // The missing form is tested first, because the code below dereferences `form`.
    if (form == forms.end() || panel.networkTree().network().GetLPZ_Node(NetworkKey::of(key)) == Outline::None)
        return false;
    const FormSections* sections = masterTrees().sectionsOf(form->shifr);
    // A form for which masterTrees() gives no sections passes with whatever section the key holds.
    if (sections && std::ranges::count(sections->sections, key.roz, &Section::roz) == 0)
        return false;

    ReportKeys keys;
    keys.KeyForm = form->shifr;
    keys.KeyTabl = table;
    keys.KeyRozForm = GetRozFormShifr(form->shifr);
    keys.setKey(key);
    panel.PosTrees(keys);
    return true;
}

} // namespace entry
