/*
 * Lists the key sets under which the selected table already has rows, by running a generated query
 * over that table. refresh reruns the query when forced or when the shared table code differs from
 * m_table, then moves to the shared key. UpdateExistingData notes the code in m_table before
 * opening the dataset, so m_table tells which table the lines belong to. recodeLine turns the
 * current line into a key set for the recoding callback.
 */
#include "entry/ui/existing_data_page.h"

#include "core/database/connection.h"
#include "core/database/datasets.h"
#include "core/database/queries.h"
#include "core/navigation.h"
#include "core/report/shared_keys.h"
#include "core/ui/progress_windows.h"
#include "entry/existing_data.h"
#include "entry/requisites.h"

#include <QAction>

namespace entry {

ExistingDataPage::ExistingDataPage(SelectionPanel& panel, QWidget* parent)
    : KeyListPage(panel,
                  {"tsExistingData", "gExistingData", "GoToExistingTableAction", "ShowExistingDataCodeNamesAction"},
                  parent)
    , dstExistingData(GetReadTransaction())
{
    QList<GridColumn> columns = requisiteColumns(existingNameFields(), 150);
    for (GridColumn& column : columns) {
        // The prefix also matches longer field names such as NPODRAZDN, so the name is barred from
        // sorting together with its code.
        column.sortable = !column.field.startsWith(u"NPODRAZD");
        // The lambda keeps its own copy of the field name, because it runs long after the loop
        // variable is gone.
        if (existingNameFields().contains(column.field))
            column.filterValues = [this, field = column.field] { return existingNames(dstExistingData, field); };
    }

    QAction* recode =
        makeAction(this, {"RecodeExistingAct", tr("Перекодування"), "edit-rename"}, [this] { recodeLine(); });
    layOut(dstExistingData, std::move(columns), existingNameFields(), recode);
}

void ExistingDataPage::refresh(bool force)
{
    const ReportKeys& keys = sharedKeys();
    if (force || keys.KeyTabl != m_table)
        UpdateExistingData();
    // The key is looked up even when the query was not rerun, so the current line follows a
    // changed key within the same table.
    if (!keys.KeyRoz.isEmpty())
        dstExistingData.locate(keyFields(), keyValues(keys.key()));
}

void ExistingDataPage::UpdateExistingData()
{
    // Closing first means that an empty code or a missing table leaves no lines of the previous
    // table behind. m_table has the new code by then, so an unforced refresh does not try again
    // until the code changes.
    dstExistingData.close();
    m_table = sharedKeys().KeyTabl;
    if (m_table.isEmpty() || !TableExists(m_table))
        return;

    const TWaitForm wait(window());
    const ReportQuery query = GenerateExistingDataSQL(sharedKeys().KeyForm, m_table);
    dstExistingData.setSql(query.sql);
    OpenDataset(dstExistingData, query.parameters);
}

} // namespace entry

namespace entry {

void ExistingDataPage::recodeLine()
{
    const int row = dstExistingData.currentRow();
    // An empty dataset stops here even if its current row is 0, since 0 >= 0.
    if (!navigation().recodeKeySet || row < 0 || row >= dstExistingData.rowCount())
        return;
    const ReportKey key = currentKey(dstExistingData);
    const auto name = [&](const char* field) { return dstExistingData.text(row, QString(field)); };
    const auto code = [](int value) { return QString::number(value); };
    const TTablInfo keys{code(key.ogod), code(key.roz),      code(key.obl),    code(key.ngr), code(key.ter),
                         code(key.nlpu), code(key.npodrazd), name("ROZN"),     name("OBLN"),  name("GRN"),
                         name("TERN"),   name("LPUN"),       name("NPODRAZDN")};
    // The table is m_table, for which the lines were read, and not the shared code, which may have
    // changed since.
    navigation().recodeKeySet(sharedKeys().KeyForm, m_table, keys);

    // A menu item of the recoding window names the window to go to and closes it; this one closes too, so that the
    // report loop goes there now and not whenever this window happens to close.
    Navigation& requests = navigation();
    // close() returns false when the window refuses to close. The requests are dropped then, or
    // they would still be pending at some later close.
    if ((requests.PendingAction || requests.CloseCode) && !window()->close()) {
        requests.PendingAction.reset();
        requests.CloseCode.reset();
    }
}

} // namespace entry
