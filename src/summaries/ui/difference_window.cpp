/*
 * Shows two key sets of a report table with their difference, and saves that difference for the
 * current table or for all ticked ones. A changed choice hides the grids and, with automatic
 * calculation on, starts ProcessTable(), which has m_difference calculate and showTables() fill
 * the grids. m_asked holds the request last worked on, so that an unchanged choice is not
 * calculated again. m_readyToSave is true only while a result is on show, and hideTables() clears
 * it.
 */
#include "summaries/ui/difference_window.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/protocol/protocol_file.h"
#include "core/ui/actions.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/run_guard.h"
#include "core/ui/trees/selection_panel.h"
#include "maintenance/ui/confirm_save_dialog.h"
#include "summaries/protocol_lines.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QMainWindow>
#include <QTabWidget>
#include <QToolBar>

namespace summaries {

using maintenance::ReplaceQuestion;
using maintenance::TConfirmSaveDlg;

namespace {

// The values index m_grids, the tabs and the list from keySets(), so all of them must keep this
// order.
enum KeySet { First, Second, Result };

QList<maintenance::KeySetSpec> keySets()
{
    return {{"1", TDifTabl::tr("Таблиця 1"), {}},
            {"2", TDifTabl::tr("Таблиця 2"), "–"},
            {"Res", TDifTabl::tr("Результат"), "="}};
}

} // namespace

TDifTabl::TDifTabl(QWidget* parent)
    : KeySetWindow(Command::DifTablAct, keySets(), tr("Протокол формування (diftabl.txt)"), DifferenceLine::captions(),
                   parent)
    , m_difference(protocol())
    , m_autoRefresh(new QCheckBox(tr("Автоматичний розрахунок поточної таблиці")))
{
    m_autoRefresh->setObjectName("AutoRefresh");
    m_autoRefresh->setChecked(true);
    makeActions();
    layOut(makeGrids(), m_autoRefresh, "TDifTabl", "DifTabl").bind("AutoRefresh.Checked", m_autoRefresh);
    hideTables();
    // Connected last, so that setting the box during construction announces no choice.
    connect(m_autoRefresh, &QCheckBox::toggled, this, &TDifTabl::announceChoice);
}

TDifTabl::~TDifTabl()
{
    // The grid outlives the rows that it shows.
    m_grids[Result]->setTable(nullptr);
}

void TDifTabl::makeActions()
{
    m_cancel = makeAction(this, {"CancelCalculationAct", tr("Скасувати"), "process-stop"});
    // Only saveTickedTables() passes this action to a guard, so a single calculation or save
    // cannot be cancelled with it.
    m_cancel->setEnabled(false);
    const ActionList actions = {
        makeAction(this, {"StartCalculationAct", tr("Розрахувати поточну таблицю"), "accessories-calculator"},
                   [this] { ProcessTable(); }),
        makeAction(this, {"SaveResultAct", tr("Зберегти поточну таблицю"), "document-save"}, [this] { SaveResult(); }),
        makeAction(this, {"StartListCalculationAct", tr("Розрахувати та зберегти список таблиць"), "document-save-all"},
                   [this] { saveTickedTables(); }),
        m_cancel,
    };
    frame()->addToolBar(makeToolBar(this, actions));
}

QWidget* TDifTabl::makeGrids()
{
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("pcTabl");
    const char* names[] = {"GridT1", "GridT2", "GridRes"};
    for (const KeySet set : {First, Second, Result}) {
        m_grids[set] = new ReportGrid;
        m_grids[set]->setObjectName(names[set]);
        auto* page = new QWidget;
        (new QVBoxLayout(page))->addWidget(m_grids[set]);
        page->layout()->setContentsMargins({});
        m_tabs->addTab(page, keySets()[set].caption);
    }
    setPopupMenu(m_tabs, {makeAction(this, {"FitColumnsAct", tr("Автопідбір ширини стовпців"), "zoom-fit-width"},
                                     [this] { m_grids[m_tabs->currentIndex()]->fitColumns(); })});
    return m_tabs;
}

void TDifTabl::FormShow()
{
    // Without this, a choice equal to the one before closing would be taken as unchanged and its
    // grids would stay hidden.
    m_asked.reset();
    KeySetWindow::FormShow();
    m_readyToSave = false;
}

void TDifTabl::FormClose()
{
    hideTables();
    SaveProtocol(protocol(), GetProtocolTxtFileName("diftabl"), tr("різниці зводів"));
}

void TDifTabl::choiceChanged()
{
    // An empty m_asked equals no request, so after a reset the next announced choice gets past
    // this check.
    if (m_asked == request())
        return;
    // Figures must never stand under keys that are not theirs.
    m_asked.reset();
    hideTables();
    if (m_autoRefresh->isChecked())
        ProcessTable();
}

DifferenceRequest TDifTabl::request() const
{
    return {currentForm(), currentTable(), keySet(First), keySet(Second), keySet(Result)};
}

bool TDifTabl::ProcessTable()
{
    // Taken once, so that the calculation and the grids work with the same keys.
    const DifferenceRequest asked = request();
    if (asked.table.isEmpty())
        return false;

    const auto wait = ShowWait();
    // Noted before the calculation, so that a failed one is not repeated when the same choice is
    // announced again.
    m_asked = asked;
    hideTables();
    if (m_difference.calculate(asked))
        showTables(asked);
    // hideTables() has set this to false, so it is true only if showTables() has run.
    return m_readyToSave;
}

void TDifTabl::showTables(const DifferenceRequest& request)
{
    const TableFacts& table = m_difference.table();
    for (const auto& [set, key] : {std::pair(First, request.T1.key()), std::pair(Second, request.T2.key())}) {
        m_grids[set]->show();
        // Caught for each grid, so that a failed query leaves the other source and the result on
        // show; the result comes from m_difference and not from these grids.
        try {
            m_grids[set]->showTable(GetReadTransaction(), table, key, ReportRows::WholeLayout, RowOrder::FlaggedFirst);
        } catch (const DatabaseError& error) {
            showQueryFailure(error);
        }
    }
    m_grids[Result]->show();
    // The grid gets the address of rows that m_difference holds, so they must stay in place while
    // shown.
    m_grids[Result]->setTable(&m_difference.rows());
    m_grids[Result]->UpdateTitles(table, request.Res.key().ogod);
    m_readyToSave = true;
}

void TDifTabl::hideTables()
{
    m_readyToSave = false;
    for (ReportGrid* grid : m_grids) {
        grid->hide();
        grid->setColumns({});
    }
}

void TDifTabl::SaveResult()
{
    if (!TableExists(currentTable()))
        return;
    if (!m_readyToSave) {
        const Answer answer =
            Msg_Dlg(tr("Необхідно спочатку розрахувати різницю таблиць!\r\nВиконати розрахунок зараз?"),
                    MessageKind::Question, {Answer::Yes, Answer::Cancel}, Answer::Yes);
        // A calculation that brings no result ends the save just as a refusal does.
        if (answer != Answer::Yes || !ProcessTable())
            return;
    }

    // Lives to the end of the method and so covers the whole save, questions included.
    const RunGuard guard(*this);
    ReplaceQuestion question(TConfirmSaveDlg::ask);
    m_difference.save(question, currentEditRights());
}

void TDifTabl::saveTickedTables()
{
    const QStringList tables = selection().formsTree().checkedTables();
    if (tables.isEmpty())
        return ShowWarn(tr("Необхідно відмітити таблиці в дереві!"));

    // This also clears m_readyToSave, so a result calculated before the run cannot be saved after
    // it without a new calculation.
    hideTables();
    RunGuard guard(*this, m_cancel);
    m_difference.saveAll(request(), tables, ReplaceQuestion(TConfirmSaveDlg::ask), currentEditRights(), guard,
                         [this](const QString& table) { selection().positionOn(currentForm(), table); });
    // The callback above moves the selection, so the request is read again; announcing the table
    // where the run ended then starts no calculation.
    m_asked = request();
}

} // namespace summaries
