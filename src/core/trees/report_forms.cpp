/*
 * Tells the kind of a form from its code and makes a window's filtered, sorted copy of a master
 * list of forms. copyForms() filters and sorts the tables of each form, drops the forms left empty
 * and sorts the rest, leaving the master list untouched.
 */
#include "core/trees/report_forms.h"

#include <algorithm>

namespace {

template <typename Item>
void sortItems(std::vector<Item>& items, QString Item::*code, TreeOrder order)
{
    // Only ByName compares captions; ByNumber falls back to the code, since these items have no
    // running number.
    const auto text = order == TreeOrder::ByName ? &Item::caption : code;
    std::ranges::stable_sort(items, std::cref(captionCollator()), text);
}

} // namespace

FormKind kindOfCode(const QString& formOrTableCode)
{
    // Only a capital "P" in front makes an indicator; an empty code counts as Report.
    return formOrTableCode.startsWith(u'P') ? FormKind::Indicator : FormKind::Report;
}

ReportForms copyForms(const ReportForms& forms, const TFormsTreeProps& filter, TreeOrder order)
{
    const QString text = filter.FFilter.trimmed();
    // One failed test is enough to hide a table. An empty filter text hides nothing, as every
    // caption contains it.
    const auto isHidden = [&](const ReportTable& table) {
        return (table.status == TableStatus::NotCreated && !filter.FShowNotCreated)
               || (table.status == TableStatus::Empty && !filter.FShowEmpty) || !table.caption.contains(text);
    };

    ReportForms copy;
    // Taken by value, so that erasing and sorting the tables does not reach the caller's list.
    for (ReportForm form : forms) {
        if (!filter.FForm.isEmpty() && form.shifr != filter.FForm)
            continue;
        std::erase_if(form.tables, isHidden);
        sortItems(form.tables, &ReportTable::tabl, order);
        if (!form.tables.empty())
            copy.push_back(std::move(form));
    }
    sortItems(copy, &ReportForm::shifr, order);
    return copy;
}
