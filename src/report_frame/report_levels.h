#pragma once

#include "core/settings.h"
#include "core/trees/network_key.h"

#include <QString>

#include <vector>

namespace report_frame {

/// The levels of the consolidation and of the data in the report windows, by their stored numbers: the k-th is the
/// key column OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD. Only the breakdown window has the sub-division level.
enum class ReportLevel { rlNone = 0, rlGod = 1, rlRoz = 2, rlObl = 3, rlGrp = 4, rlTer = 5, rlLpu = 6, rlPodr = 7 };

constexpr int levelNumber(ReportLevel level)
{
    return static_cast<int>(level);
}

/// "Звітний рік", "Розріз", "Область", "Група", "Територія", "ЛПЗ" or "Підрозділ".
QString levelCaption(ReportLevel level);

/// The network level of a level from rlObl down; the root above.
NetworkLevel networkLevelOf(ReportLevel level);

/// The levels that an installation of this data level can consolidate or read: Група and Територія from the group
/// level up, ЛПЗ (and Підрозділ) only at the facility level.
std::vector<ReportLevel> enabledLevels(TSysDataLevel systemLevel, bool withSubdivision);

/// The data levels below a consolidation level, down to the deepest enabled one.
std::vector<ReportLevel> dataLevelsBelow(ReportLevel consolidation, TSysDataLevel systemLevel, bool withSubdivision);

} // namespace report_frame
