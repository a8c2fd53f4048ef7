/*
 * Measures scanning a folder of DBF files and building the sorted list of the key sets in them,
 * against reading seven numbers from each record of the same files. The constructor exports the
 * four tables once, and the runs only read them. The work passes from the scan to files grouped by
 * form, then to key lines and ticked files, and from these to the list rows that the check looks
 * at.
 */
#include "exchange_case.h"

#include "exchange/data/dbf_folder.h"

namespace {

/// A folder of four full tables of one year chosen, and the tables presence list filled for all of them.
class DbfFolder : public ExchangeCase
{
public:
    DbfFolder()
    {
        // The selection already has its first table, F101000, so these three make up the four that
        // files() names.
        for (const char* table : {"F101100", "F101200", "F101300"})
            m_selection.forms[0].tables.push_back({table});
        exportTable(false);
        forgetProtocol();
    }

private:
    double budget() const override { return 3; }

    void floor() override
    {
        for (const QString& path : files()) {
            auto file = dbf::TDBaseTable::Open(path);
            for (; !file.Eof(); file.Next()) {
                for (int field = 0; field < 7; ++field)
                    file.number(field);
            }
        }
    }

    void work() override
    {
        exchange::FolderScan scan;
        exchange::ScanFolder(m_folder, false, scan);
        const exchange::FolderTrees trees = exchange::groupFiles(scan.files);
        // The lines are filled form by form into one list, so it is emptied once before the loop
        // and not inside it.
        m_keyLines.clear();
        std::vector<exchange::TickedFile> ticked;
        for (const exchange::FormFiles& form : trees.forms) {
            exchange::FillKeyList(form.files, m_keyLines, [](const QString&) {});
            // Each file is ticked together with the code of its form, as the list needs both.
            for (const QString& file : form.files)
                ticked.push_back({file, form.code});
        }
        const exchange::NetworkNames names(GetReadTransaction());
        exchange::TablePresenceChoices choices;
        m_rows = exchange::FillTablesPresence(
            ticked, names, {}, choices, [](const QString&) {}, m_keyLines);
        // Sorting comes last and changes only the order, so the count in the check does not depend
        // on it.
        exchange::sortTablesPresence(m_rows, exchange::tablesSortOrder({}));
    }

    void check() override
    {
        // Each of the four files holds one key set for a facility, so 200 facilities would give
        // 800 lines and 800 rows.
        require(m_keyLines.size() == 4 * facilityCount(), "the key list has every key set of every file");
        require(int(m_rows.size()) == 4 * facilityCount(), "the list has every key set of every file");
        require(!m_rows.front().hasMissingNames(), "the names are found");
    }

    QStringList files() const
    {
        QStringList paths;
        for (const char* table : {"F101000", "F101100", "F101200", "F101300"})
            paths << m_folder + table + ".DBF";
        return paths;
    }

    QStringList m_keyLines;
    std::vector<exchange::TablePresenceRow> m_rows;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<DbfFolder>();
}
