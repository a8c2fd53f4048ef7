/*
 * Turns summary rows into an in-memory table for the report grid, in the order given.
 */
#include "summaries/summary_grid_rows.h"

#include "core/report/table_facts.h"
#include "platform/data/mem_table.h"

namespace summaries {

std::unique_ptr<MemTable> summaryGridRows(const TableFacts& table, const std::vector<SummaryRow>& rows)
{
    QList<Field> fields{{"SHSTR1", FieldType::Text}, {"NAIM", FieldType::Text}};
    // With kgraf at 3, the fields after NAIM are P1, P2 and P3.
    for (int column = 1; column <= table.kgraf; ++column)
        fields.push_back({QString("P%1").arg(column), FieldType::Decimal, 0, table.kzpt});
    std::vector<MemTable::Record> records;
    for (const SummaryRow& row : rows) {
        MemTable::Record record{row.shown, row.name};
        // Values go in by position, so they must follow the order of the P fields.
        for (const Decimal& value : row.values)
            record << QVariant::fromValue(value);
        records.push_back(std::move(record));
    }
    auto grid = std::make_unique<MemTable>();
    grid->reset(fields, std::move(records));
    return grid;
}

} // namespace summaries
