/*
 * Benchmarks writing a grid of 10,000 rows to a saved workbook, with formatting in work() and bare
 * in floor(). The constructor prepares the grid and the encoded texts, and both sides take their
 * figures from hundredths(), so they write equal values without sharing a table of them. check()
 * examines the workbook still held in m_book and compares the sizes of the two saved files, so it
 * needs both floor() and work() to have run.
 */
#include "platform/workbook/workbook.h"

#include "core/folders.h"
#include "core/report/table_facts.h"
#include "harness/bench_case.h"
#include "office/grid_output.h"
#include "platform/firebird/decimal.h"

#include <QFileInfo>

#include <xlsxwriter.h>

namespace {

constexpr int Rows = 10'000;
constexpr int ValueColumns = 12;

/// A report grid goes to a saved workbook with its header, formats, borders and fitted columns. The floor is the
/// library writing the same cells bare.
class WorkbookCase : public BenchCase
{
public:
    WorkbookCase()
    {
        QList<Field> fields{{"SHSTR1"}, {"NAIM"}};
        for (int n = 1; n <= ValueColumns; ++n)
            fields << Field{"P" + QString::number(n), FieldType::Decimal, 0, 2};

        std::vector<MemTable::Record> records;
        for (int row = 1; row <= Rows; ++row) {
            MemTable::Record record{QString::number(row), QString("Хвороби органів дихання, група %1").arg(row)};
            for (int n = 1; n <= ValueColumns; ++n)
                record << QVariant::fromValue(Decimal(hundredths(row, n), 2));
            // Encoded here so that floor() does not spend time on the conversion.
            m_texts.push_back({record[0].toString().toUtf8(), record[1].toString().toUtf8()});
            records.push_back(record);
        }
        m_rows.reset(fields, std::move(records));

        // The grid keeps a pointer to m_rows, so the case must not be copied or moved. The columns
        // are taken only after reset() has given the table its fields.
        m_grid = {&m_rows, columnsOf(m_rows)};
        // The bars split a title into three levels, which become the three title rows that check()
        // adds. Dividing by 3 puts three columns under one group: n = 3, 4 and 5 all give group 1.
        for (int n = 0; n < ValueColumns; ++n)
            m_grid.columns[2 + n].title = QString("Зареєстровано|Вікова група %1|графа %2").arg(n / 3).arg(n);
    }

    double budget() const override { return 3; }
    // Releases the previous workbook here, as emplace() would otherwise destroy it inside work().
    void prepare() override { m_book.reset(); }

    void floor() override
    {
        lxw_workbook* file = workbook_new(qUtf8Printable(GetTmpFilePath("floor.xlsx")));
        lxw_worksheet* sheet = workbook_add_worksheet(file, nullptr);
        for (int row = 0; row < Rows; ++row) {
            worksheet_write_string(sheet, row, 0, m_texts[row].first.constData(), nullptr);
            worksheet_write_string(sheet, row, 1, m_texts[row].second.constData(), nullptr);
            // The library counts rows from 0 and the grid from 1, hence row + 1. Figure 1 lands in
            // column 2, after the two texts.
            for (int n = 1; n <= ValueColumns; ++n)
                worksheet_write_number(sheet, row, 1 + n, hundredths(row + 1, n) / 100.0, nullptr);
        }
        require(workbook_close(file) == LXW_NO_ERROR, "the bare workbook is saved");
    }

    void work() override
    {
        Sheet& sheet = m_book.emplace().sheet(0);
        m_output = office::ToExcelEh(sheet, m_grid, {.TableLayout = &m_facts});
        sheet.range(m_output.XLRange).autoFitRows();
        m_book->save(GetTmpFilePath("work.xlsx"));
    }

    void check() override
    {
        const Sheet& sheet = m_book->sheet(0);
        const CellBlock table = m_output.XLRange;
        require(m_output.ok && table.rowCount() == Rows + 3, "every row is written under three rows of titles");
        // For row 10,000 and column 12 hundredths() gives 446,821, so the cell must hold 4468.21.
        require(sheet.value(table.bottom, table.right) == hundredths(Rows, ValueColumns) / 100.0, "the last figure");
        require(sheet.style(table.bottom, table.right).numberFormat == "# ##0.00", "figures have their format");
        require(sheet.style(table.bottom, table.right).borders == Edge::Outline, "cells have their borders");
        require(sheet.columnWidth(2) > 25, "the names' column is fitted");
        require(QFileInfo(GetTmpFilePath("work.xlsx")).size() >= QFileInfo(GetTmpFilePath("floor.xlsx")).size(),
                "the file holds no less than the bare one");
    }

private:
    // Spreads repeatable figures over 1 to 9,999,991 hundredths, never zero. For row 1 and column
    // 1 it is 1 + 112,648 = 112,649, or 1126.49. The largest sum before the remainder is about 80
    // million, well within an int.
    static int hundredths(int row, int column) { return 1 + (row * 7919 + column * 104'729) % 9'999'991; }

    TableFacts m_facts{.table = "F1", .kzpt = 2};
    MemTable m_rows;
    GridContent m_grid;
    std::vector<std::pair<QByteArray, QByteArray>> m_texts;
    std::optional<Workbook> m_book;
    office::GridOutput m_output;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<WorkbookCase>();
}
