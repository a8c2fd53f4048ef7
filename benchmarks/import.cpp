/*
 * Times the import of a DBF file, which the constructor exports once for all rounds, against a
 * plain insertion of every key. The table is made anew before each of the two, so the rows of one
 * are not counted for the other.
 */
#include "exchange_case.h"

#include "core/trees/refresh.h"
#include "exchange/data/table_import.h"

namespace {

class Import : public ExchangeCase
{
public:
    Import() { exportTable(false); }

private:
    double budget() const override { return 1.5; }

    void prepare() override { recreateTable(); }

    void floor() override { insertEveryKey(); }

    void work() override
    {
        TUpdateMessages changes;
        RunImport(freshRun(), {m_selection, {{m_folder}, ".DBF"}}, changes);
    }

    void check() override
    {
        checkFile();
        require(GetReadTransaction().value("select count(*) from F101000").toInt() == rowCount, "every row is stored");
    }
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<Import>();
}
