#include "platform/data/sql_table.h"

#include "platform/firebird/transaction.h"

namespace {

FieldType fieldTypeOf(SqlColumn::Type type)
{
    switch (type) {
    case SqlColumn::SmallInt:
    case SqlColumn::Integer:
    case SqlColumn::BigInt:
        return FieldType::Integer;
    case SqlColumn::Numeric:
        return FieldType::Decimal;
    case SqlColumn::Float:
        return FieldType::Float;
    case SqlColumn::Double:
        return FieldType::Double;
    case SqlColumn::Boolean:
        return FieldType::Boolean;
    case SqlColumn::Bytes:
        return FieldType::Blob;
    case SqlColumn::Date:
        return FieldType::Date;
    case SqlColumn::Time:
        return FieldType::Time;
    case SqlColumn::Timestamp:
        return FieldType::DateTime;
    case SqlColumn::Text:
    case SqlColumn::Memo:
        break;
    }
    return FieldType::Text;
}

QVariant cellOf(const Statement::Field& value, FieldType type)
{
    return type == FieldType::Integer && !value.isNull() ? QVariant(value.toInt64()) : value.value();
}

/// A joined name stands in row after row, and is then kept in memory once.
void shareTexts(MemTable::Record& record, const MemTable::Record& above, const QList<int>& textFields)
{
    for (const int field : textFields) {
        if (record.at(field) == above.at(field))
            record[field] = above.at(field);
    }
}

} // namespace

Field fieldOf(const SqlColumn& column)
{
    return {column.name, fieldTypeOf(column.type), column.length, column.scale};
}

QList<Field> fieldsOf(const Statement& statement)
{
    QList<Field> fields;
    for (const SqlColumn& column : statement.columns())
        fields << fieldOf(column);
    return fields;
}

void fillTable(MemTable& table, Statement& statement)
{
    const QList<Field> fields = fieldsOf(statement);
    QList<int> textFields;
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].type == FieldType::Text)
            textFields << i;
    }

    std::vector<MemTable::Record> records;
    while (statement.next()) {
        MemTable::Record& record = records.emplace_back();
        record.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            record << cellOf(statement[i], fields[i].type);
        if (records.size() > 1)
            shareTexts(record, records[records.size() - 2], textFields);
    }
    table.reset(fields, std::move(records));
}

SqlTable::SqlTable(Transaction& transaction, QString sql, QObject* parent)
    : MemTable(parent)
    , m_transaction(transaction)
    , m_sql(std::move(sql))
{
}

void SqlTable::open(const Parameters& parameters)
{
    setParameters(parameters);
    Statement statement = m_transaction.query(m_sql, m_parameters);
    const Batch batch(*this);
    fillTable(*this, statement);
    m_isOpen = true;
}

void SqlTable::reopen(const Parameters& parameters)
{
    if (isEmpty())
        return open(parameters);

    QStringList keys = m_keyFields;
    if (keys.isEmpty()) {
        for (const Field& field : fields())
            keys << field.name;
    }
    QVariantList values;
    for (const QString& key : keys)
        values << current(key);
    const int position = currentRow();

    setParameters(parameters);
    Statement statement = m_transaction.query(m_sql, m_parameters);
    const Batch batch(*this);
    fillTable(*this, statement);
    setCurrentRow(position);

    const auto isKnown = [this](const QString& key) { return hasField(key); };
    const auto isSame = [this](const QString& key, const QVariant& value) { return current(key) == value; };
    if (std::ranges::all_of(keys, isKnown) && !std::ranges::equal(keys, values, isSame))
        locate(keys, values);
}

void SqlTable::close()
{
    m_isOpen = false;
    clear();
}
