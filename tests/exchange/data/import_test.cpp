/*
 * The tests write a small DBF file, run importTables or compareTables on it, and then check the
 * data table F201100 together with the lines of the protocol. The fixture aliases share one set of
 * members: selection and file say what to process, replies holds the answers to the questions
 * asked on the way, and stored() returns rows as facility, row code and P1. All of these have to
 * be set before the run, since the run reads them. Each run is judged by its own protocol lines,
 * so tests that import several times compare the whole list of errors after each one.
 */
#include "exchange_fixture.h"

#include "core/database/current_user.h"
#include "platform/files/file_io.h"
#include "platform/workbook/workbook.h"
#include "support/round_trips.h"

using namespace exchange;
using testing::ElementsAre;
using testing::IsEmpty;

using DataImport = DataExchange;
using DataComparison = DataExchange;
using DataImportOnServer = DataExchangeOn<ServerFixture>;

TEST_F(DataImport, TakesOnlyKnownRowsWithFiguresFromAnOlderReadOnlyFile)
{
    // The given keys decide what is taken, not the file. Subdivision 7 has no record and so gives
    // a warning, while the territory node is matched by the record whose facility is null.
    selection.nodes.push_back({{{1, 1, 1, 1, 7}, NetworkLevel::Subdivision}});
    selection.nodes.push_back({{{1, 1, 1}, NetworkLevel::Territory}});
    file = folder + "/f201100.dbf";
    // Three of the six records are stored: -0.07, 999999.99 and the one with a null facility,
    // which is stored as facility 0. The row of zeros, the row code 99 and the facility 9, which
    // is not selected, are left out.
    writeDataFile({{1, 2, -0.07}, {2, 1, 0}, {1, 1, 999999.99}, {1, 99, 1}, {9, 1, 1}, {{}, 3, 4}}, olderLayout);
    // The import has to manage with read access alone; opening the file for writing would fail
    // here.
    QFile::setPermissions(file, QFile::ReadOwner);
    importTables(KeyMode::Given);

    EXPECT_THAT(stored(), ElementsAre("0|3|4.00", "1|1|999999.99", "1|2|-0.07"));
    // The older layout has no NPODRAZD column. The import must fill it with 0 and not null,
    // because a null would drop out of this count.
    EXPECT_EQ(sqlInt("select count(*) from F201100 where npodrazd = 0 and p2 = 0"), 3);
    EXPECT_EQ(protocol.count(LineKind::Done), 2);
    EXPECT_THAT(lines(LineKind::Warning),
                ElementsAre(HasText("Відсутні дані."), HasText("(7)  / Відсутні дані."), HasText("пусті значення")));
}

TEST_F(DataImport, StoredRowsGoOnlyWhenTheirReplacementIsStored)
{
    // Facility 2 has a duplicate row, and 3 only zeros.
    writeDataFile({{1, 1, 10}, {2, 1, 20}, {2, 1, 21}, {3, 1, 0}});
    // The first question is about stored rows, and facility 2 brings a second one about its
    // duplicate. In the first case ReplaceAll covers every facility and Replace goes on past the
    // duplicate: 20 is stored, 21 is not, and facility 3 loses its old row because its new ones
    // are all zero. In the third case facility 2 is to be replaced but the duplicate is answered
    // with Skip, so its old row stays. In the last case the cancel comes at the duplicate, when
    // facility 1 is already stored.
    const std::pair<QList<Reply>, QStringList> cases[] = {
        {{Reply::ReplaceAll, Reply::Replace}, {"1|1|10.00", "2|1|20.00"}},
        {{Reply::SkipAll}, {"1|4|1.00", "2|4|1.00", "3|4|1.00"}},
        {{Reply::Skip, Reply::Replace, Reply::Skip, Reply::Skip}, {"1|4|1.00", "2|4|1.00", "3|4|1.00"}},
        {{Reply::ReplaceAll, Reply::Cancel}, {"1|1|10.00", "2|4|1.00", "3|4|1.00"}},
    };
    for (const auto& [answers, expected] : cases) {
        // Every case starts from the same three rows, since the one before may have replaced them.
        sql("delete from F201100");
        for (const int facility : {1, 2, 3})
            store(facility, 4, "1");
        replies = answers;
        importTables();
        EXPECT_EQ(stored(), expected);
        // The bool counts as 1 or 0: the line must appear once when the last answer is Cancel and
        // not at all otherwise.
        EXPECT_EQ(count("Імпорт таблиць скасовано"), answers.last() == Reply::Cancel);
    }
}

TEST_F(DataImport, AGroupWithARefusedRowKeepsAllItsStoredRows)
{
    // The database refuses rows 3 to 7 of facility 1, whose P1 is too wide; the file itself a fraction of a row code
    // for facility 3. Facility 2 is whole and is replaced.
    for (const int row : {1, 2, 3, 4, 5, 6, 7})
        store(1, row, QString::number(row), row == 1 ? "null" : "0");
    store(2, 4, "1");
    QList<QVariantList> records;
    // Rows 1 and 2 carry the good figures 11 and 12, so the test also shows that good rows of a
    // refused group are not kept.
    for (const int row : {1, 2, 3, 4, 5, 6, 7})
        records.push_back({1, row, row < 3 ? 10 + row : 999999999});
    records += {{2, 1, 3}, {3, 5.3, 1}, {3, 1, 2}};
    // Index 7 is the row code, which needs one decimal to hold 5.3. Index 8 is P1: without
    // decimals 999999999 takes nine characters instead of twelve.
    writeDataFile(records, [](auto& layout) {
        layout[7].Precision = 1;
        layout[8].Precision = 0;
    });
    // All columns are compared, because stored() would not show that the null in row 1 had turned
    // into 0.
    const QStringList before = sqlRows("select * from F201100 where nlpu = 1 order by shstr");
    replies = {Reply::ReplaceAll};
    importTables();

    EXPECT_EQ(sqlRows("select * from F201100 where nlpu = 1 order by shstr"), before);
    // The first seven entries are the kept rows of facility 1. Nothing of facility 3 may follow,
    // not even its good row 1.
    EXPECT_THAT(stored().mid(7), ElementsAre("2|1|3.00"));
    const QString keptText = "Не імпортовано, наявні дані залишено без змін.";
    // The order counts too: each refused row is named before the line about its group, and the
    // total of two groups comes last.
    EXPECT_THAT(lines(LineKind::Error),
                ElementsAre(HasText("рядок 3 не"), HasText("рядок 4 не"), HasText("рядок 5 не"), HasText("рядок 6 не"),
                            HasText("рядок 7 не"), HasText("ЛПЗ:  (1) Підрозділ:  (0)  / " + keptText),
                            HasText("рядок 5.3 - код"), HasText("ЛПЗ:  (3) Підрозділ:  (0)  / " + keptText),
                            "Не імпортовано груп даних: 2. Їх наявні дані залишено без змін. / "));
    EXPECT_THAT(lines().mid(lines().indexOf(lines(LineKind::Error).last()) + 1, 1),
                ElementsAre(HasText("Імпорт таблиць виконано.")));
    EXPECT_EQ(protocol.count(LineKind::Done), 1);
    EXPECT_EQ(count("Імпортовано з помилками."), 0);
}

TEST_F(DataImportOnServer, ManyRowsGoToTheDatabaseInFewStatements)
{
    // Three facilities of 300 rows: stored one by one they would take 900 statements, each a round trip.
    sql("execute block as declare code integer = 8; begin while (code <= 300) do begin "
        "insert into sras (nzap, shstr) values ('F201100', :code); code = code + 1; end end");
    // Row 250 of facility 2 takes the given figure; every other row carries its own code as its
    // figure. With 250 passed in, the file is therefore quite regular.
    const auto records = [](double wide) {
        QList<QVariantList> records;
        for (const int facility : {1, 2, 3}) {
            for (int row = 1; row <= 300; ++row)
                records.push_back({facility, row, facility == 2 && row == 250 ? wide : row * 1.0});
        }
        return records;
    };
    writeDataFile(records(250));

    // The counter keeps running across the test, so only the difference belongs to this import.
    const qint64 before = Statement::executions();
    importTables();
    // Fewer than 60 statements for 900 rows means more than 15 rows to a statement on average.
    EXPECT_LT(Statement::executions() - before, 60);
    // The codes 1 to 300 add up to 300 * 301 / 2 = 45150, and three facilities give 135450.
    EXPECT_EQ(sqlRows("select count(*), sum(p1) from F201100"), QStringList("900|135450.00"));
    EXPECT_EQ(protocol.count(LineKind::Error), 0);

    // A figure too wide for its column refuses its block, whose rows are then tried one by one to name it.
    writeDataFile(records(999999999), [](auto& layout) { layout[8].Precision = 0; });
    replies = {Reply::ReplaceAll};
    importTables();
    // Facility 2 keeps the rows of the first import, row 250 included, so all three sums are
    // unchanged.
    EXPECT_EQ(sqlRows("select nlpu, count(*), sum(p1) from F201100 group by 1"),
              QStringList({"1.00|300|45150.00", "2.00|300|45150.00", "3.00|300|45150.00"}));
    EXPECT_THAT(lines(LineKind::Error),
                ElementsAre(HasText("рядок 250 не імпортовано"), HasText("ЛПЗ:  (2) Підрозділ:  (0)  / Не імпортовано"),
                            HasText("груп даних: 1.")));
}

TEST_F(DataImportOnServer, AGroupTakesThreeRoundTrips)
{
    // Through a server a group costs its block, its commit and the start of the next transaction, whether the table
    // is empty or the groups replace stored rows; what a table costs besides is what an import of one group takes.
    const auto tripsOf = [&](int facilities, bool replacing) {
        // The lambda runs several times, so the nodes of the previous run must go before new ones
        // are added.
        selection.nodes.clear();
        QList<QVariantList> records;
        for (int facility = 1; facility <= facilities; ++facility) {
            selection.nodes.push_back({{{1, 1, 1, facility}, NetworkLevel::Facility}});
            for (int row = 1; row <= 7; ++row)
                records.push_back({facility, row, facility + row});
        }
        writeDataFile(records);
        sql("delete from F201100");
        if (replacing) {
            // One stored row for each facility is enough to make its group a replacement.
            for (int facility = 1; facility <= facilities; ++facility)
                store(facility, 4, "1");
            replies = {Reply::ReplaceAll};
        }
        // Counting starts only after the file and the stored rows are ready, so that the
        // preparation is not measured.
        const RoundTrips trips(server);
        importTables();
        EXPECT_EQ(protocol.count(LineKind::Done), facilities);
        // Whatever this query adds to the count is in both runs and drops out when they are
        // subtracted.
        EXPECT_EQ(sqlInt("select count(*) from F201100"), 7 * facilities);
        return trips.count();
    };
    for (const bool replacing : {false, true}) {
        const qint64 table = tripsOf(1, replacing);
        // 41 groups less the single one leave 40, so at most 120 round trips are allowed.
        const qint64 groups = tripsOf(41, replacing) - table;
        EXPECT_LE(groups, 3 * 40) << "replacing: " << replacing;
    }
}

TEST_F(DataImport, OnlyTheNodesThatTheUserMayEditAreImported)
{
    // The stored row shows that a refused node also keeps its old data.
    store(2, 4, "1");
    writeDataFile({{1, 1, 10}, {2, 1, 20}, {3, 1, 30}});
    currentUser().is_UserEditLPZList = true;
    // The keys run region, group, territory, facility, subdivision. Facility 2 is the one absent
    // from the list.
    currentUser().UserEditLPZList = {"1|1|1|1|0", "1|1|1|3|0", "1|1|1|0|0"};
    // The refused node is neither asked about nor counted as imported.
    importTables();

    EXPECT_THAT(stored(), ElementsAre("1|1|10.00", "2|4|1.00", "3|1|30.00"));
    EXPECT_THAT(lines(LineKind::Error),
                ElementsAre("Даний заклад заборонено редагувати. / F201100: Рік: 2025 Розріз: 0 Обл.:  (1) Гр.:  (1) "
                            "Тер.:  (1) ЛПЗ:  (2) Підрозділ:  (0) ",
                            HasText("ЛПЗ:  (2) Підрозділ:  (0)  / Не імпортовано"), HasText("груп даних: 1.")));
    EXPECT_EQ(protocol.count(LineKind::Done), 2);
}

TEST_F(DataImport, ACancelWhileTheFileIsReadChangesNothing)
{
    // Without the table, its absence afterwards proves that the import stopped before making it.
    sql("drop table F201100");
    QList<QVariantList> records;
    // The file must be long enough for the reading to poll 100 times; with fewer polls nothing
    // would be cancelled and the table would be made.
    for (int record = 0; record < 2000; ++record)
        records.push_back({1, 1 + record % 7, record});
    writeDataFile(records);
    int polls = 0;
    onPoll = [&](RunControl& control) {
        if (++polls == 100)
            control.cancel();
    };
    importTables();

    EXPECT_EQ(sqlInt("select count(*) from rdb$relations where rdb$relation_name = 'F201100'"), 0);
    EXPECT_EQ(count("Імпорт таблиці..."), 0);
    EXPECT_EQ(count("Імпорт таблиць скасовано."), 1);
}

TEST_F(DataImport, ABadFileChangesNothing)
{
    sql("drop table F201100");
    // The returned lambda runs later, when the parameters of this call are gone, so it has to hold
    // copies of them.
    const auto damaged = [&](const QByteArray& before, const QByteArray& after) {
        return [=, this] {
            writeDataFile({{1, 1, 11}, {2, 1, 77}});
            writeFile(file, readFile(file).replace(before, after));
        };
    };
    const auto withLayout = [&](std::function<void(dbf::TDBaseFieldDefs&)> change) {
        return [=, this] { writeDataFile({{1, 1, 1}}, change); };
    };
    // The figure 77.00 occurs only in the second record, so the damage hits one place. The
    // replacements keep the length of the text, and with it the position of every later field,
    // except the empty one, which leaves the file five bytes short.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { writeFile(file, ""); }, "/ F201100.DBF"},
        {damaged("77.00", "7x.00"), "/ F201100.DBF"},
        {damaged("77.00", ""), "/ F201100.DBF"},
        {damaged("        2        0", "      2.5        0"), "недопустимий код 2.5"},
        {damaged("         1    77.00", "1.00000001    77.00"), "недопустимий код 1.00000001"},
        {withLayout([](auto& layout) { layout.pop_back(); }),
         "існуючої таблиці (13) та таблиці, що імпортується (12) !"},
        {withLayout([](auto& layout) { layout[8].Size = 10; }), "Довжина графи (9)"},
        {withLayout([](auto& layout) { layout[9].FieldName = "P2) --"; }), "Не співпадають стовбці"},
    };
    for (const auto& [makeFile, text] : cases) {
        makeFile();
        importTables();
        EXPECT_THAT(lines(LineKind::Error), ElementsAre(HasText(text)));
        // The table is dropped once before the loop, so every case must be refused before a table
        // is made.
        EXPECT_EQ(sqlInt("select count(*) from rdb$relations where rdb$relation_name = 'F201100'"), 0);
    }
}

TEST_F(DataImport, OnlyAnEmptyDataTableIsMadeAnew)
{
    writeDataFile({{1, 1, 10}});
    store(2, 1, "1");
    // The table now has 12 columns against 13 in the file, but it holds a row and therefore may
    // not be replaced.
    sql("alter table F201100 drop P5");
    importTables();
    EXPECT_THAT(lines(LineKind::Error), ElementsAre(HasText("(12) та таблиці, що імпортується (13)!")));

    // A colleague's row arrives between the first look at the table and its dropping.
    sql("delete from F201100");
    // The slot runs at once, while the import is still adding its line about the dropping, so the
    // row lands after the table was found empty and before it is dropped.
    const auto colleague = QObject::connect(&protocol, &ProtocolModel::rowsInserted, [&] {
        if (lines().last().startsWith("Видалення таблиці"))
            sql("insert into F201100 (nlpu, shstr, p1) values (2, 1, 1)");
    });
    importTables();
    // If the slot stayed connected, it would insert its row again and the last import would fail
    // as well.
    QObject::disconnect(colleague);
    EXPECT_THAT(stored(), ElementsAre("2|1|1.00"));
    EXPECT_THAT(lines(LineKind::Error), ElementsAre(HasText("Не вдається видалити таблицю!")));

    sql("delete from F201100");
    importTables();
    EXPECT_THAT(lines(LineKind::Error), IsEmpty());
    EXPECT_EQ(sqlInt("select count(*) from rdb$indices where rdb$relation_name = 'F201100'"), 1);
    // A dropped table takes its access rights with it, so reading as another user shows that the
    // new one was given them.
    connectAs("CLERK");
    EXPECT_THAT(stored(), ElementsAre("1|1|10.00"));
}

TEST_F(DataImport, ADirectoryIsNeverTakenForAnEmptyTable)
{
    // PMAKET is emptied and then registered as a data table, so that neither its rows nor a
    // missing entry protects it from being made anew.
    sql("delete from pmaket");
    sql("insert into stables (shifr, tabl, kgraf, len, kzpt) values ('P90', 'PMAKET', 5, 9, 2)");
    selection.forms[0].tables = {{"PMAKET"}};
    file = folder + "/PMAKET.DBF";
    writeDataFile({{1, 1, 10}});
    importTables();
    EXPECT_EQ(protocol.count(LineKind::Error), 1);
    // The count is 0 either way. What matters is that the query still finds the column strtab,
    // which a table made from the file would not have.
    EXPECT_EQ(sqlInt("select count(strtab) from pmaket"), 0);
}

TEST_F(DataComparison, ListsEachKindOfDifferenceOnItsSheet)
{
    for (const int row : {1, 2, 3})
        sql(QString("insert into F201100 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1) "
                    "values (2025, 0, 1, 1, 1, 1, 0, %1, %1)")
                .arg(row));
    // Against the stored rows 1, 2 and 3, row 1 is equal, row 2 is only in the database, row 5
    // only in the file, and row 3 differs by 0.01. Row 6 has only zeros and does not count as
    // missing in the database.
    writeDataFile({{1, 5, 5}, {1, 3, 3.01}, {1, 1, 1}, {1, 6, 0}}, olderLayout);
    selection.nodes.erase(selection.nodes.begin());
    selection.forms[0].tables.push_back({"F202100"});
    Workbook book;
    compareTables(KeyMode::Given, {}, &book);

    const auto rowsOf = [&](int index) {
        const Sheet& sheet = book.sheet(index);
        // The sheet name takes index 0, so index 4 in the result is row 4 of the sheet.
        QStringList rows{sheet.name()};
        for (int row = 1; row <= sheet.rowCount(); ++row) {
            QStringList cells;
            // A red cell gets an added "!", so "3.01!" stands for 3.01 in red.
            for (int column = 1; column <= sheet.columnCount(); ++column)
                cells << sheet.text(row, column) + (sheet.style(row, column).color == qRgb(255, 0, 0) ? "!" : "");
            rows << cells.join(' ').trimmed();
        }
        return rows;
    };
    const auto group = [](int facility) {
        return QString("Область: 1; Группа: 1; Територія: 1; ЛПЗ: %1; Підрозділ: 0; Розріз: 0").arg(facility);
    };
    ASSERT_EQ(book.sheetCount(), 3);
    EXPECT_EQ(rowsOf(0)[4], "2025 0 1 1 1 1 0 2 2");
    EXPECT_EQ(rowsOf(1).mid(3, 2),
              (QStringList{"OGOD ROZ OBL NGR TER NLPU SHSTR P1 P2 P3 P4 P5", "2025 0 1 1 1 1 5 5"}));
    EXPECT_THAT(rowsOf(2),
                ElementsAre("Записи з відмінностями", "Таблиця: F201100", group(1) + " - Знайдено розходжень - 1!",
                            "Джерело OGOD ROZ OBL NGR TER NLPU NPODRAZD SHSTR P1 P2 P3 P4 P5",
                            "1. dbf файл 2025 0 1 1 1 1 0 3 3.01!", "2. База 2025 0 1 1 1 1 0 3 3!",
                            group(2) + " - Дані відсутні!!", "", "Відсутній DBF файл: F202100", "", "",
                            "Порівння таблиць закінчене.", "Всього знайдено розходжень - 1!"));

    // With the two other lists switched off, only the rows missing in the database are reported,
    // for the table and in the total.
    compareTables(KeyMode::Present, {.NoInDBF = false, .DiffRows = false});
    EXPECT_THAT(lines(LineKind::Warning), ElementsAre(HasText("відсутні в базі: 1"), HasText("Відсутній DBF файл"),
                                                      HasText("відсутні в базі: 1")));
}

TEST_F(DataComparison, AFileThatCannotBeReadGivesNoCleanTotals)
{
    writeFile(file, "junk");
    compareTables(KeyMode::Present);
    EXPECT_THAT(lines(LineKind::Error),
                ElementsAre(HasText("/ F201100.DBF"), HasText("Не вдалося порівняти таблиць: 1")));
    // A total of 0 would read as if the tables had been compared and found equal.
    EXPECT_EQ(count(": 0 /"), 0);

    // This file is well formed but has no records and is read-only. The refusal comes in a message
    // box, and no line may report success.
    writeDataFile({});
    QFile::setPermissions(file, QFile::ReadOwner);
    compareTables(KeyMode::Present);
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("Неможливо провести порівняння")));
    EXPECT_EQ(protocol.count(LineKind::Done), 0);
}
