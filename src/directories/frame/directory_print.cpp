#include "directories/frame/directory_print.h"

#include "office/grid_output.h"
#include "office/print_settings.h"
#include "office/show_workbook.h"
#include "platform/workbook/workbook.h"

namespace directories {

void printToSpreadsheet(const Directory& directory, const GridContent& list)
{
    const SheetLayout& layout = directory.sheet;
    office::GridOutputOptions options;
    options.Title = directory.title + u'.';
    if (layout.withRequisites) {
        options.requisites = office::Requisites::all();
        options.keys = sharedKeys();
    }

    Workbook book;
    Sheet& sheet = book.sheet(0);
    const office::GridOutput output = office::ToExcelEh(sheet, list, options);
    if (!output.ok)
        return;
    if (layout.wide) {
        sheet.page().orientation = PageOrientation::Landscape;
        sheet.page().fit = PageSetup::Fit{};
    }
    if (layout.fit)
        layout.fit(sheet);
    sheet.range(output.XLRange).autoFitRows();
    office::showWorkbook(book, directory.title);
}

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
    return [column](Sheet& sheet) { office::printSettings().pageFit().narrow(sheet, {{.column = column}}); };
}

} // namespace directories
