/*
 * Answers questions about the report levels by comparing their numbers. enabledLevels() builds the
 * list for an installation from the top down, and dataLevelsBelow() filters that list, so both
 * keep the same order.
 */
#include "report_frame/report_levels.h"

#include <QObject>

namespace report_frame {

QString levelCaption(ReportLevel level)
{
    switch (level) {
    case ReportLevel::rlNone:
        break;
    case ReportLevel::rlGod:
        return QObject::tr("Звітний рік");
    case ReportLevel::rlRoz:
        return QObject::tr("Розріз");
    case ReportLevel::rlObl:
        return QObject::tr("Область");
    case ReportLevel::rlGrp:
        return QObject::tr("Група");
    case ReportLevel::rlTer:
        return QObject::tr("Територія");
    case ReportLevel::rlLpu:
        return QObject::tr("ЛПЗ");
    case ReportLevel::rlPodr:
        return QObject::tr("Підрозділ");
    }
    return {};
}

NetworkLevel networkLevelOf(ReportLevel level)
{
    // Counting starts below rlRoz, so rlObl gives 1 and rlLpu gives 4, while rlGod gives -1 and
    // ends at the root. The cast needs NetworkLevel to number its levels the same way.
    const int depth = levelNumber(level) - levelNumber(ReportLevel::rlRoz);
    return depth <= 0 ? NetworkLevel::Root : NetworkLevel(depth);
}

std::vector<ReportLevel> enabledLevels(TSysDataLevel systemLevel, bool withSubdivision)
{
    std::vector<ReportLevel> levels{ReportLevel::rlGod, ReportLevel::rlRoz, ReportLevel::rlObl};
    if (systemLevel >= dlObl)
        levels.insert(levels.end(), {ReportLevel::rlGrp, ReportLevel::rlTer});
    if (systemLevel >= dlGrp) {
        levels.push_back(ReportLevel::rlLpu);
        if (withSubdivision)
            levels.push_back(ReportLevel::rlPodr);
    }
    return levels;
}

std::vector<ReportLevel> dataLevelsBelow(ReportLevel consolidation, TSysDataLevel systemLevel, bool withSubdivision)
{
    std::vector<ReportLevel> below;
    for (const ReportLevel level : enabledLevels(systemLevel, withSubdivision)) {
        // The comparison is strict, so the consolidation level itself is left out; rlNone, being
        // 0, lets every enabled level through.
        if (levelNumber(level) > levelNumber(consolidation))
            below.push_back(level);
    }
    return below;
}

} // namespace report_frame
