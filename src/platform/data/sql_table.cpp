/*
 * Runs a query and copies its whole result into memory. Both open() and reopen() merge the
 * parameters, execute the statement and only then let fillTable() replace the rows, so a query
 * that throws leaves them untouched, though the new parameters stay for the next reading. The
 * column types decide the field types, and these in turn decide how each cell is stored.
 */
#include "platform/data/sql_table.h"

#include "platform/firebird/transaction.h"

#include <optional>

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
    // Integer columns of every width become 64-bit cells, while a null keeps whatever value()
    // gives for it.
    return type == FieldType::Integer && !value.isNull() ? QVariant(value.toInt64()) : value.value();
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
    // Read into a table of its own, so that a failure leaves the rows as they were, and then moved over whole.
    MemTable read(fieldsOf(statement));
    const QList<Field>& fields = read.fields();
    std::vector<QVariant> cells(size_t(fields.size()));
    // The bytes of each text in `cells`: the names that a query repeats on every row are made into a text once.
    std::vector<std::optional<QByteArray>> texts(cells.size());
    const std::vector<SqlColumn>& columns = statement.columns();
    while (statement.next()) {
        for (int i = 0; i < fields.size(); ++i) {
            const Statement::Field field = statement[i];
            std::optional<QByteArray>& text = texts[size_t(i)];
            if (columns[size_t(i)].type == SqlColumn::Text && !field.isNull()) {
                const QByteArrayView bytes = field.textBytes();
                // The cell still holds the text made for an earlier row, so skipping it shares
                // that text. This relies on `cells` outliving the row and on appendTyped() leaving
                // it intact.
                if (text && bytes == *text)
                    continue;
                text = bytes.toByteArray();
            } else {
                // A null overwrites the cell, so the remembered bytes must go too: in the rows A,
                // null, A the third would otherwise match the first and keep the null.
                text.reset();
            }
            cells[size_t(i)] = cellOf(field, fields[i].type);
        }
        read.appendTyped(cells);
    }
    table.resetFrom(std::move(read));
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
    // Without rows there is no current record to find again.
    if (isEmpty())
        return open(parameters);

    QStringList keys = m_keyFields;
    if (keys.isEmpty()) {
        for (const Field& field : fields())
            keys << field.name;
    }
    // Taken before the refill, which replaces the record they are read from.
    QVariantList values;
    for (const QString& key : keys)
        values << current(key);
    const int position = currentRow();

    setParameters(parameters);
    Statement statement = m_transaction.query(m_sql, m_parameters);
    const Batch batch(*this);
    fillTable(*this, statement);
    setCurrentRow(position);

    // The SQL may have changed since the last reading, and a key may have no field now; the old
    // position then stands.
    const auto isKnown = [this](const QString& key) { return hasField(key); };
    const auto isSame = [this](const QString& key, const QVariant& value) { return current(key) == value; };
    // Searches only if another record has moved into the position: when a row above record 7 is
    // gone, its old place holds the next record, and 7 is looked up by its keys.
    if (std::ranges::all_of(keys, isKnown) && !std::ranges::equal(keys, values, isSame))
        locate(keys, values);
}

void SqlTable::close()
{
    m_isOpen = false;
    clear();
}
