/*
 * Ties a directory's table to the grid that shows it, and leads every save to announceSaved(),
 * whether it came from the dialog or from a row left in the grid. Commands that add, copy, change
 * or delete first test the right to edit and commit the row being typed, then work through the
 * hooks or the table. A deletion reads the rows again before it emits changed(). Column buttons
 * find their lookup by field name, and the filters settle an unsaved row before they change what
 * is listed.
 */
#include "directories/frame/ui/directory_page.h"

#include "core/database/datasets.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/ui/actions.h"
#include "directories/frame/directory_print.h"
#include "directories/frame/ui/drop_down.h"
#include "platform/widgets/grid/grid.h"

#include <QAction>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace directories {

DirectoryPage::DirectoryPage(Directory directory, const QString& gridName, QWidget* parent)
    : QWidget(parent)
    , m_table(new DirectoryTable(std::move(directory), this))
    , m_grid(new Grid)
{
    OpenDataset(*m_table);
    m_grid->setObjectName(gridName);
    m_grid->setColumns(m_table->directory().columns);
    m_grid->setTable(m_table);
    m_grid->hooks.acceptEdit = [](const CellEdit&) { return checkEditRight(); };
    m_grid->hooks.acceptRow = [this](int row, const MemTable::Record& before) { return saveRow(row, before); };
    // While the grid is editable, a double click or Enter belongs to typing, so nothing is emitted
    // that would make the window open a dialog over the row.
    connect(m_grid, &Grid::rowActivated, this, [this] {
        if (!m_grid->isEditable())
            emit activated();
    });
    // The lookup queries the database and formOfTable() can throw, and an exception must not
    // escape from a slot into Qt's event loop.
    connect(m_grid, &Grid::buttonClicked, this, [this](const QString& field) { runGuarded([&] { dropDown(field); }); });
    // Unlike addRecord(), this puts the new record into the grid itself. The shortcut is bound to
    // the grid and its children, so several pages in one window can each have their own Ins
    // without ambiguity.
    makeAction(m_grid, {"InsertRowAct", tr("Новий"), {}, "Ins"}, [this] {
        if (!m_grid->isEditable() || !checkEditRight() || !m_grid->commitRow())
            return;
        DirectoryRecord record = m_table->newRecord();
        if (!hooks.prepareNew || hooks.prepareNew(record))
            editInGrid(record);
    })->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_grid);
    setFocusProxy(m_grid);
}

void DirectoryPage::addRecord()
{
    if (!checkEditRight() || !m_grid->commitRow())
        return;
    DirectoryRecord record = m_table->newRecord();
    if (!hooks.prepareNew || hooks.prepareNew(record))
        runDialog(std::move(record));
}

void DirectoryPage::copyRecord()
{
    if (!canChangeCurrent())
        return;
    DirectoryRecord record = m_table->copyOfCurrent();
    if (!hooks.prepareCopy || hooks.prepareCopy(record))
        runDialog(std::move(record));
}

void DirectoryPage::editRecord()
{
    if (canChangeCurrent())
        runDialog(m_table->currentRecord());
}

void DirectoryPage::deleteRecord()
{
    if (!canChangeCurrent())
        return;
    const DirectoryRecord record = m_table->currentRecord();
    if (!(hooks.confirmDeletion ? hooks.confirmDeletion(record) : confirmDelete()))
        return;
    {
        // After a failure too: the record may have been changed elsewhere.
        const auto showResult = qScopeGuard([this] { reload(); });
        if (hooks.erase)
            hooks.erase(record);
        else
            m_table->erase({record});
    }
    // Reached only when nothing was thrown. The guard's block has ended by now, so listeners find
    // the rows already reloaded.
    emit changed();
}

void DirectoryPage::deleteListed()
{
    if (!canChangeCurrent())
        return;
    // Taken before the question, so the number the user confirms is the number of records passed
    // to erase().
    const std::vector<DirectoryRecord> records = m_table->listedRecords();
    const QString question = tr("Увага!\r\nПо даній команді буде вилучено %1 обраних записів.\r\n"
                                "Перед видаленням, рекомендовано зробити резервування бази.\r\n\r\n"
                                "Вилучити всі обрані записи?");
    if (!ShowQuestion(question.arg(records.size())))
        return;
    {
        const auto showResult = qScopeGuard([this] { reload(); });
        m_table->erase(records);
    }
    emit changed();
}

bool DirectoryPage::canChangeCurrent()
{
    // The order matters: without the right nothing is committed, and the current record is tested
    // only after the commit, which can itself save a row through saveRow().
    return checkEditRight() && m_grid->commitRow() && check_ds_for_del_and_sel(m_table);
}

void DirectoryPage::runDialog(DirectoryRecord record)
{
    // The hook takes the record by reference, so reopenAt() and the saved hook receive it as the
    // dialog left it.
    if (!hooks.dialog(record))
        return;
    m_table->reopenAt(record);
    announceSaved(record);
}

void DirectoryPage::setGridEditing(bool on)
{
    if (m_table->directory().table.isEmpty())
        return;
    // Settled before the switch, so that no half-typed row remains in a grid that no longer
    // accepts typing.
    settleRow();
    m_grid->setEditable(on);
    m_grid->setEnterMove(on ? Grid::EnterMove::Right : Grid::EnterMove::Activate);
}

void DirectoryPage::editInGrid(const DirectoryRecord& record)
{
    if (record.isNew())
        m_grid->insertRow(record.values());
    else
        m_grid->beginEdit();
}

bool DirectoryPage::saveRow(int row, const MemTable::Record& before)
{
    if (!checkEditRight())
        return false;
    DirectoryRecord record(m_table->fields(), m_table->record(row), before);
    if (const std::optional<Refusal> refusal = m_table->save(record)) {
        refusal->show();
        m_grid->setCurrentField(refusal->field);
        return false;
    }
    m_table->setRecord(row, record.values());
    // The row is already stored here. A failure in a hook is therefore caught apart, and the row
    // still counts as accepted.
    runGuarded([&] { announceSaved(record); });
    return true;
}

void DirectoryPage::announceSaved(const DirectoryRecord& record)
{
    if (hooks.saved)
        hooks.saved(record);
    emit changed();
}

void DirectoryPage::setCellLookup(const QString& field, std::function<Lookup()> lookup, CellButton button)
{
    // Keys are upper case here and in dropDown(), so a field given as "Form" is found when the
    // button reports "FORM".
    m_lookups.insert(field.toUpper(), std::move(lookup));
    m_grid->changeColumn(field, [button](GridColumn& column) { column.button = button; });
}

void DirectoryPage::setTableLookup(const QString& field, const QString& formField, CellButton button)
{
    setCellLookup(
        field, [] { return drop_down_stables(); }, button);
    if (!formField.isEmpty())
        m_formFields.insert(field.toUpper(), formField);
}

void DirectoryPage::dropDown(const QString& field)
{
    const auto lookup = m_lookups.value(field.toUpper());
    if (!lookup)
        return;
    const auto key =
        Tdrop_down_form_prototype(lookup(), this).execute(m_grid->currentCellScreenRect(), m_table->current(field));
    // Cancelling, or picking the code that is already there, leaves the cell untouched and the row
    // without a needless edit.
    if (!key || compareCells(*key, m_table->current(field)) == 0)
        return;

    const QString formField = m_formFields.value(field.toUpper());
    // Looked up before the cell is edited: if the query throws, neither the table code nor its
    // form has changed. A table that STABLES lacks gives an empty form, which replaces the old
    // one.
    const QString form = formField.isEmpty() ? QString() : formOfTable(key->toString());
    if (m_grid->editCurrentCell(*key) && !formField.isEmpty())
        m_table->setValue(m_table->currentRow(), formField, form);
}

void DirectoryPage::settleRow()
{
    if (!m_grid->commitRow())
        reload();
}

void DirectoryPage::filterByCode(const QString& field, const QString& code)
{
    settleRow();
    // The code 47 becomes the filter "=47"; an empty code stays empty, since a lone "=" would not
    // lift the filter.
    m_grid->setFilterText(field, code.isEmpty() ? code : u'=' + code);
}

void DirectoryPage::filterByPrefix(const QString& field, const QString& prefix)
{
    settleRow();
    m_grid->setFilterText(field, prefix.isEmpty() ? prefix : prefix + u'%');
}

void DirectoryPage::applyFilters()
{
    settleRow();
    // Sorting by the keys already in force serves to build the list anew, so that edited rows are
    // tested against the filters again.
    m_table->sort(m_table->sortKeys());
}

void DirectoryPage::showChanges()
{
    reload();
    emit changed();
}

void DirectoryPage::reload()
{
    ReopenDataset(*m_table);
}

void DirectoryPage::printToSpreadsheet()
{
    // The qualified name reaches the free function; the bare one would find this method.
    directories::printToSpreadsheet(m_table->directory(), m_grid->content());
}

} // namespace directories
