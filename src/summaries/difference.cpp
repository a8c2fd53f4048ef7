/*
 * Calculates the difference of two key sets of a table and stores it under a third, noting each
 * step in the protocol. calculate() checks the sets, fills m_rows and remembers the request;
 * save() works on just that state, so it needs a successful calculate() before it. saveAll() runs
 * the pair for a list of tables. The outcome of saving is appended to the status of the last
 * protocol line instead of getting a line of its own.
 */
#include "summaries/difference.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/protocol/key_set_cells.h"
#include "core/report/data_table.h"
#include "core/report/key_rows_writer.h"
#include "core/report/report_sql.h"
#include "platform/data/sql_table.h"
#include "summaries/protocol_lines.h"

namespace summaries {

using maintenance::ReplaceAnswer;

// Compares the table and the three key sets. The form is left out, as it only labels protocol
// lines.
bool DifferenceRequest::operator==(const DifferenceRequest& other) const
{
    return table == other.table && T1.key() == other.T1.key() && T2.key() == other.T2.key()
           && Res.key() == other.Res.key();
}

Difference::Difference(ProtocolModel& protocol)
    : m_protocol(protocol)
{
}

bool Difference::calculate(const DifferenceRequest& request)
{
    // The old result goes first, so that a calculation that fails cannot leave earlier rows to be
    // saved under the new request.
    m_calculated.reset();
    m_rows.reset({});
    startBlock();
    try {
        m_table = TableFacts::read(GetReadTransaction(), request.table);
        if (!m_table.exists) {
            addTableLine(request, QObject::tr("Таблиця відсутня"));
            return false;
        }
        // False only when a query failed. Key sets without rows are noted as warnings and do not
        // stop the calculation.
        if (noteKeySets(request)) {
            const ReportQuery query = GenerateDifSQL(m_table, request.T1.key(), request.T2.key(), request.Res.key());
            Statement difference = GetReadTransaction().query(query.sql, query.parameters);
            fillTable(m_rows, difference);
            // Set last, once the rows are filled: a remembered request means that m_rows belongs
            // to it.
            m_calculated = request;
            return true;
        }
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
    }
    addTableLine(request, QObject::tr("Різницю не розраховано"));
    return false;
}

// Needs a calculated difference, since value() throws without one. Rights are checked before the
// database is asked, and nothing is written until the question has been answered.
RunResult Difference::save(maintenance::ReplaceQuestion& question, const EditRights& rights)
{
    if (!rights.allows(m_calculated.value().Res.key())) {
        noteSaveFailure(EditRights::refusal());
        return RunResult::Failed;
    }
    const std::optional<bool> empty = IsEmptyByKeys(TableCode(m_table.table), m_calculated.value().Res.key());
    if (!empty) {
        noteSaveFailure();
        return RunResult::Failed;
    }

    // The question comes up only when the result's keys already have rows and no earlier answer
    // covers them.
    const bool asks = !*empty && !question.isSettled();
    if (asks) {
        const ReplaceAnswer answer =
            question.ask(QObject::tr("Таблиця %1 вже містить записи з реквізитами результата!").arg(m_table.table));
        // Both answers leave the stored rows alone. Skip counts as Done, so saveAll() goes on to
        // the next table, while Cancel ends it.
        if (answer == ReplaceAnswer::Skip || answer == ReplaceAnswer::Cancel) {
            appendStatus(QObject::tr(". Збереження скасовано користувачем."));
            return answer == ReplaceAnswer::Skip ? RunResult::Done : RunResult::Cancelled;
        }
    }

    if (!store())
        return RunResult::Failed;
    // Saving the same difference again would append the same words to the same line, so they are
    // added only if they are not there yet.
    if (asks)
        appendStatus(QObject::tr(". Існуючі записи замінено."));
    else if (!lastStatus().contains(QObject::tr("Дані збережено")))
        appendStatus(QObject::tr(". Дані збережено."));
    return RunResult::Done;
}

// The request is a copy because its table changes with each pass. The question is a copy too, so
// an answer that settles it holds for the tables of this call and does not reach the caller's
// object.
RunResult Difference::saveAll(DifferenceRequest request, const QStringList& tables,
                              maintenance::ReplaceQuestion question, const EditRights& rights, RunControl& control,
                              const std::function<void(const QString& table)>& reached)
{
    RunResult result = RunResult::Done;
    control.startProgress({}, int(tables.size()));
    for (const QString& table : tables) {
        request.table = table;
        if (control.cancelled()) {
            addTableLine(request, QObject::tr("Скасовано користувачем"));
            return RunResult::Cancelled;
        }
        if (reached)
            reached(table);
        control.setProgressText(QObject::tr("Обробка таблиці ") + table);

        // A table that fails does not stop the others, but the result stays Failed: if the second
        // of three fails, the third is still handled and Failed is returned.
        const RunResult saved = calculate(request) ? save(question, rights) : RunResult::Failed;
        if (saved == RunResult::Cancelled)
            return saved;
        if (saved == RunResult::Failed)
            result = saved;
        control.advance();
    }
    return result;
}

bool Difference::noteKeySets(const DifferenceRequest& request)
{
    const auto note = [&](const QString& role, const TTablInfo& set, bool needsRows) {
        const std::optional<bool> empty = IsEmptyByKeys(TableCode(request.table), set.key());
        if (!empty)
            return false;
        const QString status = *empty ? QObject::tr("Дані відсутні") : QObject::tr("Дані присутні");
        // Warns about the unexpected case: empty is wrong for the two sources and filled is wrong
        // for the result. An empty result gives true == false and so a Done line.
        m_protocol.addLine(*empty == needsRows ? LineKind::Warning : LineKind::Done,
                           DifferenceLine{.form = role + u' ' + request.form,
                                          .keys = keySetCells(request.table, set),
                                          .status = status}
                               .cells());
        return true;
    };
    // The && stops at the first failed query, so the sets after it get no line. The result comes
    // last, which makes its line the one that save() appends to.
    return note(QObject::tr("Таблиця 1"), request.T1, true) && note(QObject::tr("Таблиця 2"), request.T2, true)
           && note(QObject::tr("Результат"), request.Res, false);
}

// Leaves out rows in which all figures are zero: 0 and 0 is dropped, while 0 and 3 is kept with
// both figures.
FigureRows Difference::differingRows() const
{
    FigureRows rows;
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        std::vector<Decimal> figures;
        for (const QString& column : m_table.valueColumns)
            figures.push_back(Decimal::parse(m_rows.text(row, column)).value());
        if (!isZeroRow(figures))
            rows.emplace(storedCode(m_table, m_rows, row), std::move(figures));
    }
    return rows;
}

// Replaces the rows stored under the result's keys with the differing ones. RowWriteError is
// caught first because it also carries the SQL that failed, which goes to the log and to the user.
bool Difference::store()
{
    try {
        KeyRowsWriter writer(GetDatabase(), TableCode(m_table.table));
        replaceRows(writer, m_calculated->Res.key(), differingRows());
        return true;
    } catch (const RowWriteError& error) {
        logDatabaseError(error);
        LogStr(error.sql());
        ShowErr(QObject::tr("Помилка при виконанні запиту: ") + "\r\n" + error.sql());
        noteSaveFailure(error.message());
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
        noteSaveFailure(error.message());
    }
    return false;
}

// Separates this block from an earlier one; an empty protocol gets no separator at its top.
void Difference::startBlock()
{
    if (!m_protocol.lines().empty())
        m_protocol.AddProtocolSeparator();
}

void Difference::addTableLine(const DifferenceRequest& request, const QString& status)
{
    m_protocol.addLine(LineKind::Error,
                       DifferenceLine{.form = request.form, .keys = {request.table}, .status = status}.cells());
}

QString Difference::lastStatus() const
{
    return m_protocol.lines().empty() ? QString() : m_protocol.lines().back().cells.value(DifferenceLine::statusColumn);
}

void Difference::appendStatus(const QString& text)
{
    if (!m_protocol.lines().empty())
        m_protocol.setCell(m_protocol.rowCount() - 1, DifferenceLine::statusColumn, lastStatus() + text);
}

void Difference::noteSaveFailure(const QString& reason)
{
    if (m_protocol.lines().empty())
        return;
    // Without a reason the text would end in a space, which simplified() removes.
    appendStatus((QObject::tr(". Не збережено, дані не змінено. ") + reason).simplified());
    m_protocol.setKind(m_protocol.rowCount() - 1, LineKind::Error);
}

} // namespace summaries
