/*
 * Sends a directory's list to a spreadsheet by one of two ways, chosen by the office package in
 * the settings. Microsoft Office gets a workbook that is filled, laid out and shown here; for
 * other packages the grid goes through the office layer's own document. The functions at the end
 * build the callbacks for SheetLayout::fit, which only the workbook way calls.
 */
#include "directories/frame/directory_print.h"

#include "core/settings.h"
#include "office/grid_output.h"
#include "office/list_output.h"
#include "office/print_settings.h"
#include "office/show_workbook.h"
#include "office/spreadsheet.h"
#include "platform/workbook/workbook.h"

namespace directories {

namespace {

void printThroughSuite(const Directory& directory, const GridContent& list)
{
    office::PrintGridOptions options;
    options.sheetName = directory.title;
    // A list that is not wide needs no page of its own, so PrintGridNew() gets no document. A wide
    // one needs the document first, to set the page before the grid is written.
    if (!directory.sheet.wide) {
        office::PrintGridNew(nullptr, list, options);
        return;
    }

    const std::unique_ptr<office::TSpreadSheet> document = office::GetSpreadSheet();
    if (!document)
        return;
    // One centimetre in inches, so a margin of 2 * centimetre is about 0.79.
    constexpr double centimetre = 1 / 2.54;
    const office::TOfficePaperFormat page{PageOrientation::Landscape,
                                          PaperSize::A4,
                                          {2 * centimetre, 2 * centimetre, centimetre, 2 * centimetre, 0.2, 0.2}};
    office::guardOutput([&] {
        // FormatPage() is reached only when CreateDocument() has succeeded.
        document->require(document->CreateDocument() && document->FormatPage(page));
        if (office::PrintGridNew(document.get(), list, options))
            document->DocumentVisible();
    });
}

void printToWorkbook(const Directory& directory, const GridContent& list)
{
    const SheetLayout& layout = directory.sheet;
    office::GridOutputOptions options;
    // The full stop goes into the heading on the sheet only; showWorkbook() below gets the bare
    // title.
    options.Title = layout.fullStopAfterTitle ? directory.title + u'.' : directory.title;
    if (layout.withRequisites) {
        options.requisites = office::Requisites::all();
        options.keys = sharedKeys();
        // Until a report window has been opened there is no year and no section to tell.
        options.requisites.ShowYear = options.requisites.ShowSection = options.keys.key().ogod != 0;
    }

    Workbook book;
    Sheet& sheet = book.sheet(0);
    const office::GridOutput output = office::ToExcelEh(sheet, list, options);
    if (!output.ok)
        return;
    // The orientation has to be set before layout.fit runs, because cappedColumns() picks its
    // limit by it.
    if (layout.wide) {
        sheet.page().orientation = PageOrientation::Landscape;
        sheet.page().fit = PageSetup::Fit{};
    }
    if (layout.fit)
        layout.fit(sheet);
    // Row heights depend on how the texts wrap, so they are fitted last, when the column widths
    // are final.
    sheet.range(output.XLRange).autoFitRows();
    office::showWorkbook(book, directory.title);
}

} // namespace

void printToSpreadsheet(const Directory& directory, const GridContent& list)
{
    if (get_program_settings().OfficePackage != OfficeSuite::MicrosoftOffice)
        printThroughSuite(directory, list);
    else
        printToWorkbook(directory, list);
}

// Works on its own copy of the columns. A column 90 pixels wide gets a print width of 180 tenths
// of a millimetre, that is 18 mm.
QList<GridColumn> withPrintWidths(QList<GridColumn> columns)
{
    constexpr int tenthsOfMillimetreInPixel = 2;
    for (GridColumn& column : columns)
        column.printWidth = column.width * tenthsOfMillimetreInPixel;
    return columns;
}

// The limits are captured by value, as the callback runs long after this call has returned. The
// orientation and the coefficient are read only then. With a portrait limit of 40 and a
// coefficient of 0.5 the cap is 20: a column of 30 shrinks to 20, and one of 15 stays as it is.
std::function<void(Sheet&)> cappedColumns(std::vector<int> columns, double portrait, double landscape)
{
    return [=](Sheet& sheet) {
        const double digits = sheet.page().orientation == PageOrientation::Portrait ? portrait : landscape;
        const double cap = digits * office::printSettings().pageFit().coefficient();
        for (const int column : columns) {
            if (sheet.columnWidth(column) > cap)
                sheet.setColumnWidth(column, cap);
        }
    };
}

std::function<void(Sheet&)> narrowedColumn(int column)
{
    // The step names only its column; its other members and the column count keep their defaults.
    return narrowedColumns({{.column = column}});
}

std::function<void(Sheet&)> narrowedColumns(std::vector<PageFit::Step> steps, int columnCount)
{
    return [=](Sheet& sheet) { office::printSettings().pageFit().narrow(sheet, steps, columnCount); };
}

} // namespace directories
