#include "core/report/data_table_recreation.h"

#include "core/log.h"
#include "core/report/data_table.h"
#include "core/report/key_sql.h"
#include "platform/firebird/transaction.h"

#include <QObject>
#include <QRegularExpression>
#include <QSet>

#include <atomic>
#include <limits>

namespace {

/// The committed progress of a re-creation, as RECREATIONS stores it.
enum class Step {
    None = 0,
    /// The rows are set aside and the old table emptied; from here on it may be half dropped.
    SetAside = 1,
    /// The table stands in its new shape and the rows wait to be put back.
    Created = 2,
    /// The emptied table was found empty and is being dropped, so it may be half dropped and is never read again.
    Dropping = 3,
    /// Columns were added in place with the default 0 that the old rows read, and NOT NULL; they are yet to lose both,
    /// as a created table has neither. The rows stay in the table throughout.
    Adding = 4,
};

std::atomic<int> begunRecreations = 0;

/// Counted first, so that a writer of this process tests again even if the step never commits.
void beginRecreation(Transaction& transaction, const TableCode& table, Step step)
{
    ++begunRecreations;
    transaction.execute("insert into recreations (tabl, step) values (:tabl, :step)",
                        {{"tabl", table.text()}, {"step", int(step)}});
}

/// Where the rows that were written into the emptied table are set aside: a relation id is below 32768, so the second
/// byte of a marker from 0x80 on never begins a real address, and a later round has a greater marker.
QString lateMarker(int round)
{
    return QString("FF%1").arg(0x80 + round, 2, 16, QChar('0')).toUpper();
}

/// The markers run from FF80 to FFFF.
constexpr int lastLateRound = 0x7F;

/// The round after the last one whose rows are still set aside: a settle goes on from a step SetAside that an earlier
/// round committed, and a late row may since have taken the record slot of one set aside then, so that reusing its
/// marker would give two rows one ROW_ID.
int nextLateRound(Database& database, const TableCode& table)
{
    Transaction reading(database, Transaction::Read);
    const QVariant last = reading.value(QString("select max(substring(row_id from 2 for 1)) from set_aside_rows "
                                                "where tabl = :tabl and row_id >= x'%1'")
                                            .arg(lateMarker(0) + "000000000000"),
                                        {{"tabl", table.text()}});
    const QByteArray marker = last.toByteArray();
    return marker.isEmpty() ? 0 : quint8(marker[0]) - 0x80 + 1;
}

QString beingRecreated(const TableCode& table)
{
    return QObject::tr("Таблицю %1 зараз перестворюють на іншому робочому місці. Спробуйте пізніше.").arg(table.text());
}

/// A re-creation of a big table takes a while; the other workstation waits that long for it before it gives up.
constexpr int recreationWaitSeconds = 60;
/// Opening a table waits less, since the window is waiting too.
constexpr int settlingWaitSeconds = 5;
/// The engine's code for a wait that ran out.
constexpr int lockTimeout = 335544510;
/// The engine's codes for a page that is not what it should be.
constexpr int consistencyCheck = 335544333;
constexpr int corruptDatabase = 335544335;

/// The engine's codes of a table that another attachment holds: a wait for its lock that ran out, a conflict with a
/// lock, or a table that is in use.
constexpr int relationLock = 335544475;

bool isHeldElsewhere(const DatabaseError& error)
{
    return error.has(lockTimeout) || error.has(relationLock) || error.has(DatabaseError::LockConflict)
           || error.has(DatabaseError::Deadlock) || error.has(DatabaseError::ObjectInUse);
}

/// The other attachments that may hold a table, as "USER (host)": with `writing`, those with a transaction that may
/// write. The engine shows every attachment to an administrator and his own to anyone else, so that list may be
/// empty.
QStringList holders(Database& database, bool writing)
{
    try {
        Transaction reading(database, Transaction::Read);
        QStringList found;
        const QString writers = " and exists (select 1 from mon$transactions t where t.mon$attachment_id = "
                                "a.mon$attachment_id and t.mon$read_only = 0)";
        for (const Statement& row :
             reading.query("select trim(a.mon$user), trim(coalesce(a.mon$remote_host, a.mon$remote_address, '')) "
                           "from mon$attachments a where a.mon$attachment_id <> current_connection "
                           "and a.mon$system_flag = 0"
                           + (writing ? writers : QString()) + " order by 1, 2")) {
            const QString host = row[1].toString();
            found << (host.isEmpty() ? row[0].toString() : QString("%1 (%2)").arg(row[0].toString(), host));
        }
        found.removeDuplicates();
        // An office may have many workstations attached, of which the engine cannot tell the one that holds the table.
        constexpr int mostNamed = 5;
        if (found.size() > mostNamed)
            found = found.mid(0, mostNamed) << QStringLiteral("…");
        return found;
    } catch (const DatabaseError& error) {
        LogStr("The attachments that hold a table are not known: " + error.message());
        return {};
    }
}

/// What a re-creation that another workstation's hold on the table refused tells its user, in place of the engine's
/// words, with the engine's codes. The log keeps the engine's words.
class TableHeldOpen : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

TableHeldOpen heldOpen(Database& database, const TableCode& table, const DatabaseError& cause)
{
    LogStr(table.text() + ": " + cause.message());
    const QStringList who = holders(database, !cause.has(DatabaseError::ObjectInUse));
    const QString by = who.isEmpty() ? QString() : QString(" (%1)").arg(who.join(", "));
    return TableHeldOpen(QObject::tr("Таблицю %1 тримають відкритою на іншому робочому місці%2, тому змінити її "
                                     "зараз не можна. Попросіть там зберегти зміни в таблиці й закрити її, тоді "
                                     "повторіть.")
                             .arg(table.text(), by),
                         cause.codes());
}

std::function<void(const char*)>& stepHook()
{
    static std::function<void(const char*)> hook;
    return hook;
}

void reached(const char* step)
{
    if (stepHook())
        stepHook()(step);
}

/// A value column and the scale it has in the database.
struct StoredColumn
{
    int number = 0;
    int scale = 0;
    int precision = 0;
    /// NOT NULL or a default, which a column added in place has until the change is finished.
    bool constrained = false;

    bool operator==(const StoredColumn&) const = default;
};

/// The value columns of a table as the catalogue has them; nothing when the table is not defined.
std::optional<QList<StoredColumn>> storedColumns(Database& database, const TableCode& table)
{
    static const QRegularExpression valueColumn("^P([1-9][0-9]*)$");
    Transaction reading(database, Transaction::Read);
    Statement row = reading.query("select trim(rf.rdb$field_name), -f.rdb$field_scale, f.rdb$field_precision, "
                                  "iif(rf.rdb$null_flag = 1 or rf.rdb$default_source is not null, 1, 0) "
                                  "from rdb$relation_fields rf "
                                  "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                                  "where rf.rdb$relation_name = :name order by rf.rdb$field_position",
                                  {{"name", table.text()}});
    std::optional<QList<StoredColumn>> columns;
    while (row.next()) {
        if (!columns)
            columns.emplace();
        if (const auto match = valueColumn.match(row[0].toString()); match.hasMatch())
            columns->append({match.captured(1).toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt() == 1});
    }
    return columns;
}

bool isDefined(Database& database, const TableCode& table)
{
    Transaction reading(database, Transaction::Read);
    return reading.hasRows("select 1 from rdb$relations where rdb$relation_name = :name", {{"name", table.text()}});
}

Step stepOf(Database& database, const TableCode& table)
{
    Transaction reading(database, Transaction::Read);
    const QVariant step = reading.value("select step from recreations where tabl = :tabl", {{"tabl", table.text()}});
    return step.isValid() ? Step(step.toInt()) : Step::None;
}

DataTableShape describedShape(Database& database, const TableCode& table)
{
    Transaction reading(database, Transaction::Read);
    return readDataTableShape(reading, table.text());
}

/// A shape that CREATE TABLE would refuse is refused before the old table is touched.
void checkShape(const TableCode& table, const DataTableShape& shape)
{
    if (shape.kgraf < 1 || shape.len < 1 || shape.len > 18 || shape.kzpt < 0 || shape.kzpt > shape.len)
        throw DatabaseError(QObject::tr("Опис таблиці %1 не дозволяє її створити: граф %2, довжина %3, знаків після "
                                        "коми %4.")
                                .arg(table.text())
                                .arg(shape.kgraf)
                                .arg(shape.len)
                                .arg(shape.kzpt));
}

bool hasShape(const QList<StoredColumn>& columns, const DataTableShape& shape)
{
    if (columns.size() != shape.kgraf)
        return false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].number != i + 1 || columns[i].scale != shape.kzpt || columns[i].precision != shape.len
            || columns[i].constrained)
            return false;
    }
    return true;
}

/// The most units that a NUMERIC of this precision holds, as the engine stores it: in 16, 32 or 64 bits.
qint64 unitsOf(int precision)
{
    return precision <= 4   ? std::numeric_limits<qint16>::max()
           : precision <= 9 ? std::numeric_limits<qint32>::max()
                            : std::numeric_limits<qint64>::max();
}

/// Whether the engine can give a column the new type in place with every value it may hold. It re-shapes an old row
/// as it reads it, so a value that the new type cannot hold would make the table unreadable; a writer may store a
/// value while the change is committed, so only a type that holds whatever the old one can is taken in place. The
/// engine refuses a smaller precision by itself.
bool holdsEveryValue(const StoredColumn& column, int precision, int scale)
{
    if (column.precision < 1 || precision < column.precision)
        return false;
    qint64 units = unitsOf(column.precision);
    for (int digit = column.scale; digit < scale; ++digit) {
        if (units > unitsOf(precision) / 10)
            return false;
        units *= 10;
    }
    return units <= unitsOf(precision);
}

/// An old row takes the stored format that it was written in, and a table takes at most 255 of them; a table that has
/// used most of them is re-created, which starts them again.
constexpr int inPlaceFormatLimit = 240;

/// The statements that bring the table to the shape in place: a column added or dropped at the end, a type that holds
/// every old value.
struct InPlaceChange
{
    /// Committed together.
    QStringList statements;
    /// The columns added, which still have a default and NOT NULL.
    QStringList added;
};

/// Nothing when the table has to be re-created.
std::optional<InPlaceChange> inPlaceChange(Database& database, const TableCode& table,
                                           const QList<StoredColumn>& columns, const DataTableShape& shape)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].number != i + 1 || columns[i].constrained)
            return std::nullopt;
    }
    {
        Transaction reading(database, Transaction::Read);
        if (reading
                .value("select rdb$format from rdb$relations where rdb$relation_name = :name", {{"name", table.text()}})
                .toInt()
            >= inPlaceFormatLimit)
            return std::nullopt;
    }
    const QString type = QString("NUMERIC(%1, %2)").arg(shape.len).arg(shape.kzpt);
    const QString alter = "ALTER TABLE " + table.text() + ' ';
    InPlaceChange change;
    for (const StoredColumn& column : columns) {
        if (column.number > shape.kgraf)
            change.statements << alter + QString("DROP P%1").arg(column.number);
        else if (column.precision != shape.len || column.scale != shape.kzpt) {
            if (!holdsEveryValue(column, shape.len, shape.kzpt))
                return std::nullopt;
            change.statements << alter + QString("ALTER P%1 TYPE %2").arg(column.number).arg(type);
        }
    }
    // The old rows read a new column as the default that it had when its addition was committed: that default is
    // kept in the stored format of the addition. A default dropped in the same commit would leave them NULL.
    for (qsizetype number = columns.size() + 1; number <= shape.kgraf; ++number) {
        change.added << QString("P%1").arg(number);
        change.statements << alter + QString("ADD %1 %2 DEFAULT 0 NOT NULL").arg(change.added.back(), type);
    }
    return change;
}

/// Takes the default and NOT NULL off the value columns added in place and ends the step, in one commit.
void finishAdding(Database& database, const TableCode& table)
{
    const auto columns = storedColumns(database, table);
    if (!columns)
        throw DatabaseError(QObject::tr("Таблиці %1 немає в базі даних.").arg(table.text()));
    Transaction transaction(database, Transaction::Schema);
    {
        Transaction reading(database, Transaction::Read);
        for (const QString& column :
             reading.texts("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = :name and "
                           "rdb$field_name starting with 'P' and rdb$null_flag = 1",
                           {{"name", table.text()}}))
            transaction.execute(
                QString("ALTER TABLE %1 ALTER %2 DROP NOT NULL").arg(table.text(), TableCode(column).text()));
        for (const QString& column :
             reading.texts("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = :name and "
                           "rdb$field_name starting with 'P' and rdb$default_source is not null",
                           {{"name", table.text()}}))
            transaction.execute(
                QString("ALTER TABLE %1 ALTER %2 DROP DEFAULT").arg(table.text(), TableCode(column).text()));
    }
    transaction.execute("delete from recreations where tabl = :tabl", {{"tabl", table.text()}});
    transaction.commit();
}

/// No row leaves the table. An addition takes two commits, the first of which records the step Adding, so that
/// whatever stops it, the next settle finishes it; writers refuse meanwhile.
void alterInPlace(Database& database, const TableCode& table, const InPlaceChange& change)
{
    try {
        Transaction transaction(database, Transaction::Schema);
        for (const QString& statement : change.statements)
            transaction.execute(statement);
        if (!change.added.isEmpty())
            beginRecreation(transaction, table, Step::Adding);
        transaction.commit();
    } catch (const DatabaseError& error) {
        // Nothing was changed.
        if (isHeldElsewhere(error))
            throw heldOpen(database, table, error);
        throw;
    }
    if (!change.added.isEmpty()) {
        reached("added");
        finishAdding(database, table);
    }
    LogStr(table.text() + ": re-shaped in place");
    reached("altered");
}

/// The row of STABLES is locked for as long as the object lives, so that one workstation at a time looks at a
/// table's re-creation. An attachment that dies takes its lock with it.
class RecreationLock
{
public:
    RecreationLock(Database& database, const TableCode& table, int waitSeconds)
        : m_database(database)
        , m_table(table)
        , m_waitSeconds(waitSeconds)
    {
        take();
    }

    /// Lets go of the lock and waits for it again. While a transaction runs, the engine collects no row that a later
    /// one deleted.
    void renew()
    {
        m_transaction->commit();
        m_transaction.reset();
        take();
    }

private:
    void take()
    {
        m_transaction.emplace(m_database);
        bool described = false;
        try {
            m_transaction->execute(
                QString("SET TRANSACTION WAIT LOCK TIMEOUT %1 READ COMMITTED RECORD_VERSION").arg(m_waitSeconds));
            described = m_transaction->hasRows("select tabl from stables where tabl = :tabl with lock",
                                               {{"tabl", m_table.text()}});
        } catch (const DatabaseError& error) {
            if (!error.has(DatabaseError::Deadlock) && !error.has(DatabaseError::LockConflict)
                && !error.has(lockTimeout))
                throw;
            LogStr(m_table.text() + ": " + error.message());
            throw DatabaseError(beingRecreated(m_table), {error.code()});
        }
        if (!described)
            throw DatabaseError(QObject::tr("Таблиці %1 немає в довіднику таблиць.").arg(m_table.text()));
    }

    Database& m_database;
    TableCode m_table;
    int m_waitSeconds;
    std::optional<Transaction> m_transaction;
};

void dropIndices(Database& database, const TableCode& table)
{
    Transaction reading(database, Transaction::Read);
    const QStringList indices = reading.texts("select trim(rdb$index_name) from rdb$indices "
                                              "where rdb$relation_name = :name and coalesce(rdb$system_flag, 0) = 0",
                                              {{"name", table.text()}});
    reading.commit();
    for (const QString& index : indices) {
        Transaction dropping(database, Transaction::Schema);
        dropping.execute("DROP INDEX " + TableCode(index).text());
        dropping.commit();
    }
}

void dropTable(Database& database, const TableCode& table)
{
    Transaction dropping(database, Transaction::Schema);
    dropping.execute("DROP TABLE " + table.text());
    dropping.commit();
}

/// A set-aside row holds the exact text of each value in a field of this width: a NUMERIC(18, s) is a scaled 64-bit
/// integer, whose text is at most a sign, 19 digits, a point and a leading 0.
constexpr int packedWidth = 21;
/// The values of so many columns go into one set-aside row, the first of them into the row of keys. The engine works
/// through a row at its declared width, and few tables have more columns than this.
constexpr int columnsPerRow = 30;

/// The values of a run of columns, one field each, a missing value as blanks.
QString packedValues(QList<StoredColumn>::const_iterator first, QList<StoredColumn>::const_iterator last)
{
    QStringList fields;
    for (auto column = first; column != last; ++column)
        fields << QString("coalesce(lpad(cast(P%1 as varchar(%2)), %2), '%3')")
                      .arg(column->number)
                      .arg(packedWidth)
                      .arg(QString(packedWidth, ' '));
    return fields.isEmpty() ? QString("''") : fields.join(" || ");
}

/// Copies the rows of the table aside and deletes them, one set-aside row for each row of up to columnsPerRow columns.
/// The exact text of each value keeps any scale. Each row is set aside under its address, with the first two bytes
/// replaced by the marker when there is one.
void copyAside(Transaction& transaction, const TableCode& table, const QList<StoredColumn>& columns,
               const QString& marker = {})
{
    const QString rowId =
        marker.isEmpty()
            ? QString("rdb$db_key")
            : QString("cast(overlay(rdb$db_key placing x'%1' from 1 for 2) as char(8) character set octets)")
                  .arg(marker);
    const Parameters tabl{{"tabl", table.text()}};
    const auto chunkEnd = [&](qsizetype from) {
        return columns.cbegin() + std::min(from + columnsPerRow, columns.size());
    };
    transaction.execute(QString("insert into set_aside_rows (tabl, row_id, col, %1, shstr, vals) "
                                "select cast(:tabl as varchar(8)), %2, 0, %1, shstr, %3 from %4")
                            .arg(keyColumns, rowId, packedValues(columns.cbegin(), chunkEnd(0)), table.text()),
                        tabl);
    for (qsizetype from = columnsPerRow; from < columns.size(); from += columnsPerRow) {
        transaction.execute(QString("insert into set_aside_rows (tabl, row_id, col, vals) "
                                    "select cast(:tabl as varchar(8)), %1, %2, %3 from %4")
                                .arg(rowId)
                                .arg(from / columnsPerRow)
                                .arg(packedValues(columns.cbegin() + from, chunkEnd(from)), table.text()),
                            tabl);
    }
    transaction.execute("delete from " + table.text());
}

/// No other workstation writes to the table while the transaction lasts.
void reserve(Transaction& transaction, const TableCode& table)
{
    try {
        transaction.execute("SET TRANSACTION WAIT LOCK TIMEOUT 3 READ COMMITTED RECORD_VERSION RESERVING "
                            + table.text() + " FOR PROTECTED WRITE");
    } catch (const DatabaseError& error) {
        if (isHeldElsewhere(error))
            throw heldOpen(transaction.database(), table, error);
        throw;
    }
}

void setAside(Database& database, const TableCode& table, const QList<StoredColumn>& columns,
              const DataTableShape& shape)
{
    Transaction transaction(database, Transaction::Schema);
    reserve(transaction, table);

    // A value that does not fit the new shape refuses the re-creation while the rows are still where they were.
    QStringList casts;
    for (const StoredColumn& column : columns) {
        if (column.number <= shape.kgraf)
            casts << QString("count(cast(P%1 as numeric(%2, %3)))").arg(column.number).arg(shape.len).arg(shape.kzpt);
    }
    if (!casts.isEmpty())
        transaction.value(QString("select %1 from %2").arg(casts.join(" + "), table.text()));

    copyAside(transaction, table, columns);
    beginRecreation(transaction, table, Step::SetAside);
    transaction.commit();
    reached("set aside");
}

void setStep(Transaction& transaction, const TableCode& table, Step step)
{
    transaction.execute("update recreations set step = :step where tabl = :tabl",
                        {{"tabl", table.text()}, {"step", int(step)}});
}

/// Drops the emptied table once it is found empty. Writers of our own refuse to write a table under re-creation, but
/// a workstation with another program may still write into the emptied table; such rows are set aside in a commit of
/// their own first, so that no row is ever only in the transaction that drops the table. The step Dropping is
/// committed before the drop, since the drop's commit can be cut short without counting; from then on the table is
/// never read. A row that arrives between that commit and the drop is found by the dropping transaction itself and
/// set aside in the next round, which goes back to the step SetAside.
///
/// `dropBegun` is set once the commit of the drop has begun: from then on pages of the table may have been freed.
void dropEmptied(Database& database, const TableCode& table, const QList<StoredColumn>& columns, bool& dropBegun)
{
    dropBegun = false;
    // A read collects the deleted rows, without holding the table against writers meanwhile, so that the commit of the
    // drop frees little more than the pointer pages, and a kill has little time to cut it short half way. It collects
    // them only if no transaction older than their deletion is still running.
    {
        Transaction reading(database, Transaction::Read);
        reading.value("select count(*) from " + table.text());
    }
    for (int round = nextLateRound(database, table);; ++round) {
        {
            Transaction checking(database);
            reserve(checking, table);
            const bool written = checking.hasRows(QString("select first 1 1 from %1").arg(table.text()));
            if (written && round > lastLateRound)
                throw DatabaseError(
                    QObject::tr("У таблицю %1 весь час пишуть на іншому робочому місці.").arg(table.text()));
            if (written)
                copyAside(checking, table, columns, lateMarker(round));
            setStep(checking, table, written ? Step::SetAside : Step::Dropping);
            checking.commit();
            if (written) {
                LogStr(table.text() + ": rows written after they were set aside are set aside too");
                reached("late rows set aside");
                continue;
            }
        }
        reached("dropping");
        Transaction dropping(database, Transaction::Schema);
        reserve(dropping, table);
        if (!dropping.hasRows(QString("select first 1 1 from %1").arg(table.text()))) {
            dropping.execute("DROP TABLE " + table.text());
            dropBegun = true;
            reached("drop commit");
            dropping.commit();
            return;
        }
    }
}

void dropEmptied(Database& database, const TableCode& table, const QList<StoredColumn>& columns)
{
    bool dropBegun = false;
    dropEmptied(database, table, columns, dropBegun);
}

/// The throw-away table that takes a stale relation id off a re-created table; see createTable.
TableCode spareOf(const TableCode& table)
{
    return TableCode("SPARE_" + table.text());
}

/// A throw-away table without an index: the engine can always drop it again, even when its drop was cut short.
void dropSpare(Database& database, const TableCode& table)
{
    if (isDefined(database, spareOf(table)))
        dropTable(database, spareOf(table));
}

/// A process that dies while the creation of a table is being committed can leave pages recorded in RDB$PAGES under
/// the relation id that the creation would have taken, pages that the engine may since have given to other tables.
/// The engine gives that id to the next table it creates all the same. Its index then cannot be made ("cannot create
/// index", "table id … is not defined"), or, worse, the table is created with two first pointer pages, and another
/// process may read it through the stale one and find it empty. A throw-away table without an index can take such an
/// id, and its drop forgets whatever is recorded under the id; the stale pages stay unused until a validation frees
/// them.
void takeStaleRelationId(Database& database, const TableCode& table)
{
    {
        Transaction transaction(database, Transaction::Schema);
        transaction.execute("CREATE TABLE " + spareOf(table).text() + " (X INTEGER)");
        transaction.commit();
    }
    dropTable(database, spareOf(table));
}

/// Whether pages are recorded under an id that the engine may give to the next table: one that no table has and that
/// is not below the next id the database records.
bool hasStaleRelationId(Database& database)
{
    Transaction reading(database, Transaction::Read);
    return reading.hasRows("select 1 from rdb$pages p where p.rdb$relation_id >= "
                           "(select rdb$relation_id from rdb$database) and not exists "
                           "(select 1 from rdb$relations r where r.rdb$relation_id = p.rdb$relation_id)");
}

/// Each creation cut short can leave one stale id, and a few kills in a row are possible.
constexpr int staleIdAttempts = 20;

/// Takes every stale id that the next creation of a table could get.
void clearStaleRelationIds(Database& database, const TableCode& table)
{
    dropSpare(database, table);
    for (int attempt = 0; hasStaleRelationId(database); ++attempt) {
        if (attempt == staleIdAttempts)
            throw DatabaseError(
                QObject::tr("Таблицю %1 не вдається створити: у базі даних лишилися сторінки перерваного створення "
                            "таблиці. Перевірте базу даних.")
                    .arg(table.text()));
        LogStr(table.text()
               + ": pages of an interrupted creation are recorded under the next relation id; a "
                 "throw-away table takes it");
        takeStaleRelationId(database, table);
    }
}

/// The table in its described shape, and the step that says so, in one commit.
void createTable(Database& database, const TableCode& table)
{
    const DataTableShape shape = describedShape(database, table);
    checkShape(table, shape);
    clearStaleRelationIds(database, table);
    for (int attempt = 0;; ++attempt) {
        try {
            Transaction transaction(database, Transaction::Schema);
            defineDataTable(transaction, table, shape);
            defineDataIndex(transaction, table);
            setStep(transaction, table, Step::Created);
            transaction.commit();
            break;
        } catch (const DatabaseError& error) {
            // A stale id that the check above cannot see: the failed creation itself may leave one.
            if (attempt == 3)
                throw;
            LogStr(table.text() + ": " + error.message() + "; the relation id is taken by a throw-away table");
            takeStaleRelationId(database, table);
            clearStaleRelationIds(database, table);
        }
    }
    reached("created");
}

/// Puts the set-aside rows into the table as it stands now, and forgets them in the same commit. A column that they
/// lack gets 0; the engine rounds a value to the column's scale.
void putBack(Database& database, const TableCode& table)
{
    const auto columns = storedColumns(database, table);
    if (!columns)
        throw DatabaseError(QObject::tr("Таблиці %1 немає в базі даних.").arg(table.text()));

    // Reserved, so that a writer which wrote into the new table before this commit is still running, and refuses
    // when it sees the step.
    Transaction transaction(database);
    reserve(transaction, table);
    const Parameters tabl{{"tabl", table.text()}};
    // Rows set aside by an older version keep each value in a row of its own; a settle may have added rows of the
    // present form to them.
    QMap<int, int> heldScales;
    for (const Statement& row : transaction.query(
             "select distinct col, scale from set_aside_rows where tabl = :tabl and col > 0 and vals is null", tabl))
        heldScales.insert(row[0].toInt(), row[1].toInt());
    const bool hasOldRows =
        transaction.hasRows("select 1 from set_aside_rows where tabl = :tabl and col = 0 and vals is null", tabl);
    const int packedColumns = transaction
                                  .value(QString("select max(col * %1 + char_length(vals) / %2) from set_aside_rows "
                                                 "where tabl = :tabl and vals is not null")
                                             .arg(columnsPerRow)
                                             .arg(packedWidth),
                                         tabl)
                                  .toInt();

    QStringList names;
    QStringList values;
    QStringList furtherRows;
    QSet<int> joinedChunks;
    for (const StoredColumn& column : *columns) {
        names << QString("P%1").arg(column.number);
        QString oldValue = "0";
        if (const auto held = heldScales.constFind(column.number); held != heldScales.cend())
            // Rows set aside by an older version could share a ROW_ID across two settles (see nextLateRound); the
            // values that came in the same commit as the row are its own, and nothing else may stop the put-back.
            oldValue = QString("(select first 1 cast(v.val as numeric(18, %2)) from set_aside_rows v "
                               "where v.tabl = k.tabl and v.row_id = k.row_id and v.col = %1 and v.vals is null "
                               "order by iif(v.rdb$record_version = k.rdb$record_version, 0, 1))")
                           .arg(column.number)
                           .arg(*held);
        // The engine rounds the exact text to the column's scale as it would round the number.
        QString packedValue = "0";
        if (column.number <= packedColumns) {
            const int chunk = (column.number - 1) / columnsPerRow;
            const QString row = chunk == 0 ? QString("k") : QString("c%1").arg(chunk);
            // The engine reads a number past leading blanks.
            packedValue = QString("nullif(substring(%1.vals from %2 for %3), '%4')")
                              .arg(row)
                              .arg((column.number - 1) % columnsPerRow * packedWidth + 1)
                              .arg(packedWidth)
                              .arg(QString(packedWidth, ' '));
            // A table's set-aside rows of the present form never share a ROW_ID, and the further rows of one came
            // in the same commit as it.
            if (chunk > 0 && !joinedChunks.contains(chunk)) {
                joinedChunks.insert(chunk);
                furtherRows << QString("left join set_aside_rows %1 on %1.tabl = k.tabl and %1.row_id = k.row_id and "
                                       "%1.col = %2 and %1.vals is not null and "
                                       "%1.rdb$record_version = k.rdb$record_version")
                                   .arg(row)
                                   .arg(chunk);
            }
        }
        values << (!hasOldRows          ? packedValue
                   : packedColumns == 0 ? oldValue
                                        : QString("iif(k.vals is null, %1, %2)").arg(oldValue, packedValue));
    }
    QString keys = QString(keyColumns) + ", shstr";
    QString heldKeys = "k." + QString(keys).replace(", ", ", k.");
    // A writer that does not look for a re-creation can have saved a row of a key meanwhile, as an insert since its
    // update found no row: into the emptied table, from which it was set aside in a later round, or into the new
    // table. Its row is the later one and stands in place of the earlier ones, so that no key gets its row twice.
    QStringList sameKey;
    for (const QString& column : QString(keys).split(", "))
        sameKey << QString("l.%1 is not distinct from k.%1").arg(column);
    // The comparison with the row's own ROW_ID is an expression, so that the engine looks for later rows among the
    // late ones alone: as a condition on the index, it scanned every row after this one, for each row.
    const QString laterRow = QString("exists (select 1 from set_aside_rows l where l.tabl = k.tabl and l.row_id >= "
                                     "x'%1' and iif(l.row_id > k.row_id or l.row_id = k.row_id and "
                                     "l.rdb$record_version > k.rdb$record_version, 1, 0) = 1 and l.col = 0 and %2)")
                                 .arg(lateMarker(0) + "000000000000", sameKey.join(" and "));
    const QString storedRow = QString("exists (select 1 from %1 l where %2)").arg(table.text(), sameKey.join(" and "));
    const bool hasLateRows =
        transaction.hasRows(QString("select first 1 1 from set_aside_rows where tabl = :tabl and row_id >= x'%1'")
                                .arg(lateMarker(0) + "000000000000"),
                            tabl);
    // The statement does not see its own rows, and the reservation keeps other writers out: only rows that the new
    // table had before it can stand in place of set-aside ones.
    const bool hasStoredRows = transaction.hasRows(QString("select first 1 1 from %1").arg(table.text()));
    transaction.execute(QString("insert into %1 (%2%3) select %4%5 from set_aside_rows k %6 where k.tabl = :tabl and "
                                "k.col = 0 %7 %8")
                            .arg(table.text(), keys, names.isEmpty() ? "" : ", " + names.join(", "), heldKeys,
                                 values.isEmpty() ? "" : ", " + values.join(", "), furtherRows.join(' '),
                                 hasLateRows ? "and not " + laterRow : QString(),
                                 hasStoredRows ? "and not " + storedRow : QString()),
                        tabl);
    transaction.execute("delete from set_aside_rows where tabl = :tabl", tabl);
    transaction.execute("delete from recreations where tabl = :tabl", tabl);
    transaction.commit();
    reached("put back");
}

/// Goes on from the committed step, under the lock. A table that may be half dropped is only ever dropped again:
/// without its index, the engine can drop such a table.
bool settleLocked(Database& database, const TableCode& table)
{
    switch (stepOf(database, table)) {
    case Step::None:
        return false;
    case Step::SetAside:
        // No drop has begun, so the table is whole and may be read: a row written into it after the rows were set
        // aside is set aside too before it is dropped.
        dropIndices(database, table);
        if (const auto columns = storedColumns(database, table))
            dropEmptied(database, table, *columns);
        createTable(database, table);
        break;
    case Step::Dropping:
        try {
            dropIndices(database, table);
            if (isDefined(database, table))
                dropTable(database, table);
        } catch (const DatabaseError& error) {
            // The engine's check of its pages finds what the cut-short drop left ("wrong page type"), and no later
            // drop gets past it.
            if (!error.has(consistencyCheck) && !error.has(corruptDatabase))
                throw;
            LogStr(table.text() + ": the half-dropped table cannot be dropped again: " + error.message());
            throw DamagedRecreatedTable(table, error);
        }
        createTable(database, table);
        break;
    case Step::Created:
        break;
    case Step::Adding:
        finishAdding(database, table);
        LogStr(table.text() + ": the interrupted change in place is finished");
        return true;
    }
    putBack(database, table);
    LogStr(table.text() + ": the interrupted re-creation is finished");
    return true;
}

QString whereRowsWait(const TableCode& table)
{
    return QObject::tr("Рядки таблиці %1 збережено в базі даних окремо. Їх буде повернуто в таблицю, коли її буде "
                       "відкрито наступного разу або під час наступного запуску програми.")
        .arg(table.text());
}

/// A table code comes from a directory that a file may fill, and may name any table: only a table with the key columns
/// of report data, named as none of the program's own objects, is re-created or dropped as a data table.
void requireDataTable(Database& database, const TableCode& table)
{
    bool refused = isProgramObjectName(table.text());
    if (!refused && isDefined(database, table)) {
        Transaction reading(database, Transaction::Read);
        refused = !hasDataTableKeys(reading, table);
    }
    if (refused)
        throw DatabaseError(QObject::tr("Таблиця %1 не є таблицею даних звітів").arg(table.text()));
}

} // namespace

void recreateDataTable(Database& database, const TableCode& table)
{
    requireDataTable(database, table);
    RecreationLock lock(database, table, recreationWaitSeconds);
    settleLocked(database, table);

    const DataTableShape shape = describedShape(database, table);
    checkShape(table, shape);
    const auto columns = storedColumns(database, table);
    if (!columns) {
        clearStaleRelationIds(database, table);
        createDataTable(database, table, shape);
        return;
    }
    // Another workstation may have done the work while this one waited for the lock.
    if (hasShape(*columns, shape))
        return;
    if (const auto change = inPlaceChange(database, table, *columns, shape))
        return alterInPlace(database, table, *change);

    setAside(database, table, *columns, shape);
    // The lock's transaction began before the rows were deleted, and while it runs the engine collects none of them:
    // the commit of the drop would free every page that they held, a long commit that a kill can cut short half way.
    // With the lock taken anew, the scan before the drop collects them, and the drop frees little more than the
    // pointer pages. A workstation that takes the lock meanwhile finishes the re-creation from its committed step.
    lock.renew();
    if (stepOf(database, table) != Step::SetAside || storedColumns(database, table) != columns) {
        settleLocked(database, table);
        return;
    }
    bool dropBegun = false;
    try {
        dropIndices(database, table);
        reached("index dropped");
        dropEmptied(database, table, *columns, dropBegun);
        reached("table dropped");
        createTable(database, table);
    } catch (const DatabaseError& error) {
        LogStr(table.text() + ": " + error.message());
        // A commit of the drop that failed may have freed pages of the table all the same, so a table that may be
        // half dropped is never read: the rows wait, and the next settle drops the table again and creates it. The
        // one exception is a table still in use, which the engine finds before it frees any page of it.
        const bool mayBeHalfDropped = dropBegun && !error.has(DatabaseError::ObjectInUse);
        if (!isDefined(database, table) || (mayBeHalfDropped && stepOf(database, table) == Step::Dropping))
            throw DatabaseError(error.message() + u'\n' + whereRowsWait(table), {error.code()});
        // Otherwise the statement failed and was undone, so the old table is whole: the rows go back into it.
        try {
            Transaction indexing(database);
            if (!indexing.hasRows("select 1 from rdb$indices where rdb$relation_name = :name",
                                  {{"name", table.text()}})) {
                defineDataIndex(indexing, table);
                indexing.commit();
            }
            indexing.rollback();
            putBack(database, table);
        } catch (const DatabaseError& restoring) {
            LogStr(table.text() + ": " + restoring.message());
            throw DatabaseError(error.message() + u'\n' + whereRowsWait(table), {error.code()});
        }
        // The rows are back in the table as it was.
        if (isHeldElsewhere(error) && !dynamic_cast<const TableHeldOpen*>(&error))
            throw heldOpen(database, table, error);
        throw;
    }
    try {
        putBack(database, table);
    } catch (const DatabaseError& error) {
        LogStr(table.text() + ": " + error.message());
        throw DatabaseError(error.message() + u'\n' + whereRowsWait(table), {error.code()});
    }
}

void dropDataTable(Database& database, const TableCode& table)
{
    requireDataTable(database, table);
    dropIndices(database, table);
    dropTable(database, table);
}

bool isReshapedMeanwhile(const DatabaseError& error)
{
    constexpr int columnUnknown = 335544578;
    constexpr int columnDeleted = 335544865;
    constexpr int columnMissing = 336068784;
    return error.has(columnUnknown) || error.has(columnDeleted) || error.has(columnMissing)
           || error.has(DatabaseError::UnknownTable);
}

bool isHeldForReshape(const DatabaseError& error)
{
    // A row that another transaction changed is a deadlock, an update conflict; the lock of a whole table comes
    // with the engine's text alone ("Acquire lock for relation").
    constexpr int engineText = 335544382;
    return error.has(relationLock)
           || (error.has(DatabaseError::LockConflict) && error.has(engineText) && !error.has(DatabaseError::Deadlock));
}

QString reshapedMeanwhile(const TableCode& table)
{
    return QObject::tr("Графи таблиці %1 щойно змінили на іншому робочому місці.").arg(table.text());
}

QString heldForReshape(const TableCode& table)
{
    return QObject::tr("Таблицю %1 зараз змінюють на іншому робочому місці.").arg(table.text());
}

TableBeingRecreated::TableBeingRecreated(const TableCode& table)
    : DatabaseError(beingRecreated(table))
{
}

void refuseWhileRecreated(Transaction& writing, const TableCode& table)
{
    const QString sql = "select 1 from recreations where tabl = :tabl";
    const Parameters tabl{{"tabl", table.text()}};
    bool recreated = false;
    if (writing.mode() == Transaction::Snapshot) {
        Transaction reading(writing.database(), Transaction::Read);
        recreated = reading.hasRows(sql, tabl);
    } else {
        recreated = writing.hasRows(sql, tabl);
    }
    if (recreated)
        refuseAsRecreated(table);
}

void refuseWhileRecreated(Statement& probe, const TableCode& table)
{
    if (probe.bind(0, table.text()).execute().next())
        refuseAsRecreated(table);
}

int recreationsBegun()
{
    return begunRecreations;
}

void refuseAsRecreated(const TableCode& table)
{
    LogStr(table.text() + ": a write is refused while the table is re-created");
    throw TableBeingRecreated(table);
}

bool hasUnsettledRecreation(Database& database, const TableCode& table)
{
    return stepOf(database, table) != Step::None;
}

bool settleRecreation(Database& database, const TableCode& table)
{
    if (!hasUnsettledRecreation(database, table))
        return false;
    RecreationLock lock(database, table, settlingWaitSeconds);
    return settleLocked(database, table);
}

QStringList unsettledRecreations(Database& database)
{
    Transaction reading(database, Transaction::Read);
    return reading.texts("select trim(tabl) from recreations order by 1");
}

QStringList tablesBeingDropped(Database& database)
{
    Transaction reading(database, Transaction::Read);
    return reading.texts("select trim(tabl) from recreations where step = :step order by 1",
                         {{"step", int(Step::Dropping)}});
}

QStringList tablesNotToBackUp(Database& database)
{
    if (!database.isOpen())
        return {};
    try {
        return tablesBeingDropped(database);
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        return {};
    }
}

DamagedRecreatedTable::DamagedRecreatedTable(const TableCode& table, const DatabaseError& cause)
    : DatabaseError(QObject::tr("Таблицю %1 не вдається використовувати: її перестворення було перервано під час "
                                "видалення старої таблиці, і сторінки цієї таблиці в базі даних пошкоджено. Рядки "
                                "таблиці збережено в базі даних окремо. Їх буде повернуто в таблицю після "
                                "корегування бази даних (меню «Сервіс», «Корегування бази даних»).")
                        .arg(table.text()),
                    {cause.code()})
{
}

void setRecreationStepHook(std::function<void(const char* step)> hook)
{
    stepHook() = std::move(hook);
}
