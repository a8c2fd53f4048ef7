/*
 * Builds the header of a table from column titles whose parts are separated by "|", and writes it
 * to a sheet. reportTitles gathers the titles in a tree and layOut turns the tree into boxes of
 * columns and levels. Placement then maps the boxes to sheet cells, the same way for writeHeader
 * and fitHeaderRows, so both must get the same titles, top and left. Column widths have to be set
 * before fitHeaderRows, which reads them from the sheet.
 */
#include "office/grid/grid_header.h"

#include "office/drivers/memory_document.h"
#include "platform/workbook/text_measure.h"

#include <QtMath>

namespace office {
namespace {

// A node covers the grid columns from firstColumn to lastColumn; a node without children is the
// caption of a single column.
struct TitleNode
{
    QString text;
    int firstColumn = 0;
    int lastColumn = 0;
    std::vector<TitleNode> children;

    int levelsBelow() const
    {
        int levels = 0;
        for (const TitleNode& child : children)
            levels = std::max(levels, child.levelsBelow() + 1);
        return levels;
    }

    /// A column joins the group on its left when their texts are equal, but never shares a leaf.
    void add(QStringList parts, int column)
    {
        // Columns arrive from left to right, so the newest one is the right end of every node on
        // its path.
        lastColumn = column;
        const QString part = parts.isEmpty() ? QString() : parts.takeFirst();
        const bool joins = !children.empty() && !children.back().children.empty() && children.back().text == part;
        if (!joins)
            children.push_back({part, column, column});
        // A joined group gets a leaf even when no parts are left: after "A|B", a column titled "A"
        // adds an empty caption under A, so that it still has a box of its own.
        if (joins || !parts.isEmpty())
            children.back().add(parts, column);
    }
};

QStringList titleParts(const QString& title)
{
    // A title with a leading or doubled bar is kept whole, bars included. Otherwise "A|B" gives
    // two parts and an empty title gives none.
    if (title.startsWith(u'|') || title.contains(u"||"))
        return {title};
    return title.split(u'|', Qt::SkipEmptyParts);
}

void layOut(const TitleNode& parent, int level, TitleLayout& titles)
{
    for (const TitleNode& node : parent.children) {
        // The node takes the rows that its branch can spare. With "A|B|C" beside "D|E" there are 3
        // levels: D ends at 3 - 1 - 1 = 1 and covers levels 0 and 1, and E stands on level 2
        // beside C.
        const int lastLevel = titles.levelCount - 1 - node.levelsBelow();
        titles.cells.append({node.text, node.firstColumn, node.lastColumn, level, lastLevel, node.children.empty()});
        layOut(node, lastLevel + 1, titles);
    }
}

/// Places boxes on the sheet, where hidden columns take no room.
class Placement
{
public:
    Placement(const TitleLayout& titles, int top, int left)
        : m_top(top)
    {
        for (const TitleCell& cell : titles.cells)
            m_columns[cell.firstColumn] = 0;
        // The map runs in ascending order, so grid columns 0, 2 and 5 with left 3 become sheet
        // columns 3, 4 and 5.
        for (auto& [index, column] : m_columns)
            column = left++;
    }

    CellBlock operator()(const TitleCell& cell) const
    {
        return {m_top + cell.firstLevel, m_columns.at(cell.firstColumn), m_top + cell.lastLevel,
                m_columns.at(cell.lastColumn)};
    }

    int columnCount() const { return int(m_columns.size()); }

private:
    int m_top;
    std::map<int, int> m_columns;
};

} // namespace

TitleLayout reportTitles(const QList<GridColumn>& columns)
{
    TitleNode root;
    for (int index = 0; index < columns.size(); ++index) {
        if (columns[index].visible)
            root.add(titleParts(columns[index].fullTitle()), index);
    }
    TitleLayout titles;
    titles.levelCount = root.levelsBelow();
    layOut(root, 0, titles);
    return titles;
}

CellBlock writeHeader(SheetDocument& sheet, const TitleLayout& titles, int top, int left)
{
    const Placement place(titles, top, left);
    ValueRows texts(titles.levelCount, QVariantList(place.columnCount()));
    // The text goes to the top left cell of its box, the one whose content a merge keeps.
    for (const TitleCell& cell : titles.cells)
        texts[cell.firstLevel][place(cell).left - left] = cell.text;
    sheet.write(top, left, texts);

    const CellBlock header{top, left, top + titles.levelCount - 1, left + place.columnCount() - 1};
    sheet.format(
        header,
        {.FontStyle = ofsBold, .HorAlignment = HorAlign::Center, .VerAlignment = VerAlign::Center, .WrapText = true});
    for (const TitleCell& cell : titles.cells) {
        if (const CellBlock box = place(cell); box.rowCount() * box.columnCount() > 1)
            sheet.format(box, {.MergeCells = true});
    }
    return header;
}

void fitHeaderRows(SheetDocument& sheet, const TitleLayout& titles, int top, int left, CellStyle font)
{
    font.bold = font.wrap = true;
    const Placement place(titles, top, left);
    std::vector<double> widths;
    for (int i = 0; i < place.columnCount(); ++i)
        widths.push_back(sheet.columnWidth(left + i));

    const QList<int> heights = titles.levelHeights([&](const TitleCell& cell) {
        const CellBlock box = place(cell);
        // Starts one padding below zero, because n columns have n - 1 gaps between them: two
        // columns of width 10 give 20 + ColumnPadding.
        double width = -ColumnPadding;
        for (int column = box.left; column <= box.right; ++column)
            width += widths[column - left] + ColumnPadding;
        return qCeil(textHeight(cell.text, font, width));
    });
    for (const int height : heights) {
        // A level whose titles are empty still gets the height of an empty line.
        sheet.format({top, left, top, left}, {.Height = std::max<double>(height, textHeight({}, font, 1))});
        ++top;
    }
}

int EhGridHeaderToExcel(Sheet& sheet, const GridContent& grid, int row, int column)
{
    MemoryDocument document(sheet);
    // Two levels written at row 3 end at row 4, so the result is 5.
    return writeHeader(document, reportTitles(grid.columns), row, column).bottom + 1;
}

} // namespace office
