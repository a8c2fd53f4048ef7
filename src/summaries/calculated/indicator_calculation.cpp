/*
 * Calculates indicator tables, each cell as numerator / denominator * multiplier, for the chosen
 * nodes and sections. run reads the definitions once; calculateTable prepares a table's plan at
 * its first key and passes each permitted key to calculateKey. Computed rows go to the cached
 * table, where the formulas of later rows can read them, and to the inserter, whose work store
 * completes. m_lastKeys has to be set before anything is noted about a key, as writeRequisites
 * takes its cells from it.
 */
#include "summaries/calculated/indicator_calculation.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/protocol/key_set_cells.h"
#include "core/text.h"
#include "core/trees/selection.h"
#include "summaries/protocol_lines.h"

#include <QElapsedTimer>

#include <cmath>

using control::MsgType;

namespace summaries {

namespace {

double roundedTo(int decimals, double value)
{
    const double scale = std::pow(10.0, decimals);
    // The product is brought to 15 digits before the final rounding, because 1.005 * 100 is
    // 100.49999999999999 in binary and would round down; this way it becomes 100.5, then 101, and
    // the result is 1.01.
    return std::round(control::roundTo15Digits(value * scale)) / scale;
}

} // namespace

IndicatorCalculation::IndicatorCalculation(ProtocolModel& protocol, RunControl& control, EditRights rights)
    : CalculatedRun(protocol, control, std::move(rights))
    , m_inserter(GetDatabase())
{
}

QStringList IndicatorCalculation::protocolCaptions()
{
    return IndicatorLine::captions();
}

RunResult IndicatorCalculation::run(const Selection& selection)
{
    try {
        // The definitions serve every table of the run, and failing to read them ends it before
        // the protocol is begun.
        m_definitions = readIndicatorDefinitions(GetReadTransaction());
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
        return RunResult::Failed;
    }

    QElapsedTimer clock;
    clock.start();
    m_protocol.addLine(LineKind::Note, {QObject::tr("Початок розрахунку"), timeText()});
    m_control.startProgress({}, selection.tableCount() * int(selection.nodes.size()));
    for (const SelectedForm& form : selection.forms) {
        for (const ReportTable& table : form.tables)
            calculateTable(selection, form, table);
    }

    // Cancelling takes precedence over a failure that an earlier table left in m_result.
    if (m_control.cancelled()) {
        m_protocol.addLine(LineKind::Error, IndicatorLine{.note = cancelledNote()}.cells());
        m_result = RunResult::Cancelled;
    }
    m_protocol.addLine(LineKind::Note,
                       {QObject::tr("Тривалість:"), timeText(QTime(0, 0).addMSecs(int(clock.elapsed())))});
    return m_result;
}

void IndicatorCalculation::calculateTable(const Selection& selection, const SelectedForm& form,
                                          const ReportTable& table)
{
    m_control.setProgressText(QObject::tr("Зачекайте, будь ласка. Обробка таблиці %1").arg(table.tabl));
    // Null makes the first key call prepareTable. That cannot happen before the loop, since its
    // messages need m_lastKeys.
    m_table = nullptr;
    const std::vector<Section> sections = form.sectionsToRun();
    if (selection.nodes.size() >= size_t(sectionStreamMinKeys))
        m_calculator.readWholeSections();
    for (const NetworkPlace& node : selection.nodes) {
        for (const Section& section : sections) {
            if (m_control.cancelled())
                return;
            m_lastKeys = targetKeys(form, table, selection.year, section, node);
            writeRequisites();
            if (!m_table && !prepareTable(form.shifr, table.tabl)) {
                m_result = RunResult::Failed;
                // m_table is null only at the first node, before any step of this table was
                // counted, so its whole share is added at once.
                m_control.advance(int(selection.nodes.size()));
                return;
            }
            const ReportKey key = node.key.reportKey(selection.year, section.roz);
            if (m_rights.allows(key))
                calculateKey(key);
            else
                writeOutcome(MsgType::Error, refusedNote());
        }
        m_calculator.forgetRows();
        m_control.advance();
    }
}

bool IndicatorCalculation::prepareTable(const QString& form, const QString& table)
{
    const bool exists = provideDataTable(table);
    try {
        m_table = &m_calculator.GetCachedTable(table);
        m_plan = readIndicatorPlan(GetReadTransaction(), m_table->facts(), GetRozFormShifr(form), m_definitions);
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
        writeOutcome(MsgType::Error, notStoredNote());
        return false;
    }

    if (!exists || m_table->facts().valueColumns.size() < m_plan.columnBound) {
        writeOutcome(
            MsgType::Error,
            QObject::tr("В таблиці %1 менше стовпців, ніж описано в довіднику таблиць або в макеті!").arg(table));
        return false;
    }

    // One text per plan row in the same order, as calculateKey picks them by index.
    m_rowTexts.clear();
    for (const IndicatorRow& row : m_plan.rows)
        m_rowTexts << QObject::tr("Розрахунок рядка %1").arg(row.STRTAB);
    return true;
}

void IndicatorCalculation::calculateKey(const ReportKey& key)
{
    const TableFacts& facts = m_table->facts();
    try {
        m_inserter.SetKeys(TableCode(facts.table), key);
        // A formula that reads this very table sees the rows above it, never the figures that are being replaced.
        DataRows& computed = m_table->replacedRows(key);

        m_control.startSubProgress(m_rowTexts.value(0), int(m_plan.rows.size()));
        for (const IndicatorRow& layoutRow : m_plan.rows) {
            // The number of rows computed so far is the index of the current one: after three
            // rows, m_rowTexts[3] is shown.
            m_control.setSubProgressText(m_rowTexts[std::ssize(computed)]);
            const DataRow& row = computed.emplace_back(calculateRow(layoutRow, key));
            m_inserter.SetShStr(row.code);
            // Only the described columns are passed on, though the row holds a value for every
            // value column of the table.
            for (int column = 0; column < m_plan.describedWidth; ++column)
                m_inserter.SetPField(facts.valueColumns[column], row.values[column]);
            m_inserter.Exec();
            m_control.advanceSub();
        }
        store();
    } catch (const DatabaseError& error) {
        reportStoreFailure(facts.table, error);
        writeOutcome(MsgType::Error, notStoredNote());
    } catch (const std::exception&) {
        // Other exceptions, such as the one for a part that is no number, are noted for this key
        // and then end the run.
        writeOutcome(MsgType::Error, notStoredNote());
        throw;
    }
    // Reached after a store and after a database error alike, since the cache holds the computed
    // rows in both cases, whether or not they were stored.
    m_table->refresh(key);
}

DataRow IndicatorCalculation::calculateRow(const IndicatorRow& row, const ReportKey& key)
{
    const TableFacts& facts = m_table->facts();
    // Values start at 0, which remains for cells without an indicator or with an incomplete
    // definition.
    DataRow result{RowCode(row.STRTAB), std::vector<double>(facts.valueColumns.size())};
    for (const IndicatorCell& cell : row.cells) {
        if (cell.indicator != 0 && !cell.complete) {
            writeOutcome(MsgType::Error,
                         QObject::tr("Показник %1, форма %2 відсутній в довіднику").arg(cell.indicator).arg(row.group));
            writeRequisites();
        }
        if (cell.column > m_plan.describedWidth) {
            // Of a faulty definition a one-year table says no more than its note.
            if (cell.complete || m_plan.twoYears)
                m_notes.Write(MsgType::Error,
                              QObject::tr("В макеті таблиці %1 більше стовпців ніж описано в довіднику таблиць!")
                                  .arg(facts.table));
        } else if (cell.indicator != 0 && cell.complete) {
            // In a two-year table the column before the cell's own shows last year: for column 4,
            // values[2] takes column 4 of the year before and values[3] the new figure. Such a
            // cell needs column 2 or higher.
            if (m_plan.twoYears)
                result.values[cell.column - 2] = lastYearValue(result.code, cell.column, key);
            result.values[cell.column - 1] = roundedTo(facts.kzpt, valueOf(cell, key));
        }
    }
    return result;
}

double IndicatorCalculation::valueOf(const IndicatorCell& cell, const ReportKey& key)
{
    // All three parts are evaluated before the test for zero, so faults in them are reported even
    // when the result is 0. Parts of 3, 8 and 100 give 3 / 8 * 100 = 37.5.
    const control::Value numerator = GetExprValue(cell.numerator, key);
    const control::Value denominator = GetExprValue(cell.denominator, key);
    const control::Value multiplier = GetExprValue(cell.multiplier, key);
    if (denominator.isZero())
        return 0;
    return control::roundTo15Digits(numberOf(numerator, cell.numerator.formula.text())
                                    / numberOf(denominator, cell.denominator.formula.text())
                                    * numberOf(multiplier, cell.multiplier.formula.text()));
}

control::Value IndicatorCalculation::GetExprValue(const IndicatorPart& part, const ReportKey& key)
{
    if (!part.hasReference) {
        // A part without references has to be a plain number and needs no calculator.
        if (!part.number)
            throw std::invalid_argument(
                QObject::tr("Значення \"%1\" не є числом.").arg(part.formula.text()).toStdString());
        return control::Value(*part.number);
    }

    const control::Value value = m_calculator.Calc(key, part.formula);
    // If the calculation left something else as the last line, the requisites are repeated, so
    // that the next fault again stands below its key.
    if (m_protocol.lines().empty() || m_protocol.lines().back().kind != LineKind::Done)
        writeRequisites();
    return value;
}

double IndicatorCalculation::lastYearValue(RowCode row, int column, ReportKey key)
{
    // The key is passed by value, so the caller keeps its own year. A row that was not stored last
    // year gives 0.
    --key.ogod;
    const DataRow* stored = findRow(m_table->rows(key), row);
    return stored ? stored->values[column - 1] : 0;
}

void IndicatorCalculation::store()
{
    try {
        m_inserter.store();
        writeOutcome(MsgType::Plain, QObject::tr("Розрахунок показників завершено"));
    } catch (const RowWriteError& error) {
        logDatabaseError(error);
        m_result = RunResult::Failed;
        // Only an error tied to a row is handled here; other database errors pass to calculateKey.
        // The message shows the row's SHSTR if the plan has the row, and its code otherwise.
        const auto row = std::ranges::find(m_plan.rows, error.row().whole(), &IndicatorRow::STRTAB);
        writeOutcome(MsgType::Error, QObject::tr("Помилка при обчисленні рядка: %1")
                                         .arg(row != m_plan.rows.end() ? row->SHSTR : error.row().toString()));
        writeOutcome(MsgType::Error, notStoredNote());
    }
}

void IndicatorCalculation::writeRequisites()
{
    m_protocol.addLine(LineKind::Done, keySetCells(m_lastKeys.value()));
}

void IndicatorCalculation::writeOutcome(MsgType type, const QString& note)
{
    // A last line that already fills every column takes no further note, so a fresh requisites
    // line is written first.
    if (m_protocol.lines().empty() || m_protocol.lines().back().cells.size() == m_protocol.columnCount())
        writeRequisites();
    m_notes.Write(type, note);
}

} // namespace summaries
