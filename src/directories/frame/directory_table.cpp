/*
 * Reads a directory's rows and writes its records back, building the SQL from the directory's
 * description and the columns of its select. save() runs the checks in verify(), then inserts or
 * updates; erase() deletes. Updates and deletions find their row by the values it was read with,
 * through oneRowCondition() and keyValues(), which must agree on parameter names. Each write has
 * its own transaction, ended by commitDirectoryChange(). The rows in memory change only on a
 * reopening.
 */
#include "directories/frame/directory_table.h"

#include "core/database/connection.h"
#include "core/database/datasets.h"
#include "core/database/queries.h"
#include "core/log.h"

#include <stdexcept>

namespace directories {

namespace {

QString duplicateKeyText()
{
    return QObject::tr("Запис із заданим кодом вже присутній в довіднику! ");
}

Refusal failure(const QString& details)
{
    return {QObject::tr("Збереження не можливе!") + "\r\n" + details, {}, Refusal::Failure};
}

// No row is affected when the record no longer has the values it was read with. The callers check
// this before they commit, so the throw keeps the whole transaction from being committed.
void requireOneRow(int rowsAffected)
{
    if (rowsAffected != 1)
        throw std::runtime_error(QObject::tr("Запис змінено або вилучено іншим користувачем.").toStdString());
}

} // namespace

// The base class is built first and takes the select while the argument is still whole. After the
// move only m_directory may be used, as the body does.
DirectoryTable::DirectoryTable(Directory directory, QObject* parent)
    : SqlTable(GetReadTransaction(), directory.select, parent)
    , m_directory(std::move(directory))
{
    setParameters(m_directory.parameters);
    setKeyFields(m_directory.keyFields);
}

DirectoryRecord DirectoryTable::newRecord() const
{
    DirectoryRecord record(fields(), {});
    // Defaults pass through set(), so they are converted like typed values, and a name that is not
    // a field of the list throws std::out_of_range.
    for (auto entry = m_directory.defaults.cbegin(); entry != m_directory.defaults.cend(); ++entry)
        record.set(entry.key(), entry.value());
    return record;
}

// The copy has no original, so isNew() holds and save() inserts it instead of changing the row it
// came from.
DirectoryRecord DirectoryTable::copyOfCurrent() const
{
    return {fields(), record(currentRow())};
}

std::vector<DirectoryRecord> DirectoryTable::listedRecords() const
{
    std::vector<DirectoryRecord> records;
    for (int row = 0; row < rowCount(); ++row)
        records.push_back(recordAt(row));
    return records;
}

// An empty result means success. The look-up in verify() cannot see a record that another
// workstation is just adding, so the database's unique key may still refuse the write; that is
// reported as a duplicate with the focus on codeField, not as a failure.
std::optional<Refusal> DirectoryTable::save(DirectoryRecord& record) const
{
    try {
        if (auto refusal = verify(record))
            return refusal;
        if (record.isNew())
            insertRecord(record);
        else
            updateRecord(record);
        return {};
    } catch (const DatabaseError& error) {
        if (error.isDuplicateKey())
            return Refusal{duplicateKeyText(), m_directory.codeField, Refusal::DuplicateKey};
        logDatabaseError(error);
        return failure(QString::number(error.code()) + "\r\n" + error.message());
    } catch (const std::exception& error) {
        LogStr(QString::fromUtf8(error.what()));
        return failure(QString::fromUtf8(error.what()));
    }
}

std::optional<Refusal> DirectoryTable::verify(DirectoryRecord& record) const
{
    // The order matters: the check sees trimmed texts, and since it may amend the record,
    // duplicates are looked up only afterwards.
    if (m_directory.trimsTexts)
        record.trim();
    if (auto refusal = m_directory.check ? m_directory.check(record) : std::nullopt)
        return refusal;

    const int count = m_directory.uniqueFields;
    // The position of the last field compared: for uniqueFields = 2 the range is 0 to 1, and
    // AllFields passes -1. A count of 0 skips the look-up altogether.
    const int last = count == Directory::AllFields ? -1 : count - 1;
    if (count == 0
        || IsUniqueRecord(TableCode(m_directory.table), record.fields(), record.values(), record.original(), 0, last))
        return {};
    return Refusal{m_directory.duplicateMessage ? m_directory.duplicateMessage(record) : duplicateKeyText(),
                   m_directory.codeField};
}

void DirectoryTable::insertRecord(const DirectoryRecord& record) const
{
    QStringList columns;
    Parameters values;
    for (const StoredField& field : storedFields()) {
        columns << field.column;
        values[field.column] = record.value(field.name);
    }
    Transaction transaction(GetDatabase());
    // The first colon stands in the template and the others come from the separator: columns A and
    // B give "(A, B) values (:A, :B)".
    transaction.execute(QString("insert into %1 (%2) values (:%3)")
                            .arg(TableCode(m_directory.table).text(), columns.join(", "), columns.join(", :")),
                        values);
    commitDirectoryChange(transaction);
}

/// Only what has changed is written, so that another workstation's change of another field survives.
void DirectoryTable::updateRecord(const DirectoryRecord& record) const
{
    QStringList assignments;
    // Old key values are named OLD_ plus the column and new ones by the column alone, so a key
    // field can itself be changed: "set KOD = :KOD where KOD is not distinct from :OLD_KOD rows
    // 1".
    Parameters values = keyValues(record);
    for (const StoredField& field : storedFields()) {
        if (record.hasChanged(field.name)) {
            assignments << field.column + " = :" + field.column;
            values[field.column] = record.value(field.name);
        }
    }
    // Nothing was changed, so no transaction is started and save() still reports success.
    if (assignments.isEmpty())
        return;
    Transaction transaction(GetDatabase());
    requireOneRow(transaction.execute("update " + TableCode(m_directory.table).text() + " set " + assignments.join(", ")
                                          + oneRowCondition(),
                                      values));
    commitDirectoryChange(transaction);
}

void DirectoryTable::erase(const std::vector<DirectoryRecord>& records) const
{
    Transaction transaction(GetDatabase());
    Statement statement(transaction, "delete from " + TableCode(m_directory.table).text() + oneRowCondition());
    // All deletions share one transaction, so a throw at any record comes before the commit of the
    // earlier ones. Of equal records without a key, each pass deletes one.
    for (const DirectoryRecord& record : records)
        requireOneRow(statement.execute(keyValues(record)).rowsAffected());
    commitDirectoryChange(transaction);
}

void DirectoryTable::reopenAt(const DirectoryRecord& record)
{
    QStringList names;
    QVariantList values;
    // The record's present values are taken, not the old ones, because a save may just have
    // changed the key.
    for (const StoredField& field : keyFields()) {
        names << field.name;
        values << record.value(field.name);
    }
    const Batch batch(*this);
    reopen();
    locate(names, values);
}

const DirectoryTable::StoredFields& DirectoryTable::storedFields() const
{
    // Filled on first use; an empty list means not yet read. Columns joined from other tables are
    // left out, so they are never written. The name in the list and the column in the table are
    // kept apart, since the select may rename a column.
    if (m_storedFields.isEmpty()) {
        const Statement select(GetReadTransaction(), sql());
        for (const SqlColumn& column : select.columns()) {
            if (column.table.compare(m_directory.table, Qt::CaseInsensitive) == 0 && isIdentifier(column.field))
                m_storedFields << StoredField{column.name, column.field};
        }
    }
    return m_storedFields;
}

DirectoryTable::StoredFields DirectoryTable::keyFields() const
{
    // A copy, so that dropping the other fields leaves the cached list whole. Without declared key
    // fields, every stored field stays in it.
    StoredFields keys = storedFields();
    if (!m_directory.keyFields.isEmpty()) {
        keys.removeIf([this](const StoredField& field) {
            return !m_directory.keyFields.contains(field.name, Qt::CaseInsensitive);
        });
        // With a part of the key missing, the wrong record would be hit.
        if (keys.size() != m_directory.keyFields.size())
            throw std::logic_error("a key field is not a column of " + m_directory.table.toStdString());
    }
    return keys;
}

QString DirectoryTable::oneRowCondition() const
{
    QStringList terms;
    // "is not distinct from" also matches null with null, where "=" would find no row. "rows 1"
    // limits the statement to one of several equal records.
    for (const StoredField& field : keyFields())
        terms << field.column + " is not distinct from :OLD_" + field.column;
    return " where " + terms.join(" and ") + " rows 1";
}

Parameters DirectoryTable::keyValues(const DirectoryRecord& record) const
{
    Parameters values;
    // The names have to match those in oneRowCondition(). Both take their fields from keyFields().
    for (const StoredField& field : keyFields())
        values["OLD_" + field.column] = record.oldValue(field.name);
    return values;
}

} // namespace directories
