/*
 * Gives the data exchange tests their common ground: a prepared database, a scratch folder for DBF
 * files and one recorded protocol. Test data goes in through store() for the table and
 * writeDataFile() for the file, and comes back from stored() and inFile() as strings joined by
 * "|". Exports, imports and comparisons pass through runWith(), which empties the protocol and
 * answers conflict questions from the replies queue, so lines() and count() tell of the last run.
 * A test fills replies before a run and must leave none over.
 */
#pragma once

#include "core/trees/refresh.h"
#include "dbf/table.h"
#include "exchange/data/data_file.h"
#include "exchange/data/table_comparison.h"
#include "exchange/data/table_export.h"
#include "support/database_fixture.h"
#include "support/server_fixture.h"

#include <QDir>

/// F201100 (five columns of NUMERIC(9,2), rows 1 to 7) emptied, and three facilities of one territory chosen for it,
/// in the sample that the base holds.
template <typename Base>
class DataExchangeOn : public Base
{
protected:
    using Reply = exchange::ConflictAnswer;
    using KeyMode = exchange::KeyMode;
    using Base::path;
    using Base::sql;
    using Base::sqlRows;

    DataExchangeOn()
    {
        sql("delete from F201100");
        QDir().mkdir(folder);
        selection.forms.push_back({{.shifr = "F20", .tables = {{"F201100"}}}});
        // The order 3, 1, 2 is not the key order, so a test can tell whether records follow the
        // selection.
        for (const int facility : {3, 1, 2})
            selection.nodes.push_back({{{1, 1, 1, facility}, NetworkLevel::Facility}});
    }

    // A reply left over means that a question the test counted on was never asked.
    ~DataExchangeOn() override { EXPECT_TRUE(replies.isEmpty()); }

    // p1 and p2 are pasted into the statement as SQL text, so "null" stores a null. The thirteen
    // values are seven key codes, the row code and P1 to P5.
    static void store(int facility, double row, const QString& p1, const QString& p2 = "0")
    {
        sql(QString("insert into F201100 values (2025, 0, 1, 1, 1, %1, 0, %2, %3, %4, 0, 0, 0)")
                .arg(facility)
                .arg(row)
                .arg(p1, p2));
    }

    /// "facility|row|P1", by key.
    static QStringList stored() { return sqlRows("select cast(nlpu as int), shstr, p1 from F201100 order by 1, 2, 3"); }

    /// Each record is the facility, the row code and P1.
    void writeDataFile(const QList<QVariantList>& records,
                       const std::function<void(dbf::TDBaseFieldDefs&)>& changeLayout = {})
    {
        // Positions 0 to 6 are the key codes OGOD to NPODRAZD, 7 is SHSTR and 8 to 12 are P1 to
        // P5; the changeLayout callbacks address fields by these numbers.
        auto layout = exchange::DataFile::layout({"P1", "P2", "P3", "P4", "P5"}, 9, 2);
        if (changeLayout)
            changeLayout(layout);
        auto table = dbf::TDBaseTable::CreateTableEx(file, layout);
        for (const QVariantList& record : records) {
            const QVariantMap values{{"OGOD", 2025},  {"ROZ", 0},           {"OBL", 1},
                                     {"NGR", 1},      {"TER", 1},           {"NLPU", record[0]},
                                     {"NPODRAZD", 0}, {"SHSTR", record[1]}, {"P1", record[2]}};
            table.Append();
            // Values are looked up by field name, so a layout with fields removed or swapped still
            // gets the right ones. P2 to P5 have no entry and receive an invalid variant.
            for (int field = 0; field < table.FieldCount(); ++field)
                table.setValue(field, values.value(layout[field].FieldName));
            table.Post();
        }
        table.Close();
    }

    // Drops NPODRAZD, the field at position 6, which leaves a key of six codes.
    static void olderLayout(dbf::TDBaseFieldDefs& layout) { layout.erase(layout.begin() + 6); }

    QStringList inFile(const QStringList& fields = {"NLPU", "SHSTR", "P1"}) const
    {
        QStringList records;
        // Records flagged as deleted are passed over, so they are missing from the result.
        for (auto table = dbf::TDBaseTable::Open(file); !table.Eof(); table.Next()) {
            QStringList values;
            for (const QString& field : fields)
                values << table.value(table.FieldByName(field)).toString();
            records << values.join('|');
        }
        return records;
    }

    void exportTables(exchange::ExportRequest request = {})
    {
        // The selection and folder of the request are overwritten here; a test sets the other
        // options.
        request.selection = selection;
        request.folder = folder;
        runWith([&](const auto& run) {
            RunExport(run, request, [this](const QString& question) {
                recodingQuestions << question;
                return confirmsRecoding;
            });
        });
    }

    void importTables(KeyMode mode = KeyMode::Present)
    {
        TUpdateMessages changes;
        runWith([&](const auto& run) { RunImport(run, {selection, {{folder}, ".DBF"}, mode}, changes); });
    }

    void compareTables(KeyMode mode, exchange::ComparisonOptions options = {}, Workbook* book = nullptr)
    {
        runWith([&](const auto& run) { CompareTables(run, {selection, {{folder}, ".DBF"}, mode}, options, book); });
    }

    /// The lines of the last run, their columns joined by " / ".
    QStringList lines(std::optional<LineKind> kind = {}) const
    {
        QStringList texts;
        for (const ProtocolLine& line : protocol.lines()) {
            if (!kind || line.kind == kind)
                texts << line.cells.join(" / ");
        }
        return texts;
    }

    // Counts lines of every kind, not occurrences within a line.
    int count(const QString& part) const { return int(lines().filter(part).size()); }

    // file is built from folder, so folder has to stay declared before it.
    QString folder = path("out");
    QString file = folder + "/F201100.DBF";
    Selection selection{.year = 2025};
    ProtocolModel protocol;
    QList<Reply> replies;
    std::function<void(RunControl&)> onPoll;
    /// The answer of an export with user requisites, and what it was asked.
    bool confirmsRecoding = true;
    QStringList recodingQuestions;

private:
    void runWith(const std::function<void(const exchange::DataRun&)>& work)
    {
        protocol.clear();
        RunControl control(onPoll);
        work({GetDatabase(), protocol, control,
              [this](const exchange::ConflictQuestion& question) {
                  // An unexpected question fails the test, and Cancel then lets the run end
                  // instead of taking from an empty list.
                  EXPECT_FALSE(replies.isEmpty()) << question.info;
                  return replies.isEmpty() ? Reply::Cancel : replies.takeFirst();
              },
              currentEditRights()});
    }
};

using DataExchange = DataExchangeOn<SampleFixture>;
