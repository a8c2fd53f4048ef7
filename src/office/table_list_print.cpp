/*
 * Prints the chosen tables of the chosen forms into a spreadsheet, one block for each combination
 * of table, section and network place. A run turns the selection into ordered groups of blocks,
 * then takes each block through key, rows, grid and output; with separate sheets a group is also a
 * sheet. The row counter and the keys of the last printed block travel from block to block and
 * decide which requisite lines and headers appear. Statements are prepared once for a table and
 * executed again for each key. Settings shared by the whole program are changed for the run and
 * restored when it returns.
 */
#include "office/table_list_print.h"

#include "core/grid/report_columns.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/protocol/key_set_cells.h"
#include "core/protocol/protocol_model.h"
#include "core/report/key_sql.h"
#include "core/report/report_sql.h"
#include "core/report/table_facts.h"
#include "core/settings.h"
#include "core/text.h"
#include "office/grid_output.h"
#include "office/print_settings.h"
#include "office/spreadsheet.h"
#include "platform/data/sql_table.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace office {
namespace {

/// The print settings and the width rules that a run changes, put back when it ends, however it ends. Nothing is
/// written to the settings files.
class SavedPrintSetup
{
public:
    // Must be built before the first change to the settings, since what it reads here is what the
    // destructor puts back.
    SavedPrintSetup()
        : m_print(printSettings())
        , m_widths(current())
    {
    }
    ~SavedPrintSetup()
    {
        printSettings() = m_print;
        t_program_settings& s = get_program_settings();
        // Assigns by position, so the order must match current(). All seven are bools: a swapped
        // pair would compile and quietly restore the wrong flag.
        std::tie(s.DovWidthPrn, s.MaxWidthPrn, s.DovShStrWidthPrn, s.FixedWidthPrn, s.AutoWidthPrn,
                 s.FixedShStrWidthPrn, s.AutoShStrWidthPrn) = m_widths;
    }
    // A copy would write the same old values back a second time, at some later moment.
    Q_DISABLE_COPY_MOVE(SavedPrintSetup)

private:
    using Widths = std::tuple<bool, bool, bool, bool, bool, bool, bool>;

    static Widths current()
    {
        const t_program_settings& s = get_program_settings();
        return {s.DovWidthPrn,  s.MaxWidthPrn,        s.DovShStrWidthPrn, s.FixedWidthPrn,
                s.AutoWidthPrn, s.FixedShStrWidthPrn, s.AutoShStrWidthPrn};
    }

    const PrintSettings m_print;
    const Widths m_widths;
};

/// What the run keeps of one table from block to block: its facts and its prepared statements.
struct TableSource
{
    // The statement must come prepared, with the parameters of its query already bound; a block
    // adds only its key.
    TableSource(TableFacts facts, Statement rows)
        : facts(std::move(facts))
        , rows(std::move(rows))
    {
    }

    TableFacts facts;
    Statement rows;
    // Prepared on the first call of hasStoredRows(), so a run that prints empty tables as well
    // never prepares it.
    std::optional<Statement> stored;
    // Refilled for each block of the table. The grid of a block points at it, so that grid must be
    // finished with before the next fill.
    MemTable block;
};

// One table, section and place to print. The pointers own nothing: the selection and the run's
// sections must outlive the plan and stay unchanged meanwhile.
struct Block
{
    const SelectedForm* form;
    const ReportTable* table;
    const Section* section;
    const NetworkPlace* place;
};

/// The blocks in the order of printing, cut into groups: a table's, or a place's. They point into the selection and
/// into `sections`, which gets the sections that each form runs through.
std::vector<std::vector<Block>> planGroups(const Selection& selection, PrintOrder order,
                                           std::vector<std::vector<Section>>& sections)
{
    std::vector<std::vector<Block>> groups;
    // Tables that are NotCreated are left out of the plan, so no later step queries them.
    const auto exists = [](const ReportTable& table) { return table.status != TableStatus::NotCreated; };
    // Filled for all forms before a pointer is taken. The loops below index it by the form's
    // position, so `sections` must arrive empty.
    for (const SelectedForm& form : selection.forms)
        sections.push_back(form.sectionsToRun());

    // One group for each table: a form with 2 tables and 3 sections, printed for 4 places, gives 2
    // groups of 12 blocks, in which the place changes fastest.
    if (order == PrintOrder::ByTables) {
        for (size_t f = 0; f < selection.forms.size(); ++f) {
            const SelectedForm& form = selection.forms[f];
            for (const ReportTable& table : form.tables) {
                if (!exists(table))
                    continue;
                // The reference holds only until the next emplace_back, which comes after this
                // group is full.
                std::vector<Block>& group = groups.emplace_back();
                for (const Section& section : sections[f])
                    for (const NetworkPlace& place : selection.nodes)
                        group.push_back({&form, &table, &section, &place});
            }
        }
        return groups;
    }

    // One group for each place: 2 tables, 3 sections and 4 places give 4 groups of 6 blocks. A
    // place gets its group even when none of the tables exists; the group is then empty.
    for (const NetworkPlace& place : selection.nodes) {
        std::vector<Block>& group = groups.emplace_back();
        for (size_t f = 0; f < selection.forms.size(); ++f) {
            const SelectedForm& form = selection.forms[f];
            // The two branches differ in what changes fastest. Tables A and B with sections 1 and
            // 2 come as A1, A2, B1, B2 here and as A1, B1, A2, B2 in the other branch.
            if (order == PrintOrder::ByFacilityTables) {
                for (const ReportTable& table : form.tables)
                    for (const Section& section : sections[f])
                        if (exists(table))
                            group.push_back({&form, &table, &section, &place});
            } else {
                for (const Section& section : sections[f])
                    for (const ReportTable& table : form.tables)
                        if (exists(table))
                            group.push_back({&form, &table, &section, &place});
            }
        }
    }
    return groups;
}

/// One run: where the next block goes and what the last one showed.
class Run
{
public:
    Run(Transaction& transaction, ProtocolModel& protocol, RunControl& control, TSpreadSheet& document,
        const TableListOptions& options, bool appending)
        : m_transaction(transaction)
        , m_protocol(protocol)
        , m_control(control)
        , m_document(document)
        , m_options(options)
        , m_appending(appending)
    {
    }

    RunResult run(const Selection& selection);

private:
    void setUpSettings() const;
    void startDocument();
    void startGroup();
    void endGroup(const NetworkPlace* place);
    RunResult print(const Block& block);
    TableSource& source(const QString& table);
    bool hasStoredRows(TableSource& source, const ReportKey& key);
    bool shows(RequisiteMode mode, bool first, bool changed) const;
    Requisites requisites(const ReportKeys& keys, bool first) const;
    bool withHeader(const ReportKeys& keys) const;
    bool fixWidths(const GridContent& grid, int lastRow);
    void addLine(LineKind kind, const ReportKeys& keys, const QString& result);

    Transaction& m_transaction;
    ProtocolModel& m_protocol;
    RunControl& m_control;
    TSpreadSheet& m_document;
    const TableListOptions m_options;
    const bool m_appending;
    std::map<QString, std::unique_ptr<TableSource>> m_sources;
    std::vector<std::vector<Section>> m_sections;

    int m_year = 0;
    int m_row = 1;
    int m_groupStart = 1;
    int m_sheetNumber = 0;
    std::optional<ReportKeys> m_previous;
};

// Stops at the first block that does not end as Done. A std::exception from inside the try becomes
// a message, a protocol line and the result Failed, and the closing steps after it run in that
// case too.
RunResult Run::run(const Selection& selection)
{
    m_year = selection.year;
    m_protocol.addLine(LineKind::Done, {QObject::tr("Початок друку"), dateTimeText()});
    // Stands before setUpSettings() and outside the try, so the old settings come back only after
    // the closing steps.
    const SavedPrintSetup saved;
    setUpSettings();

    RunResult result = RunResult::Done;
    const bool separate = m_options.placing == DataPlacing::SeparateSheets;
    try {
        startDocument();
        m_control.startProgress(QObject::tr("Обробка рядка:"), tableListBlockCount(selection));
        for (const std::vector<Block>& group : planGroups(selection, m_options.order, m_sections)) {
            // Checked before the sheet is started, so a cancelled run adds no sheet for a group
            // that it will not print.
            if (m_control.cancelled()) {
                result = RunResult::Cancelled;
                break;
            }
            startGroup();
            for (const Block& block : group) {
                if (m_control.cancelled()) {
                    result = RunResult::Cancelled;
                    break;
                }
                result = print(block);
                m_control.advance();
                if (result != RunResult::Done)
                    break;
            }
            // Also reached when the group was cut short, so a partly filled sheet still gets its
            // name. A sheet made for one table gets no place name, and an empty group has no place
            // to take one from.
            if (separate && m_options.order != PrintOrder::ByTables && !group.empty())
                endGroup(group.front().place);
            else if (separate)
                endGroup(nullptr);
            if (result != RunResult::Done)
                break;
        }
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        LogStr(text);
        ShowErr(text);
        m_protocol.addLine(LineKind::Error, {QObject::tr("Друк не завершено"), text});
        result = RunResult::Failed;
    }

    // The text belongs in the last column, so the ones before it are filled with empty cells: ten
    // captions give nine blanks and then the text.
    if (result == RunResult::Cancelled)
        m_protocol.addLine(LineKind::Error, QStringList(tableListCaptions().size() - 1)
                                                << QObject::tr("Скасовано користувачем"));
    // The index -1 means the active sheet. When appending, the sheet keeps the name it has in the
    // file.
    if (m_options.placing == DataPlacing::OneSheet && !m_appending)
        m_document.SetSheetName(-1, QObject::tr("Друк списку таблиць"));
    m_protocol.addLine(LineKind::Done, {QObject::tr("Кінець друку"), dateTimeText()});
    return result;
}

// Writes to the program's shared settings, so it may run only while a SavedPrintSetup is there to
// undo it.
void Run::setUpSettings() const
{
    PrintSettings& print = printSettings();
    print.FitToPageWide = m_options.pagesWide;
    print.FitToPageWideUse = m_options.fitToPageWide;
    if (m_options.placing == DataPlacing::OneSheet) {
        // One sheet holds tables of many layouts, so they share one page and one set of widths.
        t_program_settings& s = get_program_settings();
        print.ByTemplate = false;
        s.AutoWidthPrn = s.DovWidthPrn = s.MaxWidthPrn = false;
        s.DovShStrWidthPrn = s.AutoShStrWidthPrn = false;
        s.FixedWidthPrn = s.FixedShStrWidthPrn = true;
        print.UseCommonPageParams = true;
        print.PrintTitleRows = false;
    }
    // Comes after the one-sheet part, which switches the repeated rows off and would otherwise
    // win.
    if (m_options.header == HeaderMode::FirstAndRepeated)
        print.PrintTitleRows = true;
}

// Finds where the first block goes. A new document begins at sheet 0 and row 1. With separate
// sheets, an appended file of 3 sheets has the indexes 0 to 2, so the run begins at index 3, which
// adds a sheet. A sheet that cannot be activated here throws through require() and ends the run.
void Run::startDocument()
{
    m_sheetNumber = 0;
    m_row = 1;
    if (!m_appending)
        return;
    if (m_options.placing == DataPlacing::OneSheet) {
        m_document.require(m_document.SetActiveSheet(0));
        // Below the last used row, wherever the used rows begin.
        m_row = m_document.document().usedRowCount() + 1;
    } else {
        m_sheetNumber = m_document.GetSheetCount();
        // startGroup() selects the same index again; by then the sheet exists, so no second one is
        // added.
        m_document.require(m_document.SetActiveSheet(m_sheetNumber));
    }
}

// On one sheet the row counter runs on from group to group; with separate sheets it goes back to
// 1.
void Run::startGroup()
{
    m_groupStart = 1;
    if (m_options.placing != DataPlacing::SeparateSheets)
        return;
    // An index past the last sheet adds one after it.
    if (!m_document.SetActiveSheet(m_sheetNumber))
        ShowErr(QObject::tr("Index=%1").arg(m_sheetNumber));
    m_row = 1;
}

// A null place leaves the sheet's name alone. Either way the index moves on, so that the next
// startGroup() takes the following sheet.
void Run::endGroup(const NetworkPlace* place)
{
    if (place) {
        const NetworkKey& key = place->key;
        // The codes 5, 2, 1 and 14 give "5;2;1;14". Places that agree in all four share this base,
        // and the second of them gets "5;2;1;14(1)".
        const QString base = QStringLiteral("%1;%2;%3;%4").arg(key.obl).arg(key.ngr).arg(key.ter).arg(key.nlpu);
        SheetDocument& document = m_document.document();
        QStringList others = document.sheetNames();
        // The active sheet's own name must not count as taken, or a sheet that already bears the
        // base name would get a needless number.
        others.removeAt(document.activeSheet());
        m_document.SetSheetName(-1, unusedSheetName(others, base));
    }
    ++m_sheetNumber;
}

// Builds the facts and the main statement of a table on first use. The entry stays for the whole
// run, and the reference remains valid while other tables are added to the map.
TableSource& Run::source(const QString& table)
{
    // For a new table the map puts in a null pointer. It is replaced only when facts and statement
    // have both been made, so an exception on the way leaves no half-built source.
    std::unique_ptr<TableSource>& found = m_sources[table];
    if (!found) {
        TableFacts facts = TableFacts::read(m_transaction, table);
        // The kind of rows is fixed in the SQL text. That fits a statement kept for the whole run,
        // because the options are constant within it.
        const ReportQuery query = GenerateSelectSQL(
            facts, {}, m_options.zeroRows ? ReportRows::WholeLayout : ReportRows::Stored, RowOrder::FlaggedFirst);
        Statement rows(m_transaction, query.sql);
        // These parameters belong to the query and are bound once; print() later passes only those
        // of the key.
        rows.bind(query.parameters);
        found = std::make_unique<TableSource>(std::move(facts), std::move(rows));
    }
    return *found;
}

// Asked separately because with zeroRows the main query goes through the whole layout, so rows
// coming back from it would not prove that anything is stored for the key.
bool Run::hasStoredRows(TableSource& source, const ReportKey& key)
{
    // RDB$DB_KEY is Firebird's internal row address, so the query works without knowing a column
    // to select, and "first 1" ends it at the first hit.
    if (!source.stored)
        source.stored.emplace(m_transaction, "select first 1 RDB$DB_KEY from " + TableCode(source.facts.table).text()
                                                 + " where " + keyCondition());
    Statement& stored = source.stored->execute(keyParameters(key));
    return stored.next();
}

bool Run::shows(RequisiteMode mode, bool first, bool changed) const
{
    switch (mode) {
    case RequisiteMode::Never:
        return false;
    case RequisiteMode::First:
        return first;
    case RequisiteMode::ForAll:
        return true;
    case RequisiteMode::OnChange:
        return first || changed;
    }
    // Reached only by a value outside the enumeration, as a cast from a number could give; the
    // line is then shown.
    return true;
}

// The five network lines share one mode, but each compares its own code. Under OnChange, going
// from 5/2/1/14 to 5/2/3/14 within a sheet shows the territory line and not the facility line,
// because 14 is the same in both.
Requisites Run::requisites(const ReportKeys& keys, bool first) const
{
    // Before the first block of a run every value counts as changed.
    const auto differs = [&](QString ReportKeys::*code) { return !m_previous || keys.*code != (*m_previous).*code; };
    const RequisiteMode place = m_options.facility;
    return {
        .ShowFormName = shows(m_options.formName, first, differs(&ReportKeys::KeyForm)),
        .ShowTableLines = shows(m_options.tableLines, first, differs(&ReportKeys::KeyTabl)),
        .ShowYear = shows(m_options.year, first, differs(&ReportKeys::KeyOgod)),
        .ShowSection = shows(m_options.section, first, differs(&ReportKeys::KeyRoz)),
        .ShowRegion = shows(place, first, differs(&ReportKeys::KeyObl)),
        .ShowGroup = shows(place, first, differs(&ReportKeys::KeyNgr)),
        .ShowTerritory = shows(place, first, differs(&ReportKeys::KeyTer)),
        .ShowFacility = shows(place, first, differs(&ReportKeys::KeyNlpu)),
        .ShowSubdivision = shows(place, first, differs(&ReportKeys::KeyNpodrazd)),
    };
}

// Row 1 means the top of a sheet. When one sheet is appended to, the row starts lower down, and it
// is the lack of a previous block that gives the first one its header under OnChange.
bool Run::withHeader(const ReportKeys& keys) const
{
    switch (m_options.header) {
    case HeaderMode::OnChange:
        return m_row == 1 || !m_previous || keys.KeyTabl != m_previous->KeyTabl;
    case HeaderMode::ForAll:
        return true;
    case HeaderMode::Never:
        return false;
    case HeaderMode::FirstAndRepeated:
        return m_row == 1;
    }
    return true;
}

// A block without data ends as Done with an error line in the protocol, so the run goes on, while
// Failed ends it. The row, the group start and the previous keys change only after a success; a
// skipped block therefore leaves no trace in what the next one shows.
RunResult Run::print(const Block& block)
{
    m_control.setProgressText(QObject::tr("Обробка таблиці ") + block.table->tabl);
    const ReportKeys keys = targetKeys(*block.form, *block.table, m_year, *block.section, *block.place);
    const ReportKey key = keys.key();

    TableSource& table = source(block.table->tabl);
    if (!m_options.emptyTables && !hasStoredRows(table, key)) {
        addLine(LineKind::Error, keys, QObject::tr("Дані відсутні"));
        return RunResult::Done;
    }
    fillTable(table.block, table.rows.execute(keyParameters(key)));
    // Possible even when empty tables are wanted: without zeroRows the query returns only stored
    // rows, and there may be none.
    if (table.block.isEmpty()) {
        addLine(LineKind::Error, keys, QObject::tr("Дані відсутні"));
        return RunResult::Done;
    }

    // The columns are made anew for each block, so the numbering added below never piles up.
    GridContent grid{&table.block, reportColumns(table.facts, table.block, m_year)};
    if (m_options.numbering)
        AddNPP(grid.columns, m_options.columnCaptions);

    // True while nothing has been printed on the sheet, as skipped blocks move neither counter. It
    // means the top of the sheet, not the start of the run: below 40 used rows of an appended
    // sheet m_row is 41 and this is false.
    const bool first = m_options.placing == DataPlacing::OneSheet ? m_row == 1 : m_groupStart == 1;
    // Row goes in as the start of this block and comes back in the output as the start of the
    // next.
    const GridOutput output = ToExcelEh(m_document, grid,
                                        {.TableLayout = &table.facts,
                                         .WithHeader = withHeader(keys),
                                         .Row = m_row,
                                         .Col = 1,
                                         .requisites = requisites(keys, first),
                                         .keys = keys,
                                         .AutoFit = false,
                                         .SplitByWidth = m_options.splitByWidth,
                                         .RepeatCols = 2,
                                         .progress = &m_control,
                                         .OwnProgress = false});
    // The output has told the user why; a block must not start inside a broken one.
    if (!output.ok) {
        addLine(LineKind::Error, keys, QObject::tr("Виведення в електронну таблицю не завершено!"));
        return RunResult::Failed;
    }
    if (!output.XLPrintPossible) {
        ShowErr(QObject::tr("Друк не можливий через невірні настройки! Зменшіть ширину стовпців з данними."));
        addLine(LineKind::Error, keys, QObject::tr("Скасовано через невірну конфігурацію"));
        return RunResult::Failed;
    }
    if (m_options.header == HeaderMode::Never && !fixWidths(grid, output.Row)) {
        addLine(LineKind::Error, keys, QObject::tr("Виведення в електронну таблицю не завершено!"));
        return RunResult::Failed;
    }

    m_row = output.Row;
    m_groupStart = m_row;
    m_previous = keys;
    addLine(LineKind::Done, keys, QObject::tr("Надруковано"));
    return RunResult::Done;
}

/// Without headers the blocks share one set of widths, those of the settings, and rows grow to their texts.
bool Run::fixWidths(const GridContent& grid, int lastRow)
{
    const t_program_settings& s = get_program_settings();
    return guardOutput([&] {
        SheetDocument& sheet = m_document.document();
        int column = 0;
        for (const int index : grid.visibleColumns()) {
            // Counts the visible columns from 1, as the sheet does. A column whose field matches
            // none of the names below keeps its width but still takes a number, so the ones after
            // it stay in line.
            ++column;
            const QString& field = grid.columns[index].field;
            std::optional<double> width;
            if (field.compare("SHSTR1", Qt::CaseInsensitive) == 0)
                width = s.FixedShStrWidthValuePrn;
            else if (field.compare("NAIM", Qt::CaseInsensitive) == 0)
                width = s.FixedShStrNameWidthValuePrn;
            else if (field.startsWith('P', Qt::CaseInsensitive))
                width = s.FixedWidthValuePrn;
            // The range begins at row 1, so each block sets the widths again for the whole sheet
            // down to its own end.
            if (width)
                sheet.format({1, column, lastRow, column}, {.Width = width});
        }
        // Comes after the widths, since the height that a wrapped text needs depends on the width
        // of its column. Without a visible column there is no range to format.
        if (column > 0)
            sheet.format({1, 1, lastRow, column}, {.Height = AutoFitted});
    });
}

void Run::addLine(LineKind kind, const ReportKeys& keys, const QString& result)
{
    // The cells must follow the order of tableListCaptions(): the form, the key set, then the
    // result.
    m_protocol.addLine(kind, QStringList{keys.KeyForm} << keySetCells(keys) << result);
}

} // namespace
} // namespace office

namespace office {

QList<HeaderMode> offeredHeaderModes(DataPlacing placing, PrintOrder order)
{
    // Title rows repeated in print are one setting for a sheet, so the last mode is added only
    // where a sheet holds a single table.
    QList<HeaderMode> modes{HeaderMode::OnChange, HeaderMode::ForAll, HeaderMode::Never};
    if (placing == DataPlacing::SeparateSheets && order == PrintOrder::ByTables)
        modes << HeaderMode::FirstAndRepeated;
    return modes;
}

// Falls back to ForAll, which is offered in each case. FirstAndRepeated turns into ForAll when the
// placing changes to one sheet, while Never stays; splitting by width forces ForAll whatever was
// chosen.
HeaderMode keptHeaderMode(HeaderMode chosen, DataPlacing placing, PrintOrder order, bool splitByWidth)
{
    if (splitByWidth || !offeredHeaderModes(placing, order).contains(chosen))
        return HeaderMode::ForAll;
    return chosen;
}

QStringList tableListCaptions()
{
    return keySetCaptions(QObject::tr("Форма"), QObject::tr("Результат"));
}

// A form with 3 tables and 2 sections plus one with 1 table and 1 section gives 7. The sum is kept
// in 64 bits and cut to the largest int, so a huge selection cannot come out negative.
int tableListTableCount(const Selection& selection)
{
    qint64 count = 0;
    for (const SelectedForm& form : selection.forms)
        count += qint64(form.tables.size()) * qint64(form.sectionsToRun().size());
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

// For 5 places, 7 tables make 35 blocks. Tables are counted whatever their status, while
// planGroups() leaves out those that are NotCreated, so fewer blocks may be printed.
int tableListBlockCount(const Selection& selection)
{
    const qint64 count = qint64(tableListTableCount(selection)) * qint64(selection.nodes.size());
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

TableListPrint::TableListPrint(Transaction& transaction, ProtocolModel& protocol, RunControl& control)
    : m_transaction(transaction)
    , m_protocol(protocol)
    , m_control(control)
{
}

// Each call makes its own Run, so the row, the previous keys and the prepared statements do not
// carry over to the next one.
RunResult TableListPrint::run(TSpreadSheet& document, const Selection& selection, const TableListOptions& options,
                              bool appending)
{
    return Run(m_transaction, m_protocol, m_control, document, options, appending).run(selection);
}

} // namespace office
