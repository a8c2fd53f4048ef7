/*
 * Loads DBF files into the data tables, making a missing table and remaking an empty one whose
 * structure does not suit the file. For each table the file is opened, checked against the
 * description and the real columns, and indexed before the schema is touched; only then do the key
 * groups go to a GroupImport. Checks read through one transaction kept for the run, while a schema
 * change gets a transaction of its own. Changes that the form tree must show are collected in the
 * caller's TUpdateMessages.
 */
#include "exchange/data/table_import.h"

#include "core/log.h"
#include "core/report/data_table.h"
#include "core/trees/refresh.h"
#include "exchange/data/group_import.h"
#include "exchange/data/structure_check.h"

namespace exchange {

namespace {

// Turns the text of a structure check into a failure that ends the table; an empty text means no
// mismatch and passes.
void require(const QString& mismatch)
{
    if (!mismatch.isEmpty())
        throw TableFailure(mismatch);
}

/// A table that cannot be tested, such as one that is no data table at all, is not empty.
bool isSurelyEmpty(Transaction& transaction, const TableCode& table)
{
    try {
        // Selecting ogod and not a constant makes the query fail on a table without that column,
        // which then counts as not empty.
        return !transaction.hasRows("select first 1 ogod from " + table.text());
    } catch (const DatabaseError& failure) {
        LogStr(table.text() + ": " + failure.message());
        // The answer decides whether a table may be dropped, so doubt has to come out as false.
        return false;
    }
}

class TableImport
{
public:
    TableImport(const DataRun& run, const ImportRequest& request, TUpdateMessages& changes)
        : m_run(run)
        , m_request(request)
        , m_changes(changes)
        , m_transaction(run.database, Transaction::Read)
        , m_questions{ConflictResolver(run.askConflict), ConflictResolver(run.askConflict)}
    {
    }

    void ImportTableFromDbf(const SelectedForm& form, const TableCode& table)
    {
        const QString path = m_request.files.find(table.text());
        if (path.isEmpty())
            return m_run.warning(QObject::tr("Відсутня таблиця, що імпортується!"), table.text());
        DataFile file = openDataFile(path);
        if (file.table().IsEmpty())
            return m_run.warning(QObject::tr("Відсутні дані в таблиці!"), table.text());

        const DataTableShape described = readDataTableShape(m_transaction, table.text());
        require(CheckDbfColumns(file, described));
        const TableStructure structure = ReadTableStructure(m_transaction, table);
        // suits() runs only for a table that exists; a missing one goes straight to the check
        // against the standard columns.
        const bool keepsTable = structure.exists() && suits(file, table, structure);
        // A table made anew gets the standard columns, so the file must have exactly these. This
        // is checked before the old table is dropped.
        if (!keepsTable)
            require(CheckSameColumns(file, DataFile::standardColumns(described.kgraf)));
        // Indexing can be cancelled, so it precedes the schema changes: a cancelled run leaves the
        // existing table in place.
        if (!indexDataFile(file, m_run.control))
            return;

        m_run.note(QObject::tr("Імпорт таблиці..."), table.text());
        if (!keepsTable) {
            if (structure.exists())
                DropImportTable(table);
            CreateImportTable(table, described);
        }
        AddTableRows(form, table, file);
    }

    /// The key groups that kept their stored rows because the file, the database or the user's rights refused them.
    int refusedGroups() const { return m_refusedGroups; }

private:
    /// False for an empty table that has to be made anew; a mismatch with any other ends the table's import.
    bool suits(const DataFile& file, const TableCode& table, const TableStructure& structure)
    {
        const QString columns = CheckSameColumns(file, structure.columns);
        // The width is measured only when the columns agree, so at most one of the two texts is
        // filled, and joining them below yields that one.
        const QString width = columns.isEmpty() ? CheckColumnWidth(file, structure.len) : QString();
        if (columns.isEmpty() && width.isEmpty())
            return true;
        if (!isSurelyEmpty(m_transaction, table))
            throw TableFailure(columns + width);
        // The import goes on with a new table, but the protocol still records that the old one was
        // too narrow.
        if (!width.isEmpty())
            m_run.error(width, table.text());
        return false;
    }

    void DropImportTable(const TableCode& table)
    {
        m_run.note(QObject::tr("Видалення таблиці..."), table.text());
        changeSchema(QObject::tr("Не вдається видалити таблицю!"), [&](Transaction& transaction) {
            // Asked again inside the transaction that drops the table, because rows may have been
            // added since suits() looked. The exception leaves through orFail() before the commit.
            if (!isSurelyEmpty(transaction, table))
                throw DatabaseError(QObject::tr("Таблиця містить дані."));
            transaction.execute("DROP TABLE " + table.text());
        });
    }

    void CreateImportTable(const TableCode& table, const DataTableShape& shape)
    {
        m_run.note(QObject::tr("Створення нової таблиці..."), table.text());
        changeSchema(QObject::tr("Не вдається створити таблицю!"),
                     [&](Transaction& transaction) { defineDataTable(transaction, table, shape); });
        try {
            // The index is made in a second transaction, after the table is committed. If that
            // fails, the error is noted and the import continues into a table without the index.
            changeSchema(QObject::tr("Не вдається виконати індексацію таблиці!"),
                         [&](Transaction& transaction) { defineDataIndex(transaction, table); });
        } catch (const TableFailure& failure) {
            m_run.error(failure.what(), table.text());
        }
    }

    // Runs one change of the schema in its own transaction and commits it only if the change did
    // not throw. A failure leaves as a TableFailure with the given text, so the tree update below
    // is added only after a successful commit.
    void changeSchema(const QString& failureText, const std::function<void(Transaction&)>& change)
    {
        orFail(failureText, [&] {
            Transaction transaction(m_run.database, Transaction::Schema);
            change(transaction);
            transaction.commit();
        });
        m_changes.Add(WM_UPDATE_FORM_TREE);
    }

    void AddTableRows(const SelectedForm& form, const TableCode& table, DataFile& file)
    {
        KeyGroups groups = keyGroupsOf(m_request.selection, form, m_request.mode);
        // In this mode the groups that the file lacks are dropped beforehand; in the others they
        // still reach the writer.
        if (m_request.mode == KeyMode::Present)
            std::erase_if(groups, [&](const KeyGroup& group) { return !file.contains(group.key); });

        auto writer = orFail(QObject::tr("Не вдається виконати операцію підготування імпорту!"),
                             [&] { return GroupImport(m_run, m_questions, m_transaction, table, file); });
        m_run.forEachGroup(groups, [&](const KeyGroup& group) {
            const GroupImport::Outcome outcome = writer.take(group);
            // Only a stored group changes what the tree shows; the other outcomes add no update.
            if (outcome == GroupImport::Outcome::Stored)
                m_changes.Add(WM_UPDATE_FORM_TREE);
            // The comparison adds 1 for a refused group and 0 otherwise; the sum covers all tables
            // of the run.
            m_refusedGroups += outcome == GroupImport::Outcome::Refused;
        });
    }

    const DataRun& m_run;
    const ImportRequest& m_request;
    TUpdateMessages& m_changes;
    Transaction m_transaction;
    GroupImport::Questions m_questions;
    int m_refusedGroups = 0;
};

} // namespace

void RunImport(const DataRun& run, const ImportRequest& request, TUpdateMessages& changes)
{
    beginRun(run.protocol, QObject::tr("Початок імпорту таблиць."));
    TableImport tables(run, request, changes);
    const bool finished = run.forEachTable(
        request.selection,
        [&](const SelectedForm& form, const QString& table) { tables.ImportTableFromDbf(form, TableCode(table)); },
        [&] { run.protocol.AddProtocolSeparator(); });
    // Written before endRun() finishes the protocol, and also after a cancelled run, since groups
    // may have been refused by then.
    if (tables.refusedGroups() > 0)
        run.error(QObject::tr("Не імпортовано груп даних: %1. Їх наявні дані залишено без змін.")
                      .arg(tables.refusedGroups()));
    endRun(run.protocol, finished ? QObject::tr("Імпорт таблиць виконано.") : QObject::tr("Імпорт таблиць скасовано."),
           importProtocolName);
}

} // namespace exchange
