/*
 * Helpers for the figures of one key: a test for zero rows, a replacement of the key's rows
 * through a single Change that ends in one commit, and the choice of the column holding a row's
 * stored code.
 */
#include "summaries/figure_rows.h"

#include "core/report/key_rows_writer.h"
#include "core/report/table_facts.h"
#include "platform/data/mem_table.h"

#include <algorithm>

namespace summaries {

// A row without figures counts as zero too.
bool isZeroRow(const std::vector<Decimal>& figures)
{
    return std::ranges::all_of(figures, &Decimal::isZero);
}

void replaceRows(KeyRowsWriter& writer, const ReportKey& key, const FigureRows& rows)
{
    KeyRowsWriter::Change change(writer, key);
    for (const auto& [code, figures] : rows) {
        QVariantList values;
        for (const Decimal figure : figures)
            values << QVariant::fromValue(figure);
        change.insert(code, values);
    }
    change.commit();
}

RowCode storedCode(const TableFacts& table, const MemTable& shown, int row)
{
    return RowCode(shown.number(row, table.isIndicator() ? "SHSTR1" : "SHSTR"));
}

} // namespace summaries
