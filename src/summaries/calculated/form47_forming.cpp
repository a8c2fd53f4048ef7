/*
 * Forms the chosen tables of form 47, from the algorithms in SUM47 to stored rows. formAll loads
 * the facilities, lets prepareTargets set up a target per table, and calls formKey for each node
 * and section. formKey applies the algorithms in computing order, which may alternate between
 * tables, and they write into rows held by the cached tables, where later formulas can read them.
 * CopyDataToDB stores a table after its last algorithm and clears target.rows; a pointer still set
 * when the run ends marks a table that was not stored.
 */
#include "summaries/calculated/form47_forming.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/trees/selection.h"

#include <QElapsedTimer>
#include <QScopeGuard>

namespace summaries {

namespace {

Form47Line lineOf(const Form47Algorithm& algorithm)
{
    return {.table = algorithm.TABL,
            .rows = algorithm.STR47,
            .column = algorithm.GR47 ? QString::number(*algorithm.GR47) : QString(),
            .kind = QString::number(int(algorithm.PRZN)),
            .condition = algorithm.USLTYP,
            .algorithm = algorithm.ALG47};
}

/// An algorithm's line with a note.
Form47Line lineOf(const Form47Algorithm& algorithm, const QString& note)
{
    Form47Line line = lineOf(algorithm);
    line.note = note;
    return line;
}

QString progressText(const QString& table, int row, int rowCount, int column, int columnCount)
{
    return QObject::tr("Зачакайте, будь ласка. Таблиця %1, рядок %2/%3, графа %4/%5")
        .arg(table)
        .arg(row)
        .arg(rowCount)
        .arg(column)
        .arg(columnCount);
}

// A chosen facility gives way to its territory because the key is cut at that level; the captions
// below are cleared so that they do not name a facility the key no longer has.
NetworkPlace areaOf(NetworkPlace node)
{
    node.key = node.key.upTo(NetworkLevel::Territory);
    std::fill(node.captions.begin() + depthOf(NetworkLevel::Facility), node.captions.end(), QString());
    return node;
}

/// Short enough to be read in the protocol's last column: "2026, розріз 0, (3.2.1) Озерянський район".
QString keyText(int year, const Section& section, const NetworkPlace& area)
{
    const NetworkLevel level = area.key.level();
    QStringList codes;
    for (int depth = 1; depth <= depthOf(level); ++depth)
        codes << QString::number(area.key.code(NetworkLevel(depth)));
    const QString text = QObject::tr("%1, розріз %2").arg(year).arg(section.roz);
    // A key without codes gets only the year and section.
    return codes.isEmpty() ? text : QString("%1, (%2) %3").arg(text, codes.join(u'.'), area.captionAt(level));
}

} // namespace

Form47Forming::Form47Forming(ProtocolModel& protocol, RunControl& control, ConfirmUntyped confirmUntyped,
                             EditRights rights)
    : CalculatedRun(protocol, control, std::move(rights))
    , m_confirmUntyped(std::move(confirmUntyped))
{
}

QStringList Form47Forming::protocolCaptions()
{
    return Form47Line::captions();
}

RunResult Form47Forming::run(const Selection& selection)
{
    QElapsedTimer clock;
    clock.start();
    m_protocol.addLine(LineKind::Note, {QObject::tr("Початок формування: "), timeText()});
    // The guard acts on each way out of run, so the closing lines are written even when an
    // algorithm's std::invalid_argument passes through, which is not caught here.
    const auto AfterForming = qScopeGuard([&] {
        reportUnfinished();
        m_protocol.addLine(LineKind::Note, {QObject::tr("Кінець формування: "), timeText(), QObject::tr("Тривалість: "),
                                            timeText(QTime(0, 0).addMSecs(int(clock.elapsed())))});
    });

    if (selection.tableCount() == 0) {
        ShowWarn(QObject::tr("Жодна з таблиць не вибрана!"));
        return RunResult::Failed;
    }
    try {
        formAll(selection);
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
        return RunResult::Failed;
    }
    return m_result;
}

void Form47Forming::formAll(const Selection& selection)
{
    m_facilities = FacilityList(GetReadTransaction());
    if (!CheckOrgType()) {
        m_result = RunResult::Cancelled;
        return;
    }

    // Only the first form is worked on; run has already turned back a selection without tables.
    const SelectedForm& form = selection.forms.front();
    prepareTargets(form);

    const std::vector<Section> sections = form.sectionsToRun();
    // The count is taken after prepareTargets, which drops the algorithms of tables that could not
    // be provided. 2 nodes, 3 sections and 40 algorithms make 240 steps.
    m_control.startProgress({}, int(selection.nodes.size() * sections.size() * m_algorithms.size()));
    // The way of reading is chosen by the rows of all areas together, as a single node can stand
    // for many facilities.
    size_t facilityCount = 0;
    for (const NetworkPlace& node : selection.nodes)
        facilityCount += m_facilities.within(areaOf(node).key).size();
    if (facilityCount >= size_t(sectionStreamMinKeys))
        m_calculator.readWholeSections();
    for (const NetworkPlace& node : selection.nodes) {
        m_calculator.forgetRows();
        for (const Section& section : sections) {
            if (!formKey(form, selection.year, section, areaOf(node))) {
                m_protocol.addLine(LineKind::Error, {cancelledNote()});
                m_result = RunResult::Cancelled;
                return;
            }
        }
    }
}

bool Form47Forming::CheckOrgType()
{
    const std::vector<FacilityRow> untyped = m_facilities.withoutType();
    return untyped.empty() || m_confirmUntyped(untyped);
}

void Form47Forming::prepareTargets(const SelectedForm& form)
{
    QStringList codes;
    for (const ReportTable& table : form.tables)
        codes << table.tabl;
    m_algorithms = readForm47Algorithms(GetReadTransaction(), codes);

    for (const ReportTable& table : form.tables) {
        // A table without algorithms gets no target. Each target therefore has a last algorithm,
        // which is what triggers its storing.
        if (std::ranges::find(m_algorithms, table.tabl, &Form47Algorithm::TABL) == m_algorithms.end())
            continue;
        if (provideDataTable(table.tabl)) {
            m_targets[table.tabl].table = &table;
        } else {
            writeLine(LineKind::Error,
                      {.table = table.tabl, .note = QObject::tr("Таблиця %1 не створена.").arg(table.tabl)});
            // With its algorithms gone, the table cannot be given a target again by the last loop
            // of this method.
            std::erase_if(m_algorithms, [&](const Form47Algorithm& algorithm) { return algorithm.TABL == table.tabl; });
        }
    }

    for (auto& [code, target] : m_targets) {
        target.cached = &m_calculator.GetCachedTable(code);
        target.columnCount = int(target.cached->facts().valueColumns.size());
        target.rowCount = GetReadTransaction()
                              .value("select count(*) from sras r,stables t where r.nzap=t.nrastr and t.tabl=:Table",
                                     {{"Table", code}})
                              .toInt();
    }
    // The last assignment wins, leaving the final algorithm in computing order. Addresses of the
    // elements are kept here and in m_steps, so m_algorithms must not change or move from here on.
    for (const Form47Algorithm& algorithm : m_algorithms)
        m_targets[algorithm.TABL].lastAlgorithm = &algorithm;
}

bool Form47Forming::formKey(const SelectedForm& form, int year, const Section& section, const NetworkPlace& area)
{
    // The key, its text and its area are set before the rights check because writeOutcome puts
    // m_keyText into the refusal.
    m_key = area.key.reportKey(year, section.roz);
    m_keyText = keyText(year, section, area);
    m_area = m_facilities.within(area.key);
    if (!m_rights.allows(m_key)) {
        for (const auto& [code, target] : m_targets)
            writeOutcome(LineKind::Error, code, refusedNote());
        m_control.advance(int(m_algorithms.size()));
        return !m_control.cancelled();
    }
    // All targets take their rows before the first algorithm runs, so a formula that reads another
    // table of this run does not meet figures about to be replaced. From here until CopyDataToDB
    // the table counts as unfinished.
    for (auto& [code, target] : m_targets) {
        target.rows = &target.cached->replacedRows(m_key);
    }

    for (const Form47Algorithm& algorithm : m_algorithms) {
        Target& target = m_targets[algorithm.TABL];
        if (m_control.cancelled() || !applyAlgorithm(algorithm, target))
            return false;
        // Tables can alternate: in the order A, B, A, B, table A is stored after the third
        // algorithm and B after the fourth. Cancelling in between leaves A stored and B reported
        // as unfinished.
        if (&algorithm == target.lastAlgorithm) {
            m_lastKeys = targetKeys(form, *target.table, year, section, area);
            CopyDataToDB(target);
        }
        m_control.advance();
    }
    return true;
}

bool Form47Forming::applyAlgorithm(const Form47Algorithm& algorithm, Target& target)
{
    const std::optional<int> column = algorithm.GR47;
    // SumOfRows adds all columns at once, so a column below 1 is accepted for it; a number above
    // the table's width is refused for every kind. Returning true skips just this algorithm, as
    // false would mean that the run was cancelled.
    if (column && (*column > target.columnCount || (*column < 1 && algorithm.PRZN != AlgorithmKind::SumOfRows))) {
        writeLine(LineKind::Error,
                  lineOf(algorithm, QObject::tr("Помилка розрахунку графи %1. Максимальна к-ть граф %2")
                                        .arg(*column)
                                        .arg(target.columnCount)));
        return true;
    }

    // Written before the computation, so that faults reported during it stand below the algorithm
    // they belong to.
    writeLine(LineKind::Done, lineOf(algorithm));
    try {
        if (!column)
            throw std::invalid_argument(QObject::tr("В алгоритмі не вказано графу.").toStdString());
        return applyToRows(algorithm, target);
    } catch (const std::invalid_argument& error) {
        // Unreadable numbers and a missing column end the whole run, unlike a column or row out of
        // range. The text was stored as UTF-8 by toStdString and is read back the same way.
        m_calculator.Report(QString::fromUtf8(error.what()));
        throw;
    }
}

bool Form47Forming::applyToRows(const Form47Algorithm& algorithm, Target& target)
{
    const bool sumsRows = algorithm.PRZN == AlgorithmKind::SumOfRows;
    // STR47 lists the target rows, except for SumOfRows, where ALG47 lists the source rows and
    // STR47 holds the one target.
    for (const RowRange& range : parseRowList(sumsRows ? algorithm.ALG47 : algorithm.STR47)) {
        // The counter has 64 bits because a range may end at the largest int, which an int counter
        // could not step past. A reversed range such as "5:3" does nothing.
        for (qint64 row = range.first; row <= range.last; ++row) {
            if (m_control.cancelled())
                return false;
            if (row < 1 || row > target.rowCount) {
                writeLine(LineKind::Error,
                          lineOf(algorithm, QObject::tr("Помилка розрахунку рядка %1. Максимальна к-ть рядків %2")
                                                .arg(row)
                                                .arg(target.rowCount)));
            } else if (sumsRows) {
                addSourceRow(algorithm, target, int(row));
            } else {
                computeCell(algorithm, target, int(row));
            }
        }
    }
    return true;
}

void Form47Forming::addSourceRow(const Form47Algorithm& algorithm, Target& target, int sourceRow)
{
    // The target must be a single number here; a list such as "1:3" throws.
    const int row = wholeNumber(algorithm.STR47);
    m_control.setProgressText(
        progressText(algorithm.TABL, row, target.rowCount, target.columnCount, target.columnCount));

    // The target is found or added before the source is looked up, so no insertion falls between
    // getting the source pointer and reading it. With STR47 "10" and ALG47 "1:3", three calls add
    // rows 1, 2 and 3 to row 10. A source row that is absent adds nothing, so the algorithms that
    // fill it must come earlier.
    DataRow& sum = findOrAddRow(*target.rows, RowCode(row), target.columnCount);
    if (const DataRow* source = findRow(*target.rows, RowCode(sourceRow))) {
        for (int column = 0; column < target.columnCount; ++column)
            sum.values[column] = control::roundTo15Digits(sum.values[column] + source->values[column]);
    }
}

void Form47Forming::computeCell(const Form47Algorithm& algorithm, Target& target, int row)
{
    const Step& step = stepOf(algorithm, target, row);
    m_control.setProgressText(step.progressText);

    double value = 0;
    if (step.cell) {
        value = step.cell->CalcPrzn(m_calculator, m_key.ogod, m_key.roz, m_area);
    } else {
        Form47Line line = lineOf(algorithm, QObject::tr("Відсутня умова з типом ЛПЗ в рядку %1 графі 1").arg(row));
        line.rows = QString::number(row);
        writeLine(LineKind::Error, line);
    }
    // Columns count from 1 and values from 0; applyAlgorithm has checked the range. The value is
    // assigned, so a later algorithm for the same cell replaces an earlier one, and a missing
    // condition leaves 0.
    findOrAddRow(*target.rows, RowCode(row), target.columnCount).values[*algorithm.GR47 - 1] = value;
}

const Form47Forming::Step& Form47Forming::stepOf(const Form47Algorithm& algorithm, const Target& target, int row)
{
    // The parsed cell depends on the algorithm and row but not on the key, so it is built once and
    // serves all nodes and sections. References into a std::map stay valid as entries are added.
    const auto [place, isNew] = m_steps.try_emplace({&algorithm, row});
    Step& step = place->second;
    if (isNew) {
        step.progressText = progressText(algorithm.TABL, row, target.rowCount, *algorithm.GR47, target.columnCount);
        if (const auto condition = conditionOf(algorithm, row))
            step.cell.emplace(algorithm, *condition, row);
    }
    return step;
}

std::optional<QString> Form47Forming::conditionOf(const Form47Algorithm& algorithm, int row) const
{
    // "1" borrows the condition of column 1: for row 7 that is the algorithm of the same table
    // with STR47 "7" and GR47 1. The row text must match exactly, so an algorithm for "5:9" is not
    // found.
    if (algorithm.USLTYP != u"1")
        return algorithm.USLTYP;

    const auto first = std::ranges::find_if(m_algorithms, [&, rowText = QString::number(row)](const auto& other) {
        return other.TABL == algorithm.TABL && other.STR47 == rowText && other.GR47 == 1;
    });
    return first == m_algorithms.end() ? std::nullopt : std::optional(first->USLTYP);
}

void Form47Forming::CopyDataToDB(Target& target)
{
    const QString& table = target.table->tabl;
    // Clearing the pointer first keeps reportUnfinished from naming the table again, whether the
    // store succeeds or fails.
    DataRows& rows = *std::exchange(target.rows, nullptr);
    // Rows with nothing but zeros leave the cached table as well as the data to be stored.
    std::erase_if(rows, std::mem_fn(&DataRow::isZero));
    try {
        // The writer is made on first need and kept for later keys. Making it inside the try turns
        // a database error there into a line about this table, after which the run goes on.
        if (!target.writer)
            target.writer = std::make_unique<KeyRowsWriter>(GetDatabase(), TableCode(table));
        target.writer->replace(m_key, rows);
        writeOutcome(LineKind::Done, table, QObject::tr("Сформовано"));
    } catch (const DatabaseError& error) {
        reportStoreFailure(table, error);
        writeOutcome(LineKind::Error, table, notStoredNote());
    }
}

void Form47Forming::reportUnfinished()
{
    for (const auto& [code, target] : m_targets) {
        // Rows still set belong to the last key begun, which m_keyText still names.
        if (target.rows)
            writeOutcome(LineKind::Warning, code, notStoredNote());
    }
}

void Form47Forming::writeLine(LineKind kind, const Form47Line& line)
{
    m_protocol.addLine(kind, line.cells());
}

void Form47Forming::writeOutcome(LineKind kind, const QString& table, const QString& note)
{
    writeLine(kind, {.table = table, .note = note + ": " + m_keyText});
}

} // namespace summaries
