#pragma once

#include "platform/workbook/page_setup.h"
#include "platform/workbook/sheet_range.h"

#include <QImage>
#include <QPointF>

#include <map>
#include <stdexcept>

class Workbook;

/// A cell outside the limits of a sheet, or a file that could not be written.
class WorkbookError : public std::runtime_error
{
public:
    explicit WorkbookError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

struct SheetPicture
{
    int row = 1;
    int column = 1;
    /// Shown at 96 pixels an inch, times its device pixel ratio.
    QImage image;
    /// From the top left corner of the cell, in points.
    QPointF offset;

    QSizeF sizeInPoints() const { return image.deviceIndependentSize() * 0.75; }
};

/// One sheet of a Workbook. Rows and columns count from 1, and the row comes first. Widths count digits of the
/// standard font; heights are points. Formats are set through range() and cell().
///
/// A value is a number, a date, a time or a text, by the type of its QVariant. Text never turns into a number or a
/// formula, and a leading apostrophe is dropped as the mere mark of a text.
class Sheet
{
public:
    static constexpr int MaxRows = 1'048'576;
    static constexpr int MaxColumns = 16'384;
    static constexpr double MaxColumnWidth = 255;
    static constexpr double MaxRowHeight = 409;
    static constexpr double DefaultColumnWidth = 8.43;

    explicit Sheet(Workbook& book);

    Workbook& workbook() const { return m_book; }
    const QString& name() const { return m_name; }
    /// Takes the legal form of the name, followed by "(1)", "(2)"… when another sheet bears it. An empty name changes
    /// nothing.
    void setName(const QString& name);
    /// At most 31 characters, with "_" for those that the format forbids.
    static QString legalName(const QString& name);

    SheetRange cell(int row, int column) { return range(row, column, row, column); }
    SheetRange range(int top, int left, int bottom, int right) { return range({top, left, bottom, right}); }
    SheetRange range(const CellBlock& block) { return {*this, block}; }
    /// From A1 to the last row and column that hold a value or a format; empty on a new sheet.
    SheetRange usedRange() { return range(1, 1, rowCount(), columnCount()); }
    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const;

    /// The writers return the cells that they wrote, ready to be formatted.
    SheetRange write(int row, int column, const QVariant& value);
    SheetRange writeRow(int row, int column, const QVariantList& values);
    SheetRange writeTexts(int row, int column, const QStringList& texts);
    SheetRange writeBlock(int top, int left, const ValueRows& rows);

    /// Null, a double, a QString, a QDate, a QTime or a QDateTime.
    QVariant value(int row, int column) const;
    /// The value as its number format shows it.
    QString text(int row, int column) const;
    const CellStyle& style(int row, int column) const { return m_styles[styleIndex(row, column)]; }
    /// The cells whose text holds `part`, whatever the case, row by row.
    std::vector<CellBlock> find(const QString& part) const;

    /// Changes the style of every cell, including those that are written later.
    void changeAllStyles(const StyleChange& change);
    void setFont(const QString& name, double size);

    void insertRows(int row, int count = 1);
    void deleteRows(int row, int count = 1);

    double columnWidth(int column) const;
    /// Kept within 0 and MaxColumnWidth.
    void setColumnWidth(int column, double width);
    /// The height that was set, or else the one that the row's texts need now.
    double rowHeight(int row) const;
    void setRowHeight(int row, double height);
    /// Nothing for a row that follows its contents.
    std::optional<double> fixedRowHeight(int row) const;

    const std::vector<CellBlock>& merges() const { return m_merges; }
    const std::vector<SheetPicture>& pictures() const { return m_pictures; }
    void addPicture(int row, int column, const QImage& image, QPointF offset = {1, 1});

    PageSetup& page() { return m_page; }
    const PageSetup& page() const { return m_page; }

private:
    friend class SheetRange;
    friend class SheetWriter;

    struct Cell
    {
        QVariant value;
        int style = 0;
        bool merged = false;
    };

    struct Row
    {
        std::vector<Cell> cells;
        std::optional<double> height;
    };

    const Cell* findCell(int row, int column) const;
    Row& makeRow(int row);
    Cell& makeCell(int row, int column);
    int styleIndex(int row, int column) const;
    int internStyle(const CellStyle& style);
    void markMerged(const CellBlock& block, bool merged);
    /// Lets `move` change every merged block; those that shrink to a cell or less are dropped.
    void moveMerges(const std::function<void(CellBlock&)>& move);

    Workbook& m_book;
    QString m_name;
    std::vector<Row> m_rows;
    /// Cells share their styles. The first is that of a cell that was never formatted.
    std::vector<CellStyle> m_styles{CellStyle{}};
    std::map<int, double> m_widths;
    std::vector<CellBlock> m_merges;
    std::vector<SheetPicture> m_pictures;
    PageSetup m_page;
};
