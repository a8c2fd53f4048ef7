/*
 * Imports checked groups of DBF files, with the common window supplying the list, the filter and
 * the protocol. The constructor gives the base one row for a group and then lays out the actions.
 * startImport() checks the input and asks for confirmation, and RunImport() then takes the groups
 * one after another. Refreshes that the importer gathers in m_refreshes wait until FormClose()
 * posts them.
 */
#include "exchange/directories/ui/dos_import_window.h"

#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/messages.h"
#include "exchange/common/run_lines.h"
#include "exchange/common/ui/path_field.h"
#include "exchange/directories/directory_export.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace exchange {

namespace {

const QString protocolName = QStringLiteral("SysTableZentravImportProtocol");

} // namespace

// Static, because its result is an argument of the base constructor, which runs before m_groups is
// initialised. The row numbers must still fit m_groups, which RunImport() indexes with them; both
// come from dosDirectoryGroups().
DirectoryExchangeWindow::ListedRows TImportZentravSysTables::groupRows()
{
    const QList<TImportZentravSysTableItem> groups = dosDirectoryGroups();
    QList<QStringList> texts;
    for (const TImportZentravSysTableItem& group : groups)
        texts << QStringList{group.Caption, group.CaptionLong, group.ImpTables.join(", ")};
    // The test holds its own copy of the groups, since it lives on in the base class after this
    // function has returned. One file that the filter applies to is enough to count the whole
    // group.
    return {texts, [groups](int row) { return std::ranges::any_of(groups[row].ImpTables, IsTableInFilterOptions); }};
}

TImportZentravSysTables::TImportZentravSysTables(QWidget* parent)
    : DirectoryExchangeWindow(
        tr("Імпорт довідників з \"Зентраву\" (DOS)"), tr("Ім'я таблиці імпорту"),
        {"ActionCancelImportSysTable", tr("Скасувати імпорт"), "process-stop", {}, tr("Скасувати імпорт довідників")},
        parent, groupRows())
    , m_folder(new ImportPathField(TExportSysTable::GetDefaultPath()))
    , m_rewrite(makeAction(this, {.name = "ActionReWriteImportData", .text = tr("Так"), .checked = true}))
    , m_add(makeAction(this, {.name = "ActionAddImportData", .text = tr("Ні"), .checked = false}))
{
    makeExclusive({m_rewrite, m_add});
    filterAction()->setText(tr("Фільтрація"));
    filterAction()->setToolTip(tr("Режим фільтрації імпорту"));
    filterAction()->setIcon(QIcon::fromTheme("view-filter"));
    layOutWindow();
}

void TImportZentravSysTables::layOutWindow()
{
    QAction* start = makeAction(
        this,
        {"ActionImportSysTable", tr("Імпортувати"), "document-import", "Ctrl+I", tr("Імпортувати системні таблиці")},
        [this] { startImport(); });
    // The two items are made once and then shared by the menu bar and the pop-up menu, so both
    // show the same ticks.
    const ActionList modes = makeModeItems(m_rewrite, m_add);

    frame()->menuBar()->addMenu(makeMenu(this, tr("Імпорт"),
                                         ActionList{start, cancelAction(), nullptr, filterAction(), nullptr} + modes
                                             + ActionList{nullptr, m_folder->browseAction()}));
    frame()->addToolBar(makeToolBar(this, {start, cancelAction(), nullptr, filterAction()}));
    // Shown nowhere: Esc closes the window, and during a run cancels it first.
    makeAction(this, {"ExitAct", tr("Вихід"), {}, "Esc"}, [this] { close(); });
    layOut(makeOptions(),
           ActionList{start, cancelAction(), nullptr, filterAction(), nullptr} + modes
               + ActionList{nullptr, m_folder->browseAction()},
           "ImportZentravSysTables");
}

QLayout* TImportZentravSysTables::makeOptions()
{
    QHBoxLayout* modes = makeImportModes(m_rewrite, m_add);

    auto* options = new QVBoxLayout;
    options->addWidget(m_folder);
    options->addLayout(modes);
    return options;
}

// The base goes first, as it resets the list, the protocol and the pages; the focus is set last so
// that the user can begin with the path.
void TImportZentravSysTables::FormShow()
{
    DirectoryExchangeWindow::FormShow();
    m_folder->clear();
    m_folder->setFocus();
}

// Imports run during one showing add to the same m_refreshes, so they are posted together here and
// not after each run.
void TImportZentravSysTables::FormClose()
{
    m_refreshes.PostMessages();
}

// Goes from the cheap checks to the question: some directory checked, a new connection, a path
// given, then the confirmation. Leaving at any of the checks starts no import.
void TImportZentravSysTables::startImport()
{
    const auto tell = [](const QString& text) {
        Msg_Dlg(text, MessageKind::Information, {Answer::Ok}, Answer::Ok, tr("Імпорт довідників"));
    };
    const auto warn = [](const QString& text) {
        Msg_Dlg(text, MessageKind::Warning, {Answer::Ok}, Answer::Ok, tr("Імпорт довідників"));
    };
    if (!hasCheckedDirectories(tr("Не можливо виконати імпорт, оскільки відсутні довідники!"), warn, tell))
        return;
    // A fresh connection sees the structure as other programs on the database have left it.
    try {
        TDBProperties::GetInstance().DbCurrentUserConnect();
    } catch (const DatabaseError& failure) {
        // A failed connection is logged and does not stop the start; the path check and the
        // question still follow.
        logDatabaseError(failure);
    }
    if (m_folder->path().isEmpty()) {
        tell(tr("Не заданий шлях імпорту довідників!"));
        m_folder->setFocus();
        return;
    }
    // In rewrite mode the warning that the chosen directories will be replaced becomes the first
    // line, with the question on the second.
    QString question = tr("Ви дійсно бажаєте імпортувати обрані довідники?");
    if (m_rewrite->isChecked())
        question.prepend(tr("Вибрані довідники будуть замінені довідниками, що імпортуються!") + u'\n');
    if (confirmRun(question))
        runOnDirectories(tr("Зачекайте. Виконується імпорт довідників..."),
                         [this](RunControl& control) { RunImport(control); });
}

// The file list, the mode and the criteria are read once before the loop, so the groups of one run
// share the same settings. One importer serves them all and gets m_refreshes to fill.
void TImportZentravSysTables::RunImport(RunControl& control)
{
    beginRun(protocol(), tr("Початок імпорту довідників."));
    const TImportFileList found(m_folder->choice(), ".DBF");
    const DosImportOptions options{.rewrite = m_rewrite->isChecked(), .filter = {criteria()}};
    TImportZentravSysTable importer(protocol(), control, conflictAsker(), m_refreshes);
    bool done = true;
    for (const int row : checkedRows()) {
        const TImportZentravSysTableItem& group = m_groups[row];
        // Every missing file is named before the group is passed over.
        bool complete = true;
        // The call stands to the left of && so that it is made even when complete is already
        // false. If the first two of three files are missing, both are looked up and reported, and
        // complete stays false although the third is found.
        for (const QString& file : group.ImpTables)
            complete = found.IsTableInImportFileList(file, protocol()) && complete;
        if (complete)
            importer.ImportSysTable(group, found, options);
        protocol().AddProtocolSeparator();
        // Read after a group, whether it was imported or passed over, so a group in work is not
        // left by this loop. A cancel during the last group still ends the run as cancelled.
        if (control.cancelled()) {
            done = false;
            break;
        }
    }
    endRun(protocol(), done ? tr("Імпорт довідників виконано.") : tr("Імпорт довідників скасовано."), protocolName);
}

} // namespace exchange
