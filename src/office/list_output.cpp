/*
 * Writes a list with GridWriter and then fills the placeholders of the sheet. Opening, writing and
 * filling share one guardOutput, so the first failure skips the rest and is reported once.
 */
#include "office/list_output.h"

#include "core/folders.h"
#include "office/grid/grid_writer.h"
#include "office/spreadsheet.h"
#include "platform/files/file_io.h"

namespace office {

namespace {

void fillTemplate(TSpreadSheet& sheet, const PrintGridOptions& options)
{
    // Both also answer false for a sheet without such placeholders, which is no failure.
    if (!options.dataTemplates.isEmpty())
        sheet.require(sheet.ReplaceData(options.dataTemplates) || sheet.lastError().isEmpty());
    if (!options.conditions.isEmpty())
        sheet.require(sheet.ReplaceConditions(options.conditions, 1, 0, QStringLiteral("<conditions_list>"))
                      || sheet.lastError().isEmpty());
}

} // namespace

bool PrintGridNew(TSpreadSheet* sheet, const GridContent& grid, const PrintGridOptions& options)
{
    const std::unique_ptr<TSpreadSheet> own = sheet ? nullptr : GetSpreadSheet();
    if (!sheet && !own)
        return false;

    const bool written = guardOutput([&] {
        if (own) {
            sheet = own.get();
            const QString file = resolvePath(GetDotDir() + options.templateName);
            // A missing template file is no failure; the list then goes into a new document.
            own->require(fileExists(file) ? own->OpenDocument(file) : own->CreateDocument());
        }
        // The list goes first, because ReplaceConditions may insert rows, and `top` would then
        // point to another place in the template.
        GridWriter(sheet->document(), grid, options).write();
        fillTemplate(*sheet, options);
    });
    return written && (!own || own->DocumentVisible());
}

} // namespace office
