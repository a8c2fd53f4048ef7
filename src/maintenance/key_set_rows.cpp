#include "maintenance/key_set_rows.h"

#include "core/log.h"
#include "core/protocol/key_set_cells.h"
#include "core/report/data_table.h"
#include "core/report/key_rows_writer.h"
#include "core/report/key_sql.h"
#include "maintenance/table_loop.h"
#include "platform/firebird/transaction.h"

#include <QObject>

#include <optional>

namespace maintenance {
namespace {

struct StoredRow
{
    RowCode code;
    /// As the engine gives them, so that a NUMERIC is copied exactly and a NULL stays NULL.
    QVariantList values;
};

/// `locks` takes the rows for this transaction, so that no other one changes them before it ends.
std::vector<StoredRow> readRows(Transaction& transaction, const KeyRowsWriter& writer, const ReportKey& key, bool locks)
{
    QString columns = "shstr";
    for (const QString& column : writer.valueColumns())
        columns += ", " + column;
    Statement rows(transaction, QString("select %1 from %2 where %3%4")
                                    .arg(columns, writer.table().text(), keyCondition(),
                                         locks ? QStringLiteral(" for update with lock") : QString()));
    bindKey(rows, key).execute();
    std::vector<StoredRow> read;
    while (rows.next()) {
        StoredRow& row = read.emplace_back(StoredRow{RowCode(rows[0].toFloat()), {}});
        for (int column = 1; column < rows.columnCount(); ++column)
            row.values << rows[column].value();
    }
    return read;
}

/// Our runs that write a table take turns on the table's row of STABLES: the engine hides rows that another
/// transaction has not committed, so without it two runs could each fill the same empty key set and merge them. Once
/// the turn is ours, rows that the key set has got since the change began are refused, as are rows that it had when
/// the caller skipped the question.
void claimKeySet(KeyRowsWriter::Change& change, const TableCode& table, const ReportKey& to, bool mayReplace)
{
    const int replaced = change.replacedRows();
    Transaction& transaction = change.transaction();
    transaction.value("select tabl from stables where tabl = :tabl with lock", {{"tabl", table.text()}});
    Parameters key = keyParameters(to);
    const bool arrived =
        transaction.hasRows(QString("select first 1 1 from %1 where %2").arg(table.text(), keyCondition()), key);
    if (arrived || (!mayReplace && replaced > 0))
        throw DatabaseError(QObject::tr("Таблиця %1 тим часом отримала записи з новими реквізитами. Дані не змінено.")
                                .arg(table.text()));
}

void insertRows(KeyRowsWriter::Change& change, const std::vector<StoredRow>& rows)
{
    for (const StoredRow& row : rows)
        change.insert(row.code, row.values);
}

} // namespace

int copyKeyRows(Database& database, KeyRowsWriter& writer, const ReportKey& from, const ReportKey& to, bool mayReplace)
{
    std::vector<StoredRow> rows;
    {
        Transaction reading(database, Transaction::Read);
        rows = readRows(reading, writer, from, false);
    }
    if (rows.empty())
        return 0;
    KeyRowsWriter::Change change(writer, to);
    claimKeySet(change, writer.table(), to, mayReplace || from == to);
    insertRows(change, rows);
    change.commit();
    return int(rows.size());
}

int moveKeyRows(KeyRowsWriter& writer, const ReportKey& from, const ReportKey& to, bool mayReplace)
{
    if (from == to)
        throw DatabaseError(QObject::tr("Старі та нові реквізити однакові."));
    KeyRowsWriter::Change change(writer, to);
    claimKeySet(change, writer.table(), to, mayReplace);
    const std::vector<StoredRow> rows = readRows(change.transaction(), writer, from, true);
    if (rows.empty())
        return 0;
    insertRows(change, rows);
    change.store();
    Statement remove(change.transaction(),
                     QString("delete from %1 where %2").arg(writer.table().text(), keyCondition()));
    // The rows are locked, but one may have been added since they were read; it would go without having been moved.
    if (bindKey(remove, from).execute().rowsAffected() != int(rows.size()))
        throw DatabaseError(QObject::tr("Записи таблиці %1 змінено під час перекодування.").arg(writer.table().text()));
    change.commit();
    return int(rows.size());
}

int deleteKeyRows(KeyRowsWriter& writer, const ReportKey& key)
{
    KeyRowsWriter::Change change(writer, key);
    const int rows = change.replacedRows();
    change.commit();
    return rows;
}

KeySetRows::KeySetRows(Database& database, ProtocolModel& protocol, EditRights rights)
    : m_database(database)
    , m_protocol(protocol)
    , m_rights(std::move(rights))
{
}

QStringList KeySetRows::captions()
{
    return keySetCaptions(QObject::tr("Реквізити"), QObject::tr("Примітка"));
}

RunResult KeySetRows::run(KeySetJob job, const QStringList& tables, const TTablInfo& from, const TTablInfo& to,
                          ReplaceQuestion& question, RunControl& control)
{
    return forEachTable(tables, m_protocol, control, [&](const QString& table) {
        switch (runTable(job, table, from, to, question)) {
        case Outcome::Cancelled:
            return RunResult::Cancelled;
        case Outcome::Failed:
            return RunResult::Failed;
        case Outcome::Done:
        case Outcome::Skipped:
            break;
        }
        return RunResult::Done;
    });
}

KeySetRows::Outcome KeySetRows::runTable(KeySetJob job, const QString& table, const TTablInfo& from,
                                         const TTablInfo& to, ReplaceQuestion& question)
{
    const QString fromRole = job == KeySetJob::Delete ? QObject::tr("Видалення")
                             : job == KeySetJob::Copy ? QObject::tr("Звідки")
                                                      : QObject::tr("Старі");
    const QString toRole = job == KeySetJob::Copy ? QObject::tr("Куди") : QObject::tr("Нові");
    const auto fail = [&](const QString& reason) {
        addLine(LineKind::Error, fromRole, table, from, reason);
        return Outcome::Failed;
    };

    const std::optional<TableCode> code = TableCode::parse(table);
    if (!code)
        return fail(QObject::tr("Недопустимий код таблиці"));
    const ReportKey fromKey = from.key();
    const ReportKey toKey = to.key();
    if (!m_rights.allows(fromKey) || (job != KeySetJob::Delete && !m_rights.allows(toKey)))
        return fail(EditRights::refusal());
    if (job == KeySetJob::Recode && fromKey == toKey)
        return fail(QObject::tr("Старі та нові реквізити однакові"));

    try {
        {
            Transaction reading(m_database, Transaction::Read);
            if (!readValueColumns(reading, code->text())) {
                addLine(LineKind::Warning, fromRole, table, from, QObject::tr("Таблиця не створена"));
                return Outcome::Skipped;
            }
        }
        KeyRowsWriter writer(m_database, *code);
        if (!writer.hasRows(fromKey)) {
            addLine(LineKind::Warning, fromRole, table, from, QObject::tr("Дані відсутні"));
            return Outcome::Skipped;
        }

        if (job == KeySetJob::Delete) {
            const int rows = deleteKeyRows(writer, fromKey);
            m_changed << table;
            addLine(LineKind::Done, fromRole, table, from, QObject::tr("Видалено записів: %1").arg(rows));
            return Outcome::Done;
        }

        const bool replaces = writer.hasRows(toKey);
        if (replaces) {
            const ReplaceAnswer answer =
                question.ask(job == KeySetJob::Copy
                                 ? QObject::tr("Таблиця %1 вже містить записи з реквізитами отримувача!").arg(table)
                                 : QObject::tr("Таблиця %1 вже містить записи з новими реквізитами!").arg(table));
            if (answer == ReplaceAnswer::Skip || answer == ReplaceAnswer::Cancel) {
                addLine(LineKind::Warning, toRole, table, to, QObject::tr("Збереження скасовано користувачем"));
                return answer == ReplaceAnswer::Skip ? Outcome::Skipped : Outcome::Cancelled;
            }
        }

        const int rows = job == KeySetJob::Copy ? copyKeyRows(m_database, writer, fromKey, toKey, replaces)
                                                : moveKeyRows(writer, fromKey, toKey, replaces);
        if (rows == 0) {
            // Gone since they were looked at; nothing was written.
            addLine(LineKind::Warning, fromRole, table, from, QObject::tr("Дані відсутні"));
            return Outcome::Skipped;
        }
        m_changed << table;
        addLine(
            LineKind::Done, fromRole, table, from,
            (job == KeySetJob::Copy ? QObject::tr("Скопійовано записів: %1") : QObject::tr("Перекодовано записів: %1"))
                .arg(rows));
        addLine(LineKind::Done, toRole, table, to,
                replaces ? QObject::tr("Існуючі записи замінено") : QObject::tr("Дані збережено"));
        return Outcome::Done;
    } catch (const DatabaseError& error) {
        LogStr(table + ": " + error.message());
        return fail(error.message());
    }
}

void KeySetRows::addLine(LineKind kind, const QString& role, const QString& table, const TTablInfo& set,
                         const QString& note)
{
    m_protocol.addLine(kind, QStringList{role} << keySetCells(table, set) << note);
}

} // namespace maintenance
