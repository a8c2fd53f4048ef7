/*
 * Exports the checked directories one by one to XML or DBF files in a chosen folder. The
 * constructor makes the mode switches and lays out the window; startExport() checks the choice,
 * the path and the folder, and RunExport() then builds the options and walks the directories. The
 * list m_algorithmTables, edited in a dialog of its own, goes into the filter options beside the
 * criteria from the base class.
 */
#include "exchange/directories/ui/export_window.h"

#include "core/messages.h"
#include "core/ui/run_guard.h"
#include "exchange/common/run_lines.h"
#include "exchange/common/ui/path_field.h"
#include "exchange/directories/directory_export.h"
#include "exchange/directories/ui/algorithm_filter_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>

namespace exchange {

TExportSysTables::TExportSysTables(QWidget* parent)
    : DirectoryExchangeWindow(tr("Експорт довідників"), tr("Ім'я таблиці експорту"),
                              {"ActionCancelExportSysTable", tr("Скасувати експорт"), "process-stop"}, parent)
    , m_folder(new ExportPathField(TExportSysTable::GetDefaultPath()))
    , m_rewrite(
          makeAction(this, {.name = "ActionReWriteExportData", .text = tr("Перезаписувати файл"), .checked = true}))
    , m_append(makeAction(this, {.name = "ActionAddExportData", .text = tr("Додавати дані в файл"), .checked = false}))
    , m_asDbf(makeAction(this, {.name = "ExportDBFAction", .text = tr("Експортувати в &DBF формат"), .checked = false}))
{
    makeExclusive({m_rewrite, m_append});
    // The format switch stays usable during a run because RunExport() reads it anew for each
    // directory.
    keepEnabledDuringRun(m_asDbf);
    layOutWindow();
}

void TExportSysTables::layOutWindow()
{
    QAction* start = makeAction(this, {"ActionExportSysTable", tr("Експортувати"), "document-export", "Ctrl+E"},
                                [this] { startExport(); });
    QAction* algorithms =
        makeAction(this, {"ActionFilterAdditionalOptions", tr("Додаткові параметри фільтрації"), "configure"},
                   [this] { chooseAlgorithmTables(); });
    // One list feeds both the window's menu and the pop-up menu, so an action added here appears
    // in both. The null entries divide the groups.
    const ActionList actions = {start,          cancelAction(), nullptr, m_rewrite,
                                m_append,       nullptr,        m_asDbf, nullptr,
                                filterAction(), algorithms,     nullptr, m_folder->browseAction()};
    frame()->menuBar()->addMenu(makeMenu(this, tr("Експорт"), actions));
    frame()->addToolBar(makeToolBar(this, {start, cancelAction()}));

    auto* modes = new QHBoxLayout;
    modes->addWidget(new QLabel(tr("Режим експорту:")));
    modes->addWidget(makeRadioButton(m_rewrite));
    modes->addWidget(makeRadioButton(m_append));
    modes->addStretch();
    modes->addWidget(makeCheckBox(filterAction()));

    auto* options = new QVBoxLayout;
    options->addWidget(m_folder);
    options->addLayout(modes);
    layOut(options, actions, "ExportSysTables");
}

// The base resets the list and the filter's contents, while the folder field, the modes and
// m_algorithmTables are not touched here. The focus is set after the base has finished.
void TExportSysTables::FormShow()
{
    DirectoryExchangeWindow::FormShow();
    m_folder->setFocus();
}

// The current list goes in as the ticks and is replaced only when the dialog is accepted, so
// cancelling keeps the earlier choice. Until the first acceptance the list is empty and the dialog
// opens with no box ticked.
void TExportSysTables::chooseAlgorithmTables()
{
    TfrmFilterAlgExpOpt dialog(m_algorithmTables, this);
    if (dialog.exec() == Accepted)
        m_algorithmTables = dialog.GetAlgFilterTables();
}

// The path is checked before the question, and ensureFolder() comes after it: && skips the call
// when the user says no, so a declined export does nothing about the folder.
void TExportSysTables::startExport()
{
    if (!hasCheckedDirectories(tr("Не можливо виконати експорт, оскільки відсутні довідники!"), ShowWarn, ShowWarn))
        return;
    if (m_folder->path().isEmpty()) {
        ShowWarn(tr("Не заданий шлях експорту довідників!"));
        return m_folder->setFocus();
    }
    if (confirmRun(tr("Ви дійсно бажаєте експортувати обрані довідники?")) && m_folder->ensureFolder(ShowWarn))
        runOnDirectories(tr("Зачекайте. Виконується експорт довідників..."),
                         [this](RunControl& control) { RunExport(control); });
}

// The folder, the rewrite mode, the criteria and the algorithm tables are fixed in the options
// before the first directory. Only the file type is set again inside the loop.
void TExportSysTables::RunExport(RunControl& control)
{
    beginRun(protocol(), tr("Початок експорту довідників."));
    TExportSysTable exporter(protocol(), control, conflictAsker());
    DirectoryExportOptions options{
        .folder = m_folder->path(), .rewrite = m_rewrite->isChecked(), .filter = {criteria(), m_algorithmTables}};
    const bool done = forEachChecked(control, [&](const TSysTableItem& item) {
        // A change of the switch takes effect from the next directory: of three, with DBF ticked
        // while the second is in work, the first two are written as XML and the third as DBF.
        options.fileType = m_asDbf->isChecked() ? eftDbf : eftXml;
        exporter.ExportSysTable(item, options);
        protocol().AddProtocolSeparator();
    });
    // The result of forEachChecked() chooses the closing line, so a cancel that comes during the
    // last directory is reported as a cancelled export.
    endRun(protocol(), done ? tr("Експорт довідників виконано.") : tr("Експорт довідників скасовано."),
           "SysTableExportProtocol");
}

} // namespace exchange
