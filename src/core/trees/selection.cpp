/*
 * Joins a table, a section, a year and a network place into the key set that one step of a run
 * works with.
 */
#include "core/trees/selection.h"

ReportKeys targetKeys(const ReportForm& form, const ReportTable& table, int year, const Section& section,
                      const NetworkPlace& place)
{
    // Captions below the place's own level are empty, and so is the section's for the nameless
    // section 0.
    ReportKeys keys{
        .KeyForm = form.shifr,
        .KeyFormName = form.caption,
        .KeyTabl = table.tabl,
        .KeyTablName = table.caption,
        .KeyRozForm = GetRozFormShifr(form.shifr),
        .KeyRozName = section.caption,
        .KeyOblName = place.captionAt(NetworkLevel::Region),
        .KeyNgrName = place.captionAt(NetworkLevel::Group),
        .KeyTerName = place.captionAt(NetworkLevel::Territory),
        .KeyNlpuName = place.captionAt(NetworkLevel::Facility),
        .KeyNpodrazdName = place.captionAt(NetworkLevel::Subdivision),
    };
    // Sets the codes that go with the captions: year 2020, section 2 and place {5, 3, 0, 0, 0}
    // give {2020, 2, 5, 3, 0, 0, 0}.
    keys.setKey(place.key.reportKey(year, section.roz));
    return keys;
}
