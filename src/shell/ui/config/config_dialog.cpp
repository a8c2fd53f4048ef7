#include "shell/ui/config/config_dialog.h"

#include "core/ui/actions.h"
#include "core/ui/dialog_channel.h"
#include "shell/ui/config/config_page.h"
#include "shell/ui/config/config_pages.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>

namespace shell {
namespace {

constexpr int PageRole = Qt::UserRole;

} // namespace

bool TConfig::show_form(SettingsPage page, PlaceChooser choosePlace)
{
    return TConfig(page, std::move(choosePlace), frontWindow()).exec() == Accepted;
}

TConfig::TConfig(SettingsPage page, PlaceChooser choosePlace, QWidget* parent)
    : TfrmModal(parent)
    , m_tree(new QTreeWidget)
    , m_stack(new QStackedWidget)
{
    setWindowTitle(tr("Зентрав") + " - " + tr("Конфігурація"));
    m_tree->setObjectName("tvPages");
    m_stack->setObjectName("Pages");
    connect(m_tree, &QTreeWidget::currentItemChanged, m_stack,
            [this](QTreeWidgetItem* node) { m_stack->setCurrentIndex(node->data(0, PageRole).toInt()); });

    const bool pathOnly = page == SettingsPage::DatabasePath;
    if (pathOnly)
        addGroup({}, {makeDatabasePage()});
    else
        addAllPages(std::move(choosePlace));
    layOut();
    selectNode(int(page));
    m_tree->setHidden(pathOnly);
    if (!pathOnly)
        m_tree->setFocus();
}

void TConfig::layOut()
{
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto* heading = new QLabel(m_stack->currentWidget()->windowTitle());
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    connect(m_stack, &QStackedWidget::currentChanged, heading, [this, heading](int index) {
        if (const QWidget* page = m_stack->widget(index))
            heading->setText(page->windowTitle());
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_tree, 0, 0, 2, 1);
    layout->addWidget(heading, 0, 1);
    layout->addWidget(m_stack, 1, 1);
    layout->addWidget(makeOkCancel(this, tr("Зберегти")), 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
}

void TConfig::addAllPages(PlaceChooser choosePlace)
{
    const auto showTreeFont = [this](int size) {
        QFont font = m_tree->font();
        font.setPointSize(size);
        m_tree->setFont(font);
    };
    addGroup(tr("Системні"), {makeDatabasePage(), makeGeneralPage(), makeLookPage(showTreeFont)});
    addGroup(tr("Таблиці"), {makeKeysPage(std::move(choosePlace)), makeDataTablesPage()});
    addGroup(tr("Налаштування дерев"), {makeFormsTreePage(), makeSectionsTreePage(), makeNetworkTreePage()});
}

void TConfig::addGroup(const QString& caption, const QList<ConfigPage*>& pages)
{
    auto* group = new QTreeWidgetItem(m_tree, {caption});
    group->setData(0, PageRole, m_stack->count());
    for (ConfigPage* page : pages) {
        page->layout()->setContentsMargins(0, 4, 0, 0);
        auto* node = new QTreeWidgetItem(group, {page->windowTitle()});
        node->setData(0, PageRole, m_stack->addWidget(page));
    }
    group->setExpanded(true);
    m_pages << pages;
}

void TConfig::selectNode(int index)
{
    QTreeWidgetItemIterator node(m_tree);
    node += std::max(index, 0);
    m_tree->setCurrentItem(*node ? *node : m_tree->topLevelItem(0));
}

void TConfig::accept()
{
    if (!std::ranges::all_of(m_pages, &ConfigPage::isComplete))
        return;
    t_program_settings edited = get_program_settings();
    for (const ConfigPage* page : std::as_const(m_pages))
        page->store(edited);
    edited.WriteConfigIni();
    get_program_settings() = edited;
    TfrmModal::accept();
}

void TConfig::FormClose()
{
    for (ConfigPage* page : std::as_const(m_pages))
        page->finish(result() == Accepted);
}

} // namespace shell
