#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/report/data_table.h"
#include "core/run_control.h"
#include "harness/bench_case.h"
#include "maintenance/table_maintenance.h"

namespace {

/// Re-creates F101000, 400,000 rows, with a column more or less than it has, as the table window does. The floor
/// copies its rows into an empty table with the index in one statement; the work takes them out and back.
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
        if (TableExists("BENCH_COPY")) {
            Transaction schema(GetDatabase(), Transaction::Schema);
            schema.execute("drop table BENCH_COPY");
            schema.commit();
        }
        createDataTable(GetDatabase(), TableCode("BENCH_COPY"), {12, 12, 0});

        m_columns = GetPFldCount("F101000") == 12 ? 13 : 12;
        Transaction describing(GetDatabase());
        describing.execute("update STABLES set KGRAF = :kgraf where TABL = 'F101000'", {{"kgraf", m_columns}});
        describing.commit();
    }

    void floor() override
    {
        QStringList columns{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD", "SHSTR"};
        for (int column = 1; column <= 12; ++column)
            columns << QString("P%1").arg(column);
        Transaction copying(GetDatabase());
        copying.execute(QString("insert into BENCH_COPY (%1) select %1 from F101000").arg(columns.join(", ")));
        copying.commit();
    }

    void work() override
    {
        ProtocolModel protocol(maintenance::TableMaintenance::captions());
        RunControl control;
        const RunResult result = maintenance::TableMaintenance(GetDatabase(), protocol)
                                     .run(maintenance::TableJob::Recreate, {"F101000"}, control);
        require(result == RunResult::Done, "the re-creation succeeds: " + protocol.lines().front().cells.join(" "));
    }

    void check() override
    {
        require(GetPFldCount("F101000") == m_columns, QString("%1 value columns").arg(m_columns));
        Transaction reading(GetDatabase(), Transaction::Read);
        require(reading.value("select count(*) from F101000").toInt() == m_rows, "every row kept");
        require(reading.value("select sum(P12) from F101000").toLongLong() == m_sum, "the figures kept");
        require(reading.value("select count(*) from rdb$indices where rdb$relation_name = 'F101000'").toInt() == 1,
                "the index");
    }

private:
    int m_columns = 12;
    int m_rows = 0;
    qint64 m_sum = 0;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<RecreateTableCase>();
}
