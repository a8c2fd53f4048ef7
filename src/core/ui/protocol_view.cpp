/*
 * Shows protocol lines in a table that measures and scrolls in batches. Signals of the model lead
 * to noteChange(), which keeps the lowest changed row and starts a zero-interval timer; catchUp()
 * then measures from that row on and scrolls to the end if the view is following. fitColumns()
 * keeps the needed widths in m_textWidths, and applyWidths() turns them into column widths, also
 * after a resize. ProtocolPanel sets a title, a clear button and a check box above the view and
 * ties them to actions.
 */
#include "core/ui/protocol_view.h"

#include "core/ui/actions.h"
#include "core/ui/run_guard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <numeric>

namespace {

constexpr int pictureSize = 16;
constexpr int cellMargin = 15;

} // namespace

ProtocolView::ProtocolView(ProtocolModel* protocol, QWidget* parent)
    : QTableView(parent)
    , m_protocol(protocol)
{
    setObjectName("Protocol");
    setModel(protocol);
    setSelectionBehavior(SelectRows);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setIconSize({pictureSize, pictureSize});
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(pictureSize);
    // A font 14 pixels high gives rows of 20, as the picture's 16 is the larger.
    verticalHeader()->setDefaultSectionSize(std::max(pictureSize, fontMetrics().height()) + 4);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A stretched last section would take only the room left over and cut its texts; applyWidths() fills the room.
    horizontalHeader()->setStretchLastSection(false);
    keepEnabledDuringRun(this);
    fitColumns(0);

    m_catchUp.setSingleShot(true);
    m_catchUp.callOnTimeout(this, &ProtocolView::catchUp);
    connect(protocol, &ProtocolModel::rowsInserted, this, [this](const QModelIndex&, int first) { noteChange(first); });
    connect(protocol, &ProtocolModel::dataChanged, this, [this](const QModelIndex& first) { noteChange(first.row()); });
    // Once lines are removed the old scroll position means nothing, so the view goes back to
    // following.
    connect(protocol, &ProtocolModel::rowsRemoved, this, [this] { m_following = true; });
    // New lines raise the maximum but leave the value alone, so they do not end the following by
    // themselves. Scrolling back to the bottom resumes it.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { m_following = value == verticalScrollBar()->maximum(); });
}

void ProtocolView::setAutoWidth(bool on)
{
    m_autoWidth = on;
    if (on)
        AutoWidthProtocol();
}

void ProtocolView::AutoWidthProtocol()
{
    if (m_protocol->rowCount() > 0)
        fitColumns(0);
}

void ProtocolView::noteChange(int firstRow)
{
    // Changes in rows 40 and 12 are served by one pass from row 12 to the end. After a clear the
    // mark may lie past the last row, and the next insertion at row 0 brings it back.
    m_firstUnmeasured = std::min(m_firstUnmeasured, firstRow);
    if (!m_catchUp.isActive())
        m_catchUp.start();
}

void ProtocolView::catchUp()
{
    if (m_autoWidth)
        fitColumns(m_firstUnmeasured);
    // Moves on even when automatic width is off. The rows passed over are not lost, since
    // setAutoWidth(true) measures again from row 0.
    m_firstUnmeasured = m_protocol->rowCount();
    if (m_following) {
        // Brings the scroll bar's range up to date with the new lines; without it maximum() could
        // still be the old end and the view would stop short.
        updateGeometries();
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

void ProtocolView::fitColumns(int firstRow)
{
    const QFontMetrics metrics = fontMetrics();
    m_textWidths.resize(m_protocol->columnCount());
    for (int column = 0; column < m_protocol->columnCount(); ++column) {
        // The first column reserves room for a picture: 15 + 16 + 4 = 35 pixels, against 15 in the
        // others.
        const int margin = cellMargin + (column == 0 ? pictureSize + 4 : 0);
        int& width = m_textWidths[column];
        // A pass from row 0 starts again from the caption's width, so a column can shrink. A pass
        // from a later row keeps the former width and can only widen it.
        if (firstRow == 0)
            width = horizontalHeader()->sectionSizeHint(column);
        // Measuring is slow, and a text much shorter than the longest so far is not the widest.
        qsizetype longest = 0;
        QSet<QString> measured;
        for (int row = firstRow; row < m_protocol->rowCount(); ++row) {
            const QString text = m_protocol->lines()[row].cells.value(column);
            // With a longest text of 40 characters, one of 29 is skipped (116 < 120) and one of 30
            // is measured. Repeated texts are measured once per pass.
            if (text.size() * 4 < longest * 3 || measured.contains(text))
                continue;
            measured << text;
            longest = std::max(longest, text.size());
            width = std::max(width, metrics.horizontalAdvance(text) + margin);
        }
    }
    applyWidths();
}

void ProtocolView::applyWidths()
{
    std::vector<int> widths = m_textWidths;
    if (widths.empty())
        return;
    // Room for the vertical scroll bar is always left, so that its coming does not move the columns.
    const int room = maximumViewportSize().width() - verticalScrollBar()->sizeHint().width();
    // With room for 500 and other columns of 120 and 80, a last column that needs 100 gets 300. If
    // the others need more than the room, the difference is negative and the last column keeps its
    // own width.
    widths.back() = std::max(widths.back(), room - std::reduce(widths.begin(), widths.end() - 1));
    for (int column = 0; column < std::ssize(widths); ++column)
        setColumnWidth(column, widths[column]);
}

void ProtocolView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The needed widths do not depend on the view's size, so the stored ones are shared out anew
    // without measuring.
    if (m_autoWidth && event->size().width() != event->oldSize().width())
        applyWidths();
}

void ProtocolView::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Copy))
        return QTableView::keyPressEvent(event);

    QStringList text;
    for (int row = 0; row < m_protocol->rowCount(); ++row) {
        // Whole rows are selected, so column 0 answers for its line. Going through the rows in
        // order copies the lines as they stand, however they were picked.
        if (selectionModel()->isSelected(m_protocol->index(row, 0)))
            text << m_protocol->lines()[row].cells.join(u'\t');
    }
    QApplication::clipboard()->setText(text.join(u'\n'));
}

// The handlers of the two actions use m_protocol and m_view, which are initialised after them, so
// no handler may run before the initialiser list is finished.
ProtocolPanel::ProtocolPanel(const QString& title, const QStringList& captions, QWidget* parent)
    : QWidget(parent)
    , ClearProtocolAct(
          makeAction(this, {"ClearProtocolAct", tr("Очистити"), "edit-clear-history"}, [this] { m_protocol->clear(); }))
    , AutoFitProtocolAct(makeAction(this, {.name = "AutoFitProtocolAct", .text = tr("Автоширина"), .checked = true},
                                    [this] { m_view->setAutoWidth(AutoFitProtocolAct->isChecked()); }))
    , m_protocol(new ProtocolModel(captions, this))
    , m_view(new ProtocolView(m_protocol))
{
    QToolButton* clear = makeButton(ClearProtocolAct);
    clear->setAutoRaise(true);
    auto* autoFit = new QCheckBox(AutoFitProtocolAct->text());
    autoFit->setChecked(true);
    // Check box and action drive each other. This does not loop, because setChecked() with the
    // present state emits no toggled().
    connect(autoFit, &QCheckBox::toggled, AutoFitProtocolAct, &QAction::setChecked);
    connect(AutoFitProtocolAct, &QAction::toggled, autoFit, &QCheckBox::setChecked);
    auto* caption = new QLabel(title);
    keepEnabledDuringRun(caption);

    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(4, 0, 4, 0);
    heading->addWidget(caption, 1);
    heading->addWidget(clear);
    heading->addWidget(autoFit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addLayout(heading);
    layout->addWidget(m_view);
}
