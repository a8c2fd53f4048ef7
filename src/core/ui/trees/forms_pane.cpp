/*
 * Puts one tree on a tab for each requested kind and refills them together from a single filter
 * made of the form limit, the option for empty tables and the filter text last applied. The forms
 * come from m_source once that is set and from the master trees until then. What the user does to
 * the option or the filter goes through applyFilter(), which refills and then emits both signals,
 * while a direct copyFromMaster() only refills.
 */
#include "core/ui/trees/forms_pane.h"

#include "core/trees/tree_settings.h"
#include "core/ui/actions.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

FormsPane::FormsPane(const std::vector<FormKind>& kinds, bool withFilter, QString onlyForm, QWidget* parent)
    : QWidget(parent)
    , ShowEmptyAct(makeAction(this, {.name = "ShowEmptyAct", .text = tr("Пусті таблиці"), .checked = true},
                              [this] { applyFilter(); }))
    , m_onlyForm(std::move(onlyForm))
    , m_tabs(new QTabWidget(this))
{
    setObjectName("FormPanel");
    m_tabs->setObjectName("pcFormsPok");
    m_tabs->setDocumentMode(true);
    // Trees and tabs are added in step, so a tab's index is also its tree's index in m_trees.
    // GetActiveTree() relies on that.
    for (const FormKind kind : kinds) {
        auto* tree = m_trees.emplace_back(new FormsTree(kind));
        m_tabs->addTab(tree, kind == FormKind::Report ? tr("Форми") : tr("Показники"));
        connect(tree, &CheckTree::currentNodeChanged, this, &FormsPane::currentChanged);
        connect(tree, &CheckTree::checksChanged, this, &FormsPane::checksChanged);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_tabs);
    if (withFilter)
        layout->addLayout(makeFilterRow());

    connect(m_tabs, &QTabWidget::currentChanged, this, &FormsPane::currentChanged);
}

QLayout* FormsPane::makeFilterRow()
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName("TableFilterEdit");
    edit->setPlaceholderText(tr("Фільтрувати таблиці"));

    // The text counts only once it is applied. With "10" applied and "1001" typed but not entered,
    // ShowEmptyAct still filters by "10".
    const auto filter = [this, edit] {
        m_filterText = edit->text().trimmed();
        applyFilter();
    };
    QAction* set = makeAction(this, {"SetTableFilterAction", tr("Фільтрувати таблиці"), "view-filter"}, filter);
    QAction* remove = makeAction(this, {"RemoveTableFilter", tr("Скасувати фільтр таблиць"), "edit-clear", "Ctrl+F9"},
                                 [edit, filter] {
                                     edit->clear();
                                     filter();
                                 });
    connect(edit, &QLineEdit::returnPressed, set, &QAction::trigger);

    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    for (QAction* action : {set, remove}) {
        QToolButton* button = makeButton(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    return row;
}

FormsTree* FormsPane::tree(FormKind kind) const
{
    const auto found = std::ranges::find(m_trees, kind, &FormsTree::kind);
    return found == m_trees.end() ? nullptr : *found;
}

FormsTree& FormsPane::GetActiveTree() const
{
    // QTabWidget gives -1 when no tab is current, which becomes 0 here, so the pane needs at least
    // one kind.
    return *m_trees[std::max(m_tabs->currentIndex(), 0)];
}

void FormsPane::setTreeVisible(FormKind kind, bool visible)
{
    m_tabs->setTabVisible(m_tabs->indexOf(tree(kind)), visible);
}

void FormsPane::setTreeCaption(FormKind kind, const QString& caption)
{
    m_tabs->setTabText(m_tabs->indexOf(tree(kind)), caption);
}

void FormsPane::copyFromMaster()
{
    const bool showEmpty = ShowEmptyAct->isChecked();
    const TFormsTreeProps filter{m_onlyForm, showEmpty || m_keepsNotCreated, showEmpty, m_filterText};
    for (FormsTree* tree : m_trees) {
        if (m_source)
            tree->setForms(copyForms(m_source(tree->kind()), filter, formsTreeOrder()));
        else
            tree->copyFromMaster(filter);
        if (m_onlyForm.isEmpty())
            tree->ExpandFirstNode();
        else
            tree->expandAll();
    }
}

void FormsPane::positionOn(const QString& form, const QString& table)
{
    FormsTree* holder = tree(kindOfCode(form));
    // A hidden tab is not brought back by this. A table that the filter has dropped still brings
    // its tab to the front, with find() giving Outline::None.
    if (form.isEmpty() || !holder || !m_tabs->isTabVisible(m_tabs->indexOf(holder)))
        return;
    m_tabs->setCurrentWidget(holder);
    holder->positionOn(holder->find(form, table));
}

void FormsPane::applyFilter()
{
    copyFromMaster();
    // Opened so that matches inside closed forms can be seen.
    if (!m_filterText.isEmpty()) {
        for (FormsTree* tree : m_trees)
            tree->expandAll();
    }
    // Emitted after every tree is refilled, even when the current node and the ticks came through
    // unchanged.
    emit currentChanged();
    emit checksChanged();
}
