#include "maintenance/ui/create_tables_window.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/protocol/protocol_file.h"
#include "core/report/table_cache.h"
#include "core/trees/refresh.h"
#include "core/ui/actions.h"
#include "core/ui/protocol_view.h"
#include "core/ui/run_guard.h"
#include "core/ui/splitter.h"
#include "core/ui/trees/selection_panel.h"
#include "maintenance/ui/confirm_tables_dialogs.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace maintenance {

TCreateTables::TCreateTables(QWidget* parent)
    : TfrmModal(parent)
    , m_selection(new SelectionPanel(
          this, {.keepsNotCreated = true, .sections = false, .networkChecks = false, .sharedKeys = false}))
    , m_protocol(new ProtocolPanel(tr("Протокол (TableCreateProtocol.txt)"), TableMaintenance::captions(), this))
{
    setWindowTitle(tr("Створення, очистка та видалення таблиць"));
    setWindowIcon(QIcon::fromTheme("insert-table"));
    makeActions();
    layOut();
}

void TCreateTables::makeActions()
{
    const ActionList jobs = {
        makeAction(this,
                   {"CreateTablesAct", tr("Створити таблиці"), "insert-table", "F5",
                    tr("Створити відмічені таблиці, яких немає в базі")},
                   [this] { runJob(TableJob::Create); }),
        makeAction(
            this,
            {"ClearTablesAct", tr("Очистити таблиці"), "edit-clear", {}, tr("Видалити всі записи відмічених таблиць")},
            [this] { runJob(TableJob::Clear); }),
        makeAction(this,
                   {"DropTablesAct",
                    tr("Видалити таблиці"),
                    "edit-table-delete-row",
                    {},
                    tr("Видалити відмічені таблиці з бази")},
                   [this] { runJob(TableJob::Drop); }),
        makeAction(this,
                   {"RecreateTablesAct",
                    tr("Перестворити таблиці"),
                    "view-refresh",
                    {},
                    tr("Привести відмічені таблиці до опису в довіднику, зберігши записи")},
                   [this] { runJob(TableJob::Recreate); }),
    };
    m_cancel = makeAction(this, {"CancelAct", tr("Скасувати"), "process-stop"});
    m_cancel->setEnabled(false);
    frame()->addToolBar(makeToolBar(this, ActionList(jobs) << nullptr << m_cancel));
    frame()->menuBar()->addMenu(makeMenu(this, tr("Таблиці"), ActionList(jobs) << nullptr << m_cancel));
    frame()->menuBar()->addMenu(
        makeMenu(this, tr("Вид"), {m_selection->ShowEmptyAct, nullptr, m_selection->ConfigTableTreeAction}));
    frame()->menuBar()->addAction(makeAction(this, {"ExitAct", tr("Вихід"), {}, "Esc"}, [this] { close(); }));
}

void TCreateTables::layOut()
{
    m_selection->yearPane()->hide();
    m_selection->networkPane()->hide();
    frame()->setCentralWidget(makeSplitter(Qt::Horizontal, m_selection, 1, m_protocol, 2));
    m_selection->formsTree().setFocus();
    resize(1100, 680);
    WindowStorage& storage = storeIn("TCreateTables", "CreateTables");
    storage.bind("ShowEmptyAct.Checked", m_selection->ShowEmptyAct);
}

void TCreateTables::runJob(TableJob job)
{
    const QStringList tables = m_selection->formsTree().checkedTables();
    if (tables.isEmpty())
        return ShowWarn(tr("Необхідно відмітити таблиці в дереві!"));
    if (job == TableJob::Clear || job == TableJob::Drop) {
        const QString text = job == TableJob::Clear ? tr("Всі записи відмічених таблиць буде видалено: %1.")
                                                    : tr("Відмічені таблиці буде видалено з бази: %1.");
        if (!TConfirmTablesWarningDlg::ask(text.arg(tables.join(", ")) + "\r\n" + tr("Продовжити?")))
            return;
    }
    if (job == TableJob::Drop || job == TableJob::Recreate) {
        // The engine drops no table that an open writing transaction of ours has touched.
        GetWriteTransaction().commit();
        GetTransaction().commit();
        DataTableCache().Clear();
    }

    TableMaintenance maintenance(GetDatabase(), m_protocol->protocol(), currentEditRights());
    {
        RunGuard guard(*this, m_cancel);
        maintenance.run(job, tables, guard,
                        [this](const QString& table) { return TConfirmTablesDialog::ask(table, this); });
    }
    for (const QString& table : maintenance.changedTables())
        refreshTableStatus(table);
}

void TCreateTables::FormClose()
{
    SaveProtocol(m_protocol->protocol(), GetProtocolTxtFileName("TableCreateProtocol"), windowTitle());
    try {
        requestRefresh(WM_UPDATE_FORM_TREE);
    } catch (const std::exception& error) {
        LogStr(QString("TCreateTables: ") + error.what());
    }
}

} // namespace maintenance
