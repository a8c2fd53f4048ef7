#include "platform/widgets/check_tree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int RowPadding = 4;

int nodeOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<int>(index.internalId()) : Outline::None;
}

} // namespace

class CheckTree::Model : public QAbstractItemModel
{
public:
    explicit Model(CheckTree& tree)
        : QAbstractItemModel(&tree)
        , m_tree(tree)
        , m_outline(tree.m_outline)
    {
    }

    using QAbstractItemModel::beginResetModel;
    using QAbstractItemModel::endResetModel;

    QModelIndex indexOf(int node) const
    {
        return node == Outline::None ? QModelIndex() : createIndex(m_outline.row(node), 0, node);
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        if (!hasIndex(row, column, parent))
            return {};
        return indexOf(parent.isValid() ? m_outline.children(nodeOf(parent))[row] : Outline::Root);
    }

    QModelIndex parent(const QModelIndex& child) const override
    {
        return child.isValid() ? indexOf(m_outline.parent(nodeOf(child))) : QModelIndex();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        if (!parent.isValid())
            return m_outline.isEmpty() ? 0 : 1;
        return static_cast<int>(m_outline.children(nodeOf(parent)).size());
    }

    int columnCount(const QModelIndex&) const override { return 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int node = nodeOf(index);
        if (node == Outline::None)
            return {};
        if (role == Qt::DisplayRole)
            return m_outline.caption(node);
        if (role == Qt::CheckStateRole && m_tree.hasBox(node))
            return m_tree.m_policy->look(m_tree.state(node)).mark;
        if (role == Qt::ForegroundRole) {
            if (const QColor color = m_tree.textColor(node); color.isValid())
                return QBrush(color);
        }
        return {};
    }

private:
    const CheckTree& m_tree;
    const Outline& m_outline;
};

class CheckTree::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(CheckTree& tree)
        : QStyledItemDelegate(&tree)
        , m_tree(tree)
    {
    }

    QRect boxRect(QStyleOptionViewItem option, const QModelIndex& index) const
    {
        initStyleOption(&option, index);
        return m_tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &m_tree);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, RowPadding);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const int node = nodeOf(index);
        if (!m_tree.hasBox(node))
            return;
        if (QColor tint = m_tree.m_policy->look(m_tree.state(node)).tint; tint.isValid()) {
            tint.setAlpha(90);
            painter->fillRect(boxRect(option, index).adjusted(1, 1, -1, -1), tint);
        }
    }

private:
    const CheckTree& m_tree;
};

CheckTree::CheckTree(QWidget* parent)
    : QTreeView(parent)
    , m_model(new Model(*this))
    , m_delegate(new Delegate(*this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(16);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setResizeContentsPrecision(100);
}

CheckTree::~CheckTree()
{
    // The model reads members that are gone before the view is.
    m_rebuilding = true;
    setModel(nullptr);
}

void CheckTree::setOutline(Outline outline, const std::vector<int>& counterparts)
{
    const QScopedValueRollback rebuilding(m_rebuilding, true);
    const auto carried = [&](int node) {
        return node != Outline::None && node < std::ssize(counterparts) ? counterparts[node] : Outline::None;
    };

    std::vector<std::pair<int, int>> states;
    std::vector<int> expanded;
    for (int old = 0; old < m_outline.size(); ++old) {
        const int node = carried(old);
        if (node == Outline::None)
            continue;
        states.emplace_back(node, m_states[old]);
        if (!m_outline.children(old).empty() && isExpanded(indexOf(old)))
            expanded.push_back(node);
    }
    const int current = carried(currentNode());
    const int top = carried(nodeOf(indexAt(QPoint(0, 0))));
    const int left = horizontalScrollBar()->value();

    m_model->beginResetModel();
    m_outline = std::move(outline);
    resetStates();
    for (const auto& [node, state] : states)
        m_states[node] = state;
    if (m_policy)
        m_policy->settle(m_states);
    m_model->endResetModel();
    if (m_outline.isEmpty())
        return;

    for (const int node : expanded)
        expand(indexOf(node));
    // Scrolling to the current node would open a parent that the user has closed.
    setAutoScroll(false);
    setCurrentIndex(indexOf(current == Outline::None ? Outline::Root : current));
    setAutoScroll(true);
    if (top != Outline::None) {
        scrollTo(indexOf(top), PositionAtTop);
        horizontalScrollBar()->setValue(left);
    }
}

void CheckTree::setPolicy(std::unique_ptr<CheckPolicy> policy)
{
    m_policy = std::move(policy);
    resetStates();
    scheduleDelayedItemsLayout();
    announceChecks();
}

void CheckTree::setChecksVisible(bool visible)
{
    m_checksVisible = visible;
    scheduleDelayedItemsLayout();
}

std::vector<int> CheckTree::checkedNodes() const
{
    std::vector<int> nodes;
    for (int node = 0; node < m_outline.size(); ++node) {
        if (isChecked(node))
            nodes.push_back(node);
    }
    return nodes;
}

std::vector<int> CheckTree::chosenNodes() const
{
    if (hasVisibleChecks())
        return checkedNodes();
    return currentNode() == Outline::None ? std::vector<int>() : std::vector{currentNode()};
}

void CheckTree::click(int node, Qt::KeyboardModifiers modifiers)
{
    if (node == Outline::None || m_states[node] == CheckStates::NoBox)
        return;
    m_policy->click(m_states, node, modifiers);
    announceChecks();
}

void CheckTree::check(const std::vector<int>& nodes)
{
    changeChecks([&](CheckStates& states) {
        for (const int node : nodes)
            m_policy->mark(states, node, true);
    });
}

void CheckTree::checkOnly(const std::vector<int>& nodes)
{
    resetStates();
    check(nodes);
}

void CheckTree::changeChecks(const std::function<void(CheckStates&)>& change)
{
    if (!m_policy || m_outline.isEmpty())
        return;
    change(m_states);
    m_policy->settle(m_states);
    announceChecks();
}

int CheckTree::currentNode() const
{
    return nodeOf(currentIndex());
}

void CheckTree::setCurrentNode(int node)
{
    if (node == Outline::None)
        return;
    for (int above = m_outline.parent(node); above != Outline::None; above = m_outline.parent(above))
        expand(indexOf(above));
    scrollTo(indexOf(node));
    // The command is spelled out, since the view's own choice depends on the modifier keys held.
    selectionModel()->setCurrentIndex(indexOf(node), QItemSelectionModel::ClearAndSelect);
}

void CheckTree::positionOn(int node)
{
    if (node == Outline::None || node == currentNode())
        return;
    setCurrentNode(node);
    scrollTo(currentIndex(), PositionAtTop);
}

QModelIndex CheckTree::indexOf(int node) const
{
    return m_model->indexOf(node);
}

QRect CheckTree::checkRect(int node) const
{
    if (node == Outline::None || !hasBox(node))
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(indexOf(node));
    return m_delegate->boxRect(option, indexOf(node));
}

void CheckTree::ExpandFirstNode()
{
    if (!m_outline.isEmpty())
        expand(indexOf(Outline::Root));
}

/// The view asks the display where the pointer is at each step of the scroll bar, to follow it with the hover: a round
/// trip, which a pointer outside the list does not need.
void CheckTree::verticalScrollbarValueChanged(int value)
{
    if (viewport()->underMouse())
        QTreeView::verticalScrollbarValueChanged(value);
}

void CheckTree::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // A long caption must not pull the view sideways.
    const int left = horizontalScrollBar()->value();
    QTreeView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(left);
}

QColor CheckTree::textColor(int) const
{
    return {};
}

void CheckTree::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (!m_rebuilding)
        emit currentNodeChanged(nodeOf(current));
}

void CheckTree::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space)
        QTreeView::keyPressEvent(event);
    else if (hasVisibleChecks())
        click(currentNode(), event->modifiers());
}

void CheckTree::mousePressEvent(QMouseEvent* event)
{
    if (!ignoresRightClick(*event) && !clickBoxAt(*event))
        QTreeView::mousePressEvent(event);
}

void CheckTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!ignoresRightClick(*event) && !clickBoxAt(*event))
        QTreeView::mouseDoubleClickEvent(event);
}

void CheckTree::resizeEvent(QResizeEvent* event)
{
    header()->setMinimumSectionSize(viewport()->width());
    QTreeView::resizeEvent(event);
}

bool CheckTree::ignoresRightClick(const QMouseEvent& event) const
{
    return event.button() == Qt::RightButton && !m_rightClickSelects;
}

bool CheckTree::clickBoxAt(const QMouseEvent& event)
{
    const int node = nodeOf(indexAt(event.pos()));
    if (event.button() != Qt::LeftButton || !checkRect(node).contains(event.pos()))
        return false;
    setCurrentNode(node);
    click(currentNode(), event.modifiers());
    return true;
}

void CheckTree::resetStates()
{
    m_states.reset(m_policy ? m_policy->clearState() : CheckStates::NoBox);
    for (int node = 0; m_policy && node < m_outline.size(); ++node) {
        if (!m_policy->hasBox(m_outline, node))
            m_states[node] = CheckStates::NoBox;
    }
}

void CheckTree::announceChecks()
{
    viewport()->update();
    emit checksChanged();
}
