#include "exchange/directories/rows/dbf_rows.h"

#include "core/run_control.h"

namespace exchange {

namespace {

SqlColumn::Type columnType(const dbf::TDBaseFieldDef& field)
{
    switch (field.Type) {
    case dbf::FieldType::Character:
        return SqlColumn::Text;
    case dbf::FieldType::Memo:
        return SqlColumn::Memo;
    case dbf::FieldType::Date:
        return SqlColumn::Date;
    case dbf::FieldType::Logical:
        return SqlColumn::Boolean;
    case dbf::FieldType::Numeric:
    case dbf::FieldType::Float:
        break;
    }
    if (field.Precision > 0)
        return SqlColumn::Numeric;
    if (field.Size <= 4)
        return SqlColumn::SmallInt;
    return field.Size < 9 ? SqlColumn::Integer : SqlColumn::BigInt;
}

/// How many records are read between two looks at the cancel button.
constexpr int recordsPerPoll = 256;

RowSet readRecords(dbf::TDBaseTable& table, std::vector<int>* recordNumbers = nullptr, RunControl* control = nullptr)
{
    RowSet set;
    for (const dbf::TDBaseFieldDef& field : table.FieldDefs())
        set.columns.push_back({field.FieldName, {}, {}, columnType(field), field.Size, field.Precision});
    for (table.First(); !table.Eof(); table.Next()) {
        if (control && set.rows.size() % recordsPerPoll == 0 && control->cancelled())
            throw ExchangeError(QObject::tr("читання перервано"));
        Row& row = set.rows.emplace_back(table.FieldCount());
        for (int field = 0; field < row.size(); ++field)
            row[field] = table.value(field);
        if (recordNumbers)
            recordNumbers->push_back(table.RecNo());
    }
    return set;
}

/// The width and the decimals of a column that can hold fractions.
std::pair<int, int> GetNumericFieldSize(const QString& column)
{
    static const QStringList codes = {"COL", "NLPU", "NUM", "SHSTR"};
    if (codes.contains(column))
        return {9, 0};
    return {15, column == u"MNOJIT" ? 3 : 2};
}

dbf::TDBaseFieldDef fieldFor(const SqlColumn& column)
{
    switch (column.type) {
    case SqlColumn::Text:
        return {column.name, dbf::FieldType::Character, column.length};
    case SqlColumn::Memo:
        return {column.name, dbf::FieldType::Memo};
    case SqlColumn::SmallInt:
        return {column.name, dbf::FieldType::Numeric, 4};
    case SqlColumn::Integer:
        return {column.name, dbf::FieldType::Numeric, 6};
    case SqlColumn::Numeric:
    case SqlColumn::Float:
    case SqlColumn::Double: {
        const auto [width, decimals] = GetNumericFieldSize(column.name);
        return {column.name, dbf::FieldType::Numeric, width, decimals};
    }
    default:
        throw ExchangeError(QStringLiteral("Unknown field type!"));
    }
}

} // namespace

RowSet readDbfRows(const QString& path, RunControl* control)
{
    dbf::TDBaseTable table = dbf::TDBaseTable::Open(path);
    return readRecords(table, nullptr, control);
}

dbf::TDBaseFieldDefs dbfFieldsFor(const Columns& columns)
{
    dbf::TDBaseFieldDefs fields;
    for (const SqlColumn& column : columns)
        fields.push_back(fieldFor(column).bounded());
    return fields;
}

DbfSink::DbfSink(dbf::TDBaseTable table)
    : m_table(std::move(table))
{
    m_stored = readRecords(m_table, &m_recordNumbers);
}

void DbfSink::put(const Row& row, const std::vector<int>& replaced)
{
    m_table.Append();
    for (int field = 0; field < row.size(); ++field)
        m_table.setValue(field, row[field]);
    m_table.Post();
    m_recordNumbers.push_back(m_table.RecNo());

    for (const int number : replaced) {
        m_table.SetRecNo(m_recordNumbers[number]);
        m_table.Delete();
    }
}

} // namespace exchange
