/*
 * Picks the section that a form starts with and puts forms and their sections in the order of the
 * settings.
 */
#include "core/trees/sections.h"

#include <algorithm>

int FormSections::firstSection() const
{
    // Number 0 is tested apart from the minimum, so it wins even over a negative number. {3, 0}
    // gives 0, {3, 1, 2} gives 1, and no sections give 0.
    if (sections.empty() || std::ranges::count(sections, 0, &Section::roz) > 0)
        return 0;
    return std::ranges::min_element(sections, {}, &Section::roz)->roz;
}

void sortSections(std::vector<FormSections>& forms, TreeOrder order)
{
    const bool byName = order == TreeOrder::ByName;
    const auto alphabetically = std::cref(captionCollator());
    // Every order but ByName sorts by code here and by number below, where section 2 comes before
    // 10.
    std::ranges::stable_sort(forms, alphabetically, byName ? &FormSections::caption : &FormSections::shifr);
    for (FormSections& form : forms) {
        if (byName)
            std::ranges::stable_sort(form.sections, alphabetically, &Section::caption);
        else
            std::ranges::stable_sort(form.sections, {}, &Section::roz);
    }
}
