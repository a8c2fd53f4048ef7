/*
 * Shows the rows of a lookup in a popup beside a cell and returns the picked key. The constructor
 * runs the query and builds the grid with its two buttons; execute() then stands on the present
 * key, places the window and waits. AdjustDropDownForm() computes the place from the width that
 * the columns need.
 */
#include "directories/frame/ui/drop_down.h"

#include "core/database/connection.h"
#include "core/ui/actions.h"
#include "platform/widgets/grid/grid.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace directories {

namespace {

constexpr int listHeight = 260;

} // namespace

// A click outside closes a Qt::Popup window, which QDialog treats as a rejection, so execute()
// then returns nothing.
Tdrop_down_form_prototype::Tdrop_down_form_prototype(const Lookup& lookup, QWidget* parent)
    : QDialog(parent, Qt::Popup)
    , m_keyField(lookup.keyField)
    , m_rows(GetReadTransaction(), lookup.select)
    , m_grid(new Grid)
    , m_buttons(new QWidget)
{
    m_rows.open(lookup.parameters);
    m_grid->setObjectName("dbgrdh1");
    m_grid->setTable(&m_rows);
    m_grid->setColumns(lookup.columns);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->hooks.key = [this](const QKeyEvent& event) {
        if (event.key() == Qt::Key_Space)
            accept();
        return event.key() == Qt::Key_Space;
    };
    connect(m_grid, &Grid::rowActivated, this, &QDialog::accept);
    connect(m_grid, &Grid::layoutEdited, this, [this] { resize(fittingWidth(), height()); });

    auto* buttons = new QVBoxLayout(m_buttons);
    buttons->setContentsMargins(1, 1, 1, 1);
    buttons->setSpacing(1);
    for (QAction* action : {makeAction(this, {"btn1", tr("Вибрати"), "dialog-ok"}, [this] { accept(); }),
                            makeAction(this, {"btn2", tr("Скасувати"), "dialog-cancel"}, [this] { reject(); })}) {
        QToolButton* button = makeButton(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Keeps the focus in the grid, so its keys go on working after a press on a button.
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* border = new QFrame;
    border->setFrameShape(QFrame::Box);
    auto* content = new QHBoxLayout(border);
    content->setContentsMargins({});
    content->setSpacing(0);
    content->addWidget(m_grid);
    content->addWidget(m_buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(border);
}

void Tdrop_down_form_prototype::setPicksOnClick()
{
    connect(m_grid, &Grid::clicked, this, &QDialog::accept);
}

std::optional<QVariant> Tdrop_down_form_prototype::execute(const QRect& host, const QVariant& key)
{
    m_rows.locate(m_keyField, key);
    setGeometry(AdjustDropDownForm({std::max(fittingWidth(), host.width()), listHeight}, host,
                                   parentWidget()->screen()->availableGeometry()));
    m_grid->setFocus();
    // Accepting an empty list counts as no choice, because there is no current row to read a key
    // from.
    if (exec() != Accepted || m_rows.isEmpty())
        return {};
    return m_rows.current(m_keyField);
}

int Tdrop_down_form_prototype::fittingWidth() const
{
    // Room for the scroll bar is reserved even when it is not shown. A scroll bar of 17, buttons
    // of 26 and columns of 60 and 200 give 17 + 26 + 3 + 260 = 306.
    int width = m_grid->verticalScrollBar()->sizeHint().width() + m_buttons->sizeHint().width() + 3;
    for (const GridColumn& column : m_grid->columns())
        width += column.width;
    return width;
}

QRect AdjustDropDownForm(QSize size, const QRect& host, const QRect& workArea)
{
    // Computed from the sizes because QRect::right() and bottom() lie one pixel short of the true
    // edge.
    const int right = workArea.x() + workArea.width();
    const int bottom = workArea.y() + workArea.height();
    const int hostBottom = host.y() + host.height();

    // Limited first, so that right - width never falls below the left edge, as std::clamp()
    // requires.
    const int width = std::min(size.width(), workArea.width());
    const int left = std::clamp(host.x(), workArea.x(), right - width);
    // Goes above only if it does not fit below and there is more room above. In a work area of
    // 1920 by 1040 at the origin, a cell at y 900 with height 20 leaves 120 below, so a list of
    // 260 starts at 640.
    const bool above = hostBottom + 1 + size.height() > bottom && host.y() - workArea.y() > bottom - hostBottom;
    const int top = above ? host.y() - size.height() : hostBottom + 1;
    // Where neither side has enough room, the intersection shortens the list to the work area.
    return QRect(left, top, width, size.height()) & workArea;
}

} // namespace directories
