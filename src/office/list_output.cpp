#include "office/list_output.h"

#include "core/folders.h"
#include "office/grid/grid_data.h"
#include "office/grid/grid_header.h"
#include "office/grid_output.h"
#include "office/print_settings.h"
#include "office/spreadsheet.h"
#include "platform/files/file_io.h"

#include <stdexcept>

namespace office {

namespace {

void require(const TSpreadSheet& sheet, bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error(sheet.lastError().toStdString());
}

void formatColumns(TSpreadSheet& sheet, const GridContent& grid, const PrintGridOptions& options, int bottom)
{
    sheet.IsMetricSystem = true;
    int place = options.left;
    for (const int column : grid.visibleColumns()) {
        TOfficeFormat format;
        if (const int width = grid.columns[column].printWidth; width > 0 && options.templateName.isEmpty())
            format.Width = width;
        if (const Field* field = grid.field(column); field && field->type == FieldType::Integer)
            format.NumberFormat = QStringLiteral("0;-0;;@");
        require(sheet, sheet.FormatRange(place, options.top, place, bottom, format));
        ++place;
    }
    sheet.IsMetricSystem = false;
}

void writeList(TSpreadSheet& sheet, const GridContent& grid, const PrintGridOptions& options)
{
    const PrintSettings& settings = printSettings();
    const ValueRows data = GetGridData(grid, 0, options.rowCount);
    const TitleLayout titles = options.withHeader ? TitleLayout(grid.columns) : TitleLayout();
    const int left = options.left;
    const int right = left + int(grid.visibleColumns().size()) - 1;
    const int firstRow = options.top + titles.levelCount;
    const int bottom = firstRow + int(data.size()) - 1;

    // A name that is refused is no reason to lose the list.
    sheet.SetSheetName(0, u' ' + options.sheetName + u' ');
    require(sheet, sheet.FormatPage({settings.PrintPageOrientation, PaperSize::A4, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2}}));
    require(sheet, sheet.SetDefaultFont(settings.FontName, settings.FontSize));
    if (right < left || bottom < options.top)
        return;

    if (options.withHeader)
        sheet.document().setBorders(writeHeader(sheet.document(), titles, options.top + 1, left + 1), Edge::All);
    if (!data.empty())
        require(sheet, sheet.FillRange(left, firstRow, data));
    if (options.borders)
        require(sheet, sheet.SetRangeBorder(left, options.top, right, bottom, Edge::All));
    formatColumns(sheet, grid, options, bottom);

    CellStyle font;
    font.fontName = settings.FontName;
    font.fontSize = settings.FontSize;
    fitHeaderRows(sheet.document(), titles, options.top + 1, left + 1, font);
    if (!data.empty())
        require(sheet, sheet.FormatRange(left, firstRow, right, bottom, {.Height = AutoFitted, .WrapText = true}));
}

void fillTemplate(TSpreadSheet& sheet, const PrintGridOptions& options)
{
    // Both answer false for a sheet without such placeholders, which is no failure.
    if (!options.dataTemplates.isEmpty())
        sheet.ReplaceData(options.dataTemplates);
    if (!options.conditions.isEmpty())
        sheet.ReplaceConditions(options.conditions, 1, 0, QStringLiteral("<conditions_list>"));
}

} // namespace

bool PrintGridNew(TSpreadSheet* sheet, GridContent grid, const PrintGridOptions& options)
{
    const std::unique_ptr<TSpreadSheet> own = sheet ? nullptr : GetSpreadSheet();
    if (!sheet && !own)
        return false;
    grid.columns = grid.columns.mid(options.firstColumn);

    const bool written = guardOutput([&] {
        if (own) {
            sheet = own.get();
            const QString file = resolvePath(GetDotDir() + options.templateName);
            require(*own, fileExists(file) ? own->OpenDocument(file) : own->CreateDocument());
        }
        writeList(*sheet, grid, options);
        fillTemplate(*sheet, options);
    });
    return written && (!own || own->DocumentVisible());
}

} // namespace office
