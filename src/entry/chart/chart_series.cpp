#include "entry/chart/chart_series.h"

#include "core/database/table_code.h"
#include "platform/firebird/transaction.h"

#include <QSet>

#include <algorithm>
#include <tuple>

namespace entry {
namespace {

/// The rows of the network's view that stand for the level's elements. The view gives each facility once more for
/// each of its sub-divisions, which are not points.
QString levelCondition(TDataLevel level)
{
    switch (level) {
    case TDataLevel::dlRegion:
        return "a.g = 0";
    case TDataLevel::dlGroup:
        return "a.g <> 0 and a.t = 0";
    case TDataLevel::dlTerritory:
        return "a.t <> 0 and a.l = 0";
    case TDataLevel::dlClinic:
        break;
    }
    return "a.l <> 0";
}

} // namespace

QString seriesStatement(const QString& table, int column, TDataLevel level)
{
    const QString value = "b.P" + QString::number(column);
    return QString("select a.o, a.g, a.t, a.l, a.o_n, a.g_n, a.t_n, a.l_n, coalesce(%1, 0), b.npodrazd "
                   "from get_all_lpz a "
                   "left outer join %2 b on a.o = b.obl and a.g = b.ngr and a.t = b.ter and a.l = b.nlpu "
                   "and b.ogod = :Year and b.roz = :Cut and b.shstr = :Row "
                   "where a.p = 0 and %3")
        .arg(value, TableCode(table).text(), levelCondition(level));
}

std::vector<ChartPoint> readSeries(Transaction& transaction, const SeriesRequest& request)
{
    std::vector<ChartPoint> points;
    if (request.places.empty())
        return points;
    const QSet<NetworkKey> wanted(request.places.begin(), request.places.end());
    const int nameColumn = 4 + int(request.level);

    // Sorted here: the engine would sort whole rows of the network, names of every kind included, taking tens of
    // megabytes for a large one at every series.
    struct Read
    {
        NetworkKey key;
        int subdivision;
        ChartPoint point;
    };
    std::vector<Read> read;
    read.reserve(wanted.size());
    Statement select(transaction, seriesStatement(request.table, request.column, request.level));
    select.execute({{"Year", request.year}, {"Cut", request.section}, {"Row", request.row.value()}});
    while (select.next()) {
        const NetworkKey key{select[0].toInt(), select[1].toInt(), select[2].toInt(), select[3].toInt(), 0};
        if (wanted.contains(key))
            read.push_back({key,
                            select[9].isNull() ? -1 : select[9].toInt(),
                            {select[nameColumn].toString(), select[8].toDouble()}});
    }
    std::ranges::stable_sort(read, [](const Read& a, const Read& b) {
        return std::tie(a.key.obl, a.key.ngr, a.key.ter, a.key.nlpu, a.subdivision)
               < std::tie(b.key.obl, b.key.ngr, b.key.ter, b.key.nlpu, b.subdivision);
    });
    points.reserve(read.size());
    for (Read& row : read)
        points.push_back(std::move(row.point));
    return points;
}

} // namespace entry
