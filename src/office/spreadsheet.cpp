/*
 * Maps cell calls that count from 0 to a SheetDocument that counts from 1. CreateDocument or
 * OpenDocument must come first; showing or closing releases the document, and document() then
 * throws. Operations run their work through attempt(), which turns an exception into false and
 * keeps its text in m_lastError; require() turns false back into an exception. Differences between
 * the office packages, such as units and tag matching, come from m_traits.
 */
#include "office/spreadsheet.h"

#include "core/log.h"
#include "core/messages.h"
#include "core/settings.h"
#include "office/drivers/calc.h"
#include "office/drivers/calc_link.h"
#include "office/drivers/excel.h"
#include "office/grid/grid_header.h"
#include "platform/workbook/text_measure.h"

#include <QObject>

namespace office {
namespace {

// Takes column before row, from 0, and gives row before column, from 1: (0, 2, 3, 5) becomes rows
// 3 to 6 of columns 1 to 4.
CellBlock blockOf(int left, int top, int right, int bottom)
{
    return {top + 1, left + 1, bottom + 1, right + 1};
}

// Splits at the first "=" only: "a=b=c" gives "a" and "b=c". Without one, the whole line is the
// name and the value is empty.
std::pair<QString, QString> nameAndValue(const QString& line)
{
    return {line.section(u'=', 0, 0), line.section(u'=', 1)};
}

} // namespace

TSpreadSheet::TSpreadSheet(Traits traits)
    : m_traits(std::move(traits))
{
}

TSpreadSheet::~TSpreadSheet() = default;

// After a failed start, m_lastError still holds the reason, so a caller that asks for the document
// gets that reason in the exception.
SheetDocument& TSpreadSheet::document()
{
    if (!m_document)
        throw WorkbookError(m_lastError.isEmpty() ? QObject::tr("Невірно задано лист Excel!") : m_lastError);
    return *m_document;
}

// Call it right after the operation it checks, since the next attempt() replaces m_lastError.
void TSpreadSheet::require(bool succeeded) const
{
    if (!succeeded)
        throw WorkbookError(m_lastError);
}

bool TSpreadSheet::attempt(const char* operation, const std::function<void()>& work)
{
    try {
        work();
        // Callers tell two kinds of false apart by this: an empty error means that nothing was
        // found, a filled one that the work failed.
        m_lastError.clear();
        return true;
    } catch (const std::exception& error) {
        m_lastError = QString::fromUtf8(error.what());
        LogStr(m_traits.name + '.' + operation + ": " + m_lastError);
        return false;
    }
}

bool TSpreadSheet::start(const char* operation, const std::function<std::unique_ptr<SheetDocument>()>& make)
{
    // The old document goes before the new one is made, so a failed start leaves none.
    // IsMetricSystem is reset too and has to be set after the document is created or opened.
    m_document.reset();
    IsMetricSystem = false;
    return attempt(operation, [&] { m_document = make(); });
}

bool TSpreadSheet::CreateDocument()
{
    return start("CreateDocument Error", [this] { return newDocument(); });
}

bool TSpreadSheet::OpenDocument(const QString& FileUrl)
{
    return start("OpenDocument Error", [&] {
        if (FileUrl.isEmpty())
            throw WorkbookError(QObject::tr("Файл не знайдено:\n%1").arg(FileUrl));
        return openInSuite(FileUrl);
    });
}

bool TSpreadSheet::DocumentVisible()
{
    bool shown = false;
    // Nobody else would tell the user why no window has come.
    if (!attempt("DocumentVisible Error", [&] { shown = show(document()); }))
        ShowErr(m_lastError);
    // Released even when showing failed; further output needs a new document.
    m_document.reset();
    return shown;
}

bool TSpreadSheet::CloseDocument()
{
    return std::exchange(m_document, nullptr) != nullptr;
}

bool TSpreadSheet::FormatPage(const TOfficePaperFormat& pFormat)
{
    return attempt("FormatPage", [&] { document().setPaper(pFormat); });
}

bool TSpreadSheet::Scale(int width, int height)
{
    return attempt("Scale", [&] { document().setFit({std::max(width, 0), std::max(height, 0)}); });
}

// The row numbers are passed on without the +1 of the cell methods.
bool TSpreadSheet::SetPrintTitleRows(int FirstRowNum, int LastRowNum)
{
    return attempt("SetPrintTitleRows", [&] { document().setTitleRows({FirstRowNum, LastRowNum}); });
}

bool TSpreadSheet::SetPrintTitleColumns()
{
    return attempt("SetPrintTitleColumns", [&] { document().setTitleColumns({1, 2}); });
}

QString TSpreadSheet::GetDefaultFontName()
{
    // Set before the attempt, so that a failure still gives a usable answer. The getters for the
    // font size, the separator and the sheet count do the same with 10, a comma and 1.
    QString name = m_traits.fallbackFont;
    attempt("GetDefaultFontName", [&] { name = document().standardStyle().fontName; });
    return name;
}

int TSpreadSheet::GetDefaultFontSize()
{
    int size = 10;
    attempt("GetDefaultFontSize", [&] { size = qRound(document().standardStyle().fontSize); });
    return size;
}

bool TSpreadSheet::SetDefaultFont(const QString& fName, double fSize, TOfficeFontStyle fStyle)
{
    return attempt("SetDefaultFont",
                   [&] { document().setFont(fName, fSize, fStyle ? std::optional(fStyle) : std::nullopt); });
}

QString TSpreadSheet::GetDecimalSeparator()
{
    QString separator = QStringLiteral(",");
    attempt("GetDecimalSeparator", [&] { separator = document().decimalSeparator(); });
    return separator;
}

int TSpreadSheet::GetSheetCount()
{
    int count = 1;
    attempt("GetSheetCount", [&] { count = int(document().sheetNames().size()); });
    return count;
}

bool TSpreadSheet::SetActiveSheet(int index)
{
    return attempt("SetActiveSheet", [&] { document().activateSheet(index); });
}

bool TSpreadSheet::SetSheetName(int index, const QString& name)
{
    // Anything below 1, so 0 too, means the active sheet. From 1 on the index is a position
    // counted from 0: 1 is the second sheet.
    return renameSheet(index < 1 ? -1 : index, name);
}

/// A negative index is the active sheet.
bool TSpreadSheet::renameSheet(int index, const QString& name)
{
    return attempt("SetSheetName", [&] {
        const int renamed = index < 0 ? document().activeSheet() : index;
        const QString legal = Sheet::legalName(name);
        QStringList others = document().sheetNames();
        if (renamed >= others.size())
            throw WorkbookError(QObject::tr("Невірно задано лист Excel!"));
        // The sheet's own name is taken out before the comparison, so it may keep its name or
        // change only its case. The range check above has to come first, as removeAt needs a valid
        // position.
        others.removeAt(renamed);
        if (legal.isEmpty() || others.contains(legal, Qt::CaseInsensitive))
            throw WorkbookError(QObject::tr("Неможливо назвати лист \"%1\".").arg(name));
        document().renameSheet(renamed, legal);
    });
}

// With "A" and "a(1)" taken, the base "A" gives "A(2)", since case is ignored.
QString unusedSheetName(const QStringList& others, const QString& base)
{
    QString name = base;
    for (int number = 1; others.contains(name, Qt::CaseInsensitive); ++number)
        name = QStringLiteral("%1(%2)").arg(base).arg(number);
    return name;
}

bool TSpreadSheet::InsertIntoCell(int col, int row, const QVariant& data)
{
    return attempt("InsertIntoCell", [&] { document().write(row + 1, col + 1, {QVariantList{data}}); });
}

bool TSpreadSheet::FillRange(int left, int top, const ValueRows& data)
{
    return attempt("FillRange", [&] { document().write(top + 1, left + 1, data); });
}

bool TSpreadSheet::ReadRange(int left, int top, int right, int bottom, ValueRows& data)
{
    return attempt("ReadRange", [&] { data = document().read(blockOf(left, top, right, bottom)); });
}

bool TSpreadSheet::InsertRow(int row, int count)
{
    return attempt("InsertRow", [&] { document().insertRows(row + 1, count); });
}

bool TSpreadSheet::DeleteRow(int row, int count)
{
    // Nothing to delete is a success, even without a document.
    return count < 1 || attempt("DeleteRow", [&] { document().deleteRows(row + 1, count); });
}

bool TSpreadSheet::SetRangeBorder(int left, int top, int right, int bottom, Edges border)
{
    return attempt("SetRangeBorder", [&] { document().setBorders(blockOf(left, top, right, bottom), border); });
}

bool TSpreadSheet::FormatRange(int left, int top, int right, int bottom, TOfficeFormat format)
{
    // Widths are in the package's own unit, or in tenths of a millimetre with IsMetricSystem: 250
    // is then 25 mm, which becomes a column width in digits. Without a unit the number is passed
    // on as it is. An absent or negative size fails the tests below and is not converted.
    const std::optional<double> widthUnit = IsMetricSystem ? 0.1 : m_traits.widthUnit;
    if (format.Width >= 0 && widthUnit)
        format.Width = millimetresToColumnWidth(*format.Width * *widthUnit);
    if (format.Height >= 0)
        *format.Height *= m_traits.heightUnit;

    return attempt("FormatRange", [&] {
        // Brings a format written with the local decimal separator to a point. With a comma,
        // "#,##0,00" becomes "#,##0.00"; the grouping comma stays because it does not follow a 0.
        if (format.NumberFormat)
            format.NumberFormat->replace('0' + document().decimalSeparator(), QStringLiteral("0."));
        document().format(blockOf(left, top, right, bottom), format);
    });
}

double TSpreadSheet::GetRowHeight(int row)
{
    double height = -1;
    // Divides by the unit that FormatRange multiplies by, so a height read here can be passed back
    // there. A failure leaves -1.
    attempt("GetRowHeight", [&] { height = document().rowHeight(row + 1) / m_traits.heightUnit; });
    return height;
}

double TSpreadSheet::GetColWidth(int col)
{
    double width = -1;
    attempt("GetColWidth", [&] {
        const double digits = document().columnWidth(col + 1);
        width = m_traits.widthUnit ? columnWidthToMillimetres(digits) / *m_traits.widthUnit : digits;
    });
    return width;
}

int TSpreadSheet::InsertTreeHat(const TitleLayout& hat, int left, int top)
{
    const bool written = attempt("InsertTreeHat", [&] {
        const CellBlock header = writeHeader(document(), hat, top + 1, left + 1);
        // Borders and fitting use the block that writeHeader returns, and the heights come last,
        // when the texts are in their cells.
        document().setBorders(header, Edge::All);
        document().format(header, {.Height = AutoFitted});
    });
    // The count of levels below the first: three levels give 2. One level and a failure both give
    // 0, and only the last error tells them apart.
    return written ? std::max(hat.levelCount - 1, 0) : 0;
}

// Compares the whole text of the cell, with case. `cell` must not be an empty block, as the first
// value is taken unchecked.
bool TSpreadSheet::holdsExactly(const CellBlock& cell, const QString& text)
{
    return document().read(cell).front().front().toString() == text;
}

// Only the first hit is replaced. The names go down from the tag's cell, overwriting it, and the
// values stand `offset` columns to the right. A missing tag gives false with an empty last error.
bool TSpreadSheet::ReplaceConditions(const QStringList& conditions, int offset, int right, const QString& tag)
{
    std::vector<CellBlock> hits;
    const bool written = attempt("ReplaceConditions", [&] {
        hits = document().find(tag);
        std::erase_if(hits, [&](const CellBlock& hit) { return m_traits.exactTags && !holdsExactly(hit, tag); });
        if (hits.empty())
            return;

        int row = hits.front().top;
        const int column = hits.front().left;
        // The tag's own row takes the first line, so one row fewer is inserted: three lines at row
        // 5 add two rows and fill 5 to 7. Inserting before writing keeps what stands below from
        // being overwritten.
        document().insertRows(row + 1, int(conditions.size()) - 1);
        for (const QString& line : conditions) {
            const auto [name, value] = nameAndValue(line);
            document().write(row, column, {{name}});
            document().write(row, column + offset, {{value}});
            // `right` counts from 0, and 0 means no merging. With the tag in column 2, offset 1
            // and right 5, columns 3 to 6 are merged. The maximum keeps the span from ending
            // before the value's column.
            if (right > 0)
                spanValue({row, column + offset, row, std::max(right + 1, column + offset)});
            ++row;
        }
    });
    return written && !hits.empty();
}

/// A row is not fitted to merged cells, so it is measured while the first cell is as wide as all of them.
void TSpreadSheet::spanValue(const CellBlock& span)
{
    SheetDocument& sheet = document();
    const CellBlock first{span.top, span.left, span.top, span.left};
    // Kept to undo the widening: with widths 10, 12 and 8 the first column is 30 wide while the
    // row is fitted, then 10 again.
    const double ownWidth = sheet.columnWidth(span.left);
    double total = 0;
    for (int column = span.left; column <= span.right; ++column)
        total += sheet.columnWidth(column);

    sheet.format(first, {.Width = total, .Height = AutoFitted, .WrapText = true});
    // The fitted height is read before this call narrows the column, and is set as a fixed number
    // so that the row keeps it.
    sheet.format(first, {.Width = ownWidth, .Height = sheet.rowHeight(span.top)});
    sheet.format(span, {.MergeCells = true});
}

bool TSpreadSheet::ReplaceData(const QStringList& templates)
{
    bool found = false;
    const bool done = attempt("ReplaceData", [&] {
        for (const QString& line : templates) {
            const auto [name, value] = nameAndValue(line);
            for (const CellBlock& hit : document().find(name)) {
                // Any hit counts as found, even a cell that holds more than the name and is
                // therefore left unchanged below.
                found = true;
                if (holdsExactly(hit, name))
                    document().write(hit.top, hit.left, {{value}});
            }
        }
    });
    // With exactTags, finding nothing is also a success; otherwise it gives false with an empty
    // last error.
    return done && (found || m_traits.exactTags);
}

// The user has already been asked or told when this returns null, so callers can stop without a
// message of their own.
std::unique_ptr<TSpreadSheet> GetSpreadSheet()
{
    // Our own workbook stands for Excel, so only Calc can be missing.
    if (get_program_settings().OfficePackage == OfficeSuite::MicrosoftOffice)
        return std::make_unique<TExcel>();
    if (TCalc::IsInstalled())
        return std::make_unique<TCalc>();
    if (ShowQuestion(
            QObject::tr("OpenOffice.org Calc в системі не знайдено.\r\n Бажаєте зробити єкспорть в Microsoft Excel ")))
        return std::make_unique<TExcel>();

    ShowInf(QObject::tr("Необхідний офісний пакет (Microsoft Excel або OpenOffice.org Calc) в системі не знайдено"));
    return nullptr;
}

} // namespace office
