/*
 * Measures merging exported directories back into tables that still hold all their rows, with a
 * direct replacement of the same rows as the floor. The constructor keeps a copy of each directory
 * that has rows and exports it in both formats, before any run blanks a name. Each run starts with
 * some names set to null, so the merge has something to restore. The same protocol takes the
 * messages of the exports and the imports, so an error in either fails the check.
 */
#include "core/database/connection.h"
#include "core/folders.h"
#include "core/run_control.h"
#include "directory_floor.h"
#include "exchange/directories/directory_export.h"
#include "exchange/directories/directory_import.h"
#include "harness/bench_case.h"

using namespace exchange;

namespace {

constexpr TExportFileType fileTypes[] = {eftXml, eftDbf};

/// All directories, once from XML and once from DBF, merged into tables that already have every row.
class DirectoryImportCase : public BenchCase
{
public:
    DirectoryImportCase()
    {
        for (const TSysTableItem& item : exchangedDirectories()) {
            RowSet rows = readRows(GetReadTransaction().query("select * from " + item.SysTableName));
            // Empty directories are left out of the files, the floor and the check alike.
            if (rows.rows.empty())
                continue;
            m_directories.emplace_back(item, std::move(rows));
            for (const TExportFileType type : fileTypes)
                TExportSysTable(m_protocol, m_control, {}).ExportSysTable(item, {m_folder, type});
        }
    }

    double budget() const override { return 3; }

    void prepare() override
    {
        Transaction transaction(GetDatabase());
        // The rows stay and only the names go, so the merge has to change existing rows instead of
        // adding new ones.
        transaction.execute("update SRAS set NAIM = null where SHSTR = 1");
        transaction.commit();
    }

    void floor() override
    {
        // The rows are replaced once for each file type, since the work imports every directory
        // twice.
        for (size_t round = 0; round < std::size(fileTypes); ++round) {
            for (const auto& [item, rows] : m_directories)
                replaceDirectoryRows(item, rows);
        }
    }

    void work() override
    {
        TUpdateMessages refreshes;
        TImportSysTable importer(
            m_protocol, m_control, [](const ConflictQuestion&) { return ConflictAnswer::ReplaceAll; }, refreshes);
        for (const TExportFileType type : fileTypes) {
            // Both exports lie in one folder, so the extension picks the files of the current
            // type.
            const TImportFileList files({m_folder}, fileExtension(type));
            for (const auto& directory : m_directories)
                importer.ImportSysTable(directory.first, files, {.fileType = type});
        }
    }

    void check() override
    {
        require(m_protocol.count(LineKind::Error) == 0, "no errors");
        // In SQL, count of a column passes over nulls, so names that were blanked and not restored
        // would be missing here.
        require(GetReadTransaction().value("select count(NAIM) from SRAS").toInt() >= 25'000, "25,000 row names");
        // An equal count shows that the merge neither doubled nor lost rows.
        for (const auto& [item, rows] : m_directories)
            require(GetReadTransaction().value("select count(*) from " + item.SysTableName).toInt()
                        == std::ssize(rows.rows),
                    "the rows of " + item.SysTableName);
    }

private:
    const QString m_folder = GetTmpDir();
    ProtocolModel m_protocol;
    RunControl m_control;
    std::vector<std::pair<TSysTableItem, RowSet>> m_directories;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<DirectoryImportCase>();
}
