#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/report/data_table.h"
#include "core/run_control.h"
#include "harness/bench_case.h"
#include "maintenance/table_maintenance.h"

namespace {

/// Re-creates F101000, 400,000 rows, with a column more or less than it has, as the table window does. The engine
/// makes that change in place, so the floor is the same change made by hand to a copy of the table: the column added
/// with the default that the old rows read and then stripped of it, or dropped.
class RecreateTableCase : public BenchCase
{
public:
    double budget() const override { return 3; }

    void prepare() override
    {
        Transaction reading(GetDatabase(), Transaction::Read);
        m_rows = reading.value("select count(*) from F101000").toInt();
        m_sum = reading.value("select sum(P12) from F101000").toLongLong();
        reading.commit();
        const int stored = GetPFldCount("F101000");
        // The copy is made once, and then takes a column and loses it again as the table does.
        if (!TableExists("BENCH_COPY")) {
            createDataTable(GetDatabase(), TableCode("BENCH_COPY"), {stored, 12, 0});
            Transaction copying(GetDatabase());
            copying.execute("insert into BENCH_COPY select * from F101000");
            copying.commit();
        }
        m_copyColumns = GetPFldCount("BENCH_COPY");

        m_columns = stored == 12 ? 13 : 12;
        Transaction describing(GetDatabase());
        describing.execute("update STABLES set KGRAF = :kgraf where TABL = 'F101000'", {{"kgraf", m_columns}});
        describing.commit();
    }

    void floor() override
    {
        const auto alter = [](const QString& statements) {
            Transaction schema(GetDatabase(), Transaction::Schema);
            for (const QString& statement : statements.split(u';'))
                schema.execute("ALTER TABLE BENCH_COPY " + statement);
            schema.commit();
        };
        if (m_copyColumns == 12) {
            alter("ADD P13 NUMERIC(12, 0) DEFAULT 0 NOT NULL");
            alter("ALTER P13 DROP NOT NULL;ALTER P13 DROP DEFAULT");
        } else {
            alter("DROP P13");
        }
    }

    void work() override
    {
        ProtocolModel protocol(maintenance::TableMaintenance::captions());
        RunControl control;
        const RunResult result = maintenance::TableMaintenance(GetDatabase(), protocol, currentEditRights())
                                     .run(maintenance::TableJob::Recreate, {"F101000"}, control);
        require(result == RunResult::Done, "the re-creation succeeds: " + protocol.lines().front().cells.join(" "));
    }

    void check() override
    {
        require(GetPFldCount("F101000") == m_columns, QString("%1 value columns").arg(m_columns));
        Transaction reading(GetDatabase(), Transaction::Read);
        require(reading.value("select count(*) from F101000").toInt() == m_rows, "every row kept");
        require(reading.value("select sum(P12) from F101000").toLongLong() == m_sum, "the figures kept");
        if (m_columns == 13)
            require(reading.value("select count(*) from F101000 where P13 = 0").toInt() == m_rows,
                    "0 in the new column");
        require(reading.value("select count(*) from rdb$indices where rdb$relation_name = 'F101000'").toInt() == 1,
                "the index");
    }

private:
    int m_columns = 12;
    int m_copyColumns = 12;
    int m_rows = 0;
    qint64 m_sum = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<RecreateTableCase>();
}
