#pragma once

#include "directories/frame/directory_table.h"
#include "directories/frame/lookups.h"

#include <QWidget>

class Grid;

namespace directories {

/// Where a page asks its owner. Only `dialog` is needed, and only by a page that is edited.
struct PageHooks
{
    /// Shows the record dialog; true when it saved. See DirectoryPage::editIn().
    std::function<bool(DirectoryRecord&)> dialog;
    /// Presets a new record or a copy before its dialog; false ends the action.
    std::function<bool(DirectoryRecord&)> prepareNew;
    std::function<bool(DirectoryRecord&)> prepareCopy;
    /// Replaces the common question before a deletion: asks, checks the dependencies, and answers whether to go on.
    std::function<bool(const DirectoryRecord&)> confirmDeletion;
    /// Replaces the plain deletion of the record. It throws when it fails.
    std::function<void(const DirectoryRecord&)> erase;
    /// After a record was saved, in the dialog or in the grid. It still knows its old values.
    std::function<void(const DirectoryRecord&)> saved;
};

/// The list of one directory with all that can be done to its records; a DirectoryWindow shows one or several.
/// Whatever writes tests the right to edit first. A failed deletion is thrown, to the handler of the action.
class DirectoryPage : public QWidget
{
    Q_OBJECT

public:
    /// Reads the rows; a failure is shown. The grid's name is the one under which its widths are stored.
    explicit DirectoryPage(Directory directory, const QString& gridName = "Grid", QWidget* parent = nullptr);

    DirectoryTable& table() const { return *m_table; }
    Grid& grid() const { return *m_grid; }

    PageHooks hooks;

    /// Edits records in this RecordDialog, which is made as Dialog(table, record, parent).
    template <class Dialog>
    void editIn()
    {
        hooks.dialog = [this](DirectoryRecord& record) {
            return Dialog(*m_table, record, window()).exec() == Dialog::Accepted;
        };
    }

    void addRecord();
    void copyRecord();
    void editRecord();
    void deleteRecord();
    /// Deletes the records that pass the filters, after a question.
    void deleteListed();
    /// Whether the user may edit, and there is a current record with nothing unsaved; tells the user when not.
    bool canChangeCurrent();

    /// Editing in the grid. A row is saved, through the directory's checks, when the user leaves it.
    void setGridEditing(bool on);
    /// In place of the dialog: starts typing in the current row, or in a row that is inserted for a new record.
    void editInGrid(const DirectoryRecord& record);
    /// Gives a column a button that drops a lookup down; the function is asked at each press.
    void setCellLookup(const QString& field, std::function<Lookup()> lookup, CellButton button = CellButton::DropDown);
    /// The same for a column of table codes. The form of the chosen table goes to `formField`, when that is given.
    void setTableLookup(const QString& field, const QString& formField = {}, CellButton button = CellButton::DropDown);
    /// Saves the row that is being edited in the grid; when that is refused, the row is put back as it was.
    void settleRow();

    /// Filters a column to exactly this code; an empty one lifts the column's filter.
    void filterByCode(const QString& field, const QString& code);
    /// The same for the codes that begin so.
    void filterByPrefix(const QString& field, const QString& prefix);
    /// Hides the rows that editing has taken out of the filters.
    void applyFilters();
    /// Reads the rows again, keeping the position; a failure is shown.
    void reload();
    /// The same after a change that did not go through the page, with changed().
    void showChanges();

    void printToSpreadsheet();

signals:
    /// Records were saved or deleted.
    void changed();
    /// A double click or Enter on a row, while the grid is not being edited.
    void activated();

private:
    void runDialog(DirectoryRecord record);
    bool saveRow(int row, const MemTable::Record& before);
    void announceSaved(const DirectoryRecord& record);
    void dropDown(const QString& field);

    DirectoryTable* m_table;
    Grid* m_grid;
    QHash<QString, std::function<Lookup()>> m_lookups;
    QHash<QString, QString> m_formFields;
};

} // namespace directories
