/*
 * Runs the tables list: its hooks decide how a description is created, copied, edited, saved and
 * deleted, and the base page calls them. After a save or deletion the page brings the shared trees
 * and its own table tree up to date. Where the stored data table may no longer match its
 * description, it offers to recreate it. The page also starts the two operations that work on all
 * listed tables, group editing and the calculation of page orientation.
 */
#include "directories/structure/ui/tables_page.h"

#include "core/database/queries.h"
#include "core/messages.h"
#include "core/trees/master_trees.h"
#include "core/trees/refresh.h"
#include "core/ui/progress_windows.h"
#include "directories/frame/ui/table_tree.h"
#include "directories/structure/bulk_edits.h"
#include "directories/structure/tables_directory.h"
#include "directories/structure/ui/table_dialog.h"
#include "directories/structure/ui/table_group_edit.h"
#include "platform/widgets/grid/grid.h"

namespace directories {

bool askTableRecreation(const QString& question)
{
    return ShowQuestion(question);
}

// Passed to confirmTableDeletion(), which says whether the table has figures; without them the
// ordinary question is enough.
bool askTableDeletion(bool withFigures)
{
    if (!withFigures)
        return confirmDelete();
    return ShowQuestion(QObject::tr("У таблиці присутні дані!\r\n"
                                    "Разом з цим записом буде вилучено відповідні дані з бази!\r\n"
                                    "Ви дійсно бажаєте вилучити цей запис?"),
                        Answer::No);
}

TablesPage::TablesPage(TableTree& tree, const QString& gridName)
    : DirectoryPage(tablesDirectory(), gridName)
    , m_tree(tree)
{
    setTableLookup("TABL", "SHIFR");
    setTableLookup("NSH");
    setTableLookup("NRASTR");

    hooks.dialog = [this](DirectoryRecord& record) { return showDialog(record); };
    hooks.prepareNew = [this](DirectoryRecord& record) {
        // The grid has no other way to give a new table its form.
        if (grid().isEditable())
            record.set("SHIFR", m_tree.form());
        return true;
    };
    hooks.prepareCopy = [](DirectoryRecord& copy) {
        // The copy starts with DLGRSH empty instead of inheriting the source's value.
        copy.set("DLGRSH", {});
        return true;
    };
    hooks.saved = [this](const DirectoryRecord& record) { afterSave(record); };
    hooks.confirmDeletion = [](const DirectoryRecord& record) {
        return confirmTableDeletion(record, askTableDeletion);
    };
    hooks.erase = [this](const DirectoryRecord& record) {
        // The deletion comes first, so that the trees are refreshed from what is left.
        deleteTable(table(), record);
        refreshTrees();
        m_tree.rebuild();
    };
}

void TablesPage::followTree()
{
    // The codes are taken before settleRow(), so nothing it sets off in the tree can change which
    // row is looked for. With no table chosen the list keeps its row.
    const QVariantList codes{m_tree.form(), m_tree.table()};
    if (m_tree.table().isEmpty())
        return;
    settleRow();
    table().locate({"SHIFR", "TABL"}, codes);
}

bool TablesPage::standsOnTreeTable() const
{
    return cellText(table().current("TABL")) == m_tree.table();
}

bool TablesPage::showDialog(DirectoryRecord& record)
{
    const bool saved = TEditTables_Ed(table(), record, window()).exec() == QDialog::Accepted;
    // A cancelled edit of an existing table still gets the offer, under its old code, because a
    // code typed in the dialog was not saved. A cancelled new record has no description to match.
    if (!saved && !record.isNew())
        offerRecreation({record.oldText("TABL")}, askTableRecreation);
    return saved;
}

void TablesPage::afterSave(const DirectoryRecord& record)
{
    // A new description too may meet a data table that an earlier one left behind.
    offerRecreation({record.text("TABL")}, askTableRecreation);
    // Only the form, code and name matter to the trees; a change of LEN, say, leaves them alone.
    // The tree is positioned by the new values, since the old code may no longer be there.
    if (record.hasChanged("SHIFR") || record.hasChanged("TABL") || record.hasChanged("NAZV")) {
        refreshTrees();
        m_tree.copyFromMaster();
        m_tree.positionOn(record.text("SHIFR"), record.text("TABL"));
    }
}

void TablesPage::refreshTrees()
{
    masterTrees().updateTableDescriptions();
    postRefresh(WM_UPDATE_FORM_TREE, window());
}

void TablesPage::editGroup()
{
    if (canChangeCurrent() && TTableGroupEditForm::showForm(table().listedRecords(), window()))
        showChanges();
}

void TablesPage::calculateOrientation()
{
    // The order matters: the right to edit is checked first, then the row being edited is
    // committed, and only then is the user asked.
    if (!checkEditRight() || !grid().commitRow()
        || !ShowQuestion(tr("Ви дійсно бажаєте виконати розрахунок орієнтації сторінок?")))
        return;

    QStringList failures;
    try {
        // Declared inside the try block, so the wait window is gone before failures are reported.
        const TWaitForm wait(window());
        // The qualified name is needed, as the method of the same name would hide the function.
        failures = directories::calculateOrientation(table().listedRecords());
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        failures << error.message();
    }
    reportFailures(tr("Не вдається виконати розрахунок орієнтації сторінок!"), failures);
    // Reloads after an error too, so the list shows what the database really holds.
    reload();
}

} // namespace directories
