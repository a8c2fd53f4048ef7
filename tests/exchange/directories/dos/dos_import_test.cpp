/*
 * Writes a small set of DOS directory files and imports it into a new database, into the sample
 * and through the import window. The set is irregular on purpose, with duplicates, gaps and an
 * orphan header, and the tests state what becomes of each irregular row. writeSet() must come
 * before an import, importGroup() then runs one group by its caption, and results are read back
 * with plain SQL. Two tests without a database cover the text conversions for row codes and column
 * headers.
 */
#include "core/database/connection.h"
#include "core/run_control.h"
#include "dbf/table.h"
#include "exchange/common/ui/path_field.h"
#include "exchange/directories/dos/dos_headers.h"
#include "exchange/directories/dos/dos_import.h"
#include "exchange/directories/ui/dos_import_window.h"
#include "platform/files/file_io.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>

using namespace exchange;
using dbf::FieldType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Drawn as the DOS program drew it: the numbering line, then the captions, with a cell over two columns.
const QString header = "|  А  |  Б  |    1    |    2    |\r\n"
                       "|Назва|N ря-|      Посади       |\r\n"
                       "|     |дка  |-------------------|\r\n"
                       "|     |     | штатні  | зайняті |\r\n";

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The base class decides the target database, so the same set can be imported into a new database
// and into the filled sample.
template <class Base>
class DosSet : public Base
{
protected:
    DosSet() { QDir().mkdir(folder); }

    /// A dBASE III file in the DOS code page. An unmarked one does not say so, as most DOS programs left them.
    void writeDos(const QString& name, const dbf::TDBaseFieldDefs& fields, const QList<QVariantList>& rows,
                  bool marked = true) const
    {
        const QString path = folder + u'/' + name + ".DBF";
        // The file is created and closed first, so that its header can be patched before it is
        // opened again for the rows.
        dbf::TDBaseTable::CreateTableEx(path, fields).Close();
        // The first header byte tells readers whether a memo file belongs to the table: 0x83 with
        // one, 0x03 without.
        const bool memo = std::ranges::any_of(fields, [](const auto& field) { return field.Type == FieldType::Memo; });
        patch(path, {{0, memo ? 0x83 : 0x03}, {29, 0x65}});
        auto table = dbf::TDBaseTable::Open(path, dbf::TDBaseTable::Access::Exclusive);
        for (const QVariantList& values : rows) {
            table.Append();
            // A row may be shorter than the field list, and the fields behind its end are not set.
            for (int field = 0; field < values.size(); ++field)
                table.setValue(field, values[field]);
            table.Post();
        }
        table.Close();
        // The mark is cleared only after the last row is written, so an unmarked file still holds
        // the same DOS text and differs in this byte alone.
        if (!marked)
            patch(path, {{29, 0}});
    }

    static void patch(const QString& path, const std::vector<std::pair<int, int>>& bytes)
    {
        QByteArray contents = contentsOf(path);
        // Each pair is an offset and the byte to put there; the offset must lie inside the file.
        for (const auto& [at, value] : bytes)
            contents[at] = char(value);
        writeFile(path, contents);
    }

    void writeSet() const
    {
        // A row without TABL describes the form itself, the others its tables. F0102 gets no row
        // in WTABL or SZAG below, so its import has to fall back on fixed settings.
        writeDos(
            "SFOTA",
            {{"SHIFR", FieldType::Character, 8}, {"TABL", FieldType::Character, 8}, {"NAZV", FieldType::Character, 60}},
            {{"F01", {}, "Форма шість"},
             {"F01", "F0101", "Штати"},
             {"F01", "F0102", "Ліжка"},
             {"F02", {}, "Форма сім"},
             {"F02", "F0201", "Кадри"}});
        // The fields are added in the order in which the rows below list their values, so a new
        // field needs a value at the same position in both rows.
        dbf::TDBaseFieldDefs layout = {{"SHIFR", FieldType::Character, 8}, {"TABL", FieldType::Character, 8}};
        for (const char* field : {"KSTROK", "KGRAF", "LEN", "KZPT"})
            layout.push_back({field, FieldType::Numeric, 3});
        for (const char* field : {"NZAG", "NSH"})
            layout.push_back({field, FieldType::Character, 8});
        layout.push_back({"DLGRSH", FieldType::Numeric, 3});
        layout.push_back({"NRASTR", FieldType::Character, 8});
        for (const char* field : {"DL", "DL2", "KGRL1", "KGRL2", "KGRL3", "PRKODIR", "PRVGR"})
            layout.push_back({field, FieldType::Numeric, 3});
        writeDos("WTABL", layout,
                 {{"F01", "F0101", 12, 4, 1, 0, "Z1", "H1", 3, "R1", 35, 0, 0, 0, 0, 1, 0},
                  {"F02", "F0201", 5, 2, 1, 0, {}, {}, {}, {}, 20, 0, 0, 0, 0, 0, 0}});
        // F0201 appears twice with different texts, which leaves it without header lines after the
        // import.
        writeDos("SZAG",
                 {{"NZAP", FieldType::Character, 8},
                  {"STR1", FieldType::Character, 80},
                  {"STR2", FieldType::Character, 80},
                  {"STR3", FieldType::Character, 80},
                  {"STR4", FieldType::Character, 80}},
                 {{"F0101", "Штати закладу", "на кінець року", {}, {}},
                  {"F0201", "Кадри", {}, {}, {}},
                  {"F0201", "Кадри ще раз", {}, {}, {}}});
        // Unmarked, and its facilities' codes recur in the second region. One facility is listed twice alike, and one
        // code stands for two facilities.
        writeDos("SSLPU",
                 {{"OBL", FieldType::Numeric, 3},
                  {"NGR", FieldType::Numeric, 3},
                  {"TER", FieldType::Numeric, 3},
                  {"NLPU", FieldType::Numeric, 5},
                  {"NAZ1", FieldType::Character, 70}},
                 {{1, 0, 0, 0, "Київська"},
                  {1, 1, 0, 0, "Міста"},
                  {1, 1, 1, 0, "Біла Церква"},
                  {1, 1, 1, 1, "Лікарня Ш"},
                  {1, 1, 1, 1, "Лікарня Ш"},
                  {1, 1, 1, 2, "Поліклініка"},
                  {1, 1, 1, 2, "Поліклініка нова"},
                  {2, 0, 0, 0, "Львівська"},
                  {2, 1, 0, 0, "Міста"},
                  {2, 1, 1, 0, "Дрогобич"},
                  {2, 1, 1, 1, "Лікарня їжаків"},
                  {2, 1, 1, 2, {}}},
                 false);
        // The names end in the row code as the DOS program printed it: 503 as 5.3 and 1201 as
        // 12.1.
        writeDos(
            "SRAS",
            {{"NZAP", FieldType::Character, 8}, {"SHSTR", FieldType::Numeric, 9}, {"NAIM", FieldType::Character, 100}},
            {{"F0101", 100, "Всього 1.0"}, {"F0101", 503, "Лікарі 5.3"}, {"F0101", 1201, "Інші, 12.1"}});
        // The memo field puts the captions into a companion file, SHAPKA.DBT. F0999 belongs to no
        // form in SFOTA and must lead to a warning.
        writeDos("SHAPKA", {{"NSHAP", FieldType::Character, 8}, {"POLSHAP", FieldType::Memo}},
                 {{"F0101", header}, {"F0999", header}});
    }

    void importGroup(const QString& caption, const DosImportOptions& options = {}, RunControl* control = nullptr)
    {
        RunControl own;
        const auto groups = dosDirectoryGroups();
        const auto group = std::ranges::find(groups, caption, &TImportZentravSysTableItem::Caption);
        // A failed assertion leaves this helper alone, and the calling test goes on after it.
        ASSERT_NE(group, groups.end()) << caption.toStdString();
        TImportZentravSysTable(
            protocol, control ? *control : own,
            [this](const ConflictQuestion& question) {
                // With the queue empty the answer is Cancel, without a test failure. Tests that
                // expect a certain number of questions check askedLines themselves.
                askedLines << question.line;
                return answers.isEmpty() ? ConflictAnswer::Cancel : answers.takeFirst();
            },
            refreshes)
            .ImportSysTable(*group, TImportFileList({folder}, ".DBF"), options);
    }

    QStringList lines(LineKind kind) const
    {
        QStringList texts;
        for (const ProtocolLine& line : protocol.lines()) {
            // Joins the message and the second cell, which names the table or file concerned, as
            // in "Відсутня таблиця! @SZAG".
            if (line.kind == kind)
                texts << line.cells.value(0) + " @" + line.cells.value(1);
        }
        return texts;
    }

    // The path comes from a base class that depends on the template parameter, so it has to be
    // reached through this. The member is set before the constructor's body creates the folder.
    const QString folder = this->path("dos");
    ProtocolModel protocol;
    TUpdateMessages refreshes;
    QList<ConflictAnswer> answers;
    QStringList askedLines;
};

using DosImport = DosSet<DatabaseFixture>;
using DosImportIntoSample = DosSet<SampleFixture>;

TEST(DosText, RowCodesAreCutOffRowNames)
{
    // The last two digits are the number after the point, without a leading zero: 503 gives 5 and
    // 03, hence 5.3, while 530 gives 5.30 and 500 gives 5.0.
    EXPECT_EQ(ConvertStr(500), "5.0");
    EXPECT_EQ(ConvertStr(503), "5.3");
    EXPECT_EQ(ConvertStr(530), "5.30");
    EXPECT_EQ(ConvertStr(1201), "12.1");
    // The code is cut in its dotted or plain form, together with a comma or bars around it. A name
    // that is nothing but the code becomes empty, and one without the code stays whole.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"Лікарі 5.3", 503, "Лікарі"},
        {"Усього 5.0", 500, "Усього"},
        {"Інші, 12.1", 1201, "Інші"},
        {"|Рядок 7|", 7, "Рядок"},
        {"Хірурги 503", 503, "Хірурги"},
        {"5.3", 503, ""},
        {"Разом без коду", 503, "Разом без коду"},
    };
    for (const auto& [name, code, cut] : cases)
        EXPECT_EQ(CutShStrNumber(name, code), cut) << name;
}

TEST(DosHeaders, ReadsMultiLevelCaptionsAndDropsTheRowNumberCaption)
{
    const ConvertedHeader converted = convertHeader(header);
    // Four columns give three names. The second column numbers the rows and is dropped, and the
    // caption over two columns is repeated before each of its parts, with a bar between the
    // levels.
    EXPECT_THAT(converted.names, ElementsAre("Назва", "Посади|штатні", "Посади|зайняті"));
    EXPECT_THAT(converted.warnings, IsEmpty());

    // Without a column for row numbers every column is kept.
    const ConvertedHeader two = convertHeader("|     А        |      1       |      2       |\r\n"
                                              "|Назва         |Усього        |Жінки         |\r\n");
    EXPECT_THAT(two.names, ElementsAre("Назва", "Усього", "Жінки"));
    EXPECT_THAT(two.warnings, IsEmpty());

    // With no numbering line the columns cannot be told apart: one empty name comes back, with a
    // warning for the row name and one for the columns.
    const ConvertedHeader unnumbered = convertHeader("| Назва | Всього |\n| x | y |");
    EXPECT_THAT(unnumbered.names, ElementsAre(""));
    EXPECT_THAT(unnumbered.warnings, ElementsAre("Не вдається визначити назву рядка розшифровки шапки!",
                                                 "Не вдається визначити стовпці шапки!"));

    // The first two line feeds split the text and the carriage return stays. The # before a break
    // is kept, the one inside the third piece turns into a space, and that piece keeps its own
    // line feed.
    EXPECT_THAT(DivideShapkaStrValToLines("a\r\nb#\nc#d\nz"), ElementsAre("a\r", "b#", "c d\nz"));
}

TEST_F(DosImport, ClearModeGivesWorkingDirectoriesInANewDatabase)
{
    // An administrator of the network's statistics, not the database's owner, takes the set over.
    connectAs("OLHA", "POWERADMIN");
    // Makes sure that user and role are really in force, since under the owner's rights the
    // imports below would show nothing about this role.
    ASSERT_EQ(sqlText("select current_user || ' ' || current_role from rdb$database"), "OLHA POWERADMIN");
    writeSet();
    for (const auto& group : dosDirectoryGroups()) {
        // The list also holds groups for which writeSet() writes no files. The first file of a
        // group decides whether it is imported.
        if (QFile::exists(folder + u'/' + group.ImpTables.first() + ".DBF"))
            importGroup(group.Caption);
    }
    EXPECT_THAT(lines(LineKind::Error), IsEmpty());
    EXPECT_THAT(lines(LineKind::Warning), Contains("Не вдається визначити код форми для таблиці! @F0999"));

    EXPECT_THAT(sqlRows("select shifr, nazv from sforms order by 1"), ElementsAre("F01|Форма шість", "F02|Форма сім"));
    // F0101 shows values from all three files. F0102 has no WTABL row and gets 1, 1 and the width
    // 40, and F0201 keeps its WTABL values but loses its doubled header lines.
    EXPECT_THAT(sqlRows("select shifr, tabl, nazv, kstrok, kgraf, nzag, dld, dlp, prkodir, str1, str2 from stables "
                        "order by 2"),
                ElementsAre("F01|F0101|Штати|12|4|Z1|35.00|35.00|1|Штати закладу|на кінець року",
                            "F01|F0102|Ліжка|1|1|null|40.00|40.00|null|null|null",
                            "F02|F0201|Кадри|5|2|null|20.00|20.00|0|null|null"));
    // Both tables are used during the import and must be empty again at its end.
    EXPECT_EQ(sqlInt("select count(*) from wtabl") + sqlInt("select count(*) from szag"), 0);

    EXPECT_THAT(sqlRows("select obl, nazv, num from sobl order by 1"), ElementsAre("1|Київська|1", "2|Львівська|2"));
    // Six facility rows come down to two. The pair listed alike is taken once, the code with two
    // different names is left out, and so is the facility without a name. Code 1 occurs in both
    // regions and stays two facilities, because the region is part of the key.
    EXPECT_THAT(sqlRows("select obl, ngr, ter, nlpu, nazv, num from slpu order by 1"),
                ElementsAre("1|1|1|1.00|Лікарня Ш|1", "2|1|1|1.00|Лікарня їжаків|1"));
    EXPECT_EQ(sqlInt("select count(*) from ster"), 2);

    EXPECT_THAT(sqlRows("select shstr, naim from sras order by 1"),
                ElementsAre("100|Всього", "503|Лікарі", "1201|Інші"));
    // The captions of F0101 are numbered from 0 after the column of row numbers has gone. The
    // header of F0999 adds nothing.
    EXPECT_THAT(
        sqlRows("select shifr, tabl, col, name, widthd from scol order by col"),
        ElementsAre("F01|F0101|0|Назва|10.00", "F01|F0101|1|Посади|штатні|10.00", "F01|F0101|2|Посади|зайняті|10.00"));
}

TEST_F(DosImport, AFailedOrCancelledGroupLeavesEachDirectoryAsItWas)
{
    writeSet();
    importGroup("Форми і Таблиці");
    importGroup("Назви стовпців");
    // Kept for the comparison after the import without the memo file; the size check makes sure
    // that there is something to lose.
    const QStringList columns = sqlRows("select * from scol order by col");
    ASSERT_EQ(columns.size(), 3);

    // Without the procedure that writes the header lines, the tables keep what they had: names, layouts and lines.
    sql("update stables set nazv = 'власна назва' where tabl = 'F0101'");
    const QStringList tables = sqlRows("select * from stables order by tabl");
    // Makes the import fail at the header lines, a step that needs names and layouts to be in work
    // already. All of it has to be taken back, including the name changed by hand above.
    sql("drop procedure sp_stables_update_szag");
    importGroup("Форми і Таблиці");
    EXPECT_TRUE(lines(LineKind::Error).join(u'\n').contains("Не вдається імпортувати заголовки таблиць!"))
        << lines(LineKind::Error).join(u'\n').toStdString();
    EXPECT_EQ(sqlRows("select * from stables order by tabl"), tables);
    EXPECT_EQ(sqlInt("select count(*) from wtabl") + sqlInt("select count(*) from szag"), 0);
    protocol.clear();

    // SHAPKA.DBF stays and only its memo file goes, so the import finds the table but cannot open
    // it. The columns already stored must survive.
    ASSERT_TRUE(QFile::remove(resolvePath(folder + "/SHAPKA.DBT")));
    importGroup("Назви стовпців");
    EXPECT_THAT(lines(LineKind::Error),
                ElementsAre("Помилка: Не вдається відкрити файл! (Подробиці: Файл \"SHAPKA.DBT\" відсутній!) @SHAPKA"));
    EXPECT_EQ(sqlRows("select * from scol order by col"), columns);

    // Each cancel point leaves every level of the network as it was or as the file has it, never emptied.
    const auto network = [&] {
        // One text for each level, from the regions down to the facilities. The loop below relies
        // on this order when it compares level by level.
        QStringList rows;
        for (const char* level : {"sobl", "sgrup", "ster", "slpu"})
            rows << QString(level) + ": " + sqlRows(QString("select * from %1 order by 1, 2").arg(level)).join(", ");
        return rows;
    };
    importGroup("ЛПЗ");
    const QStringList old = network();
    const dbf::TDBaseFieldDefs fields = {{"OBL", FieldType::Numeric, 3},
                                         {"NGR", FieldType::Numeric, 3},
                                         {"TER", FieldType::Numeric, 3},
                                         {"NLPU", FieldType::Numeric, 5},
                                         {"NAZ1", FieldType::Character, 70}};
    // Replaces the network file with one region that shares no key with the old rows, so old and
    // new contents cannot be confused.
    writeDos("SSLPU", fields,
             {{3, 0, 0, 0, "Одеська"}, {3, 1, 0, 0, "Міста"}, {3, 1, 1, 0, "Ізмаїл"}, {3, 1, 1, 7, "Нова"}});
    importGroup("ЛПЗ");
    const QStringList fresh = network();
    // If both states were equal, the check on each level could not tell an untouched level from a
    // replaced one.
    ASSERT_NE(old, fresh);
    protocol.clear();
    // Each round cancels one poll later than the last. If a full run polls five times, rounds 1 to
    // 5 are cancelled, and round 6 counts 5 polls, fewer than 6, and ends the loop.
    for (int cancelAt = 1;; ++cancelAt) {
        // The tables are set back by plain SQL and not by an import, so each round starts from the
        // same single row at every level.
        sql("delete from sobl");
        sql("delete from sgrup");
        sql("delete from ster");
        sql("delete from slpu");
        sql("insert into sobl (obl, nazv, num) values (1, 'Київська', 1)");
        sql("insert into sgrup (obl, ngr, nazv, num) values (1, 1, 'Міста', 1)");
        sql("insert into ster (obl, ngr, ter, nazv, num) values (1, 1, 1, 'Біла Церква', 1)");
        sql("insert into slpu (obl, ngr, ter, nlpu, nazv, num) values (1, 1, 1, 1, 'Лікарня Ш', 1)");
        const QStringList before = network();
        int polls = 0;
        RunControl control([&](RunControl& run) {
            if (++polls == cancelAt)
                run.cancel();
        });
        importGroup("ЛПЗ", {}, &control);
        const QStringList after = network();
        for (int level = 0; level < 4; ++level)
            EXPECT_TRUE(after[level] == before[level] || after[level] == fresh[level])
                << cancelAt << " " << after[level].toStdString();
        // A cancel is no failure.
        EXPECT_THAT(lines(LineKind::Error), IsEmpty()) << cancelAt;
        if (polls < cancelAt)
            break;
    }
}

TEST_F(DosImport, AFilteredFormKeepsItsOwnRowAndItsChosenTables)
{
    writeSet();
    // The filter names one table of F01. The form's own row has no table code and still has to
    // come through, while F02 and F0101 are left out.
    importGroup("Форми і Таблиці", {.filter = {{{"F01", {"F0102"}}}}});
    EXPECT_THAT(lines(LineKind::Error), IsEmpty());
    EXPECT_THAT(sqlRows("select shifr, nazv from sforms"), ElementsAre("F01|Форма шість"));
    EXPECT_THAT(sqlRows("select tabl, kstrok from stables"), ElementsAre("F0102|1"));
}

TEST_F(DosImport, ATableCodeThatNamesADirectoryOfTheProgramIsRefused)
{
    writeSet();
    // Overwrites the SFOTA written by writeSet() with a list in which SOBL, the directory of
    // regions, is given as a table of the form.
    writeDos(
        "SFOTA",
        {{"SHIFR", FieldType::Character, 8}, {"TABL", FieldType::Character, 8}, {"NAZV", FieldType::Character, 60}},
        {{"F01", {}, "Форма шість"}, {"F01", "F0101", "Штати"}, {"F01", "SOBL", "Області"}});
    importGroup("Форми і Таблиці");
    const QStringList errors = lines(LineKind::Error);
    // One error names the refused row, the other closes the run as finished with errors. The good
    // table F0101 is imported all the same.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains("TABL=SOBL") && errors[0].contains("самої програми")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith("Імпортовано з помилками.")) << errors[1].toStdString();
    EXPECT_THAT(sqlRows("select tabl from stables"), ElementsAre("F0101"));
}

TEST_F(DosImport, AddModeAsksAtEachConflict)
{
    writeSet();
    // Fills the directory first, so that the second file meets rows already stored.
    importGroup("Розшифровка рядків");
    writeDos("SRAS",
             {{"NZAP", FieldType::Character, 8}, {"SHSTR", FieldType::Numeric, 9}, {"NAIM", FieldType::Character, 100}},
             {{"F0101", 100, "Разом 1.0"}, {"F0101", 200, "Нове 2.0"}, {"F0101", 503, "Лікарі 5.3"}});
    // Questions come for 100 and 503, not for the new 200. The first answer replaces "Всього" with
    // "Разом", the second leaves 503 alone, and 1201, which the file lacks, stays because nothing
    // is cleared.
    answers = {ConflictAnswer::Replace, ConflictAnswer::Skip};
    importGroup("Розшифровка рядків", {.rewrite = false});
    EXPECT_EQ(askedLines.size(), 2);
    EXPECT_THAT(sqlRows("select shstr, naim from sras order by 1"),
                ElementsAre("100|Разом", "200|Нове", "503|Лікарі", "1201|Інші"));
}

TEST_F(DosImportIntoSample, AddModeMergesTheOldStructures)
{
    writeSet();
    const int tables = sqlInt("select count(*) from stables");
    // A stock of answers for both groups; this test does not check how many are used.
    answers = QList<ConflictAnswer>(6, ConflictAnswer::ReplaceAll);
    importGroup("Форми і Таблиці", {.rewrite = false});
    importGroup("ЛПЗ", {.rewrite = false});
    EXPECT_THAT(lines(LineKind::Error), IsEmpty());
    // Adding must not remove any table that the sample already has.
    EXPECT_GE(sqlInt("select count(*) from stables"), tables);
    // No WTABL row and a repeated SZAG row: the fixed settings, and no header lines.
    EXPECT_EQ(sqlRows("select dlshstrd, fontname, fontsize, lmargin, str1 from stables where tabl = 'F0102'"),
              QStringList{"5.00|Arial|8|1.50|null"});
    EXPECT_EQ(sqlRows("select kstrok, dld, str1 from stables where tabl = 'F0201'"), QStringList{"5|20.00|null"});
    // The name arrives with its Ukrainian letters intact although the file carries no code page
    // mark.
    EXPECT_EQ(sqlText("select nazv from slpu where obl = 2 and ngr = 1 and ter = 1 and nlpu = 1"), "Лікарня їжаків");
    EXPECT_EQ(sqlInt("select count(*) from wtabl"), 0);
}

TEST_F(DosImportIntoSample, TheWindowSkipsAGroupWithAMissingFileAndImportsTheOthers)
{
    writeSet();
    // One of the three files of the first group is now missing, which must stop that group and no
    // other.
    QFile::remove(folder + "/SZAG.DBF");
    const int tables = sqlInt("select count(*) from stables");
    int connections = 0;
    QObject::connect(&connectionEvents(), &ConnectionEvents::connected, [&] { ++connections; });
    TImportZentravSysTables window;
    showAndActivate(window);
    child<QTreeWidget>(window, "lvSysTables").topLevelItem(1)->setCheckState(0, Qt::Checked);
    trigger(window, "ActionImportSysTable");
    // A group is ticked but no folder is chosen, so the window stops before it asks for
    // confirmation.
    EXPECT_THAT(user.takeMessages(), ElementsAre("Не заданий шлях імпорту довідників!"));
    window.findChild<ImportPathField*>()->setChoice({folder});
    user.willAnswer(Answer::No);
    trigger(window, "ActionImportSysTable");
    EXPECT_EQ(user.takeMessages().size(), 1);
    EXPECT_EQ(connections, 2);
    // After the answer No nothing has run, and the protocol is still empty.
    EXPECT_EQ(window.protocol().lines().size(), 0);
    window.close();

    // The second pass shows that closing the window leaves no ticks behind and that the same
    // import can be repeated with the same outcome.
    for (int show = 0; show < 2; ++show) {
        showAndActivate(window);
        auto& list = child<QTreeWidget>(window, "lvSysTables");
        ASSERT_EQ(list.topLevelItemCount(), 14);
        for (int row = 0; row < 14; ++row)
            EXPECT_EQ(list.topLevelItem(row)->checkState(0), Qt::Unchecked) << row;
        window.findChild<ImportPathField*>()->setChoice({folder});
        for (const char* files : {"SFOTA, WTABL, SZAG", "SRAS"}) {
            // The row is found by the exact list of files in its third column, and the space key
            // ticks it as a user would.
            list.setCurrentItem(list.findItems(files, Qt::MatchExactly, 2).at(0), 2);
            QTest::keyClick(&list, Qt::Key_Space);
        }
        user.willAnswer(Answer::Yes);
        trigger(window, "ActionImportSysTable");
        // The confirmation is the only message; the missing file is reported in the protocol
        // instead.
        EXPECT_EQ(user.takeMessages().size(), 1);
        QStringList errors;
        for (const ProtocolLine& line : window.protocol().lines()) {
            if (line.kind == LineKind::Error)
                errors << line.cells.value(0) + " @" + line.cells.value(1);
        }
        EXPECT_THAT(errors, ElementsAre("Відсутня таблиця! @SZAG"));
        // The tables of the sample are untouched by the skipped group, and the row names of the
        // other group have arrived.
        EXPECT_EQ(sqlInt("select count(*) from stables"), tables);
        EXPECT_THAT(sqlRows("select shstr, naim from sras where nzap = 'F0101' order by 1"),
                    ElementsAre("100|Всього", "503|Лікарі", "1201|Інші"));
        window.close();
    }
}

} // namespace
