/*
 * Reads the real columns of a data table from the Firebird catalogue and fetches its rows for one
 * key at a time. StoredTable keeps two statements with the same key condition, a probe and a
 * select, and binds them anew for the key asked for. When reading by section, rows() first tries a
 * stream shared by the keys of one year and section, then falls back to the select.
 */
#include "exchange/data/stored_table.h"

#include "core/report/key_sql.h"

#include <algorithm>

namespace exchange {

TableStructure TableStructure::read(Transaction& transaction, const TableCode& table)
{
    TableStructure structure;
    // Firebird pads catalogue names with blanks and stores the scale negated: a numeric(18, 2)
    // column has -2 there, so kzpt becomes 2. An absent table gives no rows, which leaves columns
    // empty and exists() false.
    for (const Statement& column :
         transaction.query("select trim(c.rdb$field_name), f.rdb$field_precision, -f.rdb$field_scale "
                           "from rdb$relation_fields c join rdb$fields f on f.rdb$field_name = c.rdb$field_source "
                           "where c.rdb$relation_name = :name order by c.rdb$field_position",
                           {{"name", table.text()}})) {
        structure.columns << column[0].toString();
        if (structure.columns.last() == u"P1") {
            structure.len = column[1].toInt();
            structure.kzpt = column[2].toInt();
        }
    }
    return structure;
}

QStringList TableStructure::valueColumns() const
{
    QStringList names = columns;
    // The names are later joined into SQL text unquoted, so those that fail isIdentifier() are
    // left out.
    names.removeIf([](const QString& name) { return !name.startsWith(u'P') || !isIdentifier(name); });
    return names;
}

StoredTable::StoredTable(Transaction& transaction, const TableCode& table, const QStringList& valueColumns,
                         Reading reading)
    : m_transaction(&transaction)
    , m_table(table)
    , m_columns((QStringList("shstr") + valueColumns).join(", "))
    , m_reading(reading)
    , m_probe(transaction, QString("select first 1 1 from %1 where %2").arg(table.text(), keyCondition()))
    , m_select(transaction, QString("select %1 from %2 where %3").arg(m_columns, table.text(), keyCondition()))
{
}

bool StoredTable::hasRows(const ReportKey& key)
{
    return bindKey(m_probe, key).execute().next();
}

FigureRows StoredTable::rows(const ReportKey& key)
{
    FigureRows rows;
    const int columnCount = m_select.columnCount();
    const auto take = [&](const Statement& stored) {
        FigureRow& row = rows.emplace_back(RowCode(stored[0].toDouble()));
        row.values.reserve(columnCount - 1);
        for (int column = 1; column < columnCount; ++column) {
            const auto field = stored[column];
            row.values.push_back(field.isNull() ? std::nullopt : std::optional(field.toDecimal()));
        }
    };

    bool streamed = false;
    if (m_reading == Reading::BySection) {
        auto& stream = m_sections[{key.ogod, key.roz}];
        // The lookup above adds an empty entry for a new year and section, so the first key opens
        // the stream and later ones share it.
        if (!stream)
            stream = std::make_unique<SectionStream>(*m_transaction, m_table, m_columns, key.ogod, key.roz);
        streamed = stream->read(key, take);
    }
    if (!streamed) {
        for (const Statement& stored : bindKey(m_select, key).execute())
            take(stored);
    }
    // The comparison merges these rows by code and relies on this order.
    std::ranges::stable_sort(rows, {}, &FigureRow::code);
    return rows;
}

} // namespace exchange
