#include "maintenance/ui/row_windows.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/protocol/protocol_file.h"
#include "core/trees/refresh.h"
#include "core/ui/actions.h"
#include "core/ui/run_guard.h"
#include "core/ui/trees/selection_panel.h"
#include "maintenance/ui/confirm_save_dialog.h"
#include "maintenance/ui/confirm_tables_dialogs.h"
#include "maintenance/ui/key_set_editor.h"

#include <QMainWindow>
#include <QSpinBox>
#include <QToolBar>

namespace maintenance {

KeySetRowsWindow::KeySetRowsWindow(Command command, KeySetJob job, const QList<KeySetSpec>& keySets,
                                   const QString& protocolName, QWidget* parent, std::set<RefreshMessage> unheard)
    : KeySetWindow(command, keySets, tr("Протокол (%1.txt)").arg(protocolName), KeySetRows::captions(), parent,
                   std::move(unheard))
    , m_job(job)
    , m_protocolName(protocolName)
{
    makeActions();
    layOut(nullptr, nullptr, "T" + protocolName, protocolName);
}

void KeySetRowsWindow::makeActions()
{
    const bool deletes = m_job == KeySetJob::Delete;
    const QString icon = deletes ? "edit-delete" : m_job == KeySetJob::Copy ? "edit-copy" : "edit-find-replace";
    const QString verb = deletes ? tr("Видалити") : m_job == KeySetJob::Copy ? tr("Копіювати") : tr("Перекодувати");
    m_runCurrent = makeAction(this, {"RunCurrentAct", verb + tr(" поточну таблицю"), icon, "F9"},
                              [this] { runOn(currentTables()); });
    m_runTicked = makeAction(this, {"RunListAct", verb + tr(" відмічені таблиці"), icon + "-all", "Ctrl+F9"},
                             [this] { runOn(selection().formsTree().checkedTables()); });
    if (m_runTicked->icon().isNull())
        m_runTicked->setIcon(m_runCurrent->icon());
    m_cancel = makeAction(this, {"CancelAct", tr("Скасувати"), "process-stop"});
    m_cancel->setEnabled(false);
    frame()->addToolBar(makeToolBar(this, {m_runCurrent, m_runTicked, nullptr, m_cancel}));
}

void KeySetRowsWindow::FormClose()
{
    SaveProtocol(protocol(), GetProtocolTxtFileName(m_protocolName), windowTitle());
}

TTablInfo KeySetRowsWindow::to() const
{
    return m_job == KeySetJob::Delete ? TTablInfo{} : keySet(1);
}

QStringList KeySetRowsWindow::currentTables() const
{
    const QString table = currentTable();
    return table.isEmpty() ? QStringList() : QStringList{table};
}

void KeySetRowsWindow::runOn(const QStringList& tables)
{
    if (tables.isEmpty())
        return ShowWarn(tr("Необхідно вибрати таблицю або відмітити таблиці в дереві!"));
    if (m_job == KeySetJob::Delete
        && !TConfirmTablesWarningDlg::ask(
            tr("Записи з вибраними реквізитами буде видалено з таблиць: %1.\r\nПродовжити?").arg(tables.join(", "))))
        return;

    KeySetRows rows(GetDatabase(), protocol(), currentEditRights());
    {
        RunGuard guard(*this, m_cancel);
        ReplaceQuestion question(TConfirmSaveDlg::ask);
        rows.run(m_job, tables, from(), to(), question, guard);
    }
    for (const QString& table : rows.changedTables())
        refreshTableStatus(table);
}

namespace {

QList<KeySetSpec> copyKeySets()
{
    return {{"1", TCopyTabl::tr("Таблиця 1"), {}}, {"2", TCopyTabl::tr("Таблиця 2"), "→"}};
}

QList<KeySetSpec> recodeKeySets()
{
    return {{"1", TRecodeTabl::tr("Старі реквізити"), {}}, {"2", TRecodeTabl::tr("Нові реквізити"), "→"}};
}

} // namespace

TCopyTabl::TCopyTabl(QWidget* parent)
    : KeySetRowsWindow(Command::CopyTablAct, KeySetJob::Copy, copyKeySets(), "copytabl", parent)
{
}

TDeleteTabl::TDeleteTabl(QWidget* parent)
    : KeySetRowsWindow(Command::DeleteTablAct, KeySetJob::Delete, {{"1", tr("Реквізити"), {}}}, "deletetabl", parent)
{
}

TRecodeTabl::TRecodeTabl(QWidget* parent)
    : KeySetRowsWindow(Command::RecodeTablAct, KeySetJob::Recode, recodeKeySets(), "recodetabl", parent,
                       {WM_UPDATE_ROZ_TREE})
{
}

void TRecodeTabl::setOneRecord(const QString& form, const QString& table, const TTablInfo& keys)
{
    m_form = form;
    m_table = table;
    FTableParams = keys;
    m_oneRecord = true;
}

void TRecodeTabl::clearOneRecord()
{
    m_oneRecord = false;
    m_runTicked->setEnabled(true);
    editor(0).setEditable(true);
}

void TRecodeTabl::FormShow()
{
    KeySetRowsWindow::FormShow();
    m_runTicked->setEnabled(!m_oneRecord);
    if (!m_oneRecord)
        return;
    // The old key set shows what the line had; the run takes it from FTableParams all the same.
    ReportKeys keys;
    keys.KeyForm = m_form;
    keys.KeyTabl = m_table;
    keys.KeyOgod = FTableParams.ogod;
    keys.KeyRoz = FTableParams.roz;
    keys.KeyObl = FTableParams.obl;
    keys.KeyNgr = FTableParams.ngr;
    keys.KeyTer = FTableParams.ter;
    keys.KeyNlpu = FTableParams.nlpu;
    keys.KeyNpodrazd = FTableParams.npodrazd;
    selection().PosTrees(keys);
    editor(0).takeSection();
    editor(0).takePlace();
    editor(0).yearEdit().setValue(FTableParams.ogod.toInt());
    editor(0).setEditable(false);
}

TTablInfo TRecodeTabl::from() const
{
    return m_oneRecord ? FTableParams : keySet(0);
}

QStringList TRecodeTabl::currentTables() const
{
    return m_oneRecord ? QStringList{m_table} : KeySetRowsWindow::currentTables();
}

} // namespace maintenance
