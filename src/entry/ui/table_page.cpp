/*
 * Shows the selected table in a grid and takes it through reading, typing, checking, saving and
 * output. ProcessTable settles the changes of the table that is left; then ShowTable copies the
 * shared keys to m_shown and OpenTableData reads the rows. A reload of the same table skips the
 * settling. Saving and output work by m_shown, since the shared keys may already name another
 * table. While m_isBusy is set, a refresh does no more than drop the cached description.
 */
#include "entry/ui/table_page.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/errors.h"
#include "core/folders.h"
#include "core/grid/column_widths.h"
#include "core/grid/report_columns.h"
#include "core/messages.h"
#include "core/report/data_table_recreation.h"
#include "core/trees/refresh.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/progress_windows.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/edit_rights.h"
#include "entry/requisites.h"
#include "entry/ui/save_table_changes_dialog.h"
#include "office/grid_output.h"
#include "office/print_settings.h"
#include "platform/files/file_io.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>

#include <utility>

namespace entry {
namespace {

// Clearing is a fill whose generator gives 0 for each cell.
int zero()
{
    return 0;
}

QString editingForbidden()
{
    return TablePage::tr("Даний заклад заборонено редагувати.\r\n"
                         "Для зняття цього обмеження відзначте цю установу у Правах користувачів.");
}

/// Letters for the visible columns before the values, and numbers for the visible values.
QStringList numberingCaptions(QList<GridColumn> columns)
{
    // This is the function's own copy, so the grid keeps its hidden columns. They go before the
    // numbering, which leaves one caption for each visible column and no gaps.
    columns.removeIf([](const GridColumn& column) { return !column.visible; });
    AddNPP(columns, false);
    QStringList captions;
    for (const GridColumn& column : columns)
        captions << column.number;
    return captions;
}

} // namespace

// The question about saving is built when it is asked, so it names the keys that m_shown holds at
// that moment.
TablePage::TablePage(SelectionPanel& panel, QWidget* parent)
    : Page(parent)
    , m_panel(panel)
    , m_table(GetTransaction(), [this] { return TdlgSaveTableChanges(m_shown, this).exec() == QDialog::Accepted; })
    , m_grid(new ReportGrid(this))
{
    makeActions();
    layOut();
    connectGrid();
    showState();
    // After the event that found it, since the rows may be in the middle of an edit.
    m_table.onReshaped([this] {
        // Further notices before the timer fires are covered by the reload already waiting.
        if (std::exchange(m_reshowPending, true))
            return;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the reload, so that a change of columns found during it can ask for
            // another one.
            m_reshowPending = false;
            forgetTable();
            reload();
        });
    });
}

Grid* TablePage::grid() const
{
    return m_grid;
}

// Reads the table anew even when the keys are the same, with its description and layout forgotten
// first.
void TablePage::enter()
{
    setActive(true);
    forgetTable();
    ProcessTable();
}

void TablePage::leave()
{
    setActive(false);
    SaveTableChanges(false);
}

void TablePage::refresh(bool force)
{
    // Done before the test for busy: a forced refresh that arrives during a read or a question
    // still makes the next table read its description again.
    if (force)
        forgetTable();
    if (m_isBusy)
        return;
    if (!showsSharedKeys())
        ProcessTable();
    else if (force)
        reload();
}

/// The directories or the layout files may have changed: they are read again with the next table.
void TablePage::forgetTable()
{
    m_table.forgetDescription();
    m_layout.reset();
}

// With all places on show, the place and the section play no part: choosing another section then
// gives true, and the table is not read again.
bool TablePage::showsSharedKeys() const
{
    const ReportKeys& keys = sharedKeys();
    if (keys.KeyForm != m_shown.KeyForm || keys.KeyTabl != m_shown.KeyTabl || keys.KeyOgod != m_shown.KeyOgod)
        return false;
    return AllLPZ->isChecked() || (keys.key() == m_shown.key() && keys.KeyRoz == m_shown.KeyRoz);
}

// Saving comes first because it works by m_shown, which ShowTable overwrites with the new
// selection.
void TablePage::ProcessTable()
{
    // The table that is left must not stay under the new selection, whatever goes wrong while it is saved.
    runGuarded([this] { SaveTableChanges(false); });
    ShowTable();
}

/// The user has not left the table, so his pending figures stay pending and the cursor stays where it is.
void TablePage::reload()
{
    // Brings the text of an open cell editor into the rows before they are read again.
    m_grid->commitEdit();
    // By its codes, since the rows come back unsorted and unfiltered.
    const QStringList rowFields = keyFields() + QStringList("SHSTR1");
    MemTable& rows = m_table.rows();
    QVariantList row;
    // With no rows there is nothing to find again: `row` stays empty and the search below is
    // skipped.
    for (const QString& name : rows.isEmpty() ? QStringList() : rowFields)
        row << rows.current(name);
    // Kept because opening the table moves the cursor to P1.
    const QString field = m_grid->currentField();

    ShowTable();
    if (!row.isEmpty() && m_table.isOpen())
        rows.locate(rowFields, row);
    m_grid->setCurrentField(field);
}

void TablePage::ShowTable()
{
    // Puts back the former value, not plain false, on each way out, so a caller that was busy
    // stays busy.
    const QScopedValueRollback busy(m_isBusy, true);
    m_shown = sharedKeys();
    m_grid->clearFilters();
    m_noTable->clear();

    bool opened = false;
    // Runs on each way out, an exception included, so the grid is not left showing rows of a
    // failed read. Being declared after `busy`, it runs while the page still counts as busy.
    const QScopeGuard present([&] {
        if (!opened)
            m_table.close();
        m_stack->setCurrentWidget(opened ? static_cast<QWidget*>(m_grid) : m_noTable);
        showState();
    });
    // At most two rounds. When the columns turn out to be changed, the first round forgets the
    // description and tries again, and the second reports it. Other database errors are reported
    // at once.
    for (int attempt = 0;; ++attempt) {
        try {
            opened = OpenTableData();
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            forgetTable();
            m_table.close();
            const auto table = TableCode::parse(m_shown.KeyTabl);
            // Another workstation changed the table's columns since its facts were read: they are read again.
            if (table && isReshapedMeanwhile(error)) {
                if (attempt == 0)
                    continue;
                ShowErr(reshapedMeanwhile(*table) + u' ' + tr("Відкрийте таблицю ще раз трохи згодом."));
            } else {
                ShowErr(tr("Помилка при виконанні запиту!") + "\r\n" + tr("Код помилки: ")
                        + QString::number(error.code()) + "\r\n" + error.message());
            }
        }
        break;
    }
}

// The form and the table are needed in both modes; region and section only while a single key is
// shown.
bool TablePage::CanShowTable() const
{
    return !m_shown.KeyTabl.isEmpty() && !m_shown.KeyForm.isEmpty()
           && (AllLPZ->isChecked() || (!m_shown.KeyObl.isEmpty() && !m_shown.KeyRoz.isEmpty()));
}

bool TablePage::OpenTableData()
{
    // A table with a short layout is not shown for all places, so the mode is switched off here.
    // The conditions are then asked again below: with no section chosen, the first CanShowTable
    // gives true, the second false, and the page asks for a section.
    if (CanShowTable() && m_table.describe(m_shown.KeyTabl).shortLayout && AllLPZ->isChecked()) {
        // The handler would only read the table once more.
        const QScopedValueRollback quiet(m_isActive, false);
        AllLPZ->setChecked(false);
    }
    ProcessControls();
    if (!CanShowTable()) {
        m_noTable->setText(m_shown.KeyTabl.isEmpty() ? tr("Оберіть таблицю") : tr("Оберіть розріз"));
        return false;
    }
    // The table has been described by now: had CanShowTable been false at the top, the method
    // would have returned already.
    if (!m_table.facts().exists) {
        m_noTable->setText(tr("Таблицю не створено"));
        return false;
    }

    const bool allKeys = AllLPZ->isChecked();
    // Optional, as only reading all places shows the wait window. It also closes if the read
    // throws.
    std::optional<TWaitForm> wait;
    if (allKeys)
        wait.emplace(window());
    const NetworkTree& places = m_panel.networkTree();
    // With no current place the type is 0.
    const int nodeType = places.currentNode() == Outline::None ? 0 : places.network()[places.currentNode()].lpu_type;
    const ReportRows oneKey = EmptyStrings->isChecked() ? ReportRows::WholeLayout : ReportRows::Stored;
    const auto open = [&] { m_table.open(m_shown.key(), nodeType, allKeys ? ReportRows::AllKeys : oneKey); };
    open();
    wait.reset();
    // A row that the data table holds twice under the key shows twice, and only then is the table asked.
    if (!allKeys && m_table.hasRepeatedRows()) {
        if (!removeDuplicates())
            return false;
        // With no duplicates found the table is still open and need not be read twice. After a
        // removal it is closed and is opened afresh.
        if (!m_table.isOpen())
            open();
    }

    // Going to another place in the same table and year keeps the columns, unless one of the two
    // has no rows. After forgetTable m_layout is empty and differs from whatever is compared.
    if (const Layout layout{m_table.facts().table, m_shown.key().ogod, allKeys, m_table.rows().isEmpty()};
        layout != m_layout) {
        layOutColumns();
        // Stored last, so that a layout which failed halfway is done again next time.
        m_layout = layout;
    }
    m_grid->setCurrentField("P1");
    // The right to edit depends on the place, so it is checked again for each table opened.
    applyEditMode();
    return true;
}

/// False when duplicates remain, and the table must not be shown. The table is closed once they are found.
bool TablePage::removeDuplicates()
{
    const ReportKey key = m_shown.key();
    const QList<RowCode> codes = m_table.duplicates().find(key);
    if (codes.isEmpty())
        return true;

    m_table.close();
    QStringList texts;
    for (const RowCode code : codes)
        texts << code.toString();
    const QString found =
        tr("В таблиці з заданими реквізитами знайдено дублікати рядків: ") + "\r\n" + texts.join(", ") + "\r\n";
    // Whoever may not edit this place is told of the duplicates but not offered their removal.
    if (!mayEdit(NetworkKey::of(key))) {
        ShowErr(found + editingForbidden());
        return false;
    }
    if (Msg_Dlg(found + tr("Видалити дублікати?"), MessageKind::Error, {Answer::Ok, Answer::Cancel}, Answer::Ok)
        != Answer::Ok)
        return false;
    // The table stays closed; the caller opens it again.
    m_table.duplicates().remove(key, codes);
    return true;
}

// Showing all places excludes editing and both live checks, so their switches go off before the
// rows are read.
void TablePage::ProcessControls()
{
    if (!AllLPZ->isChecked())
        return;
    for (QAction* action : {EditAct, ConVAct, ConGAct})
        action->setChecked(false);
}

void TablePage::applyEditMode()
{
    QString refusal;
    // The page in front is judged by the table on show, a page behind by the selection it would
    // show next.
    if (!mayEdit(NetworkKey::of((m_isActive ? m_shown : sharedKeys()).key())))
        refusal = editingForbidden();
    else if (AllLPZ->isChecked())
        refusal = tr("Редагування неможливе!\r\nДля редагування треба вимкнути режим Всі таблиці в меню Вид.");

    // The warning appears only when editing was switched on; otherwise the refusal passes in
    // silence.
    if (EditAct->isChecked() && !refusal.isEmpty()) {
        EditAct->setChecked(false);
        ShowWarn(refusal);
    }
    m_grid->setEditable(EditAct->isChecked());
    // While a table is being read the focus stays put, so that choosing one in a tree or box does
    // not pull the user into the grid.
    if (EditAct->isChecked() && !m_isBusy && m_grid->isVisible())
        m_grid->setFocus();
}

void TablePage::applyLiveChecks()
{
    if (AllLPZ->isChecked() && !m_isBusy && (ConGAct->isChecked() || ConVAct->isChecked())) {
        ConGAct->setChecked(false);
        ConVAct->setChecked(false);
        ShowWarn(tr("Контроль неможливий!\r\nДля контролю треба вимкнути режим Всі таблиці в меню Вид."));
        return;
    }
    // The figure still being typed must be in the rows before the checks look at them.
    m_grid->commitEdit();
    m_table.setChecks(ConGAct->isChecked(), ConVAct->isChecked());
    m_grid->setFieldsVisible({"LPART", "RPART", "DIF"}, ConGAct->isChecked());
    showState();
}

// An open cell editor is committed first, or its figure would be missing from what is saved. The
// status in the trees is renewed for the table in m_shown, and only after a commit.
bool TablePage::SaveTableChanges(bool withoutConfirmation)
{
    const QScopedValueRollback busy(m_isBusy, true);
    m_grid->commitEdit();
    const bool committed = m_table.CheckChanges(withoutConfirmation);
    showState();
    if (committed) {
        refreshTableStatus(m_shown.KeyTabl, window(), m_table.savedStatus());
        for (FormsTree* tree : m_panel.formsPane()->trees())
            tree->UpdateNodeStatus(m_shown.KeyTabl);
    }
    return committed;
}

// The filters go whatever became of the pending changes: the result of saving is not looked at.
void TablePage::cancelFilter()
{
    SaveTableChanges(false);
    m_grid->clearFilters();
    m_table.ResetLiveChecks();
    showState();
}

void TablePage::fitColumns()
{
    if (m_table.isOpen()) {
        m_grid->fitColumns();
        m_grid->saveLayout();
    }
}

// A plus is refused in each table, a point only where kzpt is 0: with kzpt 2 the point is let
// through.
bool TablePage::isRefusedKey(const QKeyEvent& event) const
{
    const QString text = event.text();
    return text == u"+" || (m_table.facts().kzpt == 0 && text == u".");
}

// False means that moving on is switched off. True does not mean that the table changes: outside
// edit mode, or when the user declines, no signal is sent.
bool TablePage::moveToNextTable()
{
    if (MoveToTheNextTableNoAct->isChecked())
        return false;
    if (EditAct->isChecked()
        && (MoveToTheNextTableAutoAct->isChecked() || ShowQuestion(tr("Перейти до наступної таблиці?"))))
        emit nextTableWanted();
    return true;
}

// The common gate before figures are overwritten. An empty `needsEditMode` refuses without a
// message. Emptiness is tested after the question, and it keeps the callers from filling rows 0 to
// -1.
bool TablePage::confirmClearing(const QString& needsEditMode, const QString& question)
{
    if (!m_table.isOpen() || !m_grid->commitEdit())
        return false;
    if (!EditAct->isChecked()) {
        if (!needsEditMode.isEmpty())
            ShowWarn(needsEditMode);
        return false;
    }
    return ShowQuestion(question) && !m_table.rows().isEmpty();
}

void TablePage::clearTable()
{
    // Both ends of the range count: 12 rows are filled from 0 to 11.
    if (confirmClearing(tr("Для очистки таблиці - увімкніть режим редагування!"), tr("Очистити таблицю?")))
        m_table.fill(0, m_table.rows().rowCount() - 1, m_table.facts().valueColumns, zero);
}

void TablePage::clearRow()
{
    if (confirmClearing(tr("Для очистки рядка - увімкніть режим редагування!"), tr("Очистити рядок?"))) {
        const int row = m_table.rows().currentRow();
        m_table.fill(row, row, m_table.facts().valueColumns, zero);
    }
}

// With the cursor in a column that holds no values nothing is cleared, though the question has
// been asked by then.
void TablePage::clearColumn()
{
    if (confirmClearing(tr("Для очистки стовпчика - увімкніть режим редагування!"), tr("Очистити стовпчик?"))
        && valueColumnNumber(m_grid->currentField()))
        m_table.fill(0, m_table.rows().rowCount() - 1, {m_grid->currentField()}, zero);
}

void TablePage::fillRandomly()
{
    if (confirmClearing({}, tr("Заповнити т-цю випадковими даними?"))) {
        // The upper bound is excluded, so the figures run from 0 to 999.
        m_table.fill(0, m_table.rows().rowCount() - 1, m_table.facts().valueColumns,
                     [] { return QRandomGenerator::global()->bounded(1000); });
    }
}

void TablePage::sendToSpreadsheet()
{
    m_grid->commitEdit();
    // Output goes ahead with unsaved changes only after they are committed; cancelling or a failed
    // save ends it. The user has just agreed, so SaveTableChanges is told not to ask again.
    if (EditAct->isChecked() && m_table.isChanged()) {
        const QString question = tr("Перед друком потрібно зберігти зміни в таблиці!") + "\r\n" + tr("Зберегти?");
        if (Msg_Dlg(question, MessageKind::Question, {Answer::Yes, Answer::Cancel}, Answer::Yes) != Answer::Yes
            || !SaveTableChanges(true))
            return;
    }
    if (m_table.rows().isEmpty())
        return;

    office::GridOutputOptions options;
    // A pointer into m_table, which must not be described anew before the output is done.
    options.TableLayout = &m_table.facts();
    options.requisites = office::Requisites::all();
    options.keys = m_shown;
    // Printing by template never numbers the columns, even where the table has no template yet.
    if (office::printSettings().ByTemplate)
        options.TemplateFile = resolvePath(GetAppDir() + "templates/" + TableCode(m_shown.KeyTabl).text() + "_.xlt");
    else if (!office::printSettings().PrintTitleRowsFull)
        options.Captions = numberingCaptions(m_grid->columns());

    // Opened after the question, so that it does not cover it, and closed when the output returns
    // or throws.
    const TWaitForm wait(window());
    office::ToSpreadSheetEh(nullptr, m_grid->content(), options);
}

} // namespace entry
