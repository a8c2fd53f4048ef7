/*
 * Offers two ways to choose forms and tables, by ticks in two trees or by typed text, and turns
 * the page in front into criteria. Typed entries live in m_typed; adding, deleting and clearing
 * change that map and then call showCriteria(), which draws the tree from it. The tree is thus
 * only a view, and its current row in turn fills the two input fields.
 */
#include "exchange/directories/ui/filter_pages.h"

#include "core/ui/actions.h"
#include "core/ui/trees/forms_tree.h"
#include "exchange/directories/ui/form_choices.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace exchange {

FilterPages::FilterPages(QWidget* window)
    : QTabWidget(window)
    , m_trees{new FormsTree(FormKind::Report), new FormsTree(FormKind::Indicator)}
    , m_form(new QLineEdit)
    , m_table(new QLineEdit)
    , m_typedTree(new QTreeWidget)
{
    setObjectName("PageControlFilter");
    setTabPosition(West);
    // The order of the two tabs has to match CheckPage and EditPage, which are compared with
    // currentIndex().
    addTab(makeCheckPage(), tr("Вибір  "));
    addTab(makeEditPage(window), tr("Введення"));
    connect(m_typedTree, &QTreeWidget::currentItemChanged, this, &FilterPages::showCurrentCriterion);
}

QWidget* FilterPages::makeCheckPage()
{
    auto* trees = new QHBoxLayout;
    for (FormsTree* tree : m_trees) {
        tree->setPolicy(std::make_unique<ThreeStatePolicy>());
        trees->addWidget(tree);
    }
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr(" Форми, Показники")));
    layout->addLayout(trees);
    return page;
}

QWidget* FilterPages::makeEditPage(QWidget* window)
{
    m_form->setObjectName("EdFilterForm");
    m_form->setPlaceholderText("F12, F20-F25");
    // Both fields send their key presses through eventFilter(), which gives Enter its meaning
    // there.
    m_form->installEventFilter(this);
    m_table->setObjectName("EdFilterTable");
    m_table->installEventFilter(this);
    m_typedTree->setObjectName("TreeViewTableEdit");
    m_typedTree->setHeaderLabel(tr(" Форми, Показники"));

    auto* page = new QWidget;
    auto* buttons = new QHBoxLayout;
    // The actions belong to the window, so their shortcuts can fire while another page is in
    // front. The visibility test then drops them: F8 pressed over the list of directories deletes
    // no criterion.
    const auto addButton = [&](const ActionSpec& spec, void (FilterPages::*handler)()) {
        buttons->addWidget(makeButton(makeAction(window, spec, [this, page, handler] {
            if (page->isVisible())
                (this->*handler)();
        })));
    };
    addButton({"ActionFilterAdd", tr("Добавити"), "list-add", "F7"}, &FilterPages::addCriteria);
    addButton({"ActionFilterDel", tr("Вилучити"), "list-remove", "F8"}, &FilterPages::DeleteCriteria);
    addButton({"ActionFilterClear", tr("Очистити"), "edit-clear", "Ctrl+F8"}, &FilterPages::ClearCriterias);
    buttons->addStretch();

    auto* layout = new QFormLayout(page);
    layout->addRow(tr("Форма:"), m_form);
    layout->addRow(tr("Таблиця:"), m_table);
    layout->addRow(QString(), buttons);
    layout->addRow(m_typedTree);
    return page;
}

// The typed criteria go first, since reading the forms may throw a DatabaseError, which the
// window's FormShow() catches.
void FilterPages::reset()
{
    ClearCriterias();
    for (FormsTree* tree : m_trees)
        showDescribedForms(*tree);
}

// Only the page in front counts. Ticks in the trees have no effect while the typed page is open,
// and typed entries have none while the trees are.
FormCriteria FilterPages::criteria() const
{
    if (currentIndex() == EditPage)
        return m_typed;

    FormCriteria criteria;
    for (const FormsTree* tree : m_trees) {
        // A form ticked in both trees gets the tables of both: 1 and 2 from one, 2 and 3 from the
        // other give 1, 2 and 3. The index creates the entry, so a form with no tables listed is
        // kept as well.
        for (const CheckedForm& checked : checkedFormsOf(*tree))
            criteria[checked.form].insert(checked.tables.begin(), checked.tables.end());
    }
    return criteria;
}

// Enter in a field moves the focus on. focusNextChild() returns true when it has found a widget,
// and that same value stops the key here, before a dialog could take it for its default button.
bool FilterPages::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_form || watched == m_table)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return focusNextChild();
    }
    return QTabWidget::eventFilter(watched, event);
}

void FilterPages::addCriteria()
{
    AddCriteria(m_typed, m_form->text(), m_table->text());
    showCriteria();
    m_form->setFocus();
}

// A row with a parent is a table, so only that table goes; a top-level row is a form and goes with
// its tables. The map is changed before the redraw, which destroys the item that was read.
void FilterPages::DeleteCriteria()
{
    if (const QTreeWidgetItem* item = m_typedTree->currentItem(); item && item->parent())
        m_typed[item->parent()->text(0)].erase(item->text(0));
    else if (item)
        m_typed.erase(item->text(0));
    showCriteria();
}

void FilterPages::ClearCriterias()
{
    m_typed.clear();
    showCriteria();
}

// Draws the whole tree anew, so the former selection is lost and the first form becomes current,
// or nothing when the map is empty.
void FilterPages::showCriteria()
{
    m_typedTree->clear();
    for (const auto& [form, tables] : m_typed) {
        auto* formItem = new QTreeWidgetItem(m_typedTree, {form});
        for (const QString& table : tables)
            new QTreeWidgetItem(formItem, {table});
    }
    m_typedTree->expandAll();
    m_typedTree->setCurrentItem(m_typedTree->topLevelItem(0));
    // Has to come after setCurrentItem(), which fills the fields through showCurrentCriterion().
    // Cleared earlier, they would end up showing the first form and not be empty for the next
    // entry.
    m_form->clear();
    m_table->clear();
}

// For a form's row, formItem is the row itself; for a table's row it is the parent; with no
// current row both are null. The two differ only for a table, so item is not null where its text
// is read. Table 3 under F12 fills the fields with F12 and 3, and the row F12 leaves the second
// empty.
void FilterPages::showCurrentCriterion()
{
    const QTreeWidgetItem* item = m_typedTree->currentItem();
    const QTreeWidgetItem* formItem = item && item->parent() ? item->parent() : item;
    m_form->setText(formItem ? formItem->text(0) : QString());
    m_table->setText(item != formItem ? item->text(0) : QString());
}

} // namespace exchange
