/*
 * Builds the network window around a NetworkBrowser and serves both editing and picking. Hooks on
 * each level's page fill new records from the rows current on the pages above, guard deletions and
 * hand committed changes back to the browser, which updates its tree and flat page. In picking,
 * selectCurrent gathers the node's key and names into m_choice, and select_lpz passes them to the
 * caller. The remaining actions work on the network as a whole: they fill in missing facility
 * types, change the tree's settings and print the structure.
 */
#include "directories/network/ui/network_window.h"

#include "core/database/queries.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/ui/trees/network_tree.h"
#include "core/version.h"
#include "directories/frame/directory_print.h"
#include "directories/network/facility_codes.h"
#include "directories/network/flat_network.h"
#include "directories/network/network_levels.h"
#include "directories/network/ui/facility_dialog.h"
#include "directories/network/ui/network_browser.h"
#include "office/ui/grid_preview.h"

namespace directories {

namespace {

// The texts go by the parent's depth less one: a territory has depth 3 and gets the third. There
// is none for a subdivision, which has no children.
QString missingParentText(NetworkLevel parent)
{
    return QStringList{
        QObject::tr("Спочатку необхідно створити область!"), QObject::tr("Спочатку необхідно створити групу!"),
        QObject::tr("Спочатку необхідно створити територію!"), QObject::tr("Спочатку необхідно створити ЛПЗ!")}
        .value(depthOf(parent) - 1);
}

// A node with children is refused, not deleted together with them. The children are looked up only
// after the user has agreed, so a "no" ends the matter at once.
bool confirmNodeDeletion(NetworkLevel level, const DirectoryRecord& node)
{
    if (!confirmDelete())
        return false;
    if (!hasChildren(level, keyOf(node, level)))
        return true;
    ShowWarn(QObject::tr("Спочатку необхідно видалити підлеглі вузли!"));
    return false;
}

} // namespace

TEditLPZ::TEditLPZ()
    : DirectoryWindow({.command = Command::LPZDov,
                       .name = "EditLPZ",
                       .caption = windowCaption(tr("Довідник ЛПЗ")),
                       .VidFilterZ = true,
                       .feeds = {WM_UPDATE_LPZ_TREE}})
    , m_browser(new NetworkBrowser)
{
    setMinimumSize(1000, 700);
    resize(1280, 700);
    for (const NetworkLevel level : NetworkLevels)
        setUpLevel(level);
    // The flat page gets no hooks and no dialog here. Editing from it goes through pageToEdit to
    // the page of the node's own level.
    addPage(&m_browser->flatPage());
    m_browser->page(NetworkLevel::Region).editIn<TEditObl_Ed>();
    m_browser->page(NetworkLevel::Group).editIn<TEditGrup_Ed>();
    m_browser->page(NetworkLevel::Territory).editIn<TEditTer_Ed>();
    m_browser->page(NetworkLevel::Facility).editIn<TEditLPZ_Ed>();
    m_browser->page(NetworkLevel::Subdivision).editIn<TEditPodr_Ed>();

    const WindowBars bars = makeBars();
    setPopupMenu(&m_browser->tree(), bars.popup);
    connect(&m_browser->tree(), &QTreeView::doubleClicked, this, &TEditLPZ::activateCurrent);
    setUp(m_browser, bars).bind("tvLPZ.Width", &m_browser->splitter());
    // The browser filled its tree before connecting it, so the tree is brought to the active
    // page's current row here.
    m_browser->followPage();
}

void TEditLPZ::show_for_edit()
{
    TEditLPZ().exec();
}

// The caller's choice is written only after the window was accepted; by then selectCurrent has
// filled m_choice.
bool TEditLPZ::select_lpz(NetworkChoice& choice)
{
    TEditLPZ window;
    NetworkTree& tree = window.browser().tree();
    // The constructor has already led the tree to the active page's row. The tree is folded and
    // put back on its root first, so that the picker starts from the given node and not from that
    // row.
    tree.collapseAll();
    tree.ExpandFirstNode();
    tree.setCurrentNode(Outline::Root);
    tree.FocusLPZ_Tree(choice.key);
    if (!window.execForSelect())
        return false;
    choice = window.m_choice;
    return true;
}

WindowBars TEditLPZ::makeBars()
{
    QAction* structure = makeAction(this, {"PrintExcelStructureAct", tr("Структура"), "view-list-tree"},
                                    [this] { printStructure(Output::Spreadsheet); });
    QAction* structurePreview = makeAction(this, {"PrintStructureAct", tr("Структура"), "document-print-preview"},
                                           [this] { printStructure(Output::Preview); });
    QAction* configTree =
        makeAction(this, {"ConfigLPUTreeAct", tr("Конфігурація дерева ЛПУ"), "configure"}, [this] { configureTree(); });
    QAction* setTypes =
        makeAction(this, {"SetLPUTypesAct", tr("Встановити типи для ЛПЗ")}, [this] { setFacilityTypes(); });
    AutoGridZ->setText(tr("Автопідбір ширини стовпців"));

    WindowBars bars = standardBars(false);
    bars.print = {PrintExcelAct, structure, PrintAct, structurePreview, PrintSetupAct};
    bars.view = {ShowFilterAct, VidPanelZ, nullptr, CancelFilterZ, nullptr, configTree, nullptr, AutoGridZ};
    bars.service = {setTypes, nullptr, ConfigAct};
    // The button goes right after the spreadsheet one. Were that one not on the bar, indexOf would
    // give -1 and the button would come first.
    bars.toolBar.insert(bars.toolBar.indexOf(PrintExcelAct) + 1, structure);
    return bars;
}

// The hooks run long after this method has returned, so they hold the level and the page pointer
// by value.
void TEditLPZ::setUpLevel(NetworkLevel level)
{
    DirectoryPage* page = addPage(&m_browser->page(level));
    page->hooks.prepareNew = [=, this](DirectoryRecord& node) { return prepareNew(level, node); };
    page->hooks.prepareCopy = [=, this](DirectoryRecord& node) { return prepareCopy(level, node); };
    page->hooks.confirmDeletion = [=](const DirectoryRecord& node) { return confirmNodeDeletion(level, node); };
    // The flag is set first, since the change stands even when showing it fails.
    page->hooks.saved = [=, this](const DirectoryRecord& node) {
        UpdTrs = true;
        m_browser->showSaved(level, node);
    };
    // The order matters: if the erasure throws, neither the flag is set nor the node taken out of
    // the tree.
    page->hooks.erase = [=, this](const DirectoryRecord& node) {
        page->table().erase({node});
        UpdTrs = true;
        m_browser->showDeleted(level, node);
    };
}

DirectoryPage* TEditLPZ::activePage() const
{
    return &m_browser->activePage();
}

// This may differ from the active page: with the flat page in front and a facility selected in the
// tree, it is the facility page. Null means that there is nothing to edit.
DirectoryPage* TEditLPZ::pageToEdit()
{
    const NetworkLevel level = m_browser->targetLevel();
    return level == NetworkLevel::Root ? nullptr : &m_browser->page(level);
}

// Fills a new node from its parents, or refuses it when the page above is empty. A region has no
// parent and skips both steps.
bool TEditLPZ::prepareNew(NetworkLevel level, DirectoryRecord& node) const
{
    if (level != NetworkLevel::Region && m_browser->page(levelAbove(level)).table().isEmpty()) {
        ShowInf(missingParentText(levelAbove(level)));
        return false;
    }
    // A new facility takes the codes and names of the current region, group and territory. This
    // must come before nextCode, whose key is read from these fields.
    for (int depth = 1; depth < depthOf(level); ++depth) {
        const auto above = NetworkLevel(depth);
        const MemTable& parents = m_browser->page(above).table();
        node.set(codeField(above), parents.current(codeField(above)));
        node.set(joinedNameField(above), parents.current(nameField(above)));
    }
    // The order number starts equal to the code, so code 7 gives NUM 7. A facility gets neither
    // here, because its code depends on the type chosen in its dialog.
    if (level != NetworkLevel::Facility) {
        const int code = nextCode(level, keyOf(node, level));
        node.set(codeField(level), code);
        node.set("NUM", code);
    }
    return true;
}

/// A facility's type, register code and the like are its own, so its copy has none of them.
bool TEditLPZ::prepareCopy(NetworkLevel level, DirectoryRecord& node) const
{
    if (level != NetworkLevel::Facility)
        return true;
    // The exchange puts a blank record in place of the copy and keeps the copy aside, so only the
    // fields listed below are carried over. prepareNew then sets the parents' codes again; for a
    // facility it leaves NUM alone, so the copied number survives.
    const DirectoryRecord original = std::exchange(node, m_browser->page(level).table().newRecord());
    for (const char* field : {"NLPU", "NAZV", "NUM"})
        node.set(field, original.value(field));
    return prepareNew(level, node);
}

void TEditLPZ::selectCurrent()
{
    const NetworkTree& tree = m_browser->tree();
    // Without a current node nothing is chosen and the window stays open. The root, by contrast,
    // is a valid choice.
    if (tree.currentNode() == Outline::None)
        return;
    // Assigning the whole structure also clears names left from an earlier choice. The walk then
    // goes up to the root: a territory at depth 3 fills names[2], names[1] and names[0], and the
    // last two stay empty. For the root the loop does not run at all.
    m_choice = {tree.currentKey()};
    for (int node = tree.currentNode(); node != Outline::Root; node = tree.outline().parent(node))
        m_choice.names[tree.outline().depth(node) - 1] = tree.network()[node].name;
    accept();
}

void TEditLPZ::fitColumns()
{
    // Pages behind the active tab are fitted too.
    for (const DirectoryPage* page : pages())
        page->grid().fitColumns();
}

void TEditLPZ::setFacilityTypes()
{
    const QString question = tr("По даній команді, для установ у яких не встановлений тип ЛПЗ, буде встановлен даний "
                                "тип на основі коду ЛПЗ.\r\nВиконати команду?");
    // The right to edit is checked first, so a user without it is not asked the question.
    if (!checkEditRight() || !ShowQuestion(question))
        return;
    {
        // The block ends the wait before the page is read again.
        const auto wait = ShowWait();
        fillMissingFacilityTypes();
    }
    m_browser->page(NetworkLevel::Facility).reload();
}

void TEditLPZ::configureTree()
{
    // The whole tree is refilled only when showSettings reports true.
    if (navigation().showSettings(SettingsPage::NetworkTree))
        m_browser->tree().FillLPZ_Tree(NetworkTree::Extent::Whole);
}

void TEditLPZ::printStructure(Output output)
{
    const Directory structure = structureDirectory();
    // The rows are declared before the grid that points to them, so they are destroyed after it.
    MemTable rows;
    Grid CommonGrid;
    try {
        const auto wait = ShowWait();
        readStructure(rows);
        CommonGrid.setColumns(structure.columns);
        CommonGrid.setTable(&rows);
        CommonGrid.fitColumns();
        // The spreadsheet is made inside the try block, under the wait and with database errors
        // caught. The preview opens after the block, when the wait is over.
        if (output == Output::Spreadsheet)
            return directories::printToSpreadsheet(structure, CommonGrid.content());
    } catch (const DatabaseError& error) {
        return showQueryFailure(error);
    }
    office::previewGrid(this, GridPrint::of(CommonGrid, {structure.title}));
}

} // namespace directories
