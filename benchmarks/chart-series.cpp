/*
 * Measures reloading all series of the prepared chart against one parameterised select run once
 * for each ticked row. The floor also keeps the values it reads, and the check compares the
 * chart's points with them one by one, so the floor must have run before the check.
 */
#include "chart_case.h"
#include "core/database/connection.h"

namespace {

/// Every series of the chart read again, as a change of the column or of the ticks does.
class ChartSeriesCase : public ChartCase
{
public:
    double budget() const override { return 3; }

    void floor() override
    {
        m_expected.clear();
        Statement values(GetTransaction(), QString("select p1 from %1 where ogod = :Year and roz = 0 and shstr = :Row "
                                                   "order by obl, ngr, ter, nlpu, npodrazd")
                                               .arg(table));
        for (int row = 1; row <= rowCount; ++row) {
            std::vector<double>& series = m_expected.emplace_back();
            // The statement is built once and only its parameters change. Rows 1 to 10 are exact
            // as float.
            values.execute({{"Year", year}, {"Row", float(row)}});
            while (values.next())
                series.push_back(values[0].toDouble());
        }
    }

    void work() override { tuner().RefreshAllSeries(); }

    void check() override
    {
        require(tuner().GetSeriesList().size() == size_t(rowCount), "a series for each ticked row");
        // Series are counted from 0 and table rows from 1, so series 0 is compared with the values
        // of row 1.
        for (int row = 0; row < rowCount; ++row) {
            const std::vector<entry::ChartPoint>& points = tuner().series(row).points;
            // The sizes are compared first, because the loop below uses one index for both lists.
            require(points.size() == size_t(facilityCount()), "a point for each facility");
            bool same = true;
            for (size_t point = 0; point < points.size() && same; ++point)
                same = points[point].value == m_expected[size_t(row)][point];
            require(same, "the stored figures in the order of the codes");
        }
    }

private:
    std::vector<std::vector<double>> m_expected;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<ChartSeriesCase>();
}
