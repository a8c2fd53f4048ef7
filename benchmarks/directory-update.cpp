/*
 * Measures loading a package of directories that first deletes listed rows and then merges full
 * files. The constructor builds the package once from the untouched tables: an XML file for each
 * directory with rows, a DBF file of deletions and a settings file. The floor deletes the same
 * listed keys and replaces the same rows directly. As the merge brings the deleted rows back,
 * every run ends with the row counts it began with, and the check relies on that.
 */
#include "core/database/connection.h"
#include "core/folders.h"
#include "core/run_control.h"
#include "directory_floor.h"
#include "exchange/directories/directory_export.h"
#include "exchange/directories/directory_update.h"
#include "exchange/directories/rows/dbf_rows.h"
#include "harness/bench_case.h"
#include "platform/files/file_io.h"

#include <QDir>

using namespace exchange;

namespace {

/// A package of all directories, merged into tables that already have every row, after deleting the 5,000 row names
/// of ten forms that its deletions file lists; the column widths are kept.
class DirectoryUpdateCase : public BenchCase
{
public:
    DirectoryUpdateCase()
    {
        // The package has a folder of its own, which must exist before the first export writes to
        // it.
        QDir().mkpath(m_folder);
        for (const TSysTableItem& item : exchangedDirectories()) {
            RowSet rows = readRows(GetReadTransaction().query("select * from " + item.SysTableName));
            if (rows.rows.empty())
                continue;
            m_directories.emplace_back(item, std::move(rows));
            TExportSysTable(m_protocol, m_control, {}).ExportSysTable(item, {m_folder, eftXml});
        }
        FormCriteria forms;
        // The loop gives the ten codes F10 to F19, each with empty criteria.
        for (int form = 10; form < 20; ++form)
            forms[QString("F%1").arg(form)] = {};
        TExportSysTable(m_protocol, m_control, {})
            .ExportSysTable(TSysTableItem("SRAS"), {m_folder, eftDbf, true, true, {forms}});
        // The deletions are read back from the exported file, so the floor deletes the same keys
        // that the package lists.
        m_listed = readDbfRows(m_folder + "/SRAS_S_DEL.DBF");
        writeLines(m_folder + "/SprUpd.ini",
                   {"[sprupd]", "ReWriteMode=0", "SColSaveReWriteFields=1", "AutoConfirm=1", "ResToAll=1", "del_rec=1",
                    "DeleteFormMode=0", "AlgorithmFlds=0", "ReferenceFlds=0"});
    }

    double budget() const override { return 3; }

    void prepare() override
    {
        Transaction transaction(GetDatabase());
        // Blanked names give the merge existing rows to change, besides those it has to insert
        // again after the deletions.
        transaction.execute("update SRAS set NAIM = null where SHSTR = 1");
        transaction.commit();
    }

    void floor() override
    {
        // The deletion has to come first. After the replacement it would leave the listed rows
        // missing.
        deleteDirectoryKeys(TSysTableItem("SRAS"), m_listed);
        for (const auto& [item, rows] : m_directories)
            replaceDirectoryRows(item, rows);
    }

    void work() override
    {
        TUpdateMessages refreshes;
        DirectoryUpdate update(
            m_protocol, m_control, [](const ConflictQuestion&) { return ConflictAnswer::ReplaceAll; }, refreshes);
        m_result = update.run(
            m_folder, true, [](const QString&) { return true; }, [](const QString&) {});
    }

    void check() override
    {
        require(m_result == DirectoryUpdateResult::Done, "the package loaded");
        // This guards the setup: with a shorter list, both the floor and the work would have less
        // to delete.
        require(m_listed.rows.size() == 5'000, "5,000 listed deletions");
        require(m_protocol.count(LineKind::Error) == 0, "no errors");
        require(GetReadTransaction().value("select count(NAIM) from SRAS").toInt() >= 25'000, "25,000 row names");
        // The listed rows were deleted during the run, so the count for SRAS is right only if the
        // merge put all of them back.
        for (const auto& [item, rows] : m_directories)
            require(GetReadTransaction().value("select count(*) from " + item.SysTableName).toInt()
                        == std::ssize(rows.rows),
                    "the rows of " + item.SysTableName);
    }

private:
    const QString m_folder = GetTmpDir() + "SprUpd";
    ProtocolModel m_protocol;
    RunControl m_control;
    std::vector<std::pair<TSysTableItem, RowSet>> m_directories;
    RowSet m_listed;
    // The starting value is a failure, so the check cannot pass unless a run has set the result.
    DirectoryUpdateResult m_result = DirectoryUpdateResult::Failed;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<DirectoryUpdateCase>();
}
