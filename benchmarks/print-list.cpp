/*
 * Benchmarks printing one table for 2,000 facilities to a single sheet. The constructor picks the
 * facilities and the form once, and floor() and work() both walk that same selection, the first
 * through a bare workbook writer and the second through the program's own printing. prepare()
 * empties the protocol and replaces the Excel object, and check() then reads both, so they have to
 * stay as work() left them.
 */
#include "core/database/connection.h"
#include "core/folders.h"
#include "core/protocol/protocol_model.h"
#include "core/report/key_sql.h"
#include "core/report/report_sql.h"
#include "core/report/table_facts.h"
#include "core/trees/tree_readers.h"
#include "harness/bench_case.h"
#include "office/drivers/excel.h"
#include "office/table_list_print.h"

#include <xlsxwriter.h>

namespace {

constexpr int facilityCount = 2000;

/// One table of 2,000 facilities goes to one sheet, each block with every requisite line. The floor fetches the same
/// key sets with one prepared select and writes their cells bare into a saved workbook, a row at a time.
class PrintListCase : public BenchCase
{
public:
    PrintListCase()
    {
        const Network network = readNetwork({});
        for (const int node : network.nodesAt(NetworkLevel::Facility)) {
            // A network with fewer facilities gives a shorter selection, and check() then fails on
            // the number printed.
            if (m_selection.nodes.size() == facilityCount)
                break;
            m_selection.nodes.push_back(network.place(node));
        }
        SelectedForm form;
        form.shifr = "F10";
        form.caption = "Форма F10";
        form.tables = {{"F101000", "Таблиця F101000"}};
        form.hasSections = true;
        // Section 0 is also the section that floor() puts into each key.
        form.sections = {{0, {}, "Усього"}};
        m_selection.forms = {form};
    }

    double budget() const override { return 5; }

    void prepare() override
    {
        m_protocol.clear();
        m_excel.emplace();
    }

    void floor() override
    {
        const TableFacts facts = TableFacts::read(GetReadTransaction(), "F101000");
        const ReportQuery query = GenerateSelectSQL(facts, {}, ReportRows::WholeLayout, RowOrder::FlaggedFirst);
        Statement rows(GetReadTransaction(), query.sql);
        // The query's own parameters are bound once; the loop then passes only the key of each
        // facility.
        rows.bind(query.parameters);

        lxw_workbook_options options{};
        // In this mode the library flushes a row as soon as a later one is begun, so cells must be
        // written in row order, as the growing row counter does.
        options.constant_memory = LXW_TRUE;
        lxw_workbook* file = workbook_new_opt(qUtf8Printable(GetTmpFilePath("floor.xlsx")), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(file, nullptr);
        int row = 0;
        for (const NetworkPlace& place : m_selection.nodes) {
            rows.execute(keyParameters(place.key.reportKey(m_selection.year, 0)));
            while (rows.next()) {
                for (int column = 0; column < rows.columnCount(); ++column) {
                    // A null leaves its cell empty instead of being written as a figure or a text.
                    if (rows[column].isNull())
                        continue;
                    // This relies on the order of the enumerators: types up to Double are written
                    // as numbers and those after it as text.
                    if (rows.columns()[column].type <= SqlColumn::Double)
                        worksheet_write_number(sheet, row, column, rows[column].toDouble(), nullptr);
                    else
                        worksheet_write_string(sheet, row, column, rows[column].toString().toUtf8().constData(),
                                               nullptr);
                }
                ++row;
            }
        }
        // Closing is what assembles the file and frees the workbook, so its result also tells of a
        // failed save.
        require(workbook_close(file) == LXW_NO_ERROR, "the bare workbook is saved");
    }

    void work() override
    {
        require(m_excel->CreateDocument(), "a workbook is made");
        const office::TableListOptions options;
        m_result = office::TableListPrint(GetReadTransaction(), m_protocol, m_control)
                       .run(*m_excel, m_selection, options, false);
        m_excel->document().saveAsXlsx(GetTmpFilePath("work.xlsx"));
    }

    void check() override
    {
        int printed = 0;
        // The comparison adds 1 for each line whose last cell says that the table was printed.
        for (const ProtocolLine& line : m_protocol.lines())
            printed += line.cells.last() == "Надруковано";
        require(m_result == RunResult::Done && printed == facilityCount, "every facility is printed");
        const QStringList names = m_excel->document().sheetNames();
        require(names == QStringList{"Друк списку таблиць"}, "all on one named sheet");
        // 2,000 facilities of 50 rows make 100,000, and the lines around each block take the count
        // above that.
        require(m_excel->document().usedRowCount() > facilityCount * 50, "every row of every facility is there");
    }

private:
    Selection m_selection{.year = 2025};
    ProtocolModel m_protocol{office::tableListCaptions()};
    RunControl m_control;
    std::optional<office::TExcel> m_excel;
    RunResult m_result = RunResult::Failed;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<PrintListCase>();
}
