/*
 * Tests the life of a report data table in the database: creating it from its description in
 * stables, replacing the rows of a key, writing many rows in blocks, and sharing the table between
 * administrators. The first group works on a small table registered by its fixture, with two keys
 * that show whether a change to one touches the other. The last group needs a server, because it
 * logs in as different users and compares what each may do.
 */
#include "core/report/data_table.h"

#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/report/data_table_recreation.h"
#include "core/report/key_rows_writer.h"
#include "platform/firebird/transaction.h"
#include "support/server_fixture.h"

namespace {

// The two keys differ in the last field alone, NPODRAZD, so the first number of each line from
// stored() tells whose row it is.
const ReportKey first{2026, 0, 1, 1, 1, 10101, 0};
const ReportKey second{2026, 0, 1, 1, 1, 10101, 1};

class DataTable : public DatabaseFixture
{
protected:
    // Describes a table of two value columns with nine digits, two of them decimals. The row in
    // stables is what CreateDataTable builds the table from.
    DataTable() { sql("insert into stables (shifr, tabl, kgraf, len, kzpt) values ('F01', 'F010100', 2, 9, 2)"); }

    // Sorting by NPODRAZD and then by row code gives the lines a fixed order to compare.
    static QStringList stored() { return sqlRows("select npodrazd, shstr, p1, p2 from F010100 order by 1, 2"); }

    const TableCode table{"F010100"};
};

TEST_F(DataTable, IsCreatedOnceWithIndexAndGrants)
{
    connectAs("OLENA");
    EXPECT_TRUE(CreateDataTable("F010100"));
    // The repeated call finds the table and returns false. F010200 is not described by the
    // fixture, and the last code is not a valid table name.
    EXPECT_FALSE(CreateDataTable("F010100"));
    EXPECT_FALSE(CreateDataTable("F010200"));
    EXPECT_FALSE(CreateDataTable("F0 (X"));
    EXPECT_EQ(sqlRows("select trim(rdb$field_name) from rdb$index_segments where rdb$index_name = 'F010100_IDX' "
                      "order by rdb$field_position")
                  .join(u','),
              "OGOD,ROZ,OBL,NGR,TER,NLPU,NPODRAZD,SHSTR");
    // Field types: 7 SMALLINT, 16 BIGINT, 8 INTEGER, 10 FLOAT; a NUMERIC keeps its precision and scale.
    EXPECT_EQ(sqlRows("select trim(rf.rdb$field_name), iif(rf.rdb$field_source starting 'RDB$', f.rdb$field_type || "
                      "' ' || coalesce(f.rdb$field_precision, 0) || ' ' || -f.rdb$field_scale, "
                      "trim(rf.rdb$field_source)), coalesce(rf.rdb$null_flag, 0) from rdb$relation_fields rf "
                      "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                      "where rf.rdb$relation_name = 'F010100' order by rf.rdb$field_position"),
              QStringList({"OGOD|7 0 0|0", "ROZ|7 0 0|0", "OBL|7 0 0|0", "NGR|7 0 0|0", "TER|7 0 0|0", "NLPU|16 15 2|0",
                           "NPODRAZD|D_ID|0", "SHSTR|10 0 0|0", "P1|8 9 2|0", "P2|8 9 2|0"}));

    // Another user writes to the table that OLENA created, which works only if creation also
    // granted the rights. 1.005 has to be stored as 1.01.
    connectAs("PETRO");
    KeyRowsWriter(GetDatabase(), table).replace(first, {{RowCode(1), {1.005, 2}}});
    EXPECT_EQ(stored(), QStringList("0|1|1.01|2.00"));
}

TEST_F(DataTable, ATakenIndexNameIsReported)
{
    // The index name is occupied by an index on a different table, so the table itself can be made
    // but its index cannot.
    sql("create index F010100_IDX on sforms (nazv)");
    EXPECT_THROW(createDataTable(GetDatabase(), table, {2, 9, 2}), DatabaseError);
    // True means that the table was created now, so the exception above left none behind. This
    // form reports the index failure as a message and does not throw.
    EXPECT_TRUE(CreateDataTable("F010100"));
    EXPECT_EQ(user.takeMessages(), QStringList("Помилка при виконанні запиту: create index F010100_idx on "
                                               "F010100(OGOD,ROZ,OBL,NGR,TER,NLPU,NPODRAZD,SHSTR)"));
}

TEST_F(DataTable, AFailedTestForRowsHasNoAnswer)
{
    // The table does not exist yet, so the query fails. The empty optional keeps that apart from
    // "no rows", and the failure is reported once.
    EXPECT_EQ(IsEmptyByKeys(table, first), std::nullopt);
    EXPECT_EQ(user.takeMessages().size(), 1);

    ASSERT_TRUE(CreateDataTable("F010100"));
    KeyRowsWriter(GetDatabase(), table).replace(second, {{RowCode(1), {1}}});
    EXPECT_EQ(IsEmptyByKeys(table, first), true);
    EXPECT_EQ(IsEmptyByKeys(table, second), false);
}

TEST_F(DataTable, AKeyIsReplacedWholeOrNotAtAll)
{
    ASSERT_TRUE(CreateDataTable("F010100"));
    KeyRowsWriter writer(GetDatabase(), table);
    writer.replace(first, {{RowCode(1), {9, 9}}});
    writer.replace(second, {{RowCode(1), {3, 4}}});
    // The old row 1 of this key disappears, and the other key keeps its own. Row 5.3 has one value
    // for two columns, so P2 becomes 0.00.
    writer.replace(first, {{RowCode(5), {1, 2}}, {RowCode(5.3), {0.5}}});
    const QStringList expected{"0|5|1.00|2.00", "0|5.3|0.50|0.00", "1|1|3.00|4.00"};
    EXPECT_EQ(stored(), expected);

    // The refused values are a number too large for NUMERIC(9,2), two that are not finite, and a
    // list longer than the table has columns.
    for (const std::vector<double>& refused : {std::vector{1e12}, {qQNaN()}, {qInf()}, {1, 2, 3}}) {
        try {
            // The valid row 1 comes first, so a replacement that was not undone would leave its 7
            // in the table. The error must name row 2.
            writer.replace(first, {{RowCode(1), {7}}, {RowCode(2), refused}});
            ADD_FAILURE() << refused[0];
        } catch (const RowWriteError& error) {
            EXPECT_EQ(error.row(), RowCode(2));
        }
        EXPECT_TRUE(writer.hasRows(first));
    }

    // Replacing with no rows clears the key.
    writer.replace(second, {});
    EXPECT_FALSE(writer.hasRows(second));
    EXPECT_EQ(stored(), expected.first(2));
}

TEST_F(DataTable, ManyRowsGoInFewStatementsAndEachRefusedOneIsNamed)
{
    // Narrow rows fill a block up to the engine's limit of tables in a statement, wide ones up to its text and
    // parameters. NUMERIC(9,2): 1e12 is refused.
    for (const auto& [columns, mostStatements] : {std::pair{2, 10}, {40, 40}, {255, 200}}) {
        SCOPED_TRACE(columns);
        // The code ends in the last two digits of the column count, so 2, 40 and 255 give F010202,
        // F010240 and F010255.
        const TableCode wide(QString("F0102%1").arg(columns % 100, 2, 10, QChar(u'0')));
        sql(QString("insert into stables (shifr, tabl, kgraf, len, kzpt) values ('F01', '%1', %2, 9, 2)")
                .arg(wide.text())
                .arg(columns));
        ASSERT_TRUE(CreateDataTable(wide.text()));
        KeyRowsWriter writer(GetDatabase(), wide, KeyRowsWriter::Sending::InBlocks);
        constexpr int rowCount = 700;
        // The last row is among the refused, so an error that surfaces only when the remaining
        // rows are sent is covered as well.
        const QList<int> refused{5, 420, 700};

        QList<int> named;
        {
            KeyRowsWriter::Change change(writer, first);
            for (int row = 1; row <= rowCount; ++row) {
                // 1234567.89 uses all nine digits. The refused value goes into the last column,
                // behind values that are valid.
                QVariantList values(columns, QVariant::fromValue(Decimal(1234567'89, 2)));
                if (refused.contains(row))
                    values.last() = 1e12;
                // Rows are sent in blocks, so an error caught here may belong to an earlier row
                // than the one being inserted. The row is therefore taken from the error and not
                // from the loop.
                try {
                    change.insert(RowCode(row), values);
                } catch (const RowWriteError& error) {
                    named << int(error.row().value());
                }
            }
            // Each failed store names one refused row, and the call is repeated until the rest
            // goes through.
            for (bool waiting = true; waiting;) {
                try {
                    change.store();
                    waiting = false;
                } catch (const RowWriteError& error) {
                    named << int(error.row().value());
                }
            }
            change.commit();
        }
        EXPECT_EQ(named, refused);
        // The three refused rows are missing and the other 697 are stored: 697 times 1234567.89 is
        // 860493819.33.
        EXPECT_EQ(sqlRows(QString("select count(*), sum(p1), max(p%1) from %2").arg(columns).arg(wide.text())),
                  QStringList("697|860493819.33|1234567.89"));

        DataRows rows;
        for (int row = 1; row <= rowCount; ++row)
            rows.push_back({RowCode(row), std::vector<double>(columns, row)});
        // The difference of the two counts covers replace alone, without the statements run before
        // it.
        const qint64 before = Statement::executions();
        writer.replace(second, rows);
        EXPECT_LE(Statement::executions() - before, mostStatements);
        // Each column of row n holds n, so the last one adds up to 700 * 701 / 2 = 245350.
        EXPECT_EQ(
            sqlRows(QString("select count(*), sum(p%1) from %2 where npodrazd = 1").arg(columns).arg(wide.text())),
            QStringList("700|245350.00"));
    }
}

} // namespace

namespace {

/// On a server the engine makes whoever creates a table its owner: a named administrator's table is his, where one
/// made as SYSDBA is the database's. The others whose role allows it must read and write it all the same.
class ServerDataTable : public ServerFixture
{
protected:
    // IVAN and PETRO get the administrator role, while CLERK gets a login without it.
    ServerDataTable()
    {
        for (const char* name : {"IVAN", "PETRO"}) {
            CreateServiceWitAuth().addUser(name, "secret");
            sql("execute procedure pr_user_privilege(:name, 'POWERADMIN', 1)", {{"name", name}});
        }
        CreateServiceWitAuth().addUser("CLERK", "secret");
    }

    // The role is part of the credentials because Firebird applies a role's rights to a connection
    // that names it.
    static Credentials administrator(const QString& name) { return {name, "secret", powerAdminRole}; }

    /// Reads the table, and adds, changes and deletes a row of it in one transaction that commits.
    static QString readsAndWrites(const Credentials& credentials, const QString& table)
    {
        try {
            Database database(get_program_settings().DBPath, credentials);
            Transaction transaction(database);
            // The count is taken before the insert, and the added row is deleted again, so
            // repeated calls return the same number.
            const int rows = transaction.value("select count(*) from " + table).toInt();
            transaction.execute("insert into " + table
                                + " (OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR, P1) "
                                  "values (2030, 0, 1, 1, 1, 1, 0, 1, 1)");
            transaction.execute("update " + table + " set P1 = P1 + 1 where OGOD = 2030");
            transaction.execute("delete from " + table + " where OGOD = 2030");
            transaction.commit();
            return QString::number(rows);
        } catch (const DatabaseError& error) {
            // A refusal is returned as its message, so one string shows either the row count or
            // why access failed.
            return error.message();
        }
    }

    static QString owner(const QString& table)
    {
        // System names are padded with spaces, which trim removes for the comparison.
        return sqlText("select trim(rdb$owner_name) from rdb$relations where rdb$relation_name = :name",
                       {{"name", table}});
    }
};

TEST_F(ServerDataTable, ATableMadeByANamedAdministratorIsOpenToEveryAdministrator)
{
    // Taken before anything is rebuilt, to show later that re-creation keeps the rows.
    const QString rows = QString::number(sqlInt("select count(*) from F121000"));
    sql("drop table F122000");
    // A re-creation drops and makes the table only for a shape that the engine cannot take in place: fewer digits.
    const auto reshape = [](int digits) {
        sql("update stables set len = " + QString::number(digits) + " where tabl = 'F121000'");
    };
    reshape(8);
    {
        // Each way the program makes or re-makes a data table, by one administrator and then by another.
        Database ivan(settings().DBPath, administrator("IVAN"));
        // The shape is read through the ordinary connection, but the table is made through IVAN's,
        // which is what makes him its owner.
        createDataTable(ivan, TableCode("F122000"), readDataTableShape(GetReadTransaction(), "F122000"));
        recreateDataTable(ivan, TableCode("F121000"));
    }
    EXPECT_EQ(owner("F122000"), "IVAN");
    EXPECT_EQ(owner("F121000"), "IVAN");
    for (const QString user : {"IVAN", "PETRO", "SYSDBA"}) {
        const Credentials credentials = user == administratorName ? administratorCredentials() : administrator(user);
        EXPECT_EQ(readsAndWrites(credentials, "F122000"), "0") << user.toStdString();
        EXPECT_EQ(readsAndWrites(credentials, "F121000"), rows) << user.toStdString();
    }
    // One digit fewer than before forces another drop and creation, so the table passes from IVAN
    // to PETRO, and IVAN must still have access.
    reshape(7);
    {
        Database petro(settings().DBPath, administrator("PETRO"));
        recreateDataTable(petro, TableCode("F121000"));
    }
    EXPECT_EQ(owner("F121000"), "PETRO");
    EXPECT_EQ(readsAndWrites(administrator("IVAN"), "F121000"), rows);
    EXPECT_EQ(readsAndWrites(administratorCredentials(), "F121000"), rows);

    // A user without the role is kept out of either, as he is out of one that SYSDBA made.
    EXPECT_THAT(readsAndWrites({"CLERK", "secret", {}}, "F121000").toStdString(), testing::HasSubstr("no permission"));
    // F203100 is not rebuilt in this test and serves as the comparison: CLERK is refused there in
    // the same way.
    EXPECT_THAT(readsAndWrites({"CLERK", "secret", {}}, "F203100").toStdString(), testing::HasSubstr("no permission"));
}

} // namespace
