/*
 * Builds the common body of the directory windows and gives them the steps of a run. The
 * constructor fills the list and makes the view actions; a derived constructor makes its own
 * actions and then calls layOut(), which is where the pages get their tabs. A start goes through
 * hasCheckedDirectories() and runOnDirectories(), and the work passed to the latter reads
 * criteria() and goes over the checked rows. The row number ties the list, the directories and the
 * filter test together.
 */
#include "exchange/directories/ui/directories_window.h"

#include "core/ui/actions.h"
#include "core/ui/protocol_view.h"
#include "core/ui/run_guard.h"
#include "core/ui/splitter.h"
#include "exchange/common/run_lines.h"
#include "exchange/directories/ui/directory_list.h"
#include "exchange/directories/ui/filter_pages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

namespace exchange {

namespace {

// These values serve as tab indexes of m_pages, so they must keep the order in which layOut() adds
// the tabs.
enum MainPage { DirectoriesPage, FilterPage };

} // namespace

DirectoryExchangeWindow::DirectoryExchangeWindow(const QString& caption, const QString& fileCaption,
                                                 const ActionSpec& cancel, QWidget* parent, ListedRows rows)
    : ExchangeWindow(caption, tr("Ім'я таблиці"), cancel, parent)
    , m_list(new DirectoryList("lvSysTables", {tr("Довідник"), tr("Назва довідника"), fileCaption}))
    , m_filterPages(new FilterPages(this))
    , m_pages(new QTabWidget)
    , m_filter(makeAction(this, {"ActionFilter", tr("Фільтрація (відповідно заданих умов)"), {}, "Ctrl+F", {}, false}))
{
    // Without rows from the caller, row n of the list is m_directories[n], and the test looks the
    // table up by that same number. m_directories is a member with its own initializer, so it is
    // filled before this body runs.
    if (rows.texts.isEmpty()) {
        for (const TSysTableItem& item : m_directories)
            rows.texts << QStringList{item.Caption, item.CaptionLong, item.stFileName()};
        rows.filtered = [this](int row) { return IsTableInFilterOptions(m_directories[row].SysTableName); };
    }
    for (const QStringList& texts : rows.texts)
        m_list->addRow(texts);
    m_filtered = std::move(rows.filtered);
    makeViewActions();
}

// Makes the three view switches with Ctrl+Shift+1 to 3 and ties them to both tab widgets, so that
// a click on a tab moves the ticks just as a menu item does. The actions have to exist before the
// connections, because followPages() uses the three pointers unchecked.
void DirectoryExchangeWindow::makeViewActions()
{
    const auto makeView = [this](const QString& name, const QString& text, int digit, MainPage page, int filterPage) {
        const QString key = "Ctrl+Shift+" + QString::number(digit);
        QAction* action = makeAction(this, {name, text, {}, key, {}, false});
        connect(action, &QAction::triggered, this, [this, page, filterPage] {
            m_pages->setCurrentIndex(page);
            // The filter's inner page changes only for the two filter views; the 0 passed for the
            // directories view is not used.
            if (page == FilterPage)
                m_filterPages->setCurrentIndex(filterPage);
            // Choosing the view that is already shown changes no index, so currentChanged is not
            // emitted, yet the click has flipped the action's tick. This call puts it back.
            followPages();
        });
        keepEnabledDuringRun(action);
        return action;
    };
    m_viewTables = makeView("ActionViewTables", tr("Довідники"), 1, DirectoriesPage, 0);
    m_viewCheck = makeView("ActionViewFilterTreeCheck", tr("Вибір"), 2, FilterPage, FilterPages::CheckPage);
    m_viewEdit = makeView("ActionViewFilterTreeEdit", tr("Введення"), 3, FilterPage, FilterPages::EditPage);
    connect(m_pages, &QTabWidget::currentChanged, this, &DirectoryExchangeWindow::followPages);
    connect(m_filterPages, &QTabWidget::currentChanged, this, &DirectoryExchangeWindow::followPages);
}

// The last two ticks follow the filter's inner page even while the directories are in front. With
// the directories shown and the typed criteria chosen inside the filter, m_viewTables and
// m_viewEdit are ticked and m_viewCheck is not. The inner page matters then too, because it
// decides what criteria() returns.
void DirectoryExchangeWindow::followPages()
{
    m_viewTables->setChecked(m_pages->currentIndex() == DirectoriesPage);
    m_viewCheck->setChecked(m_filterPages->currentIndex() == FilterPages::CheckPage);
    m_viewEdit->setChecked(m_filterPages->currentIndex() == FilterPages::EditPage);
}

// Has to run after the derived window has made its actions, since they go into the menus here. The
// storage is returned so that the caller can bind more values to the same section.
WindowStorage& DirectoryExchangeWindow::layOut(QLayout* options, const ActionList& popupActions, const QString& section)
{
    QSplitter* splitter = makeSplitter(Qt::Vertical, m_list, 3, protocolPane(), 2);
    // Adding the first tab makes it current and emits currentChanged, so followPages() already
    // runs here and relies on the actions from makeViewActions().
    m_pages->addTab(splitter, QIcon::fromTheme("view-list-details"), tr("Довідники"));
    m_pages->addTab(m_filterPages, QIcon::fromTheme("view-filter"), tr("Умови"));
    keepEnabledDuringRun(m_pages->tabBar());

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(options);
    layout->addWidget(m_pages, 1);
    frame()->setCentralWidget(central);

    // The third action reads m_filtered when it is triggered and unchecks the rows that fail the
    // test, so earlier ticks outside the filter are lost.
    const ActionList checks = {
        makeAction(this, {"ActionCheckAllSysTables", tr("Вибрати всі довідники"), "edit-select-all"},
                   [this] { m_list->setAllChecked(true); }),
        makeAction(this, {"ActionUnCheckAllSysTables", tr("Зняти вибір всіх довідників"), "edit-select-none"},
                   [this] { m_list->setAllChecked(false); }),
        makeAction(this,
                   {"ActionCheckFilteredSysTables",
                    tr("Вибрати довідники фільтрації"),
                    "view-filter",
                    {},
                    tr("Вибрати довідники режиму фільтрації")},
                   [this] { m_list->checkOnly(m_filtered); }),
    };
    const ActionList views = {m_viewTables,
                              makeMenu(this, tr("Умови фільтрації"), {m_viewCheck, m_viewEdit})->menuAction()};
    const ActionList separator = {nullptr};
    frame()->menuBar()->addMenu(makeMenu(this, tr("Вид"), views + separator + checks));
    setPopupMenu(central, checks + separator + popupActions + separator + views);

    resize(880, 690);
    WindowStorage& storage = storeIn("FormParams", section);
    storage.bind("Panels", splitter);
    storage.bind("lvProtocol", protocolView()->horizontalHeader());
    // The page is kept as the text of its index. Text that is no number turns into 0 and so
    // selects the first page.
    storage.bind(
        "FilterPage", [this] { return QString::number(m_filterPages->currentIndex()); },
        [this](const QString& page) { m_filterPages->setCurrentIndex(page.toInt()); });
    return storage;
}

// Resets the ticks, the protocol and the filter's contents, but leaves the filter switch m_filter
// as it was. In an empty list topLevelItem(0) is null, which simply leaves no current row.
void DirectoryExchangeWindow::FormShow()
{
    protocol().clear();
    m_list->setAllChecked(false);
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_pages->setCurrentIndex(DirectoriesPage);
    followPages();
    // The protocol is cleared above, so the line about a failure stays visible. The window opens
    // even when the forms cannot be read; the typed criteria are already empty by then, because
    // reset() clears them first.
    try {
        m_filterPages->reset();
    } catch (const DatabaseError& failure) {
        protocol().AddProtocolLine(LineKind::Error,
                                   withDetails(tr("Не вдається отримати інформацію про форми/таблиці!"), failure));
    }
}

// Returns a copy, so a run that has fetched its criteria keeps them even if the filter's pages are
// changed afterwards.
FormCriteria DirectoryExchangeWindow::criteria() const
{
    return m_filter->isChecked() ? m_filterPages->criteria() : FormCriteria();
}

// The empty list is tested first, since it has no checked rows either and would otherwise get the
// request to choose some. When nothing is checked, the directories page comes to the front before
// the list takes the focus.
bool DirectoryExchangeWindow::hasCheckedDirectories(const QString& noneListed, Tell warn, Tell tell)
{
    if (m_list->topLevelItemCount() == 0) {
        warn(noneListed);
        return false;
    }
    if (!checkedRows().isEmpty())
        return true;
    tell(tr("Оберіть необхідні довідники!"));
    m_pages->setCurrentIndex(DirectoriesPage);
    m_list->setFocus();
    return false;
}

void DirectoryExchangeWindow::runOnDirectories(const QString& waitText, const std::function<void(RunControl&)>& work)
{
    m_pages->setCurrentIndex(DirectoriesPage);
    run(waitText, work);
}

// The cancel flag is read after a step, so a directory in work is finished by its own step. With
// three checked and a cancel during the second, the third is not started and the result is false;
// a cancel during the last one gives false too. The checked set is taken once, before the first
// step. It needs a list that was filled from m_directories; a window with its own rows uses
// checkedRows() instead.
bool DirectoryExchangeWindow::forEachChecked(RunControl& control,
                                             const std::function<void(const TSysTableItem&)>& step) const
{
    for (const TSysTableItem& item : m_list->checkedOf(m_directories)) {
        step(item);
        if (control.cancelled())
            return false;
    }
    return true;
}

// Hands the row numbers themselves to checkedOf() as the items: of the rows 0, 1 and 2 with the
// first and last checked, 0 and 2 come back.
QList<int> DirectoryExchangeWindow::checkedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        rows << row;
    return m_list->checkedOf(rows);
}

QHBoxLayout* DirectoryExchangeWindow::makeImportModes(QAction* rewrite, QAction* add) const
{
    auto* modes = new QHBoxLayout;
    modes->addWidget(new QLabel(tr("Очищати довідники перед імпортом:")));
    modes->addWidget(makeRadioButton(rewrite));
    modes->addWidget(makeRadioButton(add));
    modes->addStretch();
    modes->addWidget(makeCheckBox(filterAction()));
    return modes;
}

// The items are actions of their own because their texts differ from those of the switches. A
// click on an item sets its switch, and a toggled switch sets its item. This cannot run in a
// circle: setChecked() on an item emits no triggered.
ActionList DirectoryExchangeWindow::makeModeItems(QAction* rewrite, QAction* add)
{
    // The trailing blanks belong to the measured text, so the gap before the first answer is
    // counted for the second as well.
    const QString question = tr("Очищати довідники перед імпортом:") + "   ";
    // Blanks as wide as the question put the second answer under the first.
    const QFontMetrics metrics(QApplication::font("QMenu"));
    // The division is done in double so that qRound() has a fraction to round: 210 pixels by 4
    // gives 52.5 and so 53 blanks, where integers would give 52.
    const int blanks = qMax(1, qRound(double(metrics.horizontalAdvance(question)) / metrics.horizontalAdvance(u' ')));
    ActionList items;
    for (QAction* mode : {rewrite, add}) {
        const QString text = (mode == rewrite ? question : QString(blanks, u' ')) + mode->text();
        QAction* item = makeAction(this, {.text = text, .checked = mode->isChecked()});
        connect(item, &QAction::triggered, mode, [mode] { mode->setChecked(true); });
        connect(mode, &QAction::toggled, item, &QAction::setChecked);
        items << item;
    }
    makeExclusive(items);
    return items;
}

} // namespace exchange
