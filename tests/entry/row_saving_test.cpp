/*
 * Exercises saving of typed figures against a real test database. The fixture lays out two linked
 * tables and shows one of them in a MemTable; a test then types figures, which the updator writes
 * into the fixture's open transaction, where they stay pending until CheckChanges commits or
 * undoes them. Stored rows are read back by separate queries that do not see pending figures.
 * Further Transaction and Database objects act as other workstations, so the order of typing,
 * committing and re-creating a table is what each such test is about.
 */
#include "core/report/data_table.h"
#include "core/report/data_table_recreation.h"
#include "core/report/report_sql.h"
#include "core/report/table_facts.h"
#include "entry/record_inserter.h"
#include "entry/table_updator.h"
#include "entry/ui/save_table_changes_dialog.h"
#include "platform/data/sql_table.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QLabel>
#include <QTest>

namespace {

using namespace entry;

// The same seven values lead every full row inserted into F010100 by hand below; a row with other
// values would not belong to the shown report.
const ReportKey key{2026, 0, 1, 1, 1, 10101, 0};

/// F010100 has the rows 5 and 5.3; P010100 shows them as 100 and 110.
class RowSaving : public DatabaseFixture
{
protected:
    // The layout rows come first, then the data tables, and show() last, since it queries both.
    // P010100 gets a number for its first row alone; the second, 110, follows from it.
    RowSaving()
    {
        sql("insert into sras (nzap, shstr) values ('F010100', 5)");
        sql("insert into sras (nzap, shstr) values ('F010100', 5.3)");
        sql("insert into pmaket (tabl, strtab, nzap) values ('P010100', 100, 'F010100')");
        // Two figure columns, P1 and P2, so a full row inserted by hand has ten values: the seven
        // of the key, shstr, p1 and p2.
        for (const char* table : {"F010100", "P010100"})
            createDataTable(GetDatabase(), TableCode(table), {2, 9, 2});
        show("F010100");
    }

    // Reads the report through the transaction the updator writes with. WholeLayout gives a row
    // for each layout row even when nothing is stored, which lets a test type into row 0 or 1 of
    // an empty table. The updator also calls this back to read the rows again.
    void show(const QString& table)
    {
        const ReportQuery query = GenerateSelectSQL(loadTableFacts(table), key, ReportRows::WholeLayout);
        Statement select = GetTransaction().query(query.sql, query.parameters);
        fillTable(rows, select);
        updator.SetTable(table);
    }

    // Enters a figure as the entry grid would: the old value is fetched before setValue overwrites
    // it, because UpdateRecord is told what stood there. The result is false when the figure was
    // refused.
    bool type(int row, const QString& field, double value)
    {
        rows.setCurrentRow(row);
        const QVariant before = rows.value(row, field);
        rows.setValue(row, field, value);
        return updator.UpdateRecord(field, before);
    }

    /// F010100, described with two columns, gets a third on another workstation, and is shown again.
    void addColumnOnAnotherWorkstation()
    {
        // A second Database on the same file carries out the re-creation, so the fixture's own
        // connection is not the one that makes the change.
        Database otherWorkstation(GetDatabase().name(), GetDatabase().credentials());
        sql("update stables set kgraf = 3 where tabl = 'F010100'");
        recreateDataTable(otherWorkstation, TableCode("F010100"));
        show("F010100");
    }

    // Gives the committed rows in row order, as "5|1.00|0.00" for row 5 with P1 = 1 and P2 = 0. A
    // row that is not stored is simply absent.
    static QStringList saved(const QString& table = "F010100")
    {
        return sqlRows("select shstr, p1, p2 from " + table + " order by 1");
    }

    // Declared before the updator, which is constructed from it.
    MemTable rows;
    // How often the updator asked whether to save, and below it the reply it gets.
    int questions = 0;
    bool answer = true;
    // The first callback counts the question and then returns the answer through the comma
    // operator; the second shows the updator's current table afresh.
    TTableUpdator updator{
        GetTransaction(), rows, {[this] { return ++questions, answer; }, [this] { show(updator.Table()); }}};
};

TEST_F(RowSaving, InsertsUpdatesAndDeletesExactlyTheEditedRow)
{
    // With nothing pending the result is false and no question is asked, as the count at the end
    // confirms.
    EXPECT_FALSE(updator.CheckChanges(false));
    type(0, "P1", 1);
    type(1, "P2", 2.5);
    type(1, "P1", 3);
    // The three figures are written but not committed, so a separate query finds nothing yet.
    EXPECT_TRUE(saved().isEmpty());
    EXPECT_TRUE(updator.CheckChanges(true));
    EXPECT_EQ(saved(), QStringList({"5|1.00|0.00", "5.3|3.00|2.50"}));

    // Once both figures of row 5.3 are zero, the row is deleted instead of being stored as zeros.
    // The automatic confirmation lets CheckChanges(false) save without asking.
    type(1, "P1", 0);
    type(1, "P2", 0);
    settings().AutoConfirmTableChanges = true;
    EXPECT_TRUE(updator.CheckChanges(false));
    EXPECT_EQ(saved(), QStringList("5|1.00|0.00"));
    EXPECT_EQ(questions, 0);

    // Row index 1 is now row 110 of the other table, so the figure must be stored under that
    // number and not under 5.3.
    show("P010100");
    type(1, "P1", 7);
    EXPECT_TRUE(updator.CheckChanges(true));
    EXPECT_EQ(saved("P010100"), QStringList("110|7.00|0.00"));
}

// The shown row still has P2 = 0 when P1 is cleared, so by what is on screen it is empty. Deleting
// it on that ground would lose the 4 stored meanwhile; the row has to stay with P1 = 0.
TEST_F(RowSaving, ClearingARowKeepsWhatAnotherWorkstationTypedIntoIt)
{
    type(0, "P1", 1);
    updator.CheckChanges(true);
    sql("update F010100 set p2 = 4");
    type(0, "P1", 0);
    updator.CheckChanges(true);
    EXPECT_EQ(saved(), QStringList("5|0.00|4.00"));
}

TEST_F(RowSaving, ClearingARowKeepsAFigureAnotherWorkstationTypedIntoAColumnItAdded)
{
    // The re-creation takes the column count from this description, which
    // addColumnOnAnotherWorkstation later raises to 3.
    sql("insert into stables (shifr, tabl, kgraf, len, kzpt) values ('F01', 'F010100', 2, 9, 2)");
    // Typing and clearing once while the table has two columns makes the updator go through both
    // steps on the old shape before P3 appears.
    EXPECT_TRUE(type(0, "P1", 1));
    EXPECT_TRUE(type(0, "P1", 0));
    EXPECT_TRUE(updator.CheckChanges(true));

    addColumnOnAnotherWorkstation();
    EXPECT_TRUE(type(0, "P1", 1));
    EXPECT_TRUE(updator.CheckChanges(true));
    // P3 is filled behind the shown row's back. Clearing P1 must now take the added column into
    // account, or the row would be deleted along with the 7.
    sql("update F010100 set p3 = 7");
    EXPECT_TRUE(type(0, "P1", 0));
    EXPECT_TRUE(updator.CheckChanges(true));
    EXPECT_EQ(sqlRows("select shstr, p1, p3 from F010100"), QStringList("5|0.00|7.00"));
}

// The figure is typed between the other transaction's insert and its commit, so neither side can
// see the other's row 5.3 when it begins its own. The typing succeeds; the clash surfaces in
// CheckChanges, which returns false and leaves the other user's row in place and on screen.
TEST_F(RowSaving, ARowThatTwoWorkstationsBeginAtOnceIsStoredOnce)
{
    Transaction otherWorkstation(GetDatabase());
    otherWorkstation.execute("insert into F010100 values (2026, 0, 1, 1, 1, 10101, 0, 5.3, 8, 8)");
    EXPECT_TRUE(type(1, "P1", 1));
    otherWorkstation.commit();

    EXPECT_FALSE(updator.CheckChanges(true));
    EXPECT_TRUE(user.takeMessages().value(0).startsWith("Інший користувач"));
    EXPECT_EQ(saved(), QStringList("5.3|8.00|8.00"));
    EXPECT_EQ(rows.number(1, "P1"), 8);
}

TEST_F(RowSaving, AfterEveryRollbackTheRowsShowWhatIsStored)
{
    // The first figure is confirmed and saved, which gives the later rollback something to fall
    // back on.
    type(0, "P1", 1);
    EXPECT_TRUE(updator.CheckChanges(false));

    answer = false;
    type(1, "P1", 2);
    EXPECT_FALSE(updator.CheckChanges(false));
    EXPECT_EQ(questions, 2);
    // The declined 2 in row 5.3 is gone from the screen, while the 1 saved earlier remains.
    EXPECT_EQ(rows.number(0, "P1"), 1);
    EXPECT_EQ(rows.number(1, "P1"), 0);
    // Nothing is pending after the rollback, so even a save without a question returns false.
    EXPECT_FALSE(updator.CheckChanges(true));
    EXPECT_EQ(saved(), QStringList("5|1.00|0.00"));
}

/// The engine undoes only the statement that failed, so only that figure is lost.
TEST_F(RowSaving, ARefusedFigureLeavesItsRowAsStoredAndTheOtherFiguresPending)
{
    // In each case a 3 goes into P2 of pendingRow first, then the refused figure into P2 of
    // refusedRow. Row index 0 is row 5 and index 1 is row 5.3.
    struct Case
    {
        const char* name;
        /// What another workstation does first.
        const char* locking;
        int pendingRow;
        int refusedRow;
        double refused;
        // The expected beginning of the message; what follows it is not compared.
        const char* message;
        QStringList saved;
    };
    const char* const conflict = "Цей рядок зараз змінює інший користувач. Число в рядку 5, графі 2 не збережено";
    const char* const tooBig = "Число завелике для цієї графи. Число в рядку 5, графі 2 не збережено";
    // A protected write reservation keeps other transactions from writing to F010100 while this
    // one lasts, and NO WAIT turns a clash into an immediate error.
    const char* const reserved = "SET TRANSACTION NO WAIT READ COMMITTED RECORD_VERSION RESERVING F010100 FOR "
                                 "PROTECTED WRITE";
    // In the first two cases the refused figure meets the stored row 5 and the pending one starts
    // row 5.3; the third swaps them, so that the refusal hits an insert. The 1e12 does not fit a
    // column described with length 9 and 2 decimals.
    for (const Case& c : {
             Case{"another workstation's row",
                  "update F010100 set p1 = 2",
                  1,
                  0,
                  5,
                  conflict,
                  {"5|1.00|0.00", "5.3|0.00|3.00"}},
             Case{"too big in a stored row", nullptr, 1, 0, 1e12, tooBig, {"5|1.00|0.00", "5.3|0.00|3.00"}},
             Case{"too big in a new row",
                  nullptr,
                  0,
                  1,
                  1e12,
                  "Число завелике для цієї графи. Число в рядку 5.3, графі 2",
                  {"5|1.00|3.00"}},
         }) {
        SCOPED_TRACE(c.name);
        // Each case starts from row 5 stored with P1 = 1 and row 5.3 not stored, whatever the case
        // before it saved.
        sql("delete from F010100");
        sql("insert into F010100 values (2026, 0, 1, 1, 1, 10101, 0, 5, 1, 0)");
        show("F010100");
        Transaction otherWorkstation(GetDatabase());
        // The reservation is taken before the figure that stays pending.
        if (c.locking)
            otherWorkstation.execute(c.locking);

        EXPECT_TRUE(type(c.pendingRow, "P2", 3));
        // A copy of the whole row taken before typing, because type() puts the refused figure into
        // the MemTable and the updator has to take it out again.
        const MemTable::Record shown = rows.record(c.refusedRow);
        EXPECT_FALSE(type(c.refusedRow, "P2", c.refused));
        const QString message = user.takeMessages().value(0);
        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        // The engine's words are in the log only.
        EXPECT_FALSE(message.contains("lock") || message.contains("\r\n")) << message.toStdString();
        EXPECT_EQ(rows.record(c.refusedRow), shown);

        // Undoes the other workstation's P1 = 2, so the first case ends with 1.00 in row 5. The
        // pending 3 is then saved, which shows that the refusal did not cancel it.
        otherWorkstation.rollback();
        EXPECT_TRUE(updator.CheckChanges(false));
        EXPECT_EQ(saved(), c.saved);
    }

    // A re-creation holds the table while it sets the rows aside.
    Transaction recreation(GetDatabase());
    recreation.execute(reserved);
    EXPECT_FALSE(type(0, "P2", 7));
    EXPECT_EQ(user.takeMessages(),
              QStringList("Таблицю F010100 зараз змінюють на іншому робочому місці. Число в рядку 5, графі 2 не "
                          "збережено; інші незбережені зміни залишилися. Введіть його ще раз трохи згодом."));
    recreation.rollback();
    // The same figure is accepted as soon as the reservation is released.
    EXPECT_TRUE(type(0, "P2", 7));
    EXPECT_TRUE(updator.CheckChanges(false));
}

TEST_F(RowSaving, NothingIsSavedIntoATableThatIsBeingRecreated)
{
    const QString refusal = "Таблицю F010100 зараз перестворюють на іншому робочому місці. Спробуйте пізніше. "
                            "Незбережені зміни таблиці скасовано.";
    // A figure of a stored row travels with the test for a re-creation, a new row's figure is followed by it.
    for (const auto& [typedBefore, storedRow] : {std::pair(false, false), {true, false}, {false, true}}) {
        SCOPED_TRACE(QString("typed %1 the step was committed, into a %2 row")
                         .arg(typedBefore ? "before" : "after", storedRow ? "stored" : "new")
                         .toStdString());
        // Removes the mark set by the previous case, which would otherwise be in force before this
        // one types anything.
        sql("delete from recreations");
        if (storedRow)
            sql("insert into F010100 values (2026, 0, 1, 1, 1, 10101, 0, 5, 8, 8)");
        show("F010100");
        const QStringList before = saved();
        if (typedBefore) {
            EXPECT_TRUE(type(0, "P1", 4));
        }
        // A committed step for the table marks it as being re-created. A figure typed before it is
        // refused when saving, one typed after it already on typing.
        sql("insert into recreations (tabl, step) values ('F010100', 1)");
        if (typedBefore) {
            EXPECT_FALSE(updator.CheckChanges(true));
        } else {
            EXPECT_FALSE(type(0, "P1", 4));
        }
        // Then the rows are read again, which tries to finish the re-creation, here one without a table described.
        EXPECT_EQ(user.takeMessages().value(0), refusal);
        EXPECT_EQ(saved(), before);
        // The refusal drops the pending figures too, so a later save has nothing left to write.
        EXPECT_FALSE(updator.isChanged());
    }
}

// The embedded engine holds the database for this process alone, so only a re-creation of its own can begin meanwhile.
TEST_F(RowSaving, PendingFiguresAreTestedForARecreationAgainOnlyAfterOneBeganHere)
{
    // Measures one typed figure by the difference in the running count of executed statements; a
    // statement run between the two readings for another purpose would spoil the numbers.
    const auto statementsOf = [&](double figure) {
        const qint64 before = Statement::executions();
        EXPECT_TRUE(type(0, "P1", figure));
        return Statement::executions() - before;
    };
    // The first figure of a new row costs three statements; the next one in the same pending row
    // needs just its own write.
    EXPECT_EQ(statementsOf(4), 3);
    EXPECT_EQ(statementsOf(5), 1);

    // Another table gets a column in place, a re-creation that records its step.
    sql("insert into stables (shifr, tabl, kgraf, len, kzpt) values ('P01', 'P010100', 3, 9, 2)");
    recreateDataTable(GetDatabase(), TableCode("P010100"));
    // The re-creation of another table is enough to bring the test back once: two statements for
    // the 6, then one again for the 7.
    EXPECT_EQ(statementsOf(6), 2);
    EXPECT_EQ(statementsOf(7), 1);
    EXPECT_TRUE(updator.CheckChanges(true));
    // Saving ends the cheap state as well, so the first figure after it costs two statements.
    EXPECT_EQ(statementsOf(8), 2);
}

// Rows are handed over one at a time: key, row code, figures, then Exec. The old row 5 stays
// visible until store(), which replaces it with the new rows. Row 5 was executed without a figure
// and is therefore not stored.
TEST_F(RowSaving, ComputedRowsReplaceTheOldOnesOnlyWhenStored)
{
    sql("insert into F010100 values (2026, 0, 1, 1, 1, 10101, 0, 5, 8, 8)");
    TRecordInserter inserter(GetDatabase());
    inserter.SetKeys(TableCode("F010100"), key);
    inserter.SetShStr(RowCode(5));
    inserter.Exec();
    inserter.SetShStr(RowCode(5.3));
    inserter.SetPField("P2", 0.25);
    inserter.Exec();
    // The table has two columns, so P3 is rejected; the rows already handed over are not affected
    // and are stored below.
    EXPECT_THROW(inserter.SetPField("P3", 1), DatabaseError);
    EXPECT_EQ(saved(), QStringList("5|8.00|8.00"));

    inserter.store();
    EXPECT_EQ(saved(), QStringList("5.3|0.00|0.25"));
}

TEST(SaveTableChangesDialog, IgnoresEscapeAndSavesOnEnter)
{
    ReportKeys keys;
    keys.KeyTabl = "F010100";
    keys.setKey(key);
    keys.KeyNlpuName = "Наддніпрянська обласна лікарня";
    TdlgSaveTableChanges dialog(keys);
    showAndActivate(dialog);
    EXPECT_TRUE(child<QLabel>(dialog, "lblReq").text().contains("ЛПЗ: (10101) Наддніпрянська обласна лікарня"));

    // A QDialog normally closes on Escape. Here it has to stay open, so that the question cannot
    // be dismissed by accident.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace

/// Another workstation drops a column in place and adds it back between two saves: the statement prepared on the old
/// column fails once, as a failure, and the next figure is written through one prepared anew.
TEST_F(RowSaving, StoresAgainAfterAnotherWorkstationReshapedTheTable)
{
    // Starts with three columns so that P3 exists and a statement on it has been used before the
    // table is reshaped.
    sql("insert into stables (shifr, tabl, kgraf, len, kzpt) values ('F01', 'F010100', 3, 9, 2)");
    recreateDataTable(GetDatabase(), TableCode("F010100"));
    show("F010100");
    EXPECT_TRUE(type(0, "P3", 1));
    EXPECT_TRUE(updator.CheckChanges(true));

    Database otherWorkstation(GetDatabase().name(), GetDatabase().credentials());
    // Going to 2 drops P3 and going back to 3 adds a new column of the same name. The table looks
    // as before, yet the statement prepared earlier no longer fits it.
    for (const int columns : {2, 3}) {
        sql(QString("update stables set kgraf = %1 where tabl = 'F010100'").arg(columns));
        recreateDataTable(otherWorkstation, TableCode("F010100"));
    }
    show("F010100");
    EXPECT_FALSE(type(0, "P3", 2));
    EXPECT_EQ(user.takeMessages(), QStringList("Графи таблиці F010100 щойно змінили на іншому робочому місці. "
                                               "Незбережені зміни таблиці скасовано. Таблицю буде показано заново: "
                                               "введіть ці числа ще раз."));
    // The same figure is typed again after the failure and goes through.
    EXPECT_TRUE(type(0, "P3", 2));
    EXPECT_TRUE(updator.CheckChanges(true));
    EXPECT_EQ(sqlRows("select shstr, p3 from F010100"), QStringList("5|2.00"));
}

TEST_F(RowSaving, ANewRowAfterAnotherWorkstationAddedAColumnIsStoredAtOnce)
{
    sql("insert into stables (shifr, tabl, kgraf, len, kzpt) values ('F01', 'F010100', 2, 9, 2)");
    // Stores a new row while the table has two columns, so the insert has been used on the old
    // shape before P3 is added.
    EXPECT_TRUE(type(0, "P1", 1));
    EXPECT_TRUE(updator.CheckChanges(true));

    addColumnOnAnotherWorkstation();
    EXPECT_TRUE(type(1, "P3", 4));
    EXPECT_TRUE(updator.CheckChanges(true));
    // Row 5 was stored before P3 existed and reads 0.00 there, not null.
    EXPECT_EQ(sqlRows("select shstr, p1, p3 from F010100 order by 1"), QStringList({"5|1.00|0.00", "5.3|0.00|4.00"}));
}
