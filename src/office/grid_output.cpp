/*
 * Sends a grid to a sheet by way of GridWriter; the entry points differ in where the document
 * comes from and which Road they pass. The writing goes through writeInto, whose guardOutput turns
 * an exception into a reported false. For a document made here, writeAndShow opens or creates it
 * first and shows it afterwards.
 */
#include "office/grid_output.h"

#include "core/log.h"
#include "core/messages.h"
#include "office/drivers/excel.h"
#include "office/drivers/memory_document.h"
#include "office/grid/grid_writer.h"

namespace office {
namespace {

using Road = GridWriter::Road;

GridOutput nothingWritten(const GridOutputOptions& options, bool ok)
{
    return {.ok = ok, .Row = options.Row, .Col = options.Col};
}

// The document comes as a function so that it is asked for inside the guard:
// TSpreadSheet::document() throws when there is none, and that is then reported like a failed
// write.
GridOutput writeInto(const std::function<SheetDocument&()>& document, Road road, const GridContent& grid,
                     const GridOutputOptions& options)
{
    // An empty grid keeps this result and so counts as a success. When the writer throws, the
    // assignment below never happens, and Row and Col stay those of the options.
    GridOutput output = nothingWritten(options, true);
    if (grid.rowCount() > 0)
        output.ok = guardOutput([&] { output = GridWriter(document(), road, grid, options).write(); });
    return output;
}

GridOutput writeAndShow(TSpreadSheet& sheet, Road road, const GridContent& grid, const GridOutputOptions& options)
{
    const bool made = usesTemplate(options) ? sheet.OpenDocument(options.TemplateFile) : sheet.CreateDocument();
    // Without a document, asking for it throws the reason.
    if (!made)
        return nothingWritten(options, guardOutput([&] { sheet.document(); }));

    // A failed output has been reported; what it wrote is shown all the same.
    GridOutput output = writeInto([&]() -> SheetDocument& { return sheet.document(); }, road, grid, options);
    // `&=` still calls DocumentVisible() after a failed write, and keeps the earlier false.
    output.ok &= sheet.DocumentVisible();
    return output;
}

} // namespace

GridOutput ToExcelEh(Sheet& sheet, const GridContent& grid, const GridOutputOptions& options)
{
    MemoryDocument document(sheet);
    return writeInto([&]() -> SheetDocument& { return document; }, Road::Excel, grid, options);
}

GridOutput ToExcelEh(TSpreadSheet& opened, const GridContent& grid, const GridOutputOptions& options)
{
    return writeInto([&]() -> SheetDocument& { return opened.document(); }, Road::Excel, grid, options);
}

GridOutput ToExcelEh(const GridContent& grid, const GridOutputOptions& options)
{
    TExcel excel;
    return writeAndShow(excel, Road::Excel, grid, options);
}

GridOutput ToSpreadSheetEh(TSpreadSheet* sheet, const GridContent& grid, const GridOutputOptions& options)
{
    if (sheet)
        return writeInto([&]() -> SheetDocument& { return sheet->document(); }, Road::CallersDocument, grid, options);

    // Rows are checked before writeAndShow, which would open and show a document even for an empty
    // grid.
    const std::unique_ptr<TSpreadSheet> own = GetSpreadSheet();
    if (!own || grid.rowCount() == 0)
        return nothingWritten(options, own != nullptr);
    return writeAndShow(*own, Road::OwnDocument, grid, options);
}

bool guardOutput(const std::function<void()>& output)
{
    try {
        output();
        return true;
    } catch (const std::exception& error) {
        const QString message =
            QObject::tr("Виведення в електронну таблицю не завершено!\n%1").arg(QString::fromUtf8(error.what()));
        LogStr(message);
        ShowErr(message);
        return false;
    }
}

} // namespace office
