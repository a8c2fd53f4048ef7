/*
 * Replaces the rows of a key by gathering new rows in memory and sending them in EXECUTE BLOCK
 * statements, or one by one where a block is not possible or has failed. A Change queues rows
 * through insertValues, and storeWaiting empties the queue, deleting the old rows along with the
 * first rows stored. All changes of a writer share its transaction and prepared statements, which
 * is why only one may live at a time. The test for a re-creation of the table has to come after
 * the key's first write and before the commit.
 */
#include "core/report/key_rows_writer.h"

#include "core/report/data_table.h"
#include "core/report/data_table_recreation.h"
#include "core/report/key_sql.h"
#include "platform/firebird/database.h"
#include "platform/firebird/row_sending.h"

#include <QObject>
#include <algorithm>

namespace {

// Parameters count from 0, so the seven key columns take 0 to 6 and SHSTR comes next.
constexpr int rowCodeParameter = 7;
constexpr int keyColumnCount = 7;

/// The row whose text is the longest that a block may hold, as its number has the most digits.
constexpr int longestRow = 250;

// The order fixes all parameter positions: key columns at 0 to 6, SHSTR at 7, values from 8. It
// must agree with insertRowSql() and with the binding in storeWaiting().
QStringList insertedColumns(const QStringList& valueColumns)
{
    return QString(keyColumns).split(", ") + QStringList("shstr") + valueColumns;
}

/// The parameters of one row of a block take the types of their columns, so that the engine converts and refuses a
/// value as the single-row INSERT would.
QString blockParameters(const TableCode& table, const QStringList& columns, int row)
{
    // The key columns are skipped because keyParameters() declares them once for the whole block.
    // Row 2 starts with r2_7 for SHSTR, then r2_8 for the first value column.
    QStringList parameters;
    for (int column = keyColumnCount; column < columns.size(); ++column)
        parameters
            << QString("r%1_%2 type of column %3.%4 = ?").arg(row).arg(column).arg(table.text(), columns[column]);
    return parameters.join(", ");
}

QString blockInsert(const TableCode& table, const QStringList& columns, int row)
{
    QStringList values;
    for (int column = 0; column < columns.size(); ++column)
        values << (column < keyColumnCount ? QString(":k%1").arg(column) : QString(":r%1_%2").arg(row).arg(column));
    return QString("insert into %1 (%2) values (%3);").arg(table.text(), columns.join(", "), values.join(", "));
}

// These stand first in the block's header, so bindKey() can fill them by position, and each INSERT
// of the block reads the same k0 to k6.
QString keyParameters(const TableCode& table, const QStringList& columns)
{
    QStringList parameters;
    for (int column = 0; column < keyColumnCount; ++column)
        parameters << QString("k%1 type of column %2.%3 = ?").arg(column).arg(table.text(), columns[column]);
    return parameters.join(", ");
}

/// As many rows as fit in one block, judged by the longest row, which has the largest number.
int blockRowsOf(const TableCode& table, const QStringList& valueColumns)
{
    const QStringList columns = insertedColumns(valueColumns);
    // Room for the frame, the delete of the old rows and the test for a re-creation.
    const qsizetype fixed = keyParameters(table, columns).size() + 512;
    // The 4 covers the separators that join() puts between the parameters and between the
    // statements of neighbouring rows.
    const qsizetype perRow =
        blockParameters(table, columns, longestRow).size() + blockInsert(table, columns, longestRow).size() + 4;
    // Each INSERT in a block names its table once more.
    return blockRowsWithin(fixed, keyColumnCount + 1, perRow, int(columns.size()) - keyColumnCount, 1);
}

} // namespace

RowWriteError::RowWriteError(const DatabaseError& cause, RowCode row)
    : DatabaseError(cause)
    , m_row(row)
{
}

// Members are initialised in the order of their declaration, and later ones use earlier ones: the
// statements need the transaction, and the INSERT and the block size need the value columns. A
// block size of 1 means that every row goes through m_insert.
KeyRowsWriter::KeyRowsWriter(Database& database, const TableCode& table, Sending sending)
    : m_table(table)
    , m_transaction(database)
    , m_valueColumns(readValueColumns(m_transaction, table.text()).value_or(QStringList()))
    , m_probe(m_transaction, QString("select first 1 1 from %1 where %2").arg(table.text(), keyCondition()))
    , m_delete(m_transaction, QString("delete from %1 where %2").arg(table.text(), keyCondition()))
    , m_insert(m_transaction, insertRowSql(table, m_valueColumns))
    , m_recreation(m_transaction, recreationProbeSql)
    , m_blockRows(sendsInBlocks(sending, database) ? blockRowsOf(table, m_valueColumns) : 1)
{
}

// Each combination of row count and flags has its own SQL text, hence its own entry. References to
// elements of a std::map survive later insertions, so a returned statement stays usable.
Statement& KeyRowsWriter::block(int rows, bool deleting, bool checking)
{
    auto found = m_blocks.find({rows, deleting, checking});
    if (found != m_blocks.end())
        return found->second;

    const QStringList columns = insertedColumns(m_valueColumns);
    QStringList parameters(keyParameters(m_table, columns));
    QStringList inserts;
    // The delete has to precede the inserts, or it would remove the new rows too. row_count is
    // read straight after it, before another statement changes it.
    if (deleting) {
        QStringList key;
        for (int column = 0; column < keyColumnCount; ++column)
            key << QString("%1 = :k%2").arg(columns[column]).arg(column);
        inserts << QString("delete from %1 where %2; replaced = row_count;").arg(m_table.text(), key.join(" and "));
    }
    for (int row = 0; row < rows; ++row) {
        parameters << blockParameters(m_table, columns, row);
        inserts << blockInsert(m_table, columns, row);
    }
    if (checking) {
        parameters << "t type of column recreations.tabl = ?";
        inserts << "recreated = iif(exists(select 1 from recreations where tabl = :t), 1, 0);";
    }
    // A block that tells something suspends once and is run for its one row, which is one round trip.
    const bool tells = deleting || checking;
    // With only one of the flags set, the other output is never assigned, so the caller reads just
    // the one it asked for.
    if (tells)
        inserts << "suspend;";
    const QString sql = QString("execute block (%1)%2 as begin %3 end")
                            .arg(parameters.join(", "), tells ? " returns (replaced integer, recreated integer)" : "",
                                 inserts.join(" "));
    return m_blocks.emplace(std::tuple(rows, deleting, checking), Statement(m_transaction, sql)).first->second;
}

// Looks only in the database: rows that a change still holds in its queue are not seen.
bool KeyRowsWriter::hasRows(const ReportKey& key)
{
    return bindKey(m_probe, key).execute().next();
}

void KeyRowsWriter::replace(const ReportKey& key, const DataRows& rows)
{
    // If an insert throws, the destructor of the change rolls back and the key keeps its old rows.
    // With no rows at all, commit() still deletes the old ones.
    Change change(*this, key);
    for (const DataRow& row : rows)
        change.insert(row);
    change.commit();
}

KeyRowsWriter::Change::Change(KeyRowsWriter& writer, const ReportKey& key)
    : m_writer(writer)
    , m_key(key)
{
    // The key is bound once here; insertSingly() binds only the parameters from 7 on and relies on
    // these seven staying in place.
    bindKey(writer.m_insert, key);
}

KeyRowsWriter::Change::~Change()
{
    transaction().rollback();
}

int KeyRowsWriter::Change::storeAll()
{
    // The test comes after the key's first write, while its transaction holds the table against a re-creation.
    if (!storeWaiting(true))
        refuseWhileRecreated(m_writer.m_recreation, m_writer.m_table);
    // Reached only when nothing threw, so after a failure commit() stores and tests again.
    m_tested = true;
    return m_replaced;
}

void KeyRowsWriter::Change::commit()
{
    if (!m_tested)
        storeAll();
    transaction().commit();
}

int KeyRowsWriter::Change::replacedRows()
{
    deleteOldRows();
    return m_replaced;
}

void KeyRowsWriter::Change::deleteOldRows()
{
    // A block may have deleted them already. The flag is cleared only after success, so a failed
    // delete is tried again by the next store.
    if (!m_oldRowsStay)
        return;
    try {
        m_replaced = bindKey(m_writer.m_delete, m_key).execute().rowsAffected();
    } catch (const DatabaseError& error) {
        throw KeyDeleteError(error);
    }
    m_oldRowsStay = false;
}

template <typename Values>
void KeyRowsWriter::Change::insertValues(RowCode code, const Values& values)
{
    const int given = int(values.size());
    const int columnCount = int(m_writer.m_valueColumns.size());
    // Checked before the row is queued, so it never reaches the database. With 5 value columns and
    // 7 values given, the message names P6, the first that has no column.
    if (given > columnCount)
        throw RowWriteError(DatabaseError(QObject::tr("Графа P%1 відсутня в таблиці.").arg(columnCount + 1)), code);

    // A row added after storeAll() was not covered by its test, so commit() has to repeat it.
    m_tested = false;
    Row& row = m_waiting.emplace_back(Row{code, {}});
    row.values.reserve(columnCount);
    // Every queued row gets a value for each column, as storeWaiting() computes positions from a
    // fixed row width. With 3 values for 5 columns, the last two become 0.0.
    for (int column = 0; column < columnCount; ++column)
        row.values << (column < given ? QVariant(values[column]) : QVariant(0.0));
    if (std::ssize(m_waiting) >= m_writer.m_blockRows)
        store();
}

void KeyRowsWriter::Change::store()
{
    storeWaiting(false);
}

// Sends the queue in portions until it is empty. With 41 rows waiting and a limit of 40, a block
// takes 40 and the last goes by the single INSERT; no test is made then, and the false result
// tells storeAll() to make it separately.
bool KeyRowsWriter::Change::storeWaiting(bool checking)
{
    const int perRow = 1 + int(m_writer.m_valueColumns.size());
    if (m_waiting.empty())
        deleteOldRows();
    while (!m_waiting.empty()) {
        const int rows = std::min(int(m_waiting.size()), m_writer.m_blockRows);
        if (rows == 1) {
            deleteOldRows();
            insertSingly(1);
            continue;
        }
        // Only the block that empties the queue carries the test.
        const bool last = checking && rows == std::ssize(m_waiting);
        Statement& block = bindKey(m_writer.block(rows, m_oldRowsStay, last), m_key);
        for (int row = 0; row < rows; ++row) {
            // With 4 value columns a row takes 5 parameters, so row 2 starts at 7 + 2 * 5 = 17.
            const int first = keyColumnCount + row * perRow;
            block.bind(first, m_waiting[row].code.value());
            for (int column = 0; column + 1 < perRow; ++column)
                block.bind(first + 1 + column, m_waiting[row].values[column]);
        }
        if (last)
            block.bind(keyColumnCount + rows * perRow, m_writer.m_table.text());
        const bool deleting = m_oldRowsStay;
        bool recreated = false;
        try {
            // A statement that fails leaves nothing behind, so the rows can be tried again one by one.
            if (deleting || last) {
                block.executeForOneRow();
                if (!block.next())
                    throw DatabaseError("The block that stores rows gave no outcome.");
                if (deleting)
                    m_replaced = block[0].toInt();
                recreated = last && block[1].toInt() != 0;
            } else {
                block.execute();
            }
        } catch (const DatabaseError&) {
            // The failed block's delete was undone with it, so the old rows go first here.
            // insertSingly() then throws for the refused row; if all pass, the loop goes on
            // without the test made.
            deleteOldRows();
            insertSingly(rows);
            continue;
        }
        m_oldRowsStay = false;
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + rows);
        // This stands after the try, so that a refusal is not taken for a failed block and retried
        // row by row.
        if (recreated)
            refuseAsRecreated(m_writer.m_table);
        if (last)
            return true;
    }
    return false;
}

void KeyRowsWriter::Change::insertSingly(int rows)
{
    Statement& insert = m_writer.m_insert;
    for (int row = 0; row < rows; ++row) {
        // The row leaves the queue before it is tried, so a refused one is not met again: of A, B
        // and C with B refused, A is stored, B is reported and C waits for the next store().
        const Row waiting = m_waiting.front();
        m_waiting.erase(m_waiting.begin());
        try {
            insert.bind(rowCodeParameter, waiting.code.value());
            for (int column = 0; column < waiting.values.size(); ++column)
                insert.bind(rowCodeParameter + 1 + column, waiting.values[column]);
            insert.execute();
        } catch (const DatabaseError& error) {
            throw RowWriteError(error, waiting.code);
        }
    }
}

void KeyRowsWriter::Change::insert(const DataRow& row)
{
    insertValues(row.code, row.values);
}

void KeyRowsWriter::Change::insert(RowCode code, const QVariantList& values)
{
    insertValues(code, values);
}
