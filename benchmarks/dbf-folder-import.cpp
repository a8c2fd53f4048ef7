/*
 * Measures importing a DBF file into an empty table, with plain inserts of every key as the floor.
 * The file is exported once in the constructor, while the table still has its rows, because every
 * later run begins by recreating the table.
 */
#include "exchange_case.h"

#include "exchange/data/folder_import.h"

namespace {

/// Every key set of a folder's file ticked and imported into its emptied table.
class FolderImport : public ExchangeCase
{
public:
    FolderImport()
    {
        exportTable(false);
        // Each selected place gives one ticked key set of section 0, listed under the bare file
        // name. The full path goes to the import separately.
        for (const NetworkPlace& place : m_selection.nodes)
            m_list.push_back({"F101000.DBF", place.key.reportKey(m_selection.year, 0), true});
    }

private:
    double budget() const override { return 2; }

    void prepare() override { recreateTable(); }

    void floor() override { insertEveryKey(); }

    void work() override
    {
        m_protocol.clear();
        RunControl control;
        // The callbacks are matched by position. They answer without a user: conflicts replace
        // everything, equal keys cancel, the plain question gets yes, and the two messages are
        // dropped.
        const exchange::FolderImportQuestions questions{
            [](const exchange::ConflictQuestion&) { return exchange::ConflictAnswer::ReplaceAll; },
            [](const QString&, const QString&) { return exchange::EqualKeyAnswer::Cancel; }, [] { return true; },
            [](const QString&) {}, [](const QString&) {}};
        exchange::ImportFolderKeySets(GetDatabase(), m_protocol, control, questions, m_list, {m_folder + "F101000.DBF"},
                                      currentEditRights());
    }

    void check() override
    {
        require(m_protocol.count(LineKind::Error) == 0, "nothing fails");
        // The table was empty before the run, so this count comes from the import alone.
        require(GetReadTransaction().value("select count(*) from F101000").toInt() == rowCount, "every row is stored");
    }

    std::vector<exchange::ListedKeySet> m_list;
    ProtocolModel m_protocol;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<FolderImport>();
}
