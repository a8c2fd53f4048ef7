#include "entry/table_updator.h"

#include "core/database/table_code.h"
#include "core/grid/column_widths.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/data_table_recreation.h"
#include "core/report/key_sql.h"
#include "core/report/row_code.h"
#include "core/settings.h"
#include "entry/duplicate_rows.h"
#include "entry/requisites.h"
#include "platform/data/mem_table.h"
#include "platform/firebird/row_sending.h"

#include <QObject>

namespace entry {

namespace {

constexpr int arithmeticException = 335544321;

/// Taken from the rows on show, which always have the data table's present columns.
QStringList valueFields(const MemTable& rows)
{
    QStringList names;
    for (const Field& field : rows.fields()) {
        if (field.name.startsWith(u'P') && isIdentifier(field.name))
            names << field.name;
    }
    return names;
}

QVariant valueOrZero(const MemTable& rows, int row, const QString& field)
{
    return rows.isNull(row, field) ? QVariant(0) : rows.value(row, field);
}

QString changesDiscarded()
{
    return QObject::tr("Незбережені зміни таблиці скасовано.");
}

bool isLockConflict(const DatabaseError& error)
{
    return error.has(DatabaseError::Deadlock) || error.has(DatabaseError::LockConflict);
}

/// Failures of one statement, which the engine undoes alone, leaving the transaction and its other changes as they
/// were. Anything else may have ended the transaction or the connection.
bool isRefusedStatement(const DatabaseError& error)
{
    return error.has(arithmeticException) || isLockConflict(error);
}

QString reason(const DatabaseError& error)
{
    if (error.has(arithmeticException))
        return QObject::tr("Число завелике для цієї графи.") + u' ';
    if (isLockConflict(error))
        return QObject::tr("Цей рядок зараз змінює інший користувач.") + u' ';
    return {};
}

QString details(const DatabaseError& error)
{
    return QString("%1\r\n%2\r\n%3").arg(QString::number(error.code()), error.message(), error.sql());
}

} // namespace

TTableUpdator::TTableUpdator(Transaction& transaction, MemTable& rows, Callbacks callbacks)
    : m_transaction(transaction)
    , m_rows(rows)
    , m_callbacks(std::move(callbacks))
{
}

void TTableUpdator::SetTable(const QString& table)
{
    if (table == m_table)
        return;
    m_table = table;
    m_statements.clear();
    m_anyRow.reset();
    m_changed = false;
    m_insertedUnder.reset();
}

bool TTableUpdator::UpdateRecord(const QString& fieldName, const QVariant& before)
{
    if (noticeLostChanges())
        return false;
    const int row = m_rows.currentRow();
    const QString field = m_rows.field(fieldName).name;
    // The row as shown, with the figure put back only where it is needed.
    const MemTable::Record shown = m_rows.record(row);
    try {
        // At once, so that the user learns it before typing more, and the transaction lets go of the table that the
        // re-creation waits for.
        if (!write(row, field) && mayBeRecreated())
            refuseWhileRecreated();
    } catch (const DatabaseError& error) {
        if (!isRefusedStatement(error)) {
            fail(error);
            return false;
        }
        MemTable::Record record = shown;
        record[m_rows.fieldIndex(field)] = before;
        m_rows.setRecord(row, std::move(record));
        refuse(error, row, field);
        return false;
    }
    m_changed = true;
    return true;
}

bool TTableUpdator::CheckChanges(bool withoutConfirmation)
{
    if (!m_changed || noticeLostChanges())
        return false;

    if (!withoutConfirmation && !get_program_settings().AutoConfirmTableChanges && !m_callbacks.confirmSave()) {
        rollBack();
        return false;
    }

    try {
        if (noticeRivalRows())
            return false;
        refuseWhileRecreated();
        if (!m_anyRow)
            m_anyRow.emplace(m_transaction, QString("select first 1 1 from %1").arg(TableCode(m_table).text()));
        const bool hasRows = m_anyRow->execute().next();
        m_transaction.commit();
        m_savedStatus = hasRows ? TableStatus::HasData : TableStatus::Empty;
    } catch (const DatabaseError& error) {
        fail(error);
        return false;
    }
    m_changed = false;
    m_insertedUnder.reset();
    return true;
}

namespace {

/// The update, run in a block that then tells how many rows it changed and whether the table is being re-created. The
/// block suspends once and is run for that row, in one round trip.
QString probingUpdateSql(const QString& table, const QString& field, const QString& update)
{
    QStringList parameters;
    for (const char* key : {"ogod", "roz", "obl", "ngr", "ter", "nlpu", "npodrazd", "shstr"})
        parameters << QString("%1 type of column %2.%1 = :%1").arg(key, table);
    parameters << QString("figure type of column %1.%2 = :figure").arg(table, TableCode(field).text());
    parameters << "tabl type of column recreations.tabl = :tabl";
    return QString("execute block (%1) returns (changed integer, recreated integer) as begin %2; changed = row_count; "
                   "recreated = iif(exists(select 1 from recreations where tabl = :tabl), 1, 0); suspend; end")
        .arg(parameters.join(", "), update);
}

} // namespace

/// Turns the empty cells before the row's first figure into zeros, and tells whether there is a figure.
bool TTableUpdator::zeroLeadingBlanks(int row, const QStringList& fields)
{
    for (const QString& field : fields) {
        if (m_rows.isNull(row, field))
            m_rows.setValue(row, field, 0);
        else if (m_rows.number(row, field) != 0)
            return true;
    }
    return false;
}

/// Of the statements that it runs, only the last can change anything, so a refused one leaves the row as it was.
bool TTableUpdator::write(int row, const QString& fieldName)
{
    m_writtenFigures.reset();
    const QStringList fields = valueFields(m_rows);
    const bool hasFigures = zeroLeadingBlanks(row, fields);
    // The texts are needed only where a statement is prepared.
    const auto table = [this] { return TableCode(m_table).text(); };
    const auto where = [] { return " where " + keyCondition() + " and shstr = :shstr"; };

    if (!hasFigures) {
        // Another workstation may have put a figure into the row since it was shown; the row then stays.
        QString empty;
        for (const QString& field : fields) {
            if (field != fieldName)
                empty += " and coalesce(" + field + ", 0) = 0";
        }
        // By the columns too: one that another workstation added must also be empty.
        if (prepared(
                "delete " + fieldName + ' ' + fields.join(u','),
                [&] { return "delete from " + table() + where() + empty; }, row)
                .execute()
                .rowsAffected()
            > 0)
            return false;
    }

    // Through a server the figure of a stored row, the most frequent write, travels with the test for a re-creation in
    // one statement. The embedded engine, with no round trips, runs the update and the test apart in half the time of
    // the block; and a Snapshot does not see a re-creation begin, so there the test stays apart too.
    const bool probing = m_transaction.mode() != Transaction::Snapshot && sendsInBlocks();
    Statement& statement = prepared((probing ? "probing update " : "update ") + fieldName,
                                    [&] {
                                        const QString update = "update " + table() + " set "
                                                               + TableCode(fieldName).text() + " = :figure" + where();
                                        return probing ? probingUpdateSql(table(), fieldName, update) : update;
                                    },
                                    row)
                               .bind("figure", valueOrZero(m_rows, row, fieldName));
    bool stored = false;
    if (probing) {
        statement.bind("tabl", table()).executeForOneRow();
        if (!statement.next())
            throw DatabaseError("The update of a figure gave no outcome.");
        stored = statement[0].toInt() > 0;
        if (statement[1].toInt() != 0)
            refuseAsRecreated(TableCode(m_table));
    } else {
        stored = statement.execute().rowsAffected() > 0;
    }
    // The row on show holds the figures of the updated one, each in its column's scale, as the engine took them.
    if (stored) {
        m_writtenFigures.emplace();
        for (const QString& field : fields)
            m_writtenFigures->push_back(m_rows.isNull(row, field) ? 0 : m_rows.number(row, field));
    }

    if (!stored && hasFigures) {
        // By its columns, which another workstation may have changed since it was prepared.
        Statement& insert = prepared(
            "insert " + fields.join(u','), [&] { return insertRowSql(TableCode(m_table), fields); }, row);
        for (const QString& field : fields)
            insert.bind(field, valueOrZero(m_rows, row, field));
        insert.execute();
        m_insertedUnder = currentKey(m_rows);
        return false;
    }
    return probing;
}

/// Through a server another workstation may begin a re-creation at any moment; a database that the embedded engine
/// holds is this process's alone.
bool TTableUpdator::mayBeRecreated()
{
    return !m_changed || sendsInBlocks() || m_testedAfter != recreationsBegun();
}

void TTableUpdator::refuseWhileRecreated()
{
    m_testedAfter = recreationsBegun();
    if (m_transaction.mode() == Transaction::Snapshot)
        return ::refuseWhileRecreated(m_transaction, TableCode(m_table));
    if (!m_recreationProbe)
        m_recreationProbe.emplace(m_transaction, recreationProbeSql);
    ::refuseWhileRecreated(*m_recreationProbe, TableCode(m_table));
}

namespace {

/// As the rows on show name them, which finds them without a copy in upper case; the row code comes last.
constexpr std::array<const char*, 7> rowKeyFields{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD"};

} // namespace

TTableUpdator::KeyedStatement::KeyedStatement(Transaction& transaction, const QString& sql)
    : statement(transaction, sql)
{
    for (size_t key = 0; key < rowKeyFields.size(); ++key)
        keys[key] = statement.parameterIndex(rowKeyFields[key]);
    keys.back() = statement.parameterIndex("SHSTR");
}

/// The statement of that name, prepared from its text at its first use, with the row's eight keys bound.
Statement& TTableUpdator::prepared(const QString& name, const std::function<QString()>& sql, int row)
{
    auto found = m_statements.find(name);
    if (found == m_statements.end())
        found = m_statements.try_emplace(name, m_transaction, sql()).first;
    KeyedStatement& keyed = found->second;
    for (size_t key = 0; key < rowKeyFields.size(); ++key)
        keyed.statement.bind(keyed.keys[key], m_rows.value(row, rowKeyFields[key]));
    const RowCode code(m_rows.number(row, m_table.startsWith(u'F') ? "SHSTR" : "SHSTR1"));
    return keyed.statement.bind(keyed.keys.back(), code.value());
}

bool TTableUpdator::sendsInBlocks()
{
    const QString& database = m_transaction.database().name();
    if (database != m_sendingFor) {
        m_sendingFor = database;
        m_sendsInBlocks = ::sendsInBlocks(RowSending::ByConnection, m_transaction.database());
    }
    return m_sendsInBlocks;
}

bool TTableUpdator::noticeLostChanges()
{
    if (!m_changed || m_transaction.isActive())
        return false;
    ShowErr(changesDiscarded());
    rollBack();
    return true;
}

/// A data table's key is not unique and a new row is unseen until it is saved, so two workstations can both insert the
/// same row without a conflict. The one that saves second has to give way.
bool TTableUpdator::noticeRivalRows()
{
    if (!m_insertedUnder || DuplicateRows(m_transaction, TableCode(m_table)).find(*m_insertedUnder).isEmpty())
        return false;
    m_transaction.rollback();
    ShowErr(QObject::tr("Інший користувач щойно заповнив ті самі рядки.") + u' ' + changesDiscarded());
    rollBack();
    return true;
}

void TTableUpdator::fail(const DatabaseError& error)
{
    LogStr(details(error));
    // Before the box, so that no row stays locked while it waits for the user.
    m_transaction.rollback();
    // A statement prepared on a column that another workstation has since dropped, even one added back, fails at every
    // use, so the next write prepares its statements anew.
    m_statements.clear();
    m_anyRow.reset();
    const bool reshaped = isReshapedMeanwhile(error);
    if (dynamic_cast<const TableBeingRecreated*>(&error))
        ShowErr(error.message() + u' ' + changesDiscarded());
    else if (reshaped)
        ShowErr(reshapedMeanwhile(TableCode(m_table)) + u' ' + changesDiscarded() + u' '
                + QObject::tr("Таблицю буде показано заново: введіть ці числа ще раз."));
    else
        ShowErr(reason(error) + changesDiscarded() + "\r\n\r\n" + details(error));
    rollBack();
    if (reshaped && m_callbacks.reshaped)
        m_callbacks.reshaped();
}

void TTableUpdator::refuse(const DatabaseError& error, int row, const QString& field)
{
    LogStr(details(error));
    const QString shownRow =
        m_rows.hasField("shstr1") ? m_rows.text(row, "shstr1").trimmed() : m_rows.text(row, "shstr");
    const QString cell = QObject::tr("Число в рядку %1, графі %2 не збережено; інші незбережені зміни залишилися.")
                             .arg(shownRow, QString::number(valueColumnNumber(field).value_or(0)));
    // The engine's words are in the log; the user is told why in the program's own.
    if (isHeldForReshape(error))
        ShowErr(heldForReshape(TableCode(m_table)) + u' ' + cell + u' '
                + QObject::tr("Введіть його ще раз трохи згодом."));
    else
        ShowErr(reason(error) + cell);
}

void TTableUpdator::rollBack()
{
    m_transaction.rollback();
    m_changed = false;
    m_insertedUnder.reset();
    m_callbacks.rolledBack();
}

} // namespace entry
