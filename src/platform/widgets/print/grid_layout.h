#pragma once

#include "platform/data/title_layout.h"
#include "platform/widgets/grid/grid.h"
#include "platform/widgets/print/print_layout.h"

#include <functional>
#include <optional>
#include <vector>

/// What a cell shows in place of its text. It is painted from the origin, and shrunk when the cell is narrower.
struct CellPicture
{
    QSizeF size;
    std::function<void(QPainter&)> paint;
};

/// A grid as it goes on paper. Its table must not change while it is laid out.
struct GridPrint
{
    /// The columns, fonts and cell colours that the grid has now.
    static GridPrint of(const Grid& grid, const QStringList& headings = {});

    GridContent content;
    /// Bold lines above the grid on the first page; empty ones are left out.
    QStringList headings = {};
    QString fontFamily = QStringLiteral("Arial");
    GridLook look = {};
    /// So many first columns are repeated when a wide grid is split over several pages.
    int frozenCount = 0;
    decltype(GridHooks::style) style = {};
    std::function<std::optional<CellPicture>(int row, const GridColumn&)> picture = {};
};

/// The pages of a grid: each has its number at the top right and the merged titles, and rows grow with their texts.
class GridPrintLayout : public PrintLayout
{
public:
    explicit GridPrintLayout(GridPrint print);

    /// Whether a grid wider than the page is shrunk, as at first, or split. Holds from the next paginate().
    void setFitToWidth(bool fit) { m_fitToWidth = fit; }

    int paginate(QSizeF room) override;
    void paintPage(QPainter& painter, int page) const override;

private:
    /// The columns that share a page.
    struct Strip
    {
        QList<int> columns;
        TitleLayout titles;
        QList<int> levelHeights;
    };
    /// The stretch of the rows' whole height that one page shows.
    struct Band
    {
        double top;
        double bottom;
    };

    GridCellStyle cellStyle(int row, int column) const;
    std::optional<CellPicture> cellPicture(int row, int column) const;
    double widthOf(const QList<int>& columns, int first, int last) const;
    double headingsHeight() const;

    void measureColumns();
    void measureRows();
    void splitColumns(double width);
    void addStrip(const QList<int>& columns);
    void splitRows(double firstHeight, double height);

    void paintTitles(QPainter& painter, const Strip& strip) const;
    void paintRows(QPainter& painter, const Strip& strip, const Band& band) const;
    void paintCell(QPainter& painter, const QRectF& box, int row, int column) const;

    GridPrint m_print;
    QFont m_headingFont;
    QFont m_titleFont;
    QFont m_dataFont;
    QList<double> m_widths;
    /// One more than there are rows.
    std::vector<double> m_rowTops;

    bool m_fitToWidth = true;
    QSizeF m_room;
    double m_scale = 1;
    double m_titlesHeight = 0;
    QList<Strip> m_strips;
    QList<Band> m_bands;
};
