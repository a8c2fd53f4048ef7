/*
 * Runs the generated report SQL against a sample database and compares the results as text. A test
 * reads a table's facts, passes them with one or more keys to a query generator, and joins the
 * returned cells into lines. The row layout inside the facts is the common thread: the queries lay
 * out their rows by it, and the row code checker is held to the same codes. Facts describe a table
 * as it was when they were read, so tables, row names and short-mode entries are inserted first.
 * Further tests cover layouts beyond the row cap and the reading of many tables in one go.
 */
#include "core/report/data_table.h"
#include "core/report/key_sql.h"
#include "core/report/report_sql.h"
#include "core/report/row_code_checker.h"
#include "core/report/table_facts.h"
#include "support/database_fixture.h"

namespace {

// Fields run in the order ogod, roz, obl, ngr, ter, nlpu, npodrazd. A zero leaves that level open,
// so region below stands for region 1 as a whole, with no group, territory or facility.
const ReportKey hospital{2026, 1, 1, 1, 1, 10101, 0};
const ReportKey clinic{2026, 1, 1, 1, 1, 20101, 0};
const ReportKey region{2026, 1, 1, 0, 0, 0, 0};

// The helpers hold no state of their own: what they add lives in the database, so the order of
// calls matters. store() needs the data table that addTable() creates, and facts() must come after
// both the description and the row names.
class ReportSql : public SampleFixture
{
protected:
    // Going through read() gives fresh facts on each call, so a test sees what it has just
    // inserted and not a cached description.
    static TableFacts facts(const QString& table) { return TableFacts::read(GetReadTransaction(), table); }

    /// The named columns of each row, joined by "|".
    static QStringList rows(const ReportQuery& query, const QString& columns)
    {
        QStringList lines;
        for (const Statement& row : GetReadTransaction().query(query.sql, query.parameters)) {
            QStringList cells;
            // Cells are picked by column name, so a test can list just the columns it cares about,
            // in its own order. A null cell becomes an empty string, which shows as two bars in a
            // row.
            for (const QString& column : columns.split(u' '))
                cells << row[column].toString();
            lines << cells.join(u'|');
        }
        return lines;
    }

    static void addTable(const QString& table)
    {
        // The form is the first three characters of the code, so "F129000" belongs to "F12". One
        // value column, kgraf 1, is why store() writes p1 alone.
        sql("insert into stables (shifr, tabl, kgraf, len, kzpt) values (:form, :tabl, 1, 9, 0)",
            {{"form", table.left(3)}, {"tabl", table}});
        // A fatal assertion in a helper returns from the helper only. The calling test runs on,
        // and its later steps fail as well if the table was not created.
        ASSERT_TRUE(CreateDataTable(table));
    }

    static void store(const QString& table, const ReportKey& key, float row, int value)
    {
        // The key columns come from the key; the row code and the value are then added, so the
        // parameters match the insert made for the single column p1.
        Parameters parameters = keyParameters(key);
        parameters.insert({{"shstr", row}, {"p1", value}});
        sql(insertRowSql(TableCode(table), {"p1"}), parameters);
    }

    /// The rows 1, 5 and 5.3; the last is flagged to be shown first.
    static void addRowNames(const QString& table)
    {
        // The last value is the flag. Both 0 and null count as not flagged, and 5.3 carries the
        // flag so that flagged-first order differs visibly from code order.
        for (const char* row : {"1, 'один', 0", "5, 'п’ять', null", "5.3, 'дріб', 1"})
            sql(QString("insert into sras values ('%1', %2)").arg(table, row));
    }

    /// A table of entered data, two indicator tables in short mode and one whose rows are named by other tables.
    static void addEveryKind()
    {
        // F129000 comes first because its row names serve the tables below: P127000, P128000 and
        // part of P129000 take their captions from it.
        addTable("F129000");
        addRowNames("F129000");
        // In short mode rows go in tens, or one by one when the first is below 10, as the indicator calculation
        // stores them.
        addTable("P127000");
        // Starting at 1, the three caption rows 1, 5 and 5.3 become rows 1, 2 and 3.
        sql("insert into pmaket (tabl, strtab, nzap) values ('P127000', 1, 'F129000')");
        addTable("P128000");
        // Starting at 100, the same caption rows become 100, 110 and 120.
        sql("insert into pmaket (tabl, strtab, nzap) values ('P128000', 100, 'F129000')");
        // Named by a recoding table in shown and in stored form, by a plain one, and by nothing.
        addTable("P129000");
        // F121000 is recoded, so 6.12 is the shown form of stored code 612, while 300 is already a
        // stored code. F129000 is plain and 5.3 is used as it stands. It has no row 77, so row 10
        // gets no name.
        for (const char* row : {"7, 'F121000', 6.12", "8, 'F121000', 300", "9, 'F129000', 5.3", "10, 'F129000', 77"})
            sql(QString("insert into pmaket (tabl, strtab, nzap, shstr) values ('P129000', %1)").arg(row));
    }

    /// Every fact of a table, a line each.
    static QStringList factLines(const TableFacts& facts)
    {
        // An absent value prints as "-", which keeps it distinct from a real 0 when two sets of
        // facts are compared.
        const auto number = [](const auto& value) { return value ? QString::number(*value) : QString("-"); };
        const PageFacts& page = facts.page;
        QStringList lines{QString("%1 described=%2 exists=%3 form=%4 name=%5 kgraf=%6 len=%7 kzpt=%8 recoded=%9")
                              .arg(facts.table)
                              .arg(facts.described)
                              .arg(facts.exists)
                              .arg(facts.form, facts.name)
                              .arg(facts.kgraf)
                              .arg(facts.len)
                              .arg(facts.kzpt)
                              .arg(facts.recoded),
                          QString("oneYear=%1 rows=%2 widths=%3 %4 %5 %6 caption=%7")
                              .arg(facts.oneYear)
                              .arg(facts.rowDirectory, number(facts.rowCodeWidths.display),
                                   number(facts.rowCodeWidths.print), number(facts.rowNameWidths.display),
                                   number(facts.rowNameWidths.print), facts.rowNameCaption.value_or("-")),
                          QString("page %1 %2 %3 %4 %5 %6 %7 %8")
                              .arg(number(page.orientation), number(page.topMargin), number(page.bottomMargin),
                                   number(page.leftMargin), number(page.rightMargin), page.fontName.value_or("-"),
                                   number(page.fontSize), page.headers.join(u'/')),
                          "values " + facts.valueColumns.join(u' ')};
        for (auto column = facts.columns.cbegin(); column != facts.columns.cend(); ++column)
            lines << QString("column %1 %2 %3 %4 %5")
                         .arg(column.key())
                         .arg(column->caption, number(column->widths.display), number(column->widths.print),
                              number(column->decimals));
        // The short layout prints on its own line, apart from the "row" lines, because it is still
        // present when the layouts themselves are left unread.
        if (const auto& layout = facts.shortLayout) {
            QStringList rows;
            for (const RowCode code : layout->captionRows)
                rows << code.toString();
            lines << QString("short %1 %2 %3").arg(layout->captionTable).arg(layout->firstRow).arg(rows.join(u' '));
        }
        for (const LayoutRow& row : facts.layout.rows())
            lines << QString("row %1 %2 %3 %4").arg(row.code.toString(), row.shstr.toString(), row.shstr1, row.naim);
        return lines;
    }
};

TEST_F(ReportSql, EveryVariantHasTheCommonColumns)
{
    const TableFacts table = facts("f122000");
    for (const ReportQuery& query :
         {GenerateSelectSQL(table, hospital, ReportRows::Stored), GenerateSelectSQL(table, {}, ReportRows::AllKeys),
          GenerateDifSQL(table, hospital, clinic, region), Generate_Empty_Select_SQL(table)}) {
        // No parameters are passed here: the column names are taken from the statement without
        // fetching a row. Code that reads rows by column name can thus treat the variants alike.
        const Statement statement(GetReadTransaction(), query.sql);
        QStringList names;
        for (const SqlColumn& column : statement.columns())
            names << column.name;
        EXPECT_EQ(names.join(u' '), "OGOD ROZ ROZN OBL OBLN NGR GRN TER TERN NLPU LPUN NPODRAZD NPODRAZDN SHSTR SHSTR1 "
                                    "NAIM LPART RPART DIF SHOWFIRST P1 P2 P3 P4 P5");
    }
}

TEST_F(ReportSql, ShowsOneKeyWithItsNames)
{
    const TableFacts borrowing = facts("F122000");
    // Stored returns just the rows that exist for the key. The expected values come from a plain
    // select on the data table, so the joins for names must neither drop nor repeat a row.
    const ReportQuery query = GenerateSelectSQL(borrowing, hospital, ReportRows::Stored);
    EXPECT_EQ(
        rows(query, "shstr p1 p5"),
        sqlRows("select shstr, p1, p5 from F122000 where " + keyCondition() + " order by 1", keyParameters(hospital)));
    // shstr1 is the shown form of the code. The order is that of the stored codes, so 6.12 (612)
    // follows 6.1 (601), although as a decimal number it would lie between 6.1 and 6.2.
    EXPECT_EQ(rows(query, "shstr1").join(u' '), "1.0 2.0 3.0 4.0 4.1 5.0 5.3 6.0 6.1 6.12");
    EXPECT_EQ(rows(query, "ogod rozn naim").value(0), "2026|Міські жителі|Усі хвороби");

    EXPECT_EQ(rows(GenerateSelectSQL(facts("F201100"), {2026, 0, 1, 2, 1, 20502, 2}, ReportRows::Stored),
                   "rozn obln grn tern lpun npodrazdn")
                  .value(0),
              "|Наддніпрянська область|Райони|Калиновецький район|Калиновецький ЦПМСД|Амбулаторія с. Дібрівка");

    // Nothing is stored for the region key. Stored therefore gives no rows, while WholeLayout
    // still gives the ten layout rows, with value 0 and an empty group name because ngr is 0.
    EXPECT_TRUE(rows(GenerateSelectSQL(borrowing, region, ReportRows::Stored), "p1").isEmpty());
    EXPECT_EQ(rows(GenerateSelectSQL(borrowing, region, ReportRows::WholeLayout), "obl ngr grn p1"),
              QStringList(10, "1|0||0"));
}

TEST_F(ReportSql, AllKeysIgnoreTheGroupInTheirOrder)
{
    // The key is left empty because AllKeys does not select by it.
    QStringList facilities =
        rows(GenerateSelectSQL(facts("F203100"), {}, ReportRows::AllKeys), "ogod obl ngr ter lpun");
    EXPECT_EQ(facilities.size(), sqlInt("select count(*) from F203100"));
    // A key has many rows. Removing repeats keeps the first occurrence of each line, so the order
    // of the keys survives.
    facilities.removeDuplicates();
    // Group 2, territory 1 comes before group 1, territory 2. The territory decides, and sorting
    // by group first would swap these two lines.
    EXPECT_EQ(facilities.mid(2, 2),
              QStringList({"2025|1|2|1|Калиновецька ЦРЛ", "2025|1|1|2|Яснопільська міська лікарня"}));
}

TEST_F(ReportSql, EveryKindOfTableInEveryVariant)
{
    addEveryKind();

    const struct
    {
        // codes are the stored codes of three rows. layout holds the expected shstr, shstr1 and
        // naim of those rows; shstr is the row in the naming table and shstr1 the row of the table
        // itself, as in "5|2|п’ять" for P127000. unnamed lists rows without a caption and includes
        // the value, since nothing is stored for them.
        QString table;
        float codes[3];
        QStringList layout;
        QStringList unnamed;
    } cases[] = {
        {"F129000", {1, 5, 5.3f}, {"1|1|один", "5|5|п’ять", "5.3|5.3|дріб"}, {}},
        {"P127000", {1, 2, 3}, {"1|1|один", "5|2|п’ять", "5.3|3|дріб"}, {}},
        {"P128000", {100, 110, 120}, {"1|100|один", "5|110|п’ять", "5.3|120|дріб"}, {}},
        {"P129000", {7, 8, 9}, {"612|7|бронхіальна астма", "300|8|Новоутворення", "5.3|9|дріб"}, {"|10||0"}},
    };
    const QString columns = "shstr shstr1 naim p1";
    for (const auto& [code, codes, layout, unnamed] : cases) {
        SCOPED_TRACE(code.toStdString());
        // The third row is stored before the first, so ascending results must come from the
        // query's ordering and not from the order of insertion. The hospital has no second row and
        // the clinic no first, which leaves gaps for the other variants to fill.
        store(code, hospital, codes[2], 30);
        store(code, hospital, codes[0], 10);
        store(code, clinic, codes[1], 2);
        store(code, clinic, codes[2], 3);
        const TableFacts table = facts(code);
        const auto line = [&](int row, int value) { return layout[row] + u'|' + QString::number(value); };
        const auto select = [&](ReportRows which, RowOrder order = RowOrder::ByCode) {
            return rows(GenerateSelectSQL(table, hospital, which, order), columns);
        };

        // With UseFirstRow off, asking for FlaggedFirst changes nothing and the rows stay in code
        // order.
        settings().UseFirstRow = false;
        EXPECT_EQ(select(ReportRows::Stored, RowOrder::FlaggedFirst), QStringList({line(0, 10), line(2, 30)}));
        settings().UseFirstRow = true;
        // The reverse also holds: with the setting on, ByCode still ignores the flag. The missing
        // second row appears with 0, and the row without a name is listed last.
        EXPECT_EQ(select(ReportRows::WholeLayout), QStringList({line(0, 10), line(1, 0), line(2, 30)}) + unnamed);
        // The hospital key passed by select() does not narrow AllKeys, so the clinic's rows follow
        // the hospital's.
        EXPECT_EQ(select(ReportRows::AllKeys), QStringList({line(0, 10), line(2, 30), line(1, 2), line(2, 3)}));
        // The flag moves a row to the front within its own key and does not mix the keys: 30, 10
        // for the hospital, then 3, 2 for the clinic.
        EXPECT_EQ(select(ReportRows::AllKeys, RowOrder::FlaggedFirst),
                  QStringList({line(2, 30), line(0, 10), line(2, 3), line(1, 2)}));

        const ReportQuery difference = GenerateDifSQL(table, hospital, clinic, region);
        // Values are the first key minus the second, with a missing row counted as 0: 10 - 0, 0 -
        // 2 and 30 - 3. The names come from the third key, so nlpu is 0 below.
        EXPECT_EQ(rows(difference, columns), QStringList({line(0, 10), line(1, -2), line(2, 27)}));
        EXPECT_EQ(rows(difference, "rozn obln nlpu").value(0), "Міські жителі|Наддніпрянська область|0");
        // The empty select gives the named layout rows with zeros. Row 10 of P129000, which has no
        // name, is not among them.
        EXPECT_EQ(rows(Generate_Empty_Select_SQL(table, RowOrder::FlaggedFirst), columns),
                  QStringList({line(2, 0), line(0, 0), line(1, 0)}));
        EXPECT_EQ(table.layout.find(RowCode(codes[2])), 2);

        TShStrChecker checker(GetReadTransaction());
        // Lower case and a trailing space must be accepted in a table code.
        checker.LoadShStrs(code.toLower() + u' ');
        // A row without a name still has a valid code, so the checker counts it although the
        // layout lacks it.
        EXPECT_EQ(checker.codes().size(), layout.size() + unnamed.size());
        EXPECT_FALSE(checker.Invalid(RowCode(codes[2])));
        // Half above the middle code, such as 5.5 or 110.5, is no row in these tables.
        EXPECT_TRUE(checker.Invalid(RowCode(codes[1] + 0.5)));
    }

    TShStrChecker checker(GetReadTransaction());
    EXPECT_EQ(checker.GetShStrsAsDelimitedText("F129000"), "1,5,5.3");
    // The underscore is taken literally. As a pattern it would match F129000 and return its rows.
    EXPECT_EQ(checker.GetShStrsAsDelimitedText("F12_000"), "");
    EXPECT_THROW(checker.LoadShStrs("SRAS"), DatabaseError);
}

TEST_F(ReportSql, LongLayoutsAreCappedButAllTheirRowsAreValid)
{
    addTable("P128000");
    // Numbering starts at 10 and goes in tens, so caption row 1200 becomes 10 + 1199 * 10 = 12000.
    sql("insert into pmaket (tabl, strtab, nzap) values ('P128000', 10, 'F129000')");
    sql("execute block as declare i integer = 1; begin while (i <= 1200) do begin "
        "insert into sras values ('F129000', :i, '', 0); i = i + 1; end end");

    const TableFacts table = facts("P128000");
    // The layout in the facts stops at 1000 rows and the difference query follows it. WholeLayout
    // and the checker still reach row 12000, so a row past the cap can be shown and its code
    // passes.
    EXPECT_EQ(table.layout.rows().size(), 1000);
    EXPECT_EQ(rows(GenerateDifSQL(table, hospital, clinic, region), "p1").size(), 1000);
    EXPECT_EQ(rows(GenerateSelectSQL(table, hospital, ReportRows::WholeLayout), "shstr1").last(), "12000");

    TShStrChecker checker(GetReadTransaction());
    checker.LoadShStrs("P128000");
    EXPECT_FALSE(checker.Invalid(RowCode(12000)));
}

TEST_F(ReportSql, TheFactsOfManyTablesAreReadAtOnceAsEachAlone)
{
    addEveryKind();
    // More tables than one statement names, described without data tables or rows.
    sql("execute block as declare i integer = 100; begin while (i < 170) do begin "
        "insert into stables (shifr, tabl, kgraf, nsh) values ('F13', 'F13' || :i || '0', 2, 'F121000'); "
        "i = i + 1; end end");
    QStringList tables = sqlRows("select trim(tabl) from stables order by 1");
    // Guards the test itself: with fewer tables, a single statement could name them all and the
    // splitting into runs would go untested.
    ASSERT_GT(tables.size(), maxListedTables);
    // A code in another case, one twice, one that names nothing and one too long for any table.
    tables << "f122000"
           << "F129000"
           << "F999000"
           << "F1290000000";

    const qint64 before = Statement::executions();
    const std::vector<TableFacts> all = TableFacts::readAll(GetReadTransaction(), tables);
    // A statement for each kind of fact, for each run of tables, and one for each caption table in short mode.
    EXPECT_LE(Statement::executions() - before, 20);

    // The result is matched to the request by position, so the odd codes appended above must each
    // yield an entry too.
    ASSERT_EQ(all.size(), size_t(tables.size()));
    int laidOut = 0;
    for (qsizetype at = 0; at < tables.size(); ++at) {
        SCOPED_TRACE(tables[at].toStdString());
        // Reading a table alone is the reference. Comparing the printed lines covers the columns,
        // page settings and layout in one step and shows the differing line on failure.
        EXPECT_EQ(factLines(all[at]), factLines(facts(tables[at])));
        laidOut += !all[at].layout.rows().isEmpty();
    }
    // Without this, the comparison would also pass if both ways of reading returned empty layouts.
    EXPECT_GE(laidOut, 8);
    EXPECT_EQ(all[tables.indexOf("P127000")].layout.rows().size(), 3);

    // Without the layouts, which a print takes from its selects, the rest is the same.
    const std::vector<TableFacts> unlaid = TableFacts::readAll(GetReadTransaction(), tables, TableFacts::Layouts::Left);
    for (qsizetype at = 0; at < tables.size(); ++at) {
        SCOPED_TRACE(tables[at].toStdString());
        QStringList lines = factLines(all[at]);
        // Only the laid-out rows are dropped. The prefix ends in a space and the "short" line
        // stays, so the short layout must be read in both modes.
        lines.removeIf([](const QString& line) { return line.startsWith("row "); });
        EXPECT_EQ(factLines(unlaid[at]), lines);
    }
}

} // namespace
