/*
 * Implements the SheetDocument interface directly on the workbook classes, so no office suite is
 * involved. The same code serves a workbook owned by this object and a sheet lent by a caller,
 * since everything is reached through one sheet pointer. Most operations forward to the current
 * sheet, while naming, switching and saving go through its workbook.
 */
#pragma once

#include "office/drivers/sheet_document.h"
#include "platform/workbook/workbook.h"

#include <memory>

namespace office {

/// Our own workbook as a SheetDocument.
class MemoryDocument : public SheetDocument
{
public:
    /// Makes and owns a new workbook.
    MemoryDocument();
    /// Works on a sheet of the caller's workbook.
    explicit MemoryDocument(Sheet& sheet);

    QStringList sheetNames() const override;
    int activeSheet() const override;
    void activateSheet(int index) override;
    // Addresses a sheet by its index in the workbook, which need not be the active one.
    void renameSheet(int index, const QString& name) override { book().sheet(index).setName(name); }

    int usedRowCount() const override { return m_sheet->rowCount(); }
    void write(int top, int left, const ValueRows& rows) override;
    ValueRows read(const CellBlock& block) const override { return m_sheet->range(block).values(); }
    std::vector<CellBlock> find(const QString& part) const override { return m_sheet->find(part); }
    void insertRows(int row, int count) override { m_sheet->insertRows(row, count); }
    void deleteRows(int row, int count) override { m_sheet->deleteRows(row, count); }
    void addPicture(const SheetPicture& picture) override;

    void format(const CellBlock& block, const TOfficeFormat& format) override;
    void setBorders(const CellBlock& block, Edges edges) override { m_sheet->range(block).setBorders(edges); }
    void setFont(const QString& name, double size, std::optional<TOfficeFontStyle> style) override;
    // A default style, whatever setFont has changed on the sheet.
    CellStyle standardStyle() const override { return {}; }
    QString decimalSeparator() const override { return QStringLiteral("."); }
    double columnWidth(int column) const override { return m_sheet->columnWidth(column); }
    double rowHeight(int row) const override { return m_sheet->rowHeight(row); }

    void setPaper(const TOfficePaperFormat& paper) override;
    double paperWidthCm() const override;
    void setFit(PageSetup::Fit fit) override { m_sheet->page().fit = fit; }
    void setTitleRows(PageSetup::Span rows) override { m_sheet->page().titleRows = rows; }
    void setTitleColumns(PageSetup::Span columns) override { m_sheet->page().titleColumns = columns; }
    void printAcross() override { m_sheet->page().acrossFirst = true; }

    // Saves the whole workbook, also when this object was made from a single sheet of it.
    void saveAsXlsx(const QString& path) const override { book().save(path); }

private:
    // Asks the sheet rather than m_ownBook, which is empty for a borrowed sheet.
    Workbook& book() const { return m_sheet->workbook(); }

    // Has to be declared before m_sheet: members are initialised in this order, and the default
    // constructor takes the first sheet from the book.
    std::unique_ptr<Workbook> m_ownBook;
    // The active sheet, not owned through this pointer. Both constructors set it, so it is not
    // null.
    Sheet* m_sheet;
};

} // namespace office
