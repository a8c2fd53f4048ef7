/*
 * Turns the stored layout of an indicator table and the directory of definitions into a plan of
 * parsed formulas. The definitions are read first, because readIndicatorPlan() looks each cell up
 * in them. It takes the column bound from the stored layout rows and the described width, swaps
 * those rows for generated ones when the table has a short layout, and builds the cells last.
 */
#include "summaries/calculated/indicator_plan.h"

#include "core/text.h"
#include "platform/firebird/transaction.h"

#include <algorithm>
#include <array>

namespace summaries {

namespace {

constexpr int layoutColumnCount = 14;

struct MaketRow
{
    int STRTAB = 0;
    QString SHSTR;
    QString FORMA;
    QString STROKA;
    std::array<int, layoutColumnCount> indicators = {};

    // Counts up to the last non-zero indicator, so gaps inside the row still count: 5, 0, 7 and
    // then zeros give 3, and a row of zeros gives 0.
    int usedWidth() const
    {
        int width = layoutColumnCount;
        while (width > 0 && indicators[width - 1] == 0)
            --width;
        return width;
    }
};

std::vector<MaketRow> readMaket(Transaction& transaction, const QString& table)
{
    std::vector<MaketRow> rows;
    for (const Statement& stored :
         transaction.query("select * from pmaket where tabl = :Table order by strtab", {{"Table", table}})) {
        MaketRow& row = rows.emplace_back(MaketRow{stored["strtab"].toInt(), stored["shstr"].toString(),
                                                   stored["forma"].toString(), stored["stroka"].toString()});
        // The array starts at 0 and the fields at 1: k = 0 reads P1 and k = 13 reads P14.
        for (int k = 0; k < layoutColumnCount; ++k)
            row.indicators[k] = stored[QString("P%1").arg(k + 1)].toInt();
    }
    return rows;
}

// Repeats the pattern once for each caption row. Only the number and the caption change; group,
// STROKA and indicators stay those of the pattern.
std::vector<MaketRow> expandShortLayout(MaketRow pattern, const ShortLayout& layout)
{
    std::vector<MaketRow> rows;
    for (const RowCode captionRow : layout.captionRows) {
        pattern.STRTAB = shortModeRowNumber(layout.firstRow, std::ssize(rows));
        pattern.SHSTR = captionRow.toString();
        rows.push_back(pattern);
    }
    return rows;
}

IndicatorRow planRow(const MaketRow& maket, const IndicatorPlan& plan, const QString& defaultGroup,
                     const IndicatorDefinitions& definitions)
{
    IndicatorRow row{maket.STRTAB, maket.SHSTR, maket.FORMA.isEmpty() ? defaultGroup : maket.FORMA};
    const QString currentRow = maket.STROKA.isEmpty() ? maket.SHSTR : maket.STROKA;
    const int step = plan.twoYears ? 2 : 1;

    // With a bound of 6, a two-year table gets k = 1 to 3 for data columns 2, 4 and 6, and a
    // one-year table k = 1 to 6. However large the bound, a row ends at 14 cells.
    for (int k = 1; (k - 1) * step < plan.columnBound && k <= layoutColumnCount; ++k) {
        const int indicator = maket.indicators[k - 1];
        const control::FormulaPlace place{row.group, QString::number(indicator), QString::number(row.STRTAB),
                                          QString::number(k)};
        const auto part = [&](const QString& text) {
            return IndicatorPart{control::Formula(text, currentRow, place), text.contains(u'['), parseNumber(text)};
        };
        // An indicator that is not in the directory gets the default definition, 0 / 1 × 0, which
        // counts as complete.
        const IndicatorDefinition definition = definitions.value({row.group, indicator});
        row.cells.push_back({indicator, k * step, definition.isComplete(), part(definition.CHISLIT),
                             part(definition.ZNAMET), part(definition.MNOJIT)});
    }
    return row;
}

} // namespace

IndicatorDefinitions readIndicatorDefinitions(Transaction& transaction)
{
    IndicatorDefinitions definitions;
    for (const Statement& row : transaction.query("select * from sppok")) {
        const std::pair key(row["shifr"].toString(), row["npokaz"].toInt());
        const auto part = [&row](const char* field) { return row[field].toString().toUpper(); };
        // QHash::insert() would replace the earlier definition, so this check is what keeps the
        // first.
        if (!definitions.contains(key))
            definitions.insert(key, {part("chislit"), part("znamet"), part("mnojit")});
    }
    return definitions;
}

IndicatorPlan readIndicatorPlan(Transaction& transaction, const TableFacts& table, const QString& defaultGroup,
                                const IndicatorDefinitions& definitions)
{
    std::vector<MaketRow> maket = readMaket(transaction, table.table);

    IndicatorPlan plan{.twoYears = !table.oneYear, .describedWidth = table.kgraf};
    // The last row stands for the width of the layout, even where another is wider.
    const int layoutWidth = maket.empty() ? 0 : maket.back().usedWidth() * (plan.twoYears ? 2 : 1);
    // Settled before the short layout replaces the rows, since the width comes from the last
    // stored row and the pattern from the first. A used width of 3 in a two-year table gives 6;
    // with a described width of 8 the bound is 8.
    plan.columnBound = std::max(layoutWidth, plan.describedWidth);

    if (table.shortLayout && !maket.empty())
        maket = expandShortLayout(maket.front(), *table.shortLayout);
    for (const MaketRow& row : maket)
        plan.rows.push_back(planRow(row, plan, defaultGroup, definitions));
    return plan;
}

} // namespace summaries
