#include "directory_fixture.h"
#include "exchange/directories/directory_comparison.h"
#include "exchange/directories/listed_deletion.h"
#include "exchange/directories/listing_book.h"
#include "exchange/directories/rows/xml_rows.h"
#include "platform/files/file_io.h"

#include <gmock/gmock.h>

using namespace exchange;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DirectoryImport : public DirectoryFixture
{
protected:
    static QStringList sheetLines(const Sheet& sheet)
    {
        QStringList texts;
        for (int row = 1; row <= sheet.rowCount(); ++row) {
            QStringList cells;
            for (int column = 1; column <= sheet.columnCount(); ++column)
                cells << sheet.text(row, column);
            texts << cells.join(u'|').remove(QRegularExpression("\\|+$"));
        }
        return texts;
    }

    const QStringList regionFields = {"OBL:i2", "NAZV:string:200"};
    RunControl control;
};

} // namespace

TEST_F(DirectoryImport, ABadFileLeavesTheDirectoryAsItWas)
{
    const QStringList before = dump("SOBL");
    exportTable("SOBL");
    exportTable("SOBL", {.fileType = eftDbf});
    const QByteArray xml = readFile(file("SOBL_S.XML"));
    const QByteArray dbf = readFile(file("SOBL_S.DBF"));
    const auto changed = [&](const char* from, const char* to) { return QByteArray(xml).replace(from, to); };

    const std::pair<TExportFileType, QByteArray> cases[] = {
        {eftXml, xml.left(xml.indexOf("<ROW OBL=\"3\""))},
        {eftXml, xml.chopped(5)},
        {eftXml, ""},
        {eftXml, "<html><body/></html>"},
        {eftXml, dbf},
        {eftXml, changed("OBL=\"2\"", "OBL=\"two\"")},
        {eftXml, changed("OBL", "CODE")},
        {eftXml, changed("OBL=\"", "OBL=\"99999")},
        {eftXml, changed("<DATAPACKET", "<!DOCTYPE d [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><DATAPACKET")
                     .replace("NAZV=\"", "NAZV=\"&e;")},
        {eftDbf, dbf.chopped(20)},
        {eftDbf, xml},
    };
    for (const auto& [type, bytes] : cases) {
        writeFile(file("SOBL_S" + fileExtension(type)), bytes);
        protocol.clear();
        importTable("SOBL", {.fileType = type, .rewrite = true});
        EXPECT_FALSE(errors().isEmpty()) << bytes.toStdString();
        EXPECT_EQ(dump("SOBL"), before) << bytes.toStdString();
    }
}

TEST_F(DirectoryImport, ReadsAPacketOfAnotherWriter)
{
    writeFile(file("sras_s.xml"),
              toAnsi(u"<?xml version='1.0' encoding='windows-1251'?><DATAPACKET Version='2.0'><METADATA><FIELDS>"
                     "<FIELD attrname='naim' fieldtype='bin.hex' SUBTYPE='Text'><PARAM Name='x'/></FIELD>"
                     "<FIELD attrname='NZAP' fieldtype='string' WIDTH='8'/><FIELD attrname='SHSTR' fieldtype='r8'/>"
                     "<FIELD attrname='EXTRA' fieldtype='dateTime'/></FIELDS><PARAMS CHANGE_LOG='1 0 4'/></METADATA>"
                     "<ROWDATA><ROW RowState='4' NZAP='F1  ' SHSTR='5.30000019073486' naim=' Їжак&#013;&#010;2 ' "
                     "EXTRA='20260131T09:30:00'><SUB/></ROW></ROWDATA></DATAPACKET>"));
    importTable("SRAS", {.rewrite = true});
    answers = {ConflictAnswer::Replace};
    importTable("SRAS");
    EXPECT_THAT(askedLines, ElementsAre("F1 5.30000019073486 Їжак\r\n2 "));
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(sqlRows("select * from SRAS"), ElementsAre("F1|5.3|Їжак\r\n2|0"));
}

TEST_F(DirectoryImport, ACancelUndoesTheDirectoryAndAFailedRowKeepsTheStoredOne)
{
    const QStringList before = dump("SOBL");
    writePacket("SOBL", regionFields, "<ROW OBL='7' NAZV='a'/><ROW OBL='7' NAZV='b'/>");
    answers = {ConflictAnswer::Cancel};
    importTable("SOBL", {.rewrite = true});
    EXPECT_EQ(dump("SOBL"), before);

    writePacket("SOBL", regionFields,
                "<ROW OBL='1' NAZV='a'/><ROW OBL='2' NAZV='" + QString(71, u'x')
                    + "'/><ROW OBL='7' NAZV='b'/><ROW OBL='7' NAZV='c'/>");
    answers = {ConflictAnswer::ReplaceAll};
    importTable("SOBL");
    EXPECT_THAT(sqlRows("select OBL, NAZV from SOBL where OBL <> 3 order by 1"),
                ElementsAre("1|a", "2|Подільська область", "7|c"));
    ASSERT_EQ(errors().size(), 2);
    EXPECT_TRUE(errors()[0].contains("OBL=2"));
    EXPECT_EQ(errors()[1], "Імпортовано з помилками.");

    importTable("SOBL", {.rewrite = true, .autoAnswer = ConflictAnswer::Skip});
    EXPECT_THAT(sqlRows("select OBL, NAZV from SOBL order by 1"), ElementsAre("1|a", "2|Подільська область", "7|b"));

    importTable("SGRUP");
    EXPECT_EQ(errors().last(), "Відсутня таблиця!");
}

TEST_F(DirectoryImport, CleansValues)
{
    writePacket("WCONV", {"SHIFR:string", "TABL:string", "STR:string", "ZNSRAV:string", "USLV:string", "GRAF:string"},
                "<ROW STR='1' USLV='1.1.2.3' GRAF='  '/><ROW STR='2' USLV='5.'/><ROW STR='3' USLV='P1*1.5>2.5'/>");
    importTable("WCONV", {.rewrite = true});
    EXPECT_THAT(sqlRows("select USLV, GRAF from WCONV order by STR"),
                ElementsAre("1.1,2.3|null", "5|null", "P1*1.5>2.5|null"));

    writePacket("PMAKET", {"TABL:string", "STRTAB:i4", "SHSTR:r8", "P1:i2", "P2:i2"}, "<ROW TABL='P1' P1='0' P2='3'/>");
    importTable("PMAKET", {.rewrite = true});
    EXPECT_THAT(sqlRows("select STRTAB, SHSTR, P1, P2 from PMAKET"), ElementsAre("0|null|null|3"));

    // With a multiplier of 0 the indicator would come to 0 without a word.
    writePacket("SPPOK", {"SHIFR:string", "NGRUP:i2", "NPOKAZ:i2", "MNOJIT:r8"}, "<ROW SHIFR='F1' NPOKAZ='1'/>");
    importTable("SPPOK", {.rewrite = true});
    EXPECT_THAT(sqlRows("select NGRUP, MNOJIT from SPPOK"), ElementsAre("0|null"));
}

TEST_F(DirectoryImport, CreatesAMissingDirectoryWithItsIndex)
{
    for (const auto& [table, type] : {std::pair("WCONMG", eftDbf), {"SCOL", eftDbf}, {"SPPOK", eftXml}}) {
        const QStringList before = dump(table);
        const QStringList names = columnNames(GetReadTransaction().query(QString("select * from ") + table).columns());
        exportTable(table, {.fileType = type});
        sql(QString("drop table ") + table);
        importTable(table, {.fileType = type});
        EXPECT_EQ(dump(table), before);
        EXPECT_EQ(columnNames(GetReadTransaction().query(QString("select * from ") + table).columns()), names);
        EXPECT_EQ(sqlInt(QString("select count(*) from rdb$indices where rdb$index_name = '%1_IDX'").arg(table)), 1);
    }
    EXPECT_THAT(errors(), IsEmpty());

    sql("drop table STYPLPU");
    writePacket("STYPLPU", {"TYPLPU:i4", "X integer default 1, Y:i4"}, "<ROW TYPLPU='1'/>");
    importTable("STYPLPU");
    EXPECT_EQ(errors().size(), 1);
    EXPECT_EQ(sqlInt("select count(*) from rdb$relations where rdb$relation_name = 'STYPLPU'"), 0);
}

TEST_F(DirectoryImport, ReplacesListedFormsOnly)
{
    sql("insert into SFORMS values ('F120', 'longer')");
    sql("insert into SRAS values ('F1201000', 1, 'of F120', 0)");
    const int others = sqlInt("select count(*) from SRAS where NZAP <> 'F121000'");
    writePacket("SRAS", {"NZAP:string", "SHSTR:r8"}, "<ROW NZAP='F121000' SHSTR='1'/>");
    importTable("SRAS", {.rewrite = true, .replacedForms = {"F11,,\"F12\",F,", false, false}});
    EXPECT_EQ(sqlInt("select count(*) from SRAS where NZAP = 'F121000'"), 1);
    EXPECT_EQ(sqlInt("select count(*) from SRAS"), others + 1);
}

TEST_F(DirectoryImport, AWholeFormTakesTheTableCodesThatHoldItAnywhere)
{
    sql("delete from SRAS");
    writePacket("SRAS", {"NZAP:string", "SHSTR:r8"},
                "<ROW NZAP='F121000' SHSTR='1'/><ROW NZAP='PF12' SHSTR='1'/><ROW NZAP='F131000' SHSTR='1'/>");
    importTable("SRAS", {.filter = {{{"F12", {}}}}});
    EXPECT_THAT(sqlRows("select NZAP from SRAS order by 1"), ElementsAre("F121000", "PF12"));

    // An export takes only the codes that begin with the form's.
    exportTable("SRAS", {.filter = {{{"F12", {}}}}});
    EXPECT_EQ(readXmlRows(file("SRAS_S.XML")).rows.size(), 1);
}

TEST_F(DirectoryImport, KeepsTheUsersColumnWidths)
{
    exportTable("SCOL");
    const QString where = " where TABL = 'F201100' and COL = 5";
    sql("update SCOL set NAME = 'mine', WIDTHD = 7.5, XLPREC = null" + where);
    QStringList shown;
    importTable("SCOL", {.autoAnswer = ConflictAnswer::Replace,
                         .keepColumnWidths = true,
                         .onKeptWidths = [&](const QStringList& statements) { shown = statements; }});
    EXPECT_THAT(sqlRows("select NAME, WIDTHD, XLPREC from SCOL" + where), ElementsAre("Фізичних осіб|7.50|null"));
    EXPECT_THAT(shown,
                ElementsAre("update SCOL set WIDTHD=7.5, WIDTHP=12, XLPREC=null where TABL='F201100' and COL=5"));
}

TEST_F(DirectoryImport, ComparisonListsMissingAndDifferingRows)
{
    sql("update SOBL set NAZV = 'r' || OBL");
    sql("delete from SOBL where OBL > 3");
    writePacket("SOBL", {"NAZV:string", "OBL:i2"},
                "<ROW OBL='9' NAZV='x'/><ROW OBL='2' NAZV='y'/><ROW OBL='1' NAZV='r1'/>");
    ListingBook book;
    DirectoryComparison(protocol, control, &book).CompareSysTable(TSysTableItem("SOBL"), files(eftXml), {});

    EXPECT_THAT(
        lines(protocol, LineKind::Warning),
        ElementsAre("Записи відсутні в DBF файлі: 1", "Записи відсутні в базі: 1", "Записи, що відрізняються: 1"));
    const Sheet& sheet = book.workbook().sheet(0);
    EXPECT_EQ(sheetLines(sheet).join(u'\n').toStdString(), R"(Довідник областей

Строки з таблиці SOBL які відсутні у файлі SOBL
OBL|NAZV|NUM
3|r3|3
Кількість відсутніх записів: 1

Строки з файлу SOBL які відсутні у таблиці SOBL
NAZV|OBL
x|9
Кількість відсутніх записів: 1

Строки з файлу SOBL та таблиці SOBL, що відрізняются
Джерело|NAZV|OBL
1. нове|y|2
2. старе|r2|2
Кількість записів, що відрізняються: 1)");
    EXPECT_EQ(sheet.style(15, 2).color, qRgb(0, 128, 0));
    EXPECT_EQ(sheet.style(16, 2).color, qRgb(0, 0, 255));
    EXPECT_EQ(sheet.style(15, 3).color, sheet.style(14, 3).color);
}

TEST_F(DirectoryImport, ADeletionsFileRemovesRulesWithEmptyKeyFields)
{
    const int all = sqlInt("select count(*) from WCONG");
    const int listed = sqlInt("select count(*) from WCONG where SHIFR = 'F12'");
    exportTable("WCONG", {.fileType = eftDbf, .forDelete = true, .filter = {{{"F12", {}}}}});
    ListedDeletion deletion(protocol, control);

    ListingBook book;
    deletion.listRecords(TSysTableItem("WCONG"), files(eftDbf), &book);
    EXPECT_EQ(sheetLines(book.workbook().sheet(0)).mid(3 + listed),
              QStringList{QString("Записів для вилучення: %1").arg(listed)});
    EXPECT_EQ(sqlInt("select count(*) from WCONG"), all);

    EXPECT_TRUE(deletion.DeleteListedRecords(TSysTableItem("WCONG"), files(eftDbf)));
    EXPECT_THAT(lines(protocol, LineKind::Done), Contains(QString("Записів вилучено: %1").arg(listed)));
    EXPECT_EQ(sqlInt("select count(*) from WCONG"), all - listed);
}

TEST_F(DirectoryImport, ADirectoryThatRefusesNewRowsFailsOnceAndKeepsItsRows)
{
    const QStringList before = dump("SOBL");
    sql("revoke insert on SOBL from role POWERADMIN");
    connectAs("CLERK");
    writePacket("SOBL", regionFields, "<ROW OBL='7' NAZV='a'/><ROW OBL='8' NAZV='b'/>");
    importTable("SOBL", {.rewrite = true});
    EXPECT_THAT(errors(),
                ElementsAre(HasText("Імпорт таблиці не виконаний. Не вдається підготувати збереження даних!")));
    EXPECT_EQ(dump("SOBL"), before);
}
