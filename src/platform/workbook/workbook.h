#pragma once

#include "platform/workbook/sheet.h"

#include <deque>

/// A spreadsheet document that is built in memory and saved as .xlsx. It starts with one empty sheet.
/// References to its sheets stay valid as long as it lives.
///
///     Workbook book;
///     Sheet& sheet = book.sheet(0);
///     sheet.writeRow(1, 1, {"Code", "Name"}).setBold().setBorders();
///     sheet.usedRange().autoFitColumns();
class Workbook
{
public:
    Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    int sheetCount() const { return int(m_sheets.size()); }
    /// Sheets count from 0.
    Sheet& sheet(int index) { return m_sheets.at(index); }
    const Sheet& sheet(int index) const { return m_sheets.at(index); }
    /// The sheet that was given this name, whatever the case; null when there is none.
    Sheet* findSheet(const QString& name);

    /// Adds a sheet after the last one and makes it the active one. The name is treated as in Sheet::setName().
    Sheet& addSheet(const QString& name = {});

    /// The sheet that the user sees first.
    Sheet& activeSheet() { return sheet(m_active); }
    int activeIndex() const { return m_active; }
    void setActiveIndex(int index);
    /// The sheets open selected together, so that they print as one.
    bool allSheetsSelected = false;

    /// Throws WorkbookError when the file cannot be written.
    void save(const QString& path) const;

private:
    std::deque<Sheet> m_sheets;
    int m_active = 0;
};
