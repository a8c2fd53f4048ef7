#pragma once

#include "office/drivers/office_format.h"
#include "platform/workbook/sheet.h"

namespace office {

/// A spreadsheet document, wherever it lives: in our own workbook or in LibreOffice. The drivers and the grid writer
/// are written once against it.
///
/// Cells are those of the active sheet, numbered and measured as in Sheet: from 1, widths in digits, heights in
/// points. Text is taken as it stands. A failure throws std::runtime_error.
class SheetDocument
{
public:
    virtual ~SheetDocument() = default;

    /// Sheets count from 0.
    virtual QStringList sheetNames() const = 0;
    virtual int activeSheet() const = 0;
    /// An index past the last sheet adds one.
    virtual void activateSheet(int index) = 0;
    virtual void renameSheet(int index, const QString& name) = 0;

    virtual int usedRowCount() const = 0;
    /// All rows have the same length.
    virtual void write(int top, int left, const ValueRows& rows) = 0;
    virtual ValueRows read(const CellBlock& block) const = 0;
    /// The cells whose text holds `part`, whatever the case, row by row.
    virtual std::vector<CellBlock> find(const QString& part) const = 0;
    virtual void insertRows(int row, int count) = 0;
    virtual void deleteRows(int row, int count) = 0;
    virtual void addPicture(const SheetPicture& picture) = 0;

    /// Number formats are written with a decimal point.
    virtual void format(const CellBlock& block, const TOfficeFormat& format) = 0;
    virtual void setBorders(const CellBlock& block, Edges edges) = 0;
    /// The font of the whole sheet. Its style is left alone when none is given.
    virtual void setFont(const QString& name, double size, std::optional<TOfficeFontStyle> style) = 0;
    virtual CellStyle standardStyle() const = 0;
    virtual QString decimalSeparator() const = 0;
    virtual double columnWidth(int column) const = 0;
    virtual double rowHeight(int row) const = 0;

    virtual void setPaper(const TOfficePaperFormat& paper) = 0;
    virtual double paperWidthCm() const = 0;
    virtual void setFit(PageSetup::Fit fit) = 0;
    virtual void setTitleRows(PageSetup::Span rows) = 0;
    virtual void setTitleColumns(PageSetup::Span columns) = 0;
    /// Pages go over, then down.
    virtual void printAcross() = 0;

    virtual void saveAsXlsx(const QString& path) const = 0;
};

/// A document inside LibreOffice. It is hidden, and closed with this object, unless it has been handed over.
class CalcDocument : public SheetDocument
{
public:
    /// Shows the document's window; from then on it is the user's.
    virtual void handOver() = 0;
};

} // namespace office
