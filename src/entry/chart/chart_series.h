#pragma once

#include "core/report/row_code.h"
#include "core/trees/network_key.h"
#include "entry/chart/chart_settings.h"

#include <QString>

#include <vector>

class Transaction;

namespace entry {

/// One point of a series: a network element and the figure stored for it.
struct ChartPoint
{
    QString label;
    double value = 0;

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

/// What one series shows: a row and a value column of a table, for the ticked elements of one level.
struct SeriesRequest
{
    QString table;
    /// P1 is 1.
    int column = 1;
    RowCode row;
    int year = 0;
    int section = 0;
    TDataLevel level = TDataLevel::dlRegion;
    /// The elements, each with zeros below the level.
    std::vector<NetworkKey> places;
};

/// The select of the points of one level, with the parameters Year, Cut and Row. Each element comes once with each
/// of its stored sub-division rows, or once with 0 when it has none; it lists no element, so that it stays short
/// for thousands of them.
QString seriesStatement(const QString& table, int column, TDataLevel level);

/// The points of the request's elements in the order of their codes. It reads in the transaction given, so figures
/// that are typed and not yet saved show as well. Throws DatabaseError.
std::vector<ChartPoint> readSeries(Transaction& transaction, const SeriesRequest& request);

} // namespace entry
