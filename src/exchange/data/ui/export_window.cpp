/*
 * Builds the export window from actions, menus, a path row and three pages, and starts the export.
 * The modes live in the checked state of the actions, which the menu, the tool bar and the radio
 * buttons share, so there is no second copy to keep in step. On a run ActionExportTableExecute()
 * checks the input, copies the modes into an ExportRequest and hands it to RunExport() through
 * runOnData(). The actions must exist before the menus and the path row, which store pointers to
 * them.
 */
#include "exchange/data/ui/export_window.h"

#include "core/folders.h"
#include "core/messages.h"
#include "core/ui/trees/network_actions.h"
#include "exchange/common/ui/path_field.h"
#include "exchange/data/table_export.h"
#include "exchange/data/ui/chosen_tables_page.h"
#include "exchange/data/ui/requisites_dialog.h"
#include "exchange/data/ui/table_view_page.h"
#include "exchange/data/user_requisites.h"
#include "platform/files/file_io.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

namespace exchange {

namespace {

// Handed to RunExport() as its way to ask the user. Any answer other than Ok counts as a refusal.
bool confirmRecoding(const QString& question)
{
    return Msg_Dlg(question, MessageKind::Question, {Answer::Ok, Answer::Cancel}, Answer::Ok) == Answer::Ok;
}

} // namespace

TExportTables::TExportTables(QWidget* parent)
    : DataWindow(tr("Експорт таблиць"), {"ActionCancelExportTable", tr("Скасувати експорт"), "process-stop"}, parent)
    , m_path(new ExportPathField(resolvePath(GetAppDir() + "TableExportDBF")))
    , m_pages(new QTabWidget)
    , m_chosenTables(new ChosenTablesPage(selectionPanel(), *this))
{
    // The order matters: the action members are null until makeActions() has run. makeMenus()
    // comes before layOut(), which appends the shared menus behind the export menu.
    makeActions();
    makeMenus();
    makePages();
    WindowStorage& storage = layOut("ExportTables", makePathRow(), m_pages);
    // Only the zero-row pair is bound here. The key mode and the file mode are not, so they begin
    // with given keys and appending.
    storage.bind("AddEmptyStrAct", m_zeroRows);
    storage.bind("AddEmptyStr_not_Act", m_noZeroRows);
}

void TExportTables::makeActions()
{
    m_export = makeAction(this, {"ActionExportTable", tr("Експортувати"), "document-export", "Ctrl+E"},
                          [this] { ActionExportTableExecute(false); });
    // Both export actions end in the same method; the flag adds the further conditions of
    // suitsUserRequisites() and is passed on in the request.
    m_exportRecoded = makeAction(this, {"ExportForTrevaskAct", tr("Експорт з реквізитами користувача")},
                                 [this] { ActionExportTableExecute(true); });
    m_editRequisites =
        makeAction(this, {"SetPropertiesForTrevaskAct", tr("Налаштування реквізитів користувача"), "configure"},
                   [this] { TTrevaskExportProperties(this).exec(); });

    const QString modeHint = tr("Реквізити експорту: %1");
    m_givenKeys = makeAction(this, {"ActionExportCheckMode",
                                    tr("Режим реквізитів:   Задані"),
                                    "edit-select-all",
                                    {},
                                    modeHint.arg(tr("Задані")),
                                    true});
    m_presentKeys = makeAction(this, {"ActionExportExistMode",
                                      QString(33, u' ') + tr("Присутні"),
                                      "edit-find",
                                      {},
                                      modeHint.arg(tr("Присутні")),
                                      false});
    makeKeyModeSwitch(m_givenKeys, m_presentKeys);

    const auto makeSwitch = [this](const char* name, const QString& text, bool on) {
        return makeAction(this, {.name = name, .text = text, .checked = on});
    };
    m_rewrite = makeSwitch("ActionReWriteExportData", tr("Перезаписувати файл"), false);
    m_append = makeSwitch("ActionAddExportData", tr("Додавати дані в файл"), true);
    // One action of each pair starts checked and the group keeps it at one, so the code that reads
    // a mode needs to ask only one of the two.
    makeExclusive({m_rewrite, m_append});
    m_zeroRows = makeSwitch("AddEmptyStrAct", tr("Експортувати нульові рядки"), false);
    m_noZeroRows = makeSwitch("AddEmptyStr_not_Act", tr("Не експортувати нульові рядки"), true);
    makeExclusive({m_zeroRows, m_noZeroRows});
}

void TExportTables::makeMenus()
{
    // These lists are reused below, so an action added to `run` appears in the menu, on the tool
    // bar and in its popup, and one added to `modes` in the menu and the popup.
    const ActionList run{m_export, cancelAction(), nullptr};
    const ActionList modes{m_givenKeys, m_presentKeys, nullptr, m_rewrite, m_append, nullptr};
    frame()->menuBar()->addMenu(makeMenu(this, tr("Експорт"),
                                         run + ActionList{m_exportRecoded, m_editRequisites, nullptr} + modes
                                             + ActionList{m_zeroRows, m_noZeroRows, nullptr, m_path->browseAction()}));

    QToolBar* bar = makeToolBar(this, ActionList{m_givenKeys, m_presentKeys, nullptr} + run
                                          + ActionList{selectionPanel().networkActions().ShowCheckedLPUNodsInfoAct});
    setPopupMenu(bar, run + modes + ActionList{m_path->browseAction()});
    frame()->addToolBar(bar);
}

QLayout* TExportTables::makePathRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(m_path, 1);
    row->addSpacing(12);
    row->addWidget(new QLabel(tr("Режим експорту:")));
    // The buttons are made from the very actions of the menu, so a choice in either place is the
    // same choice.
    row->addWidget(makeRadioButton(m_rewrite));
    row->addWidget(makeRadioButton(m_append));
    return row;
}

void TExportTables::makePages()
{
    auto* view = new TableViewPage(selectionPanel());
    m_pages->setObjectName("RightBottomPageControl");
    m_pages->setDocumentMode(true);
    m_pages->addTab(m_chosenTables, tr("Вибрані таблиці"));
    m_pages->addTab(view, tr("Перегляд таблиці"));
    m_pages->addTab(protocolPane(), tr("Протокол"));
    // When a row is opened, the chosen-tables page first moves the trees and the year and then
    // signals, so the preview comes to the front with the panel already on that row.
    connect(m_chosenTables, &ChosenTablesPage::positioned, this, [this, view] { m_pages->setCurrentWidget(view); });
}

void TExportTables::FormShow()
{
    // The base class resets the year and the ticks first; the focus is set last so that nothing in
    // that reset can take it away.
    DataWindow::FormShow();
    m_path->setFocus();
}

// Removes what the last use left on the pages. The ticks and the year are not touched here, since
// DataWindow::FormShow() resets them.
void TExportTables::FormClose()
{
    protocol().clear();
    m_chosenTables->clear();
    m_pages->setCurrentWidget(m_chosenTables);
}

void TExportTables::ActionExportTableExecute(bool userRequisites)
{
    // The protocol comes to the front at once, even if one of the checks below then ends the call.
    m_pages->setCurrentWidget(protocolPane());
    auto selection =
        CheckSelection(tr("Не можливо виконати експорт таблиць,\nоскільки відсутні ЛПЗ!"), MessageKind::Information);
    if (!selection)
        return;
    if (m_path->path().isEmpty()) {
        ShowInf(tr("Не заданий шлях експорту таблиць!"));
        return m_path->setFocus();
    }
    if (userRequisites && !suitsUserRequisites(*selection))
        return;
    // The folder is dealt with only after a yes, because || stops at a declined question. A
    // failure there ends the call before the run starts.
    if (!confirmRun(tr("Ви дійсно бажаєте експортувати обрані таблиці?")) || !m_path->ensureFolder(ShowWarn))
        return;

    // The selection is moved out here, so every check that reads it has to stand above. The
    // request holds copies of the switch states and is not affected by later changes to them.
    const ExportRequest request{.selection = std::move(*selection),
                                .folder = m_path->path(),
                                .mode = m_presentKeys->isChecked() ? KeyMode::Present : KeyMode::Given,
                                .append = m_append->isChecked(),
                                .zeroRows = m_zeroRows->isChecked(),
                                .userRequisites = userRequisites};
    runOnData(tr("Зачекайте. Виконується експорт таблиць..."),
              [&](const DataRun& run) { RunExport(run, request, confirmRecoding); });
}

// Shows at most one warning, for the first condition that fails. With FromFile off, three nodes
// and appending on, the user reads about the single facility first and about the file mode on the
// next try. With FromFile on, the number of nodes is not tested.
bool TExportTables::suitsUserRequisites(const Selection& selection) const
{
    if (!UserRequisites::load().FromFile && selection.nodes.size() != 1)
        ShowWarn(tr("Для експорту з реквізитами користувача,\nнеобхідно відмітити тільки один ЛПЗ!"));
    else if (m_append->isChecked())
        ShowWarn(
            tr("Для експорту з реквізитами користувача,\nнеобхідно встановити режим експоту - Перезаписувати файл!"));
    else
        return true;
    return false;
}

} // namespace exchange
