/*
 * Checks the export of stored tables to DBF files by running it on a small database and reading
 * back both the file and the protocol. The tests cover the field layout and figures that do not
 * fit, zero rows, appending to an existing file, cancelling, and the replacement of codes by user
 * requisites. They start from the fixture's emptied table and its three facilities, and change the
 * selection where they need another. The last one leaves files aside and compares the two ways in
 * which StoredTable reads the same rows.
 */
#include "exchange_fixture.h"

#include "core/report/data_table.h"
#include "exchange/data/stored_table.h"
#include "exchange/data/user_requisites.h"
#include "platform/files/file_io.h"

using namespace exchange;
using testing::ElementsAre;

using DataExport = DataExchange;

TEST_F(DataExport, WritesTheLayoutAndReportsWhatItCannotCarry)
{
    // This makes 5.3 a known row of the table, so it is refused for its fraction, which SHSTR of
    // 18.0 cannot hold. Row 99 is unknown and drops out without an error line.
    sql("insert into sras (nzap, shstr) values ('F201100', 5.3)");
    // P1 and P2 are nine characters wide with two decimals: 999999.99 and -99999.50 just fill
    // them, while -123456.50 needs ten, so the file gets 0 and the protocol an error. The null P2
    // stays empty.
    store(1, 5, "999999.99", "null");
    store(1, 2, "-123456.5", "-99999.5");
    store(1, 5.3, "7");
    store(1, 99, "8");
    store(3, 1, "1");
    exportTables();

    EXPECT_THAT(inFile({"NLPU", "SHSTR", "P1", "P2"}), ElementsAre("3|1|1|0", "1|2|0|-99999.5", "1|5|999999.99|"));
    QStringList layout;
    for (const auto table = dbf::TDBaseTable::Open(file); const auto& field : table.FieldDefs())
        layout << QString("%1:%2.%3").arg(field.FieldName).arg(field.Size).arg(field.Precision);
    EXPECT_EQ(layout.join(' '), "OGOD:4.0 ROZ:4.0 OBL:4.0 NGR:4.0 TER:4.0 NLPU:9.0 NPODRAZD:9.0 SHSTR:18.0 "
                                "P1:9.2 P2:9.2 P3:9.2 P4:9.2 P5:9.2");

    EXPECT_THAT(lines(LineKind::Error), ElementsAre(HasText("рядок 5.3"), HasText("рядок 2, стовп. P1 - число")));
    EXPECT_THAT(lines(LineKind::Warning),
                ElementsAre(HasText("з помилками"), HasText("(2) Підрозділ:  (0)  / Відсутні дані.")));
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("замінено нулями")));
    EXPECT_THAT(readLines(path("Protocol/TableExportProtocol.txt")),
                testing::Contains(HasText("Експорт таблиць виконано")));
}

TEST_F(DataExport, TablesWithoutFiguresGetALineAndNoFile)
{
    sql("drop table F203100");
    sql("insert into F201100 (ogod) values (1999)");
    // The three warnings follow the order of this list: a dropped table, a table without rows and
    // one whose single row is of another year. The last name gives the error.
    selection.forms[0].tables = {{"F203100"}, {"F202100"}, {"F201100"}, {"F2; drop"}};
    // Even with zero rows asked for, a table without figures gets no file full of zeros.
    exportTables({.zeroRows = true});

    EXPECT_THAT(lines(LineKind::Warning),
                ElementsAre(HasText("Відсутня таблиця"), HasText("в таблиці, що експортується"),
                            HasText("по заданим реквізитам")));
    EXPECT_EQ(protocol.count(LineKind::Error), 1);
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(DataExport, ARegionStandsForItsOwnRowsNotForThoseOfItsFacilities)
{
    // Until the network is summed, only the facilities below the region hold figures.
    store(1, 2, "5");
    selection.nodes = {{{{1}, NetworkLevel::Region}}};
    exportTables();
    EXPECT_THAT(lines(LineKind::Warning), ElementsAre(HasText("по заданим реквізитам")));
    EXPECT_FALSE(fileExists(file));

    // The region's own row has zeros for the group, territory, facility and subdivision codes.
    sql("insert into F201100 values (2025, 0, 1, 0, 0, 0, 0, 2, 9, 0, 0, 0, 0)");
    exportTables();
    EXPECT_THAT(inFile({"OBL", "NGR", "TER", "NLPU", "SHSTR", "P1"}), ElementsAre("1|0|0|0|2|9"));
}

TEST_F(DataExport, ZeroRowsFollowTheLayoutOfEachKindOfTable)
{
    // Rows 1 to 3 of F201100 become the rows of NAMES, from which both new tables take theirs.
    sql("insert into sras (nzap, shstr) select 'NAMES', shstr from sras where nzap = 'F201100' and shstr < 4");
    // P901 has one layout line without a row code, which stands for all rows of NAMES: 1, 2 and 3
    // give 10, 20 and 30. P902 lists its rows one by one, and shstr * 5 + 5 gives 10, 15 and 20.
    sql("insert into pmaket (tabl, strtab, nzap, shstr) values ('P901', 10, 'NAMES', null)");
    sql("insert into pmaket (tabl, strtab, nzap, shstr) select 'P902', shstr * 5 + 5, nzap, shstr from sras "
        "where nzap = 'NAMES'");
    // With zero rows a null figure of a stored row is written as 0 too, as P1 of this row shows
    // below.
    store(2, 2, "null", "4");
    for (const QString table : {"P901", "P902"}) {
        sql("insert into stables (shifr, tabl, kgraf, len) values ('P90', :tabl, 1, 5)", {{"tabl", table}});
        ASSERT_TRUE(CreateDataTable(table));
        sql("insert into " + table + " values (2025, 0, 1, 1, 1, 2, 0, 20, 9)");
        selection.forms[0].tables.push_back({table});
    }

    exportTables({.zeroRows = true});
    EXPECT_EQ(inFile().size(), 21);
    // Facilities 3, 1 and 2 have seven rows each, 21 in all; index 15 is 2 * 7 + 1, the second row
    // of facility 2.
    EXPECT_EQ(inFile({"NLPU", "SHSTR", "P1", "P2"})[15], "2|2|0|4");

    // Present leaves just facility 2, the one with stored figures, so 7 rows remain.
    exportTables({.mode = KeyMode::Present, .zeroRows = true});
    EXPECT_EQ(inFile().size(), 7);
    file = folder + "/P901.DBF";
    EXPECT_THAT(inFile(), ElementsAre("2|10|0", "2|20|9", "2|30|0"));
    file = folder + "/P902.DBF";
    EXPECT_THAT(inFile(), ElementsAre("2|10|0", "2|15|0", "2|20|9"));
}

TEST_F(DataExport, AppendingReplacesGroupsAtTheEndAsTheUserAnswers)
{
    for (const int facility : {1, 2, 3})
        store(facility, 1, "5");
    // In this mode the groups come in key order 1, 2, 3, and the answers follow it. In the first
    // case 1 is replaced, 2 kept and 3 replaced: the old records of 1 and 3 go, and the new ones
    // are added after 9. Facility 9 is not exported, so its record stays in every case.
    const std::pair<QList<Reply>, QStringList> cases[] = {
        {{Reply::Replace, Reply::Skip, Reply::Replace}, {"2|1|2", "9|1|9", "1|1|5", "3|1|5"}},
        {{Reply::Skip, Reply::ReplaceAll}, {"1|1|1", "1|2|1", "9|1|9", "2|1|5", "3|1|5"}},
        {{Reply::SkipAll}, {"1|1|1", "2|1|2", "3|1|3", "1|2|1", "9|1|9"}},
        {{Reply::Replace, Reply::Cancel}, {"2|1|2", "3|1|3", "9|1|9", "1|1|5"}},
    };
    // The name differs from the exported one in case. The export has to use this file and not
    // create a second, which the count of files at the end shows.
    file = folder + "/f201100.dbf";
    for (const auto& [answers, expected] : cases) {
        writeDataFile({{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {1, 2, 1}, {9, 1, 9}});
        replies = answers;
        exportTables({.mode = KeyMode::Present, .append = true});
        EXPECT_EQ(inFile(), expected);
        // The DBF header takes 32 bytes plus 32 for each of 13 fields, 14 * 32 together. An
        // asterisk after that would mark a deleted record, so replaced records must be gone and
        // not merely flagged.
        EXPECT_FALSE(readFile(file).mid(14 * 32).contains('*'));
        // The bool stands for the expected count: one cancel line if the last answer is Cancel,
        // otherwise none.
        EXPECT_EQ(count("скасовано"), answers.last() == Reply::Cancel);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST_F(DataExport, AFileItCannotSafelyAppendToIsLeftUntouched)
{
    store(1, 1, "1.25");
    // The empty function keeps the full layout and marks the case in which a record is damaged
    // instead. P1 and P2 have the same type and width, so after the swap just the order of the
    // names differs.
    const std::pair<std::function<void(dbf::TDBaseFieldDefs&)>, LineKind> cases[] = {
        {olderLayout, LineKind::Warning},
        {[](auto& layout) { layout.pop_back(); }, LineKind::Error},
        {[](auto& layout) { std::swap(layout[8], layout[9]); }, LineKind::Error},
        {[](auto& layout) { layout[8].Precision = 1; }, LineKind::Error},
        {{}, LineKind::Error},
    };
    for (const auto& [change, kind] : cases) {
        writeDataFile({{2, 1, 1}}, change);
        if (!change) {
            // A facility code that is not a number: the file cannot be searched for the groups it holds.
            QByteArray bytes = readFile(file);
            // Bytes 8 and 9 of a DBF file hold the header length, low byte first; uchar keeps
            // values above 127 from turning negative. After the header come one byte for the
            // deletion mark and five key fields of four characters, so this is the first character
            // of NLPU.
            bytes[uchar(bytes[8]) + 256 * uchar(bytes[9]) + 1 + 20] = 'x';
            writeFile(file, bytes);
        }
        const QByteArray before = readFile(file);
        exportTables({.append = true});
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(protocol.count(kind), 1);
        EXPECT_EQ(protocol.count(LineKind::Done), 0);
        EXPECT_EQ(count("Не вдається перевірити унікальність ключових реквізитів даних, що додаються"), !change);
    }
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("несумісний з версією 2.0.0")));
}

TEST_F(DataExport, ACancelledRunKeepsWhatItWrote)
{
    store(3, 1, "3");
    store(1, 1, "1");
    // The Done line of facility 3, the first in the selection, triggers the cancel, so facility 1
    // is not reached.
    onPoll = [&](RunControl& control) {
        if (protocol.count(LineKind::Done) > 0)
            control.cancel();
    };
    exportTables();
    EXPECT_THAT(inFile(), ElementsAre("3|1|3"));
    EXPECT_EQ(count("Експорт таблиць скасовано"), 1);
}

TEST_F(DataExport, UserRequisitesReplaceTheCodes)
{
    for (const int facility : {1, 2, 3})
        store(facility, 1, QString::number(facility));
    const QStringList codes{"ROZ", "OBL", "NGR", "TER", "NLPU", "P1"};
    const ExportRequest request{.mode = KeyMode::Present, .userRequisites = true};

    // The codes are to come from a file that does not exist yet, so the export asks; refused, it
    // writes nothing.
    UserRequisites{.FromFile = true}.save();
    confirmsRecoding = false;
    exportTables(request);
    EXPECT_FALSE(fileExists(file));
    // The list is emptied here, so the last check also shows that the second run, with the file
    // present, asked nothing.
    EXPECT_THAT(std::exchange(recodingQuestions, {}), ElementsAre(HasText("відсутній!")));

    // Five codes include the section, four do not. Facility 1 fits three lines: the first line of
    // five codes wins over the earlier one of four and the later one of five. Facility 2 gets
    // 12345, too long for the four characters of OBL, and is left out. Facility 3 has no line and
    // keeps its codes. The line of three codes is reported to the user.
    writeLines(path("recodelpz.txt"), {"# comment", "1,1,1,1-9,9,9,9", " 0, 1,1,1,1 - 5,7,8,9,100",
                                       "0,1,1,1,1-0,0,0,0,0", "1,2,3-4,5,6", "1,1,1,2-12345,1,1,2"});
    exportTables(request);
    EXPECT_THAT(inFile(codes), ElementsAre("5|7|8|9|100|1", "0|1|1|1|3|3"));
    EXPECT_THAT(lines(LineKind::Error), ElementsAre(HasText("код 12345 не вміщується в поле OBL")));
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("рядки:\n\n1,2,3-4,5,6\n")));

    selection.nodes.resize(1);
    // These are fixed codes for region, group, territory and facility; the section keeps its 0.
    UserRequisites{.levels = {{{4, "Захід"}, {5}, {6}, {1234567}}}}.save();
    confirmsRecoding = true;
    exportTables(request);
    EXPECT_THAT(inFile(codes), ElementsAre("0|4|5|6|1234567|3"));
    EXPECT_THAT(recodingQuestions, ElementsAre(HasText("Область:   4   Захід\n")));
}

TEST_F(DataExport, ASectionReadInKeyOrderGivesTheSameRowsAsAReadOfEachKey)
{
    // Rows are stored out of order; both ways of reading must return them by row code.
    store(1, 2, "1.25");
    store(1, 1, "-0.01");
    store(2, 1, "7");
    store(3, 1, "3");
    // P2 to P5 are not named and stay null, which has to come out as null and not as 0.
    sql("insert into F201100 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) values (2025, 0, 1, 1, 1, 2, 0, 2, 5)");
    // The same facility and row in section 1: its 9 must not turn up in section 0.
    sql("insert into F201100 values (2025, 1, 1, 1, 1, 1, 0, 1, 9, 0, 0, 0, 0)");
    const auto text = [](const FigureRows& rows) {
        QStringList lines;
        for (const FigureRow& row : rows) {
            QStringList values(row.code.toString());
            for (const auto& value : row.values)
                values << (value ? value->toString() : "null");
            lines << values.join(u'|');
        }
        return lines;
    };

    Transaction transaction(GetDatabase(), Transaction::Read);
    const QStringList columns{"P1", "P2"};
    StoredTable byKey(transaction, TableCode("F201100"), columns);
    StoredTable bySection(transaction, TableCode("F201100"), columns, StoredTable::Reading::BySection);
    // The third facility comes before the others, which are then read by themselves; section 1 has a stream of its own.
    for (const int facility : {0, 3, 1, 2, 2, 4}) {
        // Facilities 0 and 4 have no rows and 2 is read twice, so empty and repeated keys must
        // agree as well.
        for (const int roz : {0, 1}) {
            const ReportKey key{2025, roz, 1, 1, 1, facility, 0};
            EXPECT_EQ(text(bySection.rows(key)), text(byKey.rows(key))) << facility;
        }
    }
    EXPECT_THAT(text(bySection.rows({2025, 0, 1, 1, 1, 1, 0})), ElementsAre("1|-0.01|0.00", "2|1.25|0.00"));
    EXPECT_THAT(text(byKey.rows({2025, 0, 1, 1, 1, 2, 0})), ElementsAre("1|7.00|0.00", "2|5.00|null"));
}
