/*
 * Reads the facility network once into a vector sorted by key, from which whole branches are then
 * taken by binary search.
 */
#include "summaries/calculated/facility_list.h"

#include "platform/firebird/transaction.h"

#include <algorithm>

namespace summaries {

FacilityList::FacilityList(Transaction& transaction)
{
    // A sub-division's row repeats the codes of its facility, which would then count once more for each.
    for (const Statement& row :
         transaction.query("select o, g, t, l, o_n, g_n, t_n, l_n from GETALLLPZ where coalesce(p, 0) = 0")) {
        m_rows.push_back({{row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt()},
                          row[4].toString(),
                          row[5].toString(),
                          row[6].toString(),
                          row[7].toString()});
    }
    std::ranges::sort(m_rows, {}, &FacilityRow::key);
}

std::span<const FacilityRow> FacilityList::within(const NetworkKey& area) const
{
    // Cutting both keys to the area's level makes all rows of its branch compare equal, and the
    // sort keeps them adjacent. The span points into m_rows, so it must not outlive the list.
    const NetworkLevel level = area.level();
    return std::ranges::equal_range(m_rows, area.upTo(level), {},
                                    [level](const FacilityRow& row) { return row.key.upTo(level); });
}

std::vector<FacilityRow> FacilityList::withoutType() const
{
    std::vector<FacilityRow> rows;
    std::ranges::copy_if(m_rows, std::back_inserter(rows),
                         [](const FacilityRow& row) { return row.isFacility() && !row.hasType(); });
    return rows;
}

} // namespace summaries
