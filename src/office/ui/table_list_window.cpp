/*
 * Runs the window that prints a list of tables: it turns the state of the controls into
 * TableListOptions, keeps the preview in step with the current keys, and carries out the print.
 * The placing, the print order and the splitting by width together decide which header modes can
 * be chosen, so followPlacing and followSplitting are called whenever one of them changes. A print
 * takes the ticked selection, opens or creates a workbook, and hands both to TableListPrint under
 * a RunGuard. The preview is hidden meanwhile and shown again at the end.
 */
#include "office/ui/table_list_window.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/protocol/protocol_file.h"
#include "core/report/shared_keys.h"
#include "core/report/table_facts.h"
#include "core/trees/tree_readers.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/protocol_view.h"
#include "core/ui/run_guard.h"
#include "core/ui/trees/selection_panel.h"
#include "office/drivers/excel.h"
#include "office/grid_output.h"
#include "office/print_settings.h"
#include "platform/firebird/database_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>

namespace office {

TPrintTableList::TPrintTableList(QWidget* parent)
    : TfrmModal(parent)
    , m_selection(new SelectionPanel(this))
    , m_protocol(new ProtocolPanel(tr("Протокол друку (printtabl.txt)"), tableListCaptions(), this))
    , m_preview(new ReportGrid(this))
{
    // The actions come first: layOut binds their checked states to the storage, and followPlacing
    // reads them through order(). The last two calls fill the header list, which layOut leaves
    // empty, and lock it if splitting is on.
    makeActions();
    layOut();
    makeMenus();
    connect(m_selection, &SelectionPanel::currentChanged, this, [this] { showPreview(); });
    followPlacing();
    followSplitting();
}

void TPrintTableList::FormShow()
{
    // Only the user's change of the count ticks its box.
    const QSignalBlocker quiet(seFitToPageWide);
    seFitToPageWide->setValue(printSettings().FitToPageWide);
    // With the key emptied, the table is read again even if the same one was shown before.
    m_previewKey.clear();
    showPreview();
}

void TPrintTableList::FormClose()
{
    SaveProtocol(m_protocol->protocol(), GetProtocolTxtFileName("printtablelist"), tr("Друк списка таблиць"));
}

PrintOrder TPrintTableList::order() const
{
    if (PrintByLPZAct->isChecked())
        return PrintOrder::ByFacilityTables;
    if (PrintByLPZ_Roz_Act->isChecked())
        return PrintOrder::ByFacilitySections;
    // The three order actions exclude one another, so neither of the first two being checked means
    // printing by tables.
    return PrintOrder::ByTables;
}

TableListOptions TPrintTableList::options() const
{
    // The modes are cast straight from the item positions, so the items in makeOptions must stay
    // in the order of the enumerators. The header mode comes from the item's data instead, because
    // its list may lack some modes.
    return {
        .formName = RequisiteMode(cbFormsMode->currentIndex()),
        .tableLines = RequisiteMode(cbTablMode->currentIndex()),
        .year = RequisiteMode(cbOgodMode->currentIndex()),
        .section = RequisiteMode(cbRozMode->currentIndex()),
        .facility = RequisiteMode(cbLPZMode->currentIndex()),
        .header = HeaderMode(cbHeaderMode->currentData().toInt()),
        .placing = DataPlacing(cbDataPlacing->currentIndex()),
        .order = order(),
        .zeroRows = ZeroStrCB->isChecked(),
        .emptyTables = PrintEmptyTablesCheckBox->isChecked(),
        .splitByWidth = cbSplitTbl->isChecked(),
        .fitToPageWide = cbFitToPageWide->isChecked(),
        .pagesWide = seFitToPageWide->value(),
        .numbering = NPPAct->isChecked(),
        .columnCaptions = ColCaptionsAct->isChecked(),
    };
}

/// The header list offers its last mode only for separate sheets by tables; splitting asks for a header on each
/// block.
void TPrintTableList::followPlacing()
{
    // An order action can call this before makeOptions has created the list.
    if (!cbHeaderMode)
        return;
    const auto placing = DataPlacing(cbDataPlacing->currentIndex());
    // The choice is read before the list is emptied. A list that has no current item yet counts as
    // ForAll.
    const HeaderMode chosen =
        cbHeaderMode->currentIndex() < 0 ? HeaderMode::ForAll : HeaderMode(cbHeaderMode->currentData().toInt());
    // Refilling would otherwise report passing selections. The handler that sets the tooltip is
    // silenced too, so the tooltip is set by hand below.
    const QSignalBlocker quiet(cbHeaderMode);
    cbHeaderMode->clear();
    const QStringList texts{tr("При зміні"), tr("Для всіх"), tr("Ніколи"), tr("Вперше+крізна для всіх")};
    for (const HeaderMode mode : offeredHeaderModes(placing, order()))
        cbHeaderMode->addItem(texts[int(mode)], int(mode));
    const HeaderMode kept = keptHeaderMode(chosen, placing, order(), cbSplitTbl->isChecked());
    cbHeaderMode->setCurrentIndex(cbHeaderMode->findData(int(kept)));
    cbHeaderMode->setToolTip(cbHeaderMode->currentText());
    cbDataPlacing->setToolTip(cbDataPlacing->currentText());
}

void TPrintTableList::followSplitting()
{
    // Unticking the box unlocks the list but leaves ForAll chosen; the earlier mode is not brought
    // back.
    if (cbSplitTbl->isChecked())
        cbHeaderMode->setCurrentIndex(cbHeaderMode->findData(int(HeaderMode::ForAll)));
    cbHeaderMode->setEnabled(!cbSplitTbl->isChecked());
}

void TPrintTableList::chooseAppendedFile()
{
    const QString current = JvComboEdit1->text().trimmed();
    const QString folder = QFileInfo(current).absolutePath();
    const std::optional<QString> chosen = chooseFileToOpen(
        tr("Вибір файлу"), !current.isEmpty() && QDir(folder).exists() ? folder : QString(), tr("*.xls *.xlsx"));
    if (chosen)
        JvComboEdit1->setText(*chosen);
    // This also runs after a cancelled dialog: the tick stays if the earlier file still exists,
    // and goes if there is nothing to append to.
    if (!QFileInfo::exists(JvComboEdit1->text().trimmed()))
        CheckBox1->setChecked(false);
}

/// The current table for the current key set, when there is one to show.
void TPrintTableList::showPreview()
{
    const ReportKeys& keys = sharedKeys();
    // One key other than "0" is enough: with KeyNgr at "5" and the other three at "0" there is
    // something to show.
    const bool placed = keys.KeyObl != u"0" || keys.KeyNgr != u"0" || keys.KeyTer != u"0" || keys.KeyNlpu != u"0";
    const QString key = keys.KeyTabl + '|' + QString::number(ZeroStrCB->isChecked());
    const ReportKey reportKey = keys.key();
    const QString shown = key + '|' + QString::number(qHash(reportKey));
    if (keys.KeyTabl.isEmpty() || keys.KeyForm.isEmpty() || !placed || shown == m_previewKey)
        return;
    // The key is remembered before anything is read, so a table that is not created or fails to
    // load is not tried again until the keys change or the key is cleared.
    m_previewKey = shown;
    if (readTableStatus(keys.KeyTabl) == TableStatus::NotCreated)
        return;

    // After a database error the grid stays hidden, so half-loaded contents are not seen.
    m_preview->hide();
    try {
        const TableFacts facts = TableFacts::read(GetReadTransaction(), keys.KeyTabl);
        m_preview->showTable(GetReadTransaction(), facts, reportKey,
                             ZeroStrCB->isChecked() ? ReportRows::WholeLayout : ReportRows::Stored,
                             RowOrder::FlaggedFirst);
        m_preview->setTitleLines(NPPAct->isChecked(), ColCaptionsAct->isChecked());
    } catch (const DatabaseError& error) {
        ShowErr(tr("Помилка при виконанні запиту: ") + QString::fromUtf8(error.what()));
        return;
    }
    // During a run the grid stays hidden; PrintActExecute shows it when the run is over.
    if (!isRunning())
        m_preview->show();
}

void TPrintTableList::PrintActExecute()
{
    const Selection selection = m_selection->selection();
    if (tableListTableCount(selection) == 0)
        return ShowWarn(tr("Не вибрано жодної таблиці!"));
    if (selection.nodes.empty())
        return ShowWarn(tr("Не вибрано жодного ЛПЗ!"));

    const QString file = JvComboEdit1->text().trimmed();
    // A ticked box with a file that has since disappeared leads to a new workbook, not to an
    // error.
    const bool appending = CheckBox1->isChecked() && QFileInfo::exists(file);
    TExcel excel;
    if (!(appending ? excel.OpenDocument(file) : excel.CreateDocument())) {
        // Asking for the missing document tells the user why there is none.
        guardOutput([&] { excel.document(); });
        return;
    }

    m_preview->hide();
    {
        // The inner block ends the guard, and the run with it, before the workbook is made visible
        // and the protocol's columns are fitted.
        RunGuard guard(*this, CancelPrintAct);
        TableListPrint(GetReadTransaction(), m_protocol->protocol(), guard).run(excel, selection, options(), appending);
    }
    excel.DocumentVisible();
    if (m_protocol->AutoFitProtocolAct->isChecked())
        m_protocol->view()->AutoWidthProtocol();
    m_preview->show();
}

} // namespace office
