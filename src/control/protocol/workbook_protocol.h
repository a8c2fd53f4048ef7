#pragma once

#include "control/protocol/protocol.h"
#include "platform/workbook/page_fit.h"
#include "platform/workbook/workbook.h"

#include <map>
#include <vector>

namespace control {

/// Writes into a workbook of its own, a line to a row. Borders, widths and merges are collected and
/// applied once for each sheet, by workbook(). Writing past the end of a sheet throws WorkbookError.
class TXlProtocol : public TProtocol
{
public:
    int RowCount() const override { return m_row; }
    /// Moves down first, so that it leaves an empty row after a WriteLn().
    void NewLine(MsgType type) override;
    void Write(MsgType type, const QString& text) override;
    /// Fills the current row and moves down. A cell becomes a number only when the number reads the
    /// same: the row code "5.10" stays a text.
    void WriteLn(MsgType type, const QStringList& cells) override;

    /// Goes on below what the sheet of that name holds, or starts it.
    void AddSheet(const QString& name);
    /// Also fits the sheet to the width of one page.
    void SetOrientation(PageOrientation orientation);
    /// The columns that are narrowed, by these steps, until the sheet fits its page.
    void FixColWidth(std::vector<PageFit::Step> steps);

    /// The workbook, with all formats applied.
    const Workbook& workbook();
    /// Opens the workbook for the user; a failure is shown.
    void ShowXL();

    /// These apply to the lines that WriteLn() writes from now on.
    bool ApplyBorder = false;
    bool ApplyBold = false;
    bool ApplyMerge = false;

private:
    struct Formats
    {
        std::vector<CellBlock> bordered;
        std::vector<int> mergedRows;
        std::vector<PageFit::Step> narrowing;
    };

    Sheet& sheet() { return m_sheet ? *m_sheet : m_book.sheet(0); }
    static void Border(Sheet& sheet, const std::vector<CellBlock>& blocks);

    Workbook m_book;
    Sheet* m_sheet = nullptr;
    std::map<Sheet*, Formats> m_formats;
    int m_row = 1;
    int m_column = 1;
};

} // namespace control
