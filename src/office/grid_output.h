#pragma once

#include "core/report/shared_keys.h"
#include "platform/data/grid_content.h"
#include "platform/workbook/cell_block.h"

#include <QFont>
#include <QImage>

#include <functional>

class RunControl;
class Sheet;
struct TableFacts;

// Sends a grid to a spreadsheet: requisite lines, the titles, the rows, formats, borders and the page, by the print
// settings. Every visible column is written, and the grid's current row never moves. An empty grid writes nothing.
// A failure is logged, shown once and returned; what was written stays in the sheet.
//
//     Workbook book;
//     if (ToExcelEh(book.sheet(0), grid->content(), {.Title = tr("Довідник форм.")}).ok) {
//         printSettings().pageFit().narrow(book.sheet(0), {{.column = 2}});
//         book.sheet(0).usedRange().autoFitRows();
//         showWorkbook(book);
//     }

namespace office {

class TSpreadSheet;

/// Which lines stand above the table, each only when its key has a value.
struct Requisites
{
    bool ShowFormName = false;
    bool ShowTableLines = false;
    bool ShowYear = false;
    bool ShowSection = false;
    bool ShowRegion = false;
    bool ShowGroup = false;
    bool ShowTerritory = false;
    bool ShowFacility = false;
    bool ShowSubdivision = false;

    static constexpr Requisites all() { return {true, true, true, true, true, true, true, true, true}; }
};

/// An indicator's formula, to be drawn in black on white and followed by `suffix`.
struct FormulaPicture
{
    QString numerator;
    QString denominator;
    QString multiplier;
    QString suffix;
    QFont font;
    /// The least that is kept free for it, in pixels.
    QSize size;
};

struct GridOutputOptions
{
    /// The report table that the grid shows, if it shows one. It gives the sheet its name, page, column widths and
    /// number formats, and zeros are left blank.
    const TableFacts* TableLayout = nullptr;
    /// Used when the file exists. It brings its own header and widths.
    QString TemplateFile;
    /// Two or more make a plain header row in place of the grid's titles.
    QStringList Captions;
    /// The first line; without it a table at the top of its sheet begins with the date of printing.
    QString Title;
    bool WithHeader = true;
    /// Where the output starts; 1 and 1 is the top left corner on both roads. Further down, pass what the previous
    /// output returned.
    int Row = 1;
    int Col = 1;
    Requisites requisites;
    /// What the requisite lines tell; windows pass sharedKeys().
    ReportKeys keys;
    /// Fits the columns of a grid that is no report table.
    bool AutoFit = true;
    /// When given, the grid is the indicator print page and its formulas become pictures.
    std::function<QImage(const FormulaPicture&)> DrawFormulas;
    /// Cuts a report table into blocks that fit the page's width, each beginning with the first RepeatCols columns.
    bool SplitByWidth = false;
    int RepeatCols = 2;
    /// Counts the rows: on the first gauge with OwnProgress, else on the second. Windows pass a RunGuard.
    RunControl* progress = nullptr;
    bool OwnProgress = true;
};

struct GridOutput
{
    bool ok = false;
    /// Where the output ended; those of the options when nothing was written or it failed.
    int Row = 1;
    int Col = 1;
    /// The header and the rows, counted from 1.
    CellBlock XLRange;
    /// False when the table was to be split and some of its value columns fit no page.
    bool XLPrintPossible = true;
};

/// Writes into a sheet of the caller's workbook. Returns the row after one blank row below the table, and the column
/// after its last.
GridOutput ToExcelEh(Sheet& sheet, const GridContent& grid, const GridOutputOptions& options = {});
/// The same into the active sheet of a document that was opened from a file.
GridOutput ToExcelEh(TSpreadSheet& opened, const GridContent& grid, const GridOutputOptions& options = {});
/// The same into a new workbook, which is then shown.
GridOutput ToExcelEh(const GridContent& grid, const GridOutputOptions& options = {});

/// Writes through the office package of the settings: into the caller's document or, without one, into a new one
/// that is then shown. Here Row counts from 0 (but 1 is still the top), and the row right below the table is returned.
/// The table is never split, always has all its lines, and its numbers have no digit grouping.
GridOutput ToSpreadSheetEh(TSpreadSheet* sheet, const GridContent& grid, const GridOutputOptions& options = {});

/// Runs a spreadsheet output. When it throws, the failure is logged and shown, and the result is false.
bool guardOutput(const std::function<void()>& output);

} // namespace office
