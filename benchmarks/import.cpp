#include "exchange_case.h"
#include "harness/key_insert.h"

#include "core/report/data_table.h"
#include "core/report/key_sql.h"
#include "core/trees/refresh.h"
#include "exchange/data/table_import.h"

namespace {

class Import : public ExchangeCase
{
public:
    Import() { exportTable(false); }

private:
    double budget() const override { return 1.5; }

    void prepare() override
    {
        Transaction transaction(GetDatabase(), Transaction::Schema);
        transaction.execute("drop table F101000");
        transaction.commit();
        createDataTable(GetDatabase(), m_table, readDataTableShape(GetReadTransaction(), m_table.text()));
    }

    void floor() override
    {
        Transaction transaction(GetDatabase());
        KeyInsert insert(transaction, m_table, *readValueColumns(transaction, m_table.text()),
                         rowCount / facilityCount());
        for (const NetworkPlace& place : m_selection.nodes) {
            insert.insert(place.key.reportKey(m_selection.year, 0));
            transaction.commit();
        }
    }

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

    const TableCode m_table{"F101000"};
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<Import>();
}
