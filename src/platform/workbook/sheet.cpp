/*
 * Stores a sheet as rows of unequal length whose cells hold a value, an index into a shared list
 * of styles and a mark for lying in a merged block. Reading goes through findCell(), which creates
 * nothing, so a cell that was never made reads as null in the first style. Writing goes through
 * makeRow() and makeCell(), which check the limits and grow the grid. Merged blocks are kept both
 * in m_merges and as marks on their cells, and the two must change together.
 */
#include "platform/workbook/sheet.h"

#include "platform/workbook/cell_value.h"
#include "platform/workbook/text_measure.h"
#include "platform/workbook/workbook.h"

#include <QObject>
#include <QRegularExpression>

namespace {

constexpr int MaxNameLength = 31;

void checkPosition(int row, int column)
{
    if (row < 1 || row > Sheet::MaxRows || column < 1 || column > Sheet::MaxColumns)
        throw WorkbookError(QObject::tr("Комірка поза межами листа: рядок %1, стовпчик %2.").arg(row).arg(column));
}

} // namespace

Sheet::Sheet(Workbook& book)
    : m_book(book)
{
}

QString Sheet::legalName(const QString& name)
{
    // The cut comes first, so an apostrophe that it leaves at the end is replaced too. Each match
    // is one character, hence the length stays: "'a/b'" becomes "_a_b_".
    static const QRegularExpression forbidden(QStringLiteral(R"([\[\]:*?/\\\x00-\x1f]|^'|'$)"));
    return name.left(MaxNameLength).replace(forbidden, QStringLiteral("_"));
}

void Sheet::setName(const QString& name)
{
    if (name.isEmpty())
        return;

    QString candidate = legalName(name);
    // A sheet may keep a name that it already bears. Each try starts from the plain name, cut to
    // make room: 31 characters keep 28 before "(1)" and 27 before "(10)".
    for (int number = 1; m_book.findSheet(candidate) && m_book.findSheet(candidate) != this; ++number) {
        const QString suffix = QStringLiteral("(%1)").arg(number);
        candidate = legalName(name).left(MaxNameLength - suffix.size()) + suffix;
    }
    m_name = candidate;
}

int Sheet::columnCount() const
{
    size_t count = 0;
    for (const Row& row : m_rows)
        count = std::max(count, row.cells.size());
    return int(count);
}

SheetRange Sheet::write(int row, int column, const QVariant& value)
{
    // One apostrophe goes, so "''a" is stored as "'a". Only the value is replaced below: the cell
    // keeps its style and its merge mark.
    const bool marked = value.typeId() == QMetaType::QString && value.toString().startsWith(u'\'');
    makeCell(row, column).value = storedCellValue(marked ? QVariant(value.toString().mid(1)) : value);
    return cell(row, column);
}

// The last cell is made first, so a row that would pass the right edge throws before anything is
// written. No values give an empty range.
SheetRange Sheet::writeRow(int row, int column, const QVariantList& values)
{
    // From the right, so that the row grows once.
    for (int i = int(values.size()) - 1; i >= 0; --i)
        write(row, column + i, values[i]);
    return range(row, column, row, column + int(values.size()) - 1);
}

SheetRange Sheet::writeTexts(int row, int column, const QStringList& texts)
{
    return writeRow(row, column, QVariantList(texts.begin(), texts.end()));
}

SheetRange Sheet::writeBlock(int top, int left, const ValueRows& rows)
{
    CellBlock written;
    for (const QVariantList& values : rows)
        written = written.united(writeRow(top++, left, values).block());
    return range(written);
}

QVariant Sheet::value(int row, int column) const
{
    const Cell* found = findCell(row, column);
    return found ? found->value : QVariant();
}

QString Sheet::text(int row, int column) const
{
    return shownText(value(row, column), style(row, column).numberFormat);
}

std::vector<CellBlock> Sheet::find(const QString& part) const
{
    std::vector<CellBlock> hits;
    for (int row = 1; row <= rowCount() && !part.isEmpty(); ++row) {
        for (int column = 1; column <= int(m_rows[row - 1].cells.size()); ++column) {
            if (text(row, column).contains(part, Qt::CaseInsensitive))
                hits.push_back({row, column, row, column});
        }
    }
    return hits;
}

// Cells refer to styles by index, so changing the entries in place reaches them all without
// visiting any cell.
void Sheet::changeAllStyles(const StyleChange& change)
{
    for (CellStyle& each : m_styles)
        change(each);
}

void Sheet::setFont(const QString& name, double size)
{
    changeAllStyles([&](CellStyle& each) {
        if (!name.isEmpty())
            each.fontName = name;
        if (size > 0)
            each.fontSize = size;
    });
}

void Sheet::insertRows(int row, int count)
{
    checkPosition(row, 1);
    if (count < 1 || row > rowCount())
        return;
    checkPosition(rowCount() + count, 1);

    m_rows.insert(m_rows.begin() + row - 1, count, Row{});
    // Inserting 2 rows at row 4 turns a block over rows 2 to 5 into 2 to 7, since only its bottom
    // moves; a block that starts at row 4 moves whole.
    const auto shift = [&](int& moved) { moved += moved >= row ? count : 0; };
    moveMerges([&](CellBlock& block) {
        shift(block.top);
        shift(block.bottom);
    });
    for (SheetPicture& picture : m_pictures)
        shift(picture.row);
    if (m_page.titleRows) {
        shift(m_page.titleRows->first);
        shift(m_page.titleRows->last);
    }
}

void Sheet::deleteRows(int row, int count)
{
    checkPosition(row, 1);
    count = std::min(count, rowCount() - row + 1);
    if (count < 1)
        return;

    m_rows.erase(m_rows.begin() + row - 1, m_rows.begin() + row - 1 + count);
    // Deleting rows 3 and 4 turns 2 to 6 into 2 to 4, while 3 to 4 becomes 3 to 2: a last row
    // before the first means that nothing is left.
    const auto shrink = [&](int& first, int& last) {
        first -= std::clamp(first - row, 0, count);
        last -= std::clamp(last - row + 1, 0, count);
    };
    moveMerges([&](CellBlock& block) { shrink(block.top, block.bottom); });
    // Pictures in the deleted rows must go before the others move up, or one from just below would
    // land in those rows and be dropped too.
    std::erase_if(m_pictures, [&](const SheetPicture& p) { return p.row >= row && p.row < row + count; });
    for (SheetPicture& picture : m_pictures)
        picture.row -= picture.row > row ? count : 0;
    if (auto& titles = m_page.titleRows) {
        shrink(titles->first, titles->last);
        if (titles->last < titles->first)
            titles.reset();
    }
}

double Sheet::columnWidth(int column) const
{
    const auto found = m_widths.find(column);
    return found == m_widths.end() ? DefaultColumnWidth : found->second;
}

void Sheet::setColumnWidth(int column, double width)
{
    checkPosition(1, column);
    m_widths[column] = std::clamp(width, 0.0, MaxColumnWidth);
}

double Sheet::rowHeight(int row) const
{
    if (const auto fixed = fixedRowHeight(row))
        return *fixed;

    double height = textHeight({}, m_styles.front(), DefaultColumnWidth);
    for (int column = 1; const Cell* each = findCell(row, column); ++column) {
        if (each->merged || each->value.isNull())
            continue;
        // Only a text wraps.
        const CellStyle& look = m_styles[each->style];
        // Any other value is measured as an empty text, so only its style counts towards the
        // height, unless a rotation turns its length into height.
        const bool measured = each->value.typeId() == QMetaType::QString || look.rotation != 0;
        height = std::max(height, textHeight(measured ? text(row, column) : QString(), look, columnWidth(column)));
    }
    return std::min(height, MaxRowHeight);
}

void Sheet::setRowHeight(int row, double height)
{
    makeRow(row).height = std::clamp(height, 0.0, MaxRowHeight);
}

std::optional<double> Sheet::fixedRowHeight(int row) const
{
    return row >= 1 && row <= rowCount() ? m_rows[row - 1].height : std::nullopt;
}

void Sheet::addPicture(int row, int column, const QImage& image, QPointF offset)
{
    makeCell(row, column);
    if (!image.isNull())
        m_pictures.push_back({row, column, image, offset});
}

const Sheet::Cell* Sheet::findCell(int row, int column) const
{
    if (row < 1 || row > rowCount())
        return nullptr;
    const std::vector<Cell>& cells = m_rows[row - 1].cells;
    return column >= 1 && column <= int(cells.size()) ? &cells[column - 1] : nullptr;
}

// Growing m_rows or a row's cells may move them in memory, so a reference from here or from
// makeCell() holds only until the next call that grows them.
Sheet::Row& Sheet::makeRow(int row)
{
    checkPosition(row, 1);
    if (row > rowCount())
        m_rows.resize(row);
    return m_rows[row - 1];
}

Sheet::Cell& Sheet::makeCell(int row, int column)
{
    checkPosition(row, column);
    std::vector<Cell>& cells = makeRow(row).cells;
    if (column > int(cells.size()))
        cells.resize(column);
    return cells[column - 1];
}

int Sheet::styleIndex(int row, int column) const
{
    const Cell* found = findCell(row, column);
    return found ? found->style : 0;
}

// Equal styles share one entry. Adding one may move the list, so a reference from style() must not
// be kept across this call.
int Sheet::internStyle(const CellStyle& style)
{
    const auto found = std::ranges::find(m_styles, style);
    if (found != m_styles.end())
        return int(found - m_styles.begin());
    m_styles.push_back(style);
    return int(m_styles.size()) - 1;
}

void Sheet::markMerged(const CellBlock& block, bool merged)
{
    for (int row = block.top; row <= block.bottom; ++row) {
        for (int column = block.left; column <= block.right; ++column)
            makeCell(row, column).merged = merged;
    }
}

void Sheet::moveMerges(const std::function<void(CellBlock&)>& move)
{
    for (CellBlock& block : m_merges) {
        const CellBlock before = block;
        move(block);
        // A block that only moves has its marks carried along by its cells. One that changes size
        // needs them set anew: rows inserted inside it start unmarked, and a single remaining cell
        // is no longer merged.
        if (block.rowCount() != before.rowCount() || block.columnCount() != before.columnCount())
            markMerged(block, block.rowCount() * block.columnCount() > 1);
    }
    std::erase_if(m_merges, [](const CellBlock& block) { return block.rowCount() * block.columnCount() <= 1; });
}
