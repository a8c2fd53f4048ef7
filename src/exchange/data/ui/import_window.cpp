/*
 * Turns a path choice, the selection made in the window's panel and a few menu switches into one
 * ImportRequest, and runs either an import or a comparison on it. A choice in the path field goes
 * through takeChoice into the file list that both commands use. Both commands start in
 * readRequest, which stops them when the selection or the path is missing, and then hand their
 * work to runOnData as a callback.
 */
#include "exchange/data/ui/import_window.h"

#include "core/folders.h"
#include "core/report/table_cache.h"
#include "core/ui/trees/network_actions.h"
#include "exchange/common/ui/path_chooser.h"
#include "exchange/common/ui/path_field.h"
#include "exchange/data/table_comparison.h"
#include "office/show_workbook.h"
#include "platform/files/file_io.h"
#include "platform/workbook/workbook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QToolBar>

namespace exchange {

TImportTables::TImportTables(QWidget* parent)
    : DataWindow(tr("Імпорт таблиць"),
                 {"ActionCancelImportTable", tr("Скасувати"), "process-stop", {}, tr("Скасувати імпорт таблиць")},
                 parent)
    , m_path(new ImportPathField(resolvePath(GetAppDir() + "TableExportDBF")))
    , m_recursive(new QLabel)
{
    // makeMenus copies the action pointers into its lists, where a null pointer stands for a
    // separator, so makeActions has to run before it.
    makeActions();
    makeMenus();
    layOut("ImportTables", makePathRow(), protocolPane());
    connect(m_path, &ImportPathField::choiceChanged, this, &TImportTables::takeChoice);
}

void TImportTables::makeActions()
{
    m_import = makeAction(
        this, {"ActionImportTable", tr("Імпортувати"), "document-import", "Ctrl+I", tr("Імпортувати таблиці")},
        [this] { ActionImportTableExecute(); });
    m_compare = makeAction(this, {"CompareAct", tr("Порівняти"), "view-split-left-right", {}, tr("Порівняти таблиці")},
                           [this] { CompareActExecute(); });

    m_givenKeys = makeAction(this, {"ActionImpMode1",
                                    tr("Режим реквізитів:   Задані"),
                                    "edit-select-all",
                                    {},
                                    tr("Імпорт таблиць по заданим реквізитам"),
                                    false});
    // The blanks take the place of the other item's "Режим реквізитів:" prefix, so the pair reads
    // as one caption with two values.
    m_presentKeys = makeAction(this, {"ActionImpMode2",
                                      QString(33, u' ') + tr("Присутні"),
                                      "edit-find",
                                      {},
                                      tr("Імпорт таблиць по присутнім реквізитам"),
                                      true});
    // readRequest looks at m_presentKeys alone, so the switch has to keep the two actions
    // opposite.
    makeKeyModeSwitch(m_givenKeys, m_presentKeys);

    m_notInFile = makeAction(this, {.name = "NoInDBF", .text = tr("Відсутні в DBF файлі"), .checked = true});
    m_notInBase = makeAction(this, {.name = "NoInBase", .text = tr("Відсутні в базі"), .checked = true});
    m_different = makeAction(this, {.name = "DiffRows", .text = tr("З відмінностями"), .checked = true});
    m_toWorkbook = makeAction(this, {.name = "ExcellOutAct", .text = tr("Excel"), .checked = false});
}

void TImportTables::makeMenus()
{
    const ActionList run{m_import, m_compare, cancelAction()};
    // The leading null separates these items from the list they are appended to.
    const ActionList options{nullptr, m_givenKeys, m_presentKeys, nullptr, m_path->browseAction()};
    frame()->menuBar()->addMenu(makeMenu(this, tr("Імпорт"), ActionList{m_import, cancelAction()} + options));

    QMenu* comparison = makeMenu(this, tr("Порівняння"), {m_compare});
    comparison->addMenu(makeMenu(this, tr("Записи"), {m_notInFile, m_notInBase, m_different}));
    comparison->addAction(m_toWorkbook);
    frame()->menuBar()->addMenu(comparison);

    frame()->addToolBar(
        makeToolBar(this, ActionList{m_givenKeys, m_presentKeys, nullptr} + run
                              + ActionList{nullptr, selectionPanel().networkActions().ShowCheckedLPUNodsInfoAct}));
    // The panel's own popups get the same action objects as the menus and the toolbar, so a
    // checked mode shows in all of these places.
    for (QMenu* popup : {selectionPanel().formsMenu, selectionPanel().sectionsMenu}) {
        // addSeparator returns an action while addAction returns nothing here; the cast gives both
        // branches of the conditional the type void.
        for (QAction* action : ActionList{nullptr} + run + options)
            action ? popup->addAction(action) : void(popup->addSeparator());
    }
}

QLayout* TImportTables::makePathRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(m_path, 1);
    row->addWidget(m_recursive);
    return row;
}

void TImportTables::FormShow()
{
    DataWindow::FormShow();
    m_path->clear();
    m_path->setFocus();
}

void TImportTables::takeChoice()
{
    const PathChoice choice = m_path->choice();
    m_recursive->setText(TImportSelectPathDial::recursiveCaption(choice.recursive));
    // The list is made when the choice changes, and both commands use it as it stands until the
    // next choice.
    m_files = TImportFileList(choice, ".DBF");
}

std::optional<ImportRequest> TImportTables::readRequest(const QString& noPathText)
{
    // The selection is checked before the path, so with both missing the user hears of the
    // selection first.
    auto selection = CheckSelection(tr("Не можливо виконати дію,\nоскільки відсутні ЛПЗ!"), MessageKind::Warning);
    if (!selection)
        return {};
    if (m_path->path().isEmpty()) {
        ShowInf(noPathText);
        m_path->setFocus();
        return {};
    }
    // The selection was made for this call and can be moved out; m_files stays a member, ready for
    // the next run.
    return ImportRequest{std::move(*selection), m_files,
                         m_presentKeys->isChecked() ? KeyMode::Present : KeyMode::Given};
}

void TImportTables::ActionImportTableExecute()
{
    const auto request = readRequest(tr("Не заданий шлях імпорту таблиць!"));
    // The question is asked only for a complete request. A refusal returns before the guard below
    // exists, so nothing is cleared or posted.
    if (!request || !confirmRun(tr("Ви дійсно бажаєте імпортувати обрані таблиці?")))
        return;

    TUpdateMessages changes;
    // Runs on each way out from here, also when the import throws. The cache is cleared before the
    // messages go out, so that whoever reacts to them does not read old tables. The guard is
    // declared after changes and is therefore destroyed first, while changes still exists.
    const auto refresh = qScopeGuard([&] {
        DataTableCache().Clear();
        changes.PostMessages();
    });
    // The callback holds references to locals of this method, so it has to be finished when
    // runOnData returns.
    runOnData(tr("Зачекайте. Виконується імпорт таблиць..."),
              [&](const DataRun& run) { RunImport(run, *request, changes); });
}

void TImportTables::CompareActExecute()
{
    const auto request = readRequest(tr("Не заданий шлях до таблиць!"));
    if (!request)
        return;

    const ComparisonOptions options{m_notInFile->isChecked(), m_notInBase->isChecked(), m_different->isChecked()};
    // Without the Excel switch the pointer is null, and CompareTables is told so through
    // book.get(). This method owns the workbook until it has been shown.
    const auto book = m_toWorkbook->isChecked() ? std::make_unique<Workbook>() : nullptr;
    runOnData(tr("Зачекайте. Виконується порівняння таблиць..."), [&](const DataRun& run) {
        CompareTables(run, *request, options, book.get());
        if (book)
            office::showWorkbook(*book, tr("Порівняння таблиць"));
    });
}

} // namespace exchange
