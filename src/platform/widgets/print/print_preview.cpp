/*
 * Shows a PrintLayout on a sheet widget inside a scroll area, next to a list of thumbnails and
 * above a row of tabs. A change of content or page goes through repaginate(), which asks the
 * layout for a new page count and brings thumbnails, tabs, sheet size and current page into line
 * with it. Tabs, thumbnails, keys and wheel all end in setCurrentPage(). The sheet has no class of
 * its own: eventFilter() paints it, and paintSheet() serves both it and the thumbnails.
 */
#include "platform/widgets/print/print_preview.h"

#include <QAbstractListModel>
#include <QCache>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

namespace {

constexpr int thumbnailSide = 120;
constexpr int sheetBorder = 10;

} // namespace

// The list's model, one row for each page. It keeps no count of its own but asks the preview, so
// it has to be reset whenever the pages change.
class PrintPreview::Thumbnails : public QAbstractListModel
{
public:
    explicit Thumbnails(PrintPreview* preview)
        : QAbstractListModel(preview)
        , m_preview(*preview)
    {
    }

    void reset()
    {
        beginResetModel();
        m_pictures.clear();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_preview.pageCount(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return index.row() + 1;
        return role == Qt::DecorationRole ? picture(index.row()) : QVariant();
    }

private:
    // Paints a thumbnail on first request and caches it. It is painted at three times its size and
    // then shrunk smoothly, which keeps small text from breaking up: an A4 sheet 120 high is
    // painted 360 high. The cache owns the pixmaps and may drop old ones, hence the answer by
    // value; a dropped one is simply painted again.
    QPixmap picture(int page) const
    {
        if (!m_pictures.contains(page)) {
            const QSize size =
                paperSizeOf(m_preview.page()).toSize().scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio);
            QPixmap large(size * 3);
            QPainter painter(&large);
            m_preview.paintSheet(painter, page, large.size());
            // The painter must let go of the pixmap before it is scaled.
            painter.end();
            m_pictures.insert(page, new QPixmap(large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        }
        return *m_pictures[page];
    }

    const PrintPreview& m_preview;
    mutable QCache<int, QPixmap> m_pictures;
};

PrintPreview::PrintPreview(const QPageLayout& page, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_thumbnails(new Thumbnails(this))
    , m_strip(new QListView)
    , m_view(new QScrollArea)
    , m_sheet(new QWidget)
    , m_tabs(new QTabBar)
{
    const int stripWidth = thumbnailSide + 24;
    m_strip->setObjectName("Thumbnails");
    m_strip->setModel(m_thumbnails);
    m_strip->setViewMode(QListView::IconMode);
    m_strip->setFlow(QListView::TopToBottom);
    m_strip->setWrapping(false);
    m_strip->setMovement(QListView::Static);
    // Spares the list from measuring every item, which would paint every thumbnail.
    m_strip->setUniformItemSizes(true);
    m_strip->setSpacing(6);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setFixedWidth(stripWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    m_sheet->setObjectName("Sheet");
    m_view->setWidget(m_sheet);
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setBackgroundRole(QPalette::Dark);
    // Must follow setWidget(), which turns the filling on; the border around the sheet is to show
    // the dark background.
    m_sheet->setAutoFillBackground(false);
    // The view gets the keys, its viewport the wheel and resizing, the sheet its painting.
    for (QWidget* watched : {static_cast<QWidget*>(m_view), m_view->viewport(), m_sheet})
        watched->installEventFilter(this);
    setFocusProxy(m_view);

    m_tabs->setObjectName("PageTabs");
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setExpanding(false);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setVerticalSpacing(0);
    layout->addWidget(m_strip, 0, 0, 2, 1);
    layout->addWidget(m_view, 0, 1);
    layout->addWidget(m_tabs, 1, 1);

    // setCurrentPage() sets both the tab and the list, so each signal leads back into it. The
    // circle ends because setting an index that is already current sends no signal.
    connect(m_tabs, &QTabBar::currentChanged, this, &PrintPreview::setCurrentPage);
    connect(m_strip->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { setCurrentPage(index.row()); });
}

void PrintPreview::setContent(std::unique_ptr<PrintLayout> content)
{
    m_content = std::move(content);
    repaginate();
}

// Must run after each change of m_content or m_page, and also after the content was paginated for
// some other room. Without content the count is 0 and nothing is painted.
void PrintPreview::repaginate()
{
    m_pageCount = m_content ? m_content->paginate(roomOf(m_page).size()) : 0;
    m_thumbnails->reset();
    {
        // A visible tab bar lays all its tabs out after each change.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->hide();
        while (m_tabs->count() > m_pageCount)
            m_tabs->removeTab(m_tabs->count() - 1);
        while (m_tabs->count() < m_pageCount)
            m_tabs->addTab(QString::number(m_tabs->count() + 1));
        m_tabs->show();
    }
    resizeSheet();
    // Stays on the same page where it still exists: index 7 becomes 4 when only 5 pages are left.
    // With no pages this passes -1, which is ignored.
    setCurrentPage(std::min(m_currentPage, m_pageCount - 1));
}

void PrintPreview::setPage(const QPageLayout& page)
{
    m_page = page;
    repaginate();
}

void PrintPreview::turnPage()
{
    m_page.setOrientation(m_page.orientation() == QPageLayout::Portrait ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    repaginate();
}

void PrintPreview::setUpPage()
{
    QPrinter printer;
    setPrinterPage(printer, m_page);
    // Margins that leave no room for content are treated like a cancelled dialog.
    if (QPageSetupDialog(&printer, this).exec() != QDialog::Accepted || roomOf(printer.pageLayout()).isEmpty())
        return;
    m_page = printer.pageLayout();
    repaginate();
}

// printPages() paginates the same layout object that the preview shows. The guard breaks it anew
// for m_page on every way out, be it success, a cancelled dialog or an exception.
void PrintPreview::print()
{
    if (!m_content)
        return;
    // The printer's paper may differ from the one shown.
    const QScopeGuard restore([this] { repaginate(); });
    printWithDialog(*m_content, m_page, this);
}

void PrintPreview::setCurrentPage(int page)
{
    // Also drops the -1 that an invalid index or an empty tab bar sends.
    if (page < 0 || page >= m_pageCount)
        return;
    m_currentPage = page;
    m_tabs->setCurrentIndex(page);
    m_strip->setCurrentIndex(m_thumbnails->index(page));
    m_view->verticalScrollBar()->setValue(0);
    m_sheet->update();
}

// A percentage overrides the fit until setZoom(Fit) clears it.
void PrintPreview::setZoom(int percent)
{
    m_percent = percent;
    resizeSheet();
}

void PrintPreview::setZoom(Fit fit)
{
    m_percent.reset();
    m_fit = fit;
    resizeSheet();
}

// Sizes the sheet for the percentage or the fit. The room is that of a viewport without scroll
// bars, so their coming and going does not change the result. In a room of 800 by 600 with a bar
// of 16, paper of 794 by 1123 fits the width at 784 / 794 = 0.99 and scrolls. Paper of 1123 by 794
// fits whole at 0.71, more than the 0.70 left beside a bar, so it takes 0.71 and needs none.
void PrintPreview::resizeSheet()
{
    const QSizeF paper = paperSizeOf(m_page);
    const QSizeF border(2 * sheetBorder, 2 * sheetBorder);
    const QSizeF room = m_view->maximumViewportSize() - border;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const double whole = std::min(room.width() / paper.width(), room.height() / paper.height());

    double zoom = whole;
    if (m_percent)
        zoom = *m_percent / 100.0;
    else if (m_fit == Fit::Width)
        zoom = std::max(whole, (room.width() - scrollBar) / paper.width());
    else if (m_fit == Fit::Height)
        zoom = std::max(whole, (room.height() - scrollBar) / paper.height());
    // The lower limit keeps the size positive when the window is smaller than the border.
    m_sheet->resize((paper * std::max(zoom, 0.05) + border).toSize());
}

// Needs content and a valid page. The outline is drawn before scaling, so it stays one pixel wide
// at any zoom.
void PrintPreview::paintSheet(QPainter& painter, int page, QSizeF size) const
{
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::white);
    // The outline reaches one pixel past the rectangle at the right and bottom; one less keeps it
    // inside.
    painter.drawRect(QRectF({}, size - QSizeF(1, 1)));

    const double zoom = size.width() / paperSizeOf(m_page).width();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(zoom, zoom);
    painter.translate(roomOf(m_page).topLeft());
    m_content->paintPage(painter, page);
}

/// Scrolling beyond an end of the page turns it.
bool PrintPreview::scrollToNeighbour(int step)
{
    QScrollBar* bar = m_view->verticalScrollBar();
    const int page = m_currentPage + step;
    // False leaves the event to the scroll area, which then scrolls as usual. A page that fits has
    // its maximum at 0, so it is at both ends and turns at once.
    if (step == 0 || bar->value() != (step > 0 ? bar->maximum() : 0) || page < 0 || page >= m_pageCount)
        return false;
    setCurrentPage(page);
    // Going back lands at the foot of the previous page, so reading continues where it left off.
    bar->setValue(step > 0 ? 0 : bar->maximum());
    return true;
}

bool PrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sheet && event->type() == QEvent::Paint && m_pageCount > 0) {
        QPainter painter(m_sheet);
        painter.translate(sheetBorder, sheetBorder);
        paintSheet(painter, m_currentPage, m_sheet->size() - QSize(2 * sheetBorder, 2 * sheetBorder));
        return true;
    }
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        resizeSheet();
    // A positive delta means scrolling up: 120 is clamped to 1 and becomes step -1.
    if (watched == m_view->viewport() && event->type() == QEvent::Wheel)
        return scrollToNeighbour(-std::clamp(static_cast<QWheelEvent*>(event)->angleDelta().y(), -1, 1));
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Home || key == Qt::Key_End)
            setCurrentPage(key == Qt::Key_Home ? 0 : m_pageCount - 1);
        // The comparisons count as 0 or 1, giving 1, -1, or 0 for other keys, which go on to the
        // view.
        return scrollToNeighbour((key == Qt::Key_PageDown) - (key == Qt::Key_PageUp));
    }
    return false;
}
