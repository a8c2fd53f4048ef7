/*
 * Writes the rule lists into one spreadsheet, a sheet for each kind. Microsoft Office gets a
 * workbook built here, and any other choice goes through the suite's own document. Both ways index
 * the lists by the number of the kind, so the values of RuleKind must follow the order of the
 * lists from 0. A sheet that fails ends the output before anything is shown.
 */
#include "control/editor/rule_listing.h"

#include "core/settings.h"
#include "office/grid_output.h"
#include "office/list_output.h"
#include "office/show_workbook.h"
#include "office/spreadsheet.h"
#include "platform/workbook/workbook.h"

#include <QObject>

#include <algorithm>

namespace control {

namespace {

void printThroughSuite(const RuleLists& lists)
{
    const std::unique_ptr<office::TSpreadSheet> document = office::GetSpreadSheet();
    if (!document)
        return;

    office::guardOutput([&] {
        document->require(document->CreateDocument());
        for (const RuleKind kind : allRuleKinds) {
            document->require(document->SetActiveSheet(int(kind)));
            // This return leaves only the lambda, and so skips making the document visible.
            if (!office::PrintGridNew(document.get(), lists[int(kind)], {.sheetName = describe(kind).listTitle()}))
                return;
        }
        document->require(document->SetActiveSheet(0));
        document->DocumentVisible();
    });
}

bool writeSheet(Sheet& sheet, const RuleKindInfo& info, const GridContent& list)
{
    // Widths given by the kind are set even for an empty list, and they turn automatic fitting off
    // below.
    for (const auto& [column, width] : info.perTable.widths)
        sheet.setColumnWidth(column, width);

    if (list.rowCount() > 0) {
        const bool fitted = info.perTable.widths.empty();
        const office::GridOutput output =
            office::ToExcelEh(sheet, list, {.Title = info.listTitle() + (fitted ? "." : ""), .AutoFit = fitted});
        if (!output.ok)
            return false;

        // Caps come after the output, since fitting may widen the columns. A cap of 40 cuts a
        // width of 60 to 40 and leaves 30 alone.
        const bool portrait = sheet.page().orientation == PageOrientation::Portrait;
        for (const PerTableSheet::Cap& cap : info.perTable.caps)
            sheet.setColumnWidth(cap.column,
                                 std::min(sheet.columnWidth(cap.column), portrait ? cap.portrait : cap.landscape));
        // Row heights come last, because narrower columns can wrap text onto more lines.
        sheet.range(output.XLRange).autoFitRows();
    }
    sheet.setName(info.title());
    return true;
}

void printToWorkbook(const RuleLists& lists)
{
    Workbook book;
    for (const RuleKind kind : allRuleKinds) {
        // The first kind takes sheet 0 of the new workbook; the others add their own.
        Sheet& sheet = kind == allRuleKinds.front() ? book.sheet(0) : book.addSheet();
        if (!writeSheet(sheet, describe(kind), lists[int(kind)]))
            return;
    }
    book.allSheetsSelected = true;
    office::showWorkbook(book, QObject::tr("Алгоритми контролів"));
}

} // namespace

void printByTable(const RuleLists& lists)
{
    if (std::ranges::all_of(lists, [](const GridContent& list) { return list.rowCount() == 0; }))
        return;
    if (get_program_settings().OfficePackage != OfficeSuite::MicrosoftOffice)
        printThroughSuite(lists);
    else
        printToWorkbook(lists);
}

} // namespace control
