#pragma once

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/trees/tree_readers.h"
#include "dbf/table.h"
#include "exchange/data/table_export.h"
#include "harness/bench_case.h"
#include "harness/key_insert.h"

#include "core/report/data_table.h"
#include "core/report/key_sql.h"

/// What the cases of the data exchange share: one year of F101000 for every facility, and its file.
class ExchangeCase : public BenchCase
{
protected:
    /// 200,000 in the national set.
    const int rowCount = 50 * facilityCount();

    ExchangeCase()
    {
        const Network network = readNetwork({});
        for (const int node : network.nodesAt(NetworkLevel::Facility))
            m_selection.nodes.push_back(network.place(node));
        m_selection.forms.push_back({{.shifr = "F10", .tables = {{"F101000"}}}});
    }

    /// With an empty protocol, and replacing whatever is in the way.
    exchange::DataRun freshRun()
    {
        m_protocol.clear();
        return {GetDatabase(), m_protocol, m_control, [](const auto&) { return exchange::ConflictAnswer::ReplaceAll; },
                currentEditRights()};
    }

    void exportTable(bool append)
    {
        // Without user requisites nothing is asked.
        RunExport(freshRun(), {.selection = m_selection, .folder = m_folder, .append = append},
                  [](const QString&) { return false; });
    }

    /// A run's protocol belongs to its own window, which has closed before another begins.
    void forgetProtocol() { m_protocol.clear(); }

    static void fetchRows()
    {
        Statement rows = GetReadTransaction().query("select * from F101000 where ogod = 2025");
        while (rows.next()) {
        }
    }

    /// F101000 dropped and made again empty, as an import into it starts.
    void recreateTable() const
    {
        Transaction transaction(GetDatabase(), Transaction::Schema);
        transaction.execute("drop table F101000");
        transaction.commit();
        createDataTable(GetDatabase(), m_table, readDataTableShape(GetReadTransaction(), m_table.text()));
    }

    /// The floor of an import: the rows of each facility inserted and committed.
    void insertEveryKey() const
    {
        Transaction transaction(GetDatabase());
        KeyInsert insert(transaction, m_table, *readValueColumns(transaction, m_table.text()),
                         rowCount / facilityCount());
        for (const NetworkPlace& place : m_selection.nodes) {
            insert.insert(place.key.reportKey(m_selection.year, 0));
            transaction.commit();
        }
    }

    void checkFile() const
    {
        qint64 sum = 0;
        auto file = dbf::TDBaseTable::Open(m_folder + "F101000.DBF");
        for (const int last = file.FieldByName("P12"); !file.Eof(); file.Next())
            sum += file.value(last).toLongLong();
        require(m_protocol.count(LineKind::Done) == facilityCount(), "every key group is reported");
        require(file.GetExactRecordCount() == rowCount, "the file has every row once");
        require(sum == GetReadTransaction().value("select sum(p12) from F101000 where ogod = 2025").toLongLong(),
                "the file and the table have the same figures");
    }

    const TableCode m_table{"F101000"};
    Selection m_selection{.year = 2025};
    const QString m_folder = workingFolder("TableExportDBF");

private:
    ProtocolModel m_protocol;
    RunControl m_control;
};
