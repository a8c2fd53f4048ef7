/*
 * Lays a grid out on paper and paints it page by page. The constructor measures column widths and
 * then row heights, independently of the paper. paginate() divides the columns into strips and the
 * rows into bands for a given room and finds one scale for all pages; it must run before
 * paintPage(). Each page is one strip crossed with one band. Measuring and painting share
 * cellStyle(), WrappedText and the padding, so that a text breaks on paper just as it was
 * measured.
 */
#include "platform/widgets/print/grid_layout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr QMarginsF padding(3, 1.5, 3, 1.5);
constexpr double paddingWidth = padding.left() + padding.right();
constexpr double paddingHeight = padding.top() + padding.bottom();
constexpr double pageNumberHeight = 18;
constexpr double gapUnderHeadings = 5;
constexpr double defaultWidth = 64;
constexpr double lineWidth = 0.5;

QFont printFont(QFont font, const QString& family)
{
    font.setFamilies({family});
    return scalableFont(font);
}

/// A text broken into lines of a width.
class WrappedText
{
public:
    WrappedText(QString text, const QFont& font, double width, Qt::Alignment alignment = Qt::AlignLeft)
        : m_layout(text.remove('\r').replace('\n', QChar::LineSeparator), font)
    {
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Design metrics are not bound to the resolution of a device, which suits a layout that is
        // measured once and painted at another scale.
        option.setUseDesignMetrics(true);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(width);
            // The height so far is where the next line begins.
            line.setPosition({0, m_height});
            m_height += line.height();
        }
        m_layout.endLayout();
    }

    double height() const { return m_height; }
    void paint(QPainter& painter, QPointF corner) const { m_layout.draw(&painter, corner); }

private:
    QTextLayout m_layout;
    double m_height = 0;
};

double roomFor(const QString& text, const QFontMetricsF& metrics)
{
    // Rounded up with a pixel to spare, so that a text given this width does not wrap: 20.3
    // becomes 21 + 6 + 1 = 28, which leaves 22 inside the padding.
    return std::ceil(metrics.horizontalAdvance(text)) + paddingWidth + 1;
}

/// Remembers the room that texts need in one font: a long grid repeats a few of them, and measuring is slow.
class RoomCache
{
public:
    explicit RoomCache(const QFont& font)
        : m_font(font)
        , m_metrics(font)
    {
    }

    double of(const GridCellStyle& style)
    {
        // The cache is keyed by the text alone, so a text in another font must be measured apart
        // from it.
        if (style.font != m_font)
            return roomFor(style.text, QFontMetricsF(style.font));
        double& room = m_rooms[style.text];
        // Zero marks an entry that operator[] has just created; measured room is at least the
        // padding and one more.
        if (room == 0)
            room = roomFor(style.text, m_metrics);
        return room;
    }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    QHash<QString, double> m_rooms;
};

double shrinkage(const CellPicture& picture, double width)
{
    // Pictures are made smaller but not larger: one 200 wide in a cell of 100 gets 0.5, one 50
    // wide stays at 1.
    return picture.size.width() > width ? width / picture.size.width() : 1;
}

void paintBox(QPainter& painter, const QRectF& box, const QColor& background)
{
    painter.setPen(QPen(Qt::black, lineWidth));
    painter.setBrush(background.isValid() ? QBrush(background) : QBrush());
    painter.drawRect(box);
}

} // namespace

GridPrint GridPrint::of(const Grid& grid, const QStringList& headings)
{
    return {.content = grid.content(),
            .headings = headings,
            .look = Grid::commonLook(),
            .frozenCount = grid.frozenCount(),
            .style = grid.hooks.style};
}

GridPrintLayout::GridPrintLayout(GridPrint print)
    : m_print(std::move(print))
    , m_headingFont(scalableFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold)))
    , m_titleFont(printFont(m_print.look.titleFont, m_print.fontFamily))
    , m_dataFont(printFont(m_print.look.dataFont, m_print.fontFamily))
{
    // Without this an empty heading would take up a blank line, and a list of nothing but empty
    // ones would still reserve height.
    m_print.headings.removeAll(QString());
    // Widths come first, because the row heights depend on where the texts wrap.
    measureColumns();
    measureRows();
}

GridCellStyle GridPrintLayout::cellStyle(int row, int column) const
{
    const GridContent& content = m_print.content;
    GridCellStyle style{content.text(row, column), content.alignment(column), m_dataFont};
    if (content.columns[column].checkBox) {
        style.text = cellNumber(content.value(row, column)) != 0 ? QStringLiteral("✓") : QString();
        style.alignment = Qt::AlignHCenter;
    }
    // The hook comes last, so it sees the finished text, tick included, and can change any part of
    // the style.
    if (m_print.style)
        m_print.style(row, content.columns[column], style);
    return style;
}

std::optional<CellPicture> GridPrintLayout::cellPicture(int row, int column) const
{
    return m_print.picture ? m_print.picture(row, m_print.content.columns[column]) : std::nullopt;
}

double GridPrintLayout::widthOf(const QList<int>& columns, int first, int last) const
{
    double width = 0;
    for (int column : columns) {
        // A range that ends before it starts adds up to 0, which callers use for the left edge of
        // column 0 and for a grid without frozen columns.
        if (column >= first && column <= last)
            width += m_widths[column];
    }
    return width;
}

double GridPrintLayout::headingsHeight() const
{
    if (m_print.headings.isEmpty())
        return 0;
    // Wraps to the paper's width, so m_room has to be set first.
    return WrappedText(m_print.headings.join('\n'), m_headingFont, m_room.width()).height() + gapUnderHeadings;
}

// Paper cannot be scrolled or resized, so a column grows until no number and no word of its caption is broken.
void GridPrintLayout::measureColumns()
{
    const GridContent& content = m_print.content;
    for (const GridColumn& column : content.columns)
        m_widths.append(column.width > 0 ? std::max<double>(column.width, 2 * paddingWidth) : defaultWidth);

    const QFontMetricsF titleMetrics(m_titleFont);
    for (const TitleCell& cell : TitleLayout(content.columns).cells) {
        // A title over several columns does not widen them; it wraps to their joint width.
        if (cell.firstColumn != cell.lastColumn)
            continue;
        for (const QString& word : cell.text.simplified().split(' '))
            m_widths[cell.firstColumn] = std::max(m_widths[cell.firstColumn], roomFor(word, titleMetrics));
    }

    RoomCache room(m_dataFont);
    for (int column : content.visibleColumns()) {
        const Field* field = content.field(column);
        // Other texts may wrap, but a number broken over two lines could be misread, so every row
        // of a number column is measured.
        if (!field || !field->isNumber())
            continue;
        for (int row = 0; row < content.rowCount(); ++row)
            m_widths[column] = std::max(m_widths[column], room.of(cellStyle(row, column)));
    }
}

void GridPrintLayout::measureRows()
{
    const QList<int> columns = m_print.content.visibleColumns();
    const double lineHeight = WrappedText(QStringLiteral("0"), m_dataFont, defaultWidth).height();
    RoomCache room(m_dataFont);
    // Holds one edge more than there are rows: two rows of 15 give 0, 15, 30. The last edge is the
    // height of all rows.
    m_rowTops = {0};
    for (int row = 0; row < m_print.content.rowCount(); ++row) {
        double height = lineHeight;
        for (int column : columns) {
            const double width = m_widths[column] - paddingWidth;
            if (const auto picture = cellPicture(row, column)) {
                height = std::max(height, picture->size.height() * shrinkage(*picture, width));
                continue;
            }
            const GridCellStyle style = cellStyle(row, column);
            // Wrapping is the costly step and is skipped for texts that fit on one line. Both
            // sides of the comparison include the padding.
            if (style.text.contains('\n') || room.of(style) > m_widths[column])
                height = std::max(height, WrappedText(style.text, style.font, width).height());
        }
        m_rowTops.push_back(m_rowTops.back() + height + paddingHeight);
    }
}

int GridPrintLayout::paginate(QSizeF room)
{
    // The order matters: the headings wrap to m_room, addStrip() collects m_titlesHeight, the
    // scale needs the strips and the titles, and the rows are split by the scale.
    m_room = room;
    m_strips.clear();
    m_titlesHeight = 0;
    if (m_fitToWidth)
        addStrip(m_print.content.visibleColumns());
    else
        splitColumns(room.width());

    double widest = room.width();
    for (const Strip& strip : std::as_const(m_strips))
        widest = std::max(widest, widthOf(strip.columns, 0, int(m_widths.size())));
    // Very high titles would leave the rows no room.
    const double height = std::max(room.height() - pageNumberHeight, pageNumberHeight);
    const double firstHeight = std::max(height - headingsHeight(), pageNumberHeight);
    // At most 1, since the widest is no less than the room. The second term holds the titles to
    // three quarters of the first page, so some height is left for rows.
    m_scale = std::min(room.width() / widest, firstHeight * 0.75 / std::max(m_titlesHeight, 1.0));

    // Dividing by the scale turns paper height into unscaled height. A strip of 625 on 500 gives
    // 0.8; a first height of 700 then holds 875, of which titles of 100 leave 775 for rows.
    splitRows(firstHeight / m_scale - m_titlesHeight, height / m_scale - m_titlesHeight);
    return int(m_strips.size() * m_bands.size());
}

void GridPrintLayout::splitColumns(double width)
{
    const QList<int> visible = m_print.content.visibleColumns();
    QList<int> repeated;
    // Frozen columns are repeated on every strip unless they take more than 60 percent of the
    // width; then they are split like the rest.
    if (widthOf(visible, 0, m_print.frozenCount - 1) <= width * 0.6)
        std::ranges::copy_if(visible, std::back_inserter(repeated), [&](int c) { return c < m_print.frozenCount; });

    QList<int> columns = repeated;
    for (int column : visible.mid(repeated.size())) {
        // A strip takes at least one column besides the repeated ones, even one too wide for the
        // paper, which paginate() then scales down. On 500, a frozen 100 followed by 250, 200, 180
        // gives 100 + 250 and 100 + 200 + 180.
        if (columns.size() > repeated.size() && widthOf(columns, 0, column) + m_widths[column] > width)
            addStrip(std::exchange(columns, repeated));
        columns.append(column);
    }
    addStrip(columns);
}

void GridPrintLayout::addStrip(const QList<int>& columns)
{
    QList<GridColumn> shown = m_print.content.columns;
    // The other columns are hidden rather than removed, so the column numbers in the title cells
    // still match m_widths.
    for (int column = 0; column < shown.size(); ++column)
        shown[column].visible = columns.contains(column);

    Strip strip{columns, TitleLayout(shown), {}};
    strip.levelHeights = strip.titles.levelHeights([&](const TitleCell& cell) {
        const double width = widthOf(columns, cell.firstColumn, cell.lastColumn) - paddingWidth;
        return int(std::ceil(WrappedText(cell.text, m_titleFont, width).height() + paddingHeight));
    });
    // The highest titles of all strips count, because the same bands of rows are used with each
    // strip.
    m_titlesHeight = std::max(m_titlesHeight, std::reduce(strip.levelHeights.cbegin(), strip.levelHeights.cend(), 0.0));
    m_strips.append(strip);
}

void GridPrintLayout::splitRows(double firstHeight, double height)
{
    m_bands.clear();
    double top = 0;
    // Runs at least once, so a grid without rows still gets a page with its titles.
    do {
        const double limit = top + (m_bands.isEmpty() ? firstHeight : height);
        // The last row edge within the limit: edges 0, 15, 30, 45 and a limit of 40 give 30.
        const double lastEdge = *std::prev(std::ranges::upper_bound(m_rowTops, limit));
        // Only a row higher than the page is cut.
        const double bottom = lastEdge > top ? lastEdge : std::min(limit, m_rowTops.back());
        m_bands.append({top, bottom});
        top = bottom;
    } while (top < m_rowTops.back());
}

void GridPrintLayout::paintPage(QPainter& painter, int page) const
{
    // The painter is left moved, scaled and clipped, so each page needs a painter state of its
    // own.
    painter.setPen(Qt::black);
    WrappedText(QString::number(page + 1), m_titleFont, m_room.width(), Qt::AlignRight).paint(painter, {});
    painter.translate(0, pageNumberHeight);

    // Pages run through all strips of a band before the next band: with two strips, page 3,
    // counted from 0, is band 1 and strip 1.
    const qsizetype band = page / m_strips.size();
    if (band == 0) {
        WrappedText(m_print.headings.join('\n'), m_headingFont, m_room.width()).paint(painter, {});
        painter.translate(0, headingsHeight());
    }

    const Strip& strip = m_strips[page % m_strips.size()];
    // Page number and headings are already painted at full size; the scale applies to the grid
    // alone.
    painter.scale(m_scale, m_scale);
    paintTitles(painter, strip);
    // Moves by this strip's own titles, which may be lower than m_titlesHeight, so that the rows
    // follow without a gap.
    painter.translate(0, std::reduce(strip.levelHeights.cbegin(), strip.levelHeights.cend()));
    paintRows(painter, strip, m_bands[band]);
}

void GridPrintLayout::paintTitles(QPainter& painter, const Strip& strip) const
{
    const auto levelTop = [&](int level) {
        // The sum of the levels above; asked for lastLevel + 1, it gives the lower edge of a cell.
        return std::reduce(strip.levelHeights.cbegin(), strip.levelHeights.cbegin() + level);
    };
    for (const TitleCell& cell : strip.titles.cells) {
        const QRectF box(widthOf(strip.columns, 0, cell.firstColumn - 1), levelTop(cell.firstLevel),
                         widthOf(strip.columns, cell.firstColumn, cell.lastColumn),
                         levelTop(cell.lastLevel + 1) - levelTop(cell.firstLevel));
        paintBox(painter, box, QColor(235, 235, 235));

        const double width = box.width() - paddingWidth;
        const WrappedText text(cell.text, m_titleFont, width, Qt::AlignHCenter);
        // The lines are centred within the full width by their alignment, so the block is placed
        // by that width and by its real height.
        text.paint(painter, box.center() - QPointF(width, text.height()) / 2);
    }
}

void GridPrintLayout::paintRows(QPainter& painter, const Strip& strip, const Band& band) const
{
    painter.translate(0, -band.top);
    const QRectF shown(0, band.top, widthOf(strip.columns, 0, int(m_widths.size())), band.bottom - band.top);
    // Cuts off the parts of a divided row that belong to other pages. The extra line width at the
    // sides and bottom keeps the outer borders whole.
    painter.setClipRect(shown.adjusted(-lineWidth, 0, lineWidth, lineWidth), Qt::IntersectClip);

    // The row that contains the top of the band, which may have begun on an earlier page: with
    // edges 0, 100, 115 and a top of 60 this is row 0.
    int row = int(std::ranges::upper_bound(m_rowTops, band.top) - m_rowTops.begin()) - 1;
    for (; m_rowTops[row] < band.bottom; ++row) {
        // Starts with no width at the left edge, so that the first cell's left side is 0 and each
        // further one begins where the last ended.
        QRectF box(0, m_rowTops[row], 0, m_rowTops[row + 1] - m_rowTops[row]);
        for (int column : strip.columns) {
            box = {box.right(), box.top(), m_widths[column], box.height()};
            paintCell(painter, box, row, column);
        }
    }
}

void GridPrintLayout::paintCell(QPainter& painter, const QRectF& box, int row, int column) const
{
    const GridCellStyle style = cellStyle(row, column);
    paintBox(painter, box, style.background);
    // paintBox() leaves its border pen set, so the text colour has to follow it.
    painter.setPen(style.foreground.isValid() ? style.foreground : Qt::black);

    const QRectF inside = box.marginsRemoved(padding);
    // A picture takes the place of the text, but the background of the style stays beneath it.
    if (const auto picture = cellPicture(row, column)) {
        const double scale = shrinkage(*picture, inside.width());
        painter.save();
        painter.translate(inside.topLeft());
        painter.scale(scale, scale);
        picture->paint(painter);
        painter.restore();
    } else if (!style.text.isEmpty()) {
        WrappedText(style.text, style.font, inside.width(), style.alignment).paint(painter, inside.topLeft());
    }
}
