/*
 * Runs a modal dialog in which a folder tree on the left drives a file list on the right, and
 * returns the folder, the entries selected in it and the recursion switch. A change of the tree's
 * current folder goes through listCurrentFolder(), which re-roots the list; changes of folder,
 * selection or switch end in updateActions(), which decides whether the choice may be confirmed.
 * The two views have separate models, so paths, not model indexes, pass between them. The widgets
 * hold the whole state, and choice() reads it afresh on each call.
 */
#include "exchange/common/ui/path_chooser.h"

#include "core/folders.h"
#include "core/ui/actions.h"
#include "core/ui/file_list_texts.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>

namespace exchange {

namespace {

// In the order of QFileSystemModel's own columns, because the values are used as its column
// numbers.
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

/// Shows sizes and dates in the program's own forms, whatever the desktop's language is.
class FileListModel : public QFileSystemModel
{
public:
    using QFileSystemModel::QFileSystemModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // An invalid text means that the model's own answer stands for this cell and role. A valid
        // one replaces it, even when it is empty.
        const QVariant text = fileListText(*this, index, role);
        return text.isValid() ? text : QFileSystemModel::data(index, role);
    }
};

} // namespace

std::optional<PathChoice> TImportSelectPathDial::choose(const PathChoice& earlier, QWidget* parent)
{
    TImportSelectPathDial dialog(parent);
    dialog.showChoice(earlier);
    // The views outlive exec(), so the selection can still be read after the window has closed.
    return dialog.exec() == Accepted ? std::optional(dialog.choice()) : std::nullopt;
}

QString TImportSelectPathDial::recursiveCaption(bool recursive)
{
    return tr("Вкладені папки: %1").arg(recursive ? tr("проглядати") : tr("не проглядати"));
}

TImportSelectPathDial::TImportSelectPathDial(QWidget* parent)
    : TfrmModal(parent)
    , m_folders(new QFileSystemModel(this))
    , m_files(new FileListModel(this))
    , m_tree(new QTreeView(this))
    , m_list(new QTreeView(this))
{
    setWindowTitle(tr("Огляд папок і файлів"));
    m_select = makeAction(this, {"ActionSelect", tr("Вибрати"), "dialog-ok", {}, tr("Вибір папок, файлів")},
                          [this] { accept(); });
    m_cancel = makeAction(this, {"ActionCancel", tr("Скасувати"), "dialog-cancel", {}, tr("Скасувати вибір")},
                          [this] { reject(); });
    m_recursive = makeAction(this,
                             {"ActionRecursive",
                              recursiveCaption(false),
                              "view-list-tree",
                              {},
                              tr("Перегляд вкладених папок при імпорті"),
                              false},
                             [this] { updateActions(); });
    // The actions must exist by now: the signals connected in makeViews() lead to updateActions(),
    // which uses m_select and m_recursive, and layOut() places the actions in menus and buttons.
    makeViews();
    layOut();
}

void TImportSelectPathDial::makeViews()
{
    m_folders->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // QFileSystemModel reads nothing from the disk until it is given a root path.
    m_folders->setRootPath(QDir::rootPath());
    m_tree->setObjectName("ShellTreeView");
    m_tree->setModel(m_folders);
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(14);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_tree->hideColumn(column);

    m_list->setObjectName("ShellListView");
    m_list->setModel(m_files);
    m_list->hideColumn(TypeColumn);
    m_list->setRootIsDecorated(false);
    // The list stays flat. A folder in it is entered through openOrConfirm(), which moves the tree
    // as well; expanding it in place would allow entries from different folders to be selected
    // together.
    m_list->setItemsExpandable(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->setStretchLastSection(false);
    // This call sets the mode of every section, so the stretch for the name column has to follow
    // it.
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // The filter sees Enter before the list does; see eventFilter().
    m_list->installEventFilter(this);

    // setModel() gives a view a new selection model, so connections to selectionModel() must come
    // after it.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { listCurrentFolder(); });
    // A click on the folder that is already current raises no currentChanged. Clearing the
    // selection here lets the user go back from single entries to the folder as a whole.
    connect(m_tree, &QTreeView::clicked, m_list, &QTreeView::clearSelection);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { updateActions(); });
    connect(m_list, &QTreeView::doubleClicked, this, [this] { openOrConfirm(); });
    // Folders arrive in the background and push the current one out of sight.
    connect(
        m_folders, &QFileSystemModel::layoutChanged, this, [this] { m_tree->scrollTo(m_tree->currentIndex()); },
        Qt::QueuedConnection);
}

void TImportSelectPathDial::layOut()
{
    const ActionList actions{m_select, m_cancel, nullptr, m_recursive};
    setPopupMenu(m_tree, actions);
    setPopupMenu(m_list, actions);
    // Choosing and cancelling are the buttons at the foot; the tool bar keeps only the switch.

    auto* panes = new QSplitter;
    panes->addWidget(m_tree);
    panes->addWidget(m_list);
    panes->setChildrenCollapsible(false);
    // The widths follow the order of addWidget(): 320 for the tree, 560 for the list.
    panes->setSizes({320, 560});

    auto* buttons = makeOkCancel(this, m_select->text(), m_cancel->text());
    // The button is found by its object name and follows the action from here on. The connection
    // is in place before showChoice() opens the first folder and so has the choice tested.
    connect(m_select, &QAction::enabledChanged, buttons->findChild<QPushButton*>("OkBtn"), &QWidget::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeToolBar(this, {m_recursive}));
    layout->addWidget(new QLabel(tr("Папки і файли, що імпортуються: ")));
    layout->addWidget(panes, 1);
    layout->addWidget(buttons);

    resize(900, 560);
    storeIn("FormParams", "ImportSelectPathDial").bind("Panels", panes);
}

void TImportSelectPathDial::showChoice(const PathChoice& choice)
{
    m_recursive->setChecked(choice.recursive);
    // An empty path or a folder that has since gone is no directory, so the program folder opens
    // instead. This comes before the entries are selected, because listing a folder clears the
    // selection.
    openFolder(QFileInfo(choice.folder).isDir() ? choice.folder : GetAppDir());
    // Needed when the folder was already current: then no signal fires and listCurrentFolder()
    // does not clear the list.
    m_list->clearSelection();
    // Select without Clear adds each entry to those before it. Rows is needed because choice()
    // asks for selectedRows(), which reports a row only when its whole width is selected.
    for (const QString& entry : choice.entries)
        m_list->selectionModel()->setCurrentIndex(m_files->index(entry),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    (m_list->selectionModel()->hasSelection() ? m_list : m_tree)->setFocus();
}

bool TImportSelectPathDial::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        if (const int key = static_cast<QKeyEvent*>(event)->key(); key == Qt::Key_Return || key == Qt::Key_Enter) {
            openOrConfirm();
            // The key stops here. Passed on, it could also press the dialog's default button and
            // confirm a folder that was only meant to be opened.
            return true;
        }
    }
    return TfrmModal::eventFilter(watched, event);
}

PathChoice TImportSelectPathDial::choice() const
{
    // The selection model gives rows in no promised order; sorting by row number returns the
    // entries as the list shows them.
    auto rows = m_list->selectionModel()->selectedRows();
    std::ranges::sort(rows, {}, &QModelIndex::row);

    PathChoice choice{m_folders->filePath(m_tree->currentIndex()), {}, m_recursive->isChecked()};
    for (const QModelIndex& row : rows)
        choice.entries.append(m_files->filePath(row));
    return choice;
}

void TImportSelectPathDial::openFolder(const QString& folder)
{
    // Changing the current index is enough to refill the list, through currentChanged and
    // listCurrentFolder().
    m_tree->setCurrentIndex(m_folders->index(folder));
    m_tree->scrollTo(m_tree->currentIndex());
}

void TImportSelectPathDial::listCurrentFolder()
{
    // Cleared before the root changes: the model also keeps items of folders shown earlier, and
    // rows still selected there would turn up in choice() under the new folder.
    m_list->selectionModel()->clear();
    // setRootPath() returns the folder's index in m_files, the only model whose indexes m_list can
    // use.
    m_list->setRootIndex(m_files->setRootPath(m_folders->filePath(m_tree->currentIndex())));
    // Called outright, because clearing an empty selection raises no signal.
    updateActions();
}

// A single selected folder is entered; a file, several entries or no selection at all confirms the
// dialog. Confirming goes through the action, which ignores trigger() while it is disabled, so
// paths that updateActions() refused are not accepted this way either.
void TImportSelectPathDial::openOrConfirm()
{
    const QStringList entries = choice().entries;
    if (entries.size() == 1 && QFileInfo(entries.first()).isDir())
        openFolder(entries.first());
    else
        m_select->trigger();
}

void TImportSelectPathDial::updateActions()
{
    const PathChoice chosen = choice();
    const auto exists = [](const QString& path) { return QFileInfo::exists(path); };
    // With no entries all_of() is true, so an existing folder is a valid choice by itself. One
    // entry that has vanished from the disk disables the action.
    m_select->setEnabled(exists(chosen.folder) && std::ranges::all_of(chosen.entries, exists));
    m_recursive->setText(recursiveCaption(chosen.recursive));
}

} // namespace exchange
