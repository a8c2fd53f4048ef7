/*
 * Holds the rows of one data table under one report key while they are edited, and keeps saving
 * and live checks in step with them. describe() must come first, as it supplies the facts from
 * which open() builds its query; read() then fills the rows and the checks run over them. Edits go
 * through store() or fill() to the updator. The transaction is shared by all of this and is rolled
 * back between steps unless it holds changes.
 */
#include "entry/edited_table.h"

#include "core/database/queries.h"
#include "core/errors.h"
#include "core/grid/column_widths.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/data_table_recreation.h"
#include "core/report/key_sql.h"
#include "core/settings.h"
#include "platform/data/sql_table.h"
#include "platform/firebird/transaction.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <limits>

namespace entry {

// The callbacks capture this, so the object must stay at its address while m_updator may call
// them.
EditedTable::EditedTable(Transaction& transaction, std::function<bool()> confirmSave)
    : m_transaction(transaction)
    , m_updator(transaction, m_rows,
                {std::move(confirmSave), [this] { runGuarded([this] { reread(); }); }, [this] { reshaped(); }})
    , m_checks(transaction)
{
}

EditedTable::~EditedTable()
{
    m_transaction.rollback();
}

const TableFacts& EditedTable::describe(const QString& table)
{
    m_updator.noticeLostChanges();
    // Only a table that existed and passed the consistency check is answered from memory; any
    // other is read again at each call.
    if (m_isDescribed && table == m_facts.table)
        return m_facts;

    // Runs on every way out, also when reading the facts throws.
    const QScopeGuard release([this] { releaseTransaction(); });
    close();
    // Cleared before the read, so that an exception cannot leave the old description marked as
    // valid.
    m_isDescribed = false;
    m_select.reset();
    m_duplicates.reset();
    m_checks.ClearCache();
    m_facts = TableFacts::read(m_transaction, table);
    m_isDescribed = m_facts.exists && CheckConsistensy(table);
    return m_facts;
}

DuplicateRows& EditedTable::duplicates()
{
    // Built at first use for the described table and kept until describe() turns to another one.
    return m_duplicates ? *m_duplicates : m_duplicates.emplace(m_transaction, TableCode(m_facts.table));
}

void EditedTable::open(const ReportKey& key, int nodeType, ReportRows which)
{
    m_key = key;
    m_nodeType = nodeType;
    // Another key of the same rows is only bound anew.
    const bool flagged = get_program_settings().UseFirstRow;
    // A query for AllKeys is built anew each time, and so is one after a change of the UseFirstRow
    // setting. Otherwise the SQL stays the same, and read() keeps its prepared statement.
    if (m_select && which != ReportRows::AllKeys && which == m_queriedRows && flagged == m_queriedFlagged) {
        m_query.parameters.insert(keyParameters(key));
    } else {
        m_query = GenerateSelectSQL(m_facts, key, which, RowOrder::FlaggedFirst);
        m_queriedRows = which;
        m_queriedFlagged = flagged;
    }
    m_updator.SetTable(m_facts.table);
    // Drops a sorting left from the previous rows, so that the order of the query shows.
    if (!m_rows.sortKeys().isEmpty())
        m_rows.sort({});
    read();
    checkTable();
}

void EditedTable::close()
{
    m_isOpen = false;
    m_checks.stop();
    m_rows.clear();
    releaseTransaction();
}

RowCode EditedTable::rowCode(int row) const
{
    return RowCode(m_rows.number(row, m_facts.isIndicator() ? "SHSTR1" : "SHSTR"));
}

bool EditedTable::hasRepeatedRows() const
{
    std::vector<RowCode> codes;
    codes.reserve(m_rows.rowCount());
    for (int row = 0; row < m_rows.rowCount(); ++row)
        codes.push_back(rowCode(row));
    // Sorting brings equal codes together, as adjacent_find() compares neighbours only: 1, 2, 1
    // becomes 1, 1, 2.
    std::ranges::sort(codes);
    return std::ranges::adjacent_find(codes) != codes.end();
}

bool EditedTable::store(const QString& field, const QVariant& before)
{
    // Caught before the engine sees it, so that the message can show the number as typed.
    if (const QVariant value = m_rows.current(field); !fitsColumn(value)) {
        ShowErr(QObject::tr("Число завелике для цієї графи: %1").arg(cellText(value)));
        return false;
    }
    if (!m_updator.UpdateRecord(field, before)) {
        releaseTransaction();
        return false;
    }
    // The figure is already written at this point, so a failing check only stops the checks and
    // the result stays true.
    if (!runGuarded([&] { m_checks.cellEdited({rowCode(m_rows.currentRow()), field}, m_updator.writtenFigures()); }))
        m_checks.stop();
    return true;
}

void EditedTable::fill(int first, int last, const QStringList& fields, const std::function<int()>& nextValue)
{
    const MemTable::Batch batch(m_rows);
    // Also runs on the early return below, and before the batch ends, since locals are destroyed
    // in reverse order.
    const QScopeGuard restore([this, position = m_rows.currentRow()] {
        m_rows.setCurrentRow(position);
        ResetLiveChecks();
    });
    for (int row = first; row <= last; ++row) {
        m_rows.setCurrentRow(row);
        for (const QString& field : fields) {
            // Taken for each cell, even one that already holds the value, so the sequence depends
            // only on the cells' order: row by row, field by field.
            const int value = nextValue();
            if (m_rows.number(row, field) == value)
                continue;
            const QVariant before = m_rows.value(row, field);
            m_rows.setValue(row, field, value);
            // A refused update ends the whole fill; the cells before it keep their new values.
            if (!m_updator.UpdateRecord(field, before))
                return;
        }
    }
}

void EditedTable::setChecks(bool horizontal, bool vertical)
{
    m_checks.choose(horizontal, vertical);
    ResetLiveChecks();
}

void EditedTable::checkTable()
{
    if (m_updator.noticeLostChanges())
        return;
    if (m_isOpen)
        runGuarded([this] { m_checks.checkTable(m_facts.table, m_key, m_nodeType, cursor()); });
    releaseTransaction();
}

void EditedTable::ResetLiveChecks()
{
    m_checks.ClearCache();
    checkTable();
}

void EditedTable::setCursorField(const QString& field)
{
    // A column that holds no figure leaves the field empty, so the checks get the row alone.
    m_cursorField = valueColumnNumber(field) ? field : QString();
    if (!m_rows.isEmpty())
        m_checks.recheck(cursor());
}

LiveChecks::Cell EditedTable::cursor() const
{
    return {m_rows.isEmpty() ? RowCode() : rowCode(m_rows.currentRow()), m_cursorField};
}

void EditedTable::read()
{
    m_checks.stop();
    // A failure while selecting or filling closes the table, so half-read rows are never left as
    // open.
    QScopeGuard closeOnFailure([this] { close(); });
    if (!m_select || m_select->sql() != m_query.sql)
        m_select.emplace(m_transaction, m_query.sql);
    fillTable(m_rows, m_select->execute(m_query.parameters));
    closeOnFailure.dismiss();
    m_isOpen = true;
}

void EditedTable::reshaped()
{
    forgetDescription();
    // The statement was prepared for the former columns.
    m_select.reset();
    if (m_reshaped)
        m_reshaped();
}

void EditedTable::reread()
{
    if (!m_isOpen)
        return;
    const MemTable::Batch batch(m_rows);
    // Taken before read() refills the rows, and restored afterwards.
    const int position = m_rows.currentRow();
    try {
        read();
    } catch (const DatabaseError& error) {
        // read() has already closed the table here. Only an error from a reshaped table, with a
        // handler to tell, is logged instead of thrown.
        if (!isReshapedMeanwhile(error) || !m_reshaped)
            throw;
        LogStr(m_facts.table + ": " + error.message());
        reshaped();
        return;
    }
    m_rows.setCurrentRow(position);
    checkTable();
}

/// The engine keeps a NUMERIC in 16, 32 or 64 bits by its precision, and takes whatever fits those.
bool EditedTable::fitsColumn(const QVariant& value) const
{
    const double limit = m_facts.len <= 4   ? std::numeric_limits<qint16>::max()
                         : m_facts.len <= 9 ? std::numeric_limits<qint32>::max()
                                            : double(std::numeric_limits<qint64>::max());
    // The number is compared as the scaled integer: with len 4 and kzpt 2, 327.67 becomes 32767
    // and fits, while 327.68 does not. Rounding removes the binary error of the multiplication.
    return std::round(std::abs(cellNumber(value)) * std::pow(10, m_facts.kzpt)) <= limit;
}

void EditedTable::releaseTransaction()
{
    // With unsaved changes the transaction must stay open, because a rollback would discard them.
    if (!isChanged())
        m_transaction.rollback();
}

} // namespace entry
