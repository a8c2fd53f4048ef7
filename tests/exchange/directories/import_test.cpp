/*
 * Checks directory import from XML and DBF files, together with comparison, listed deletion and
 * the sink that writes rows. A typical test writes a packet or exports a directory, changes the
 * file or the table, imports, and then looks at the stored rows, the protocol's errors and the
 * questions asked. Conflict answers are queued in a shared list, and a run control given to the
 * import can count its polls or cancel it. Where a directory must stay untouched, a dump taken
 * beforehand is the measure.
 */
#include "directory_fixture.h"
#include "exchange/directories/directory_comparison.h"
#include "exchange/directories/listed_deletion.h"
#include "exchange/directories/listing_book.h"
#include "exchange/directories/rows/table_sink.h"
#include "exchange/directories/rows/xml_rows.h"
#include "platform/files/file_io.h"

#include <QStringEncoder>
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
            // Trailing bars come from empty cells and depend on the widest row of the sheet, so
            // they are cut; a blank row becomes an empty text.
            texts << cells.join(u'|').remove(QRegularExpression("\\|+$"));
        }
        return texts;
    }

    /// Attributes that no packet declares.
    static QByteArray manyAttributes(int count)
    {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += 'A' + QByteArray::number(i) + "='" + QByteArray::number(i) + "' ";
        return text;
    }

    /// The text in UTF-16, with its byte order mark.
    static QByteArray utf16(const QByteArray& text, QStringConverter::Encoding encoding = QStringConverter::Utf16LE)
    {
        return QStringEncoder(encoding, QStringConverter::Flag::WriteBom)(QString::fromUtf8(text));
    }

    // NUM, the third column of SOBL, is left out, so a region imported with these fields has null
    // there.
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

    // The cases are files cut short, content of another format, a value that is not a number, a
    // renamed key column, a code out of range and an external entity. Putting 99999 before the
    // codes turns region 1 into 999991, which does not fit the two bytes of an i2 field.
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
        // With rewrite the whole directory is to be replaced, so a file that fails half way would
        // show in the dump as lost or new rows.
        importTable("SOBL", {.fileType = type, .rewrite = true});
        EXPECT_FALSE(errors().isEmpty()) << bytes.toStdString();
        EXPECT_EQ(dump("SOBL"), before) << bytes.toStdString();
    }
}

TEST_F(DirectoryImport, RefusesWhatTheReaderWouldTakeMinutesOverAtOnce)
{
    const QStringList before = dump("SOBL");
    exportTable("SOBL");
    const QByteArray xml = readFile(file("SOBL_S.XML"));
    const auto changed = [&](const char* from, const QByteArray& to) { return QByteArray(xml).replace(from, to); };
    const QByteArray many = changed("<ROW ", "<ROW " + manyAttributes(160'000));

    // Empty rows under many fields would take GBs; these are refused when the bound is reached.
    QByteArray emptyRows = xml;
    // SOBL has 3 fields of its own, so 125 more make 128, which the bound on fields still lets
    // through. The 40,000 empty rows then stand for 5,120,000 values, and the bound of 4,000,000
    // is reached after 31,250 of them.
    emptyRows.insert(emptyRows.indexOf("<FIELD "), QByteArray("<FIELD attrname='X' fieldtype='i4'/>").repeated(125));
    emptyRows.insert(emptyRows.indexOf("<ROW "), QByteArray("<ROW/>").repeated(40'000));

    struct Case
    {
        QByteArray bytes;
        QString detail;
        // False for the bound on a running total, which is met only after much of the file has
        // been read; the polls are then not checked.
        bool atOnce = true;
    };
    const Case cases[] = {
        {many, "елемент має понад 128 атрибутів"},
        {utf16(QByteArray(many).replace("UTF-8", "UTF-16")), "елемент має понад 128 атрибутів"},
        {changed("<FIELD ", "<FIELD " + manyAttributes(129)), "елемент має понад 128 атрибутів"},
        {changed("<FIELD ", QByteArray("<FIELD attrname='X' fieldtype='i4'/>").repeated(129) + "<FIELD "),
         "файл описує понад 128 полів"},
        {emptyRows, "файл має понад 4000000 значень", false},
        // Defaults would give an element attributes that its tag does not show.
        {changed("<DATAPACKET", "<!DOCTYPE DATAPACKET [<!ATTLIST ROW A CDATA '5'>]><DATAPACKET"),
         "файл містить оголошення типу документа"},
        // In UTF-7 markup need not look like markup.
        {changed("UTF-8", "utf-7"), "кодування utf-7 не підтримується"},
        // Read on in UTF-16, the bytes of a letter would end a tag early.
        {changed("UTF-8", "UTF-16"), "кодування UTF-16 не відповідає вмісту файлу"},
    };
    for (const auto& [bytes, detail, atOnce] : cases) {
        writeFile(file("SOBL_S.XML"), bytes);
        protocol.clear();
        int polls = 0;
        RunControl counted([&](RunControl&) { ++polls; });
        importTable("SOBL", {.rewrite = true}, &counted);
        EXPECT_THAT(errors(), ElementsAre(HasText(detail))) << detail.toStdString();
        EXPECT_EQ(dump("SOBL"), before);
        // The reader is given the file in blocks, and each is looked at first: it is not read on.
        if (atOnce) {
            EXPECT_LT(polls, 10) << detail.toStdString();
        }
    }
}

TEST_F(DirectoryImport, AReadStopsWhenCancelled)
{
    // The directory must be large enough for a third poll to come during the import, otherwise
    // nothing would cancel it.
    sql("execute block as declare i int = 0; begin while (i < 20000) do begin "
        "insert into SRAS (NZAP, SHSTR, NAIM) values ('K' || :i, 1, 'name ' || :i); i = i + 1; end end");
    const QStringList before = dump("SRAS");
    for (const TExportFileType type : {eftXml, eftDbf}) {
        exportTable("SRAS", {.fileType = type});
        protocol.clear();
        int polls = 0;
        // The cancel comes at the third poll, and a final count below ten shows that the import
        // stops soon after it. A cancelled read adds no line to the protocol, not even an error.
        RunControl cancelling([&](RunControl& run) {
            if (++polls == 3)
                run.cancel();
        });
        importTable("SRAS", {.fileType = type, .rewrite = true}, &cancelling);
        EXPECT_THAT(protocol.lines(), IsEmpty());
        EXPECT_EQ(dump("SRAS"), before);
        EXPECT_LT(polls, 10);
    }
}

TEST_F(DirectoryImport, ReadsPacketsInUnicode)
{
    // In UTF-16 "м" has a byte of "<", and "Ч" one of the quote around the values.
    writePacket("SOBL", regionFields, "<ROW OBL='7' NOTE='" + QString(300, u'Ч') + "' NAZV='мЧ&apos;\"&lt;&gt;'/>");
    const QByteArray packet = readFile(file("SOBL_S.XML"));
    // The same packet is read in UTF-8 and in both byte orders of UTF-16. NOTE is not among the
    // declared fields, so its 300 letters have to be read past but do not reach the directory.
    for (const QByteArray& bytes : {packet, utf16(packet), utf16(packet, QStringConverter::Utf16BE)}) {
        writeFile(file("SOBL_S.XML"), bytes);
        importTable("SOBL", {.rewrite = true});
        EXPECT_THAT(errors(), IsEmpty());
        EXPECT_THAT(dump("SOBL"), ElementsAre("7|мЧ'\"<>|null"));
    }
}

TEST_F(DirectoryImport, RefusesTableCodesThatNoTableCanHave)
{
    const QStringList before = dump("STABLES");
    QString rows;
    // The last are the program's own tables: maintenance would empty them as data tables.
    const QStringList bad = {"F1\";DROP", "../../x", "F1 2", "Ф12",      "f209000", "SELECT",
                             "Order",     "1F",      "SOBL", "SPODRAZD", "STABLES", "SPARE_F2"};
    // The values stand between apostrophes, which toHtmlEscaped leaves as they are, so these are
    // replaced separately.
    for (const QString& code : bad)
        rows += QString("<ROW SHIFR='F20' TABL='%1'/>").arg(code.toHtmlEscaped().replace("'", "&apos;"));
    writePacket("STABLES", {"SHIFR:string:8", "TABL:string:8"}, rows + "<ROW SHIFR='F20' TABL='F209000'/>");
    importTable("STABLES", {.autoAnswer = ConflictAnswer::Replace});

    const QStringList lines = errors();
    // There is one error for each refused row, in file order, and then the closing line. The good
    // row at the end of the file is still stored, and taking it away must give the dump from
    // before.
    ASSERT_EQ(lines.size(), bad.size() + 1);
    for (int i = 0; i < bad.size(); ++i) {
        EXPECT_TRUE(lines[i].contains("SHIFR=F20, TABL=" + bad[i])) << lines[i];
        EXPECT_TRUE(lines[i].contains('"' + bad[i] + '"')) << lines[i];
    }
    EXPECT_EQ(lines.last(), "Імпортовано з помилками.");
    QStringList after = dump("STABLES");
    EXPECT_EQ(after.removeIf([](const QString& row) { return row.startsWith("F20|F209000|"); }), 1);
    EXPECT_EQ(after, before);
}

TEST_F(DirectoryImport, WritesARepeatedKeyOnce)
{
    // Counts what reaches the directory, whatever statement brings it.
    sql("create sequence SOBL_WRITES");
    // A sequence is not rolled back with its transaction, so a write that was undone later would
    // be counted too.
    sql("create trigger SOBL_COUNT for SOBL after insert or delete as declare n bigint; "
        "begin n = gen_id(SOBL_WRITES, 1); end");
    const auto writes = [] { return sqlInt("select gen_id(SOBL_WRITES, 0) from rdb$database"); };

    QString rows;
    for (int i = 0; i < 100'000; ++i)
        rows += QString("<ROW OBL='1' NAZV='r%1'/>").arg(i);
    writePacket("SOBL", regionFields, rows + "<ROW OBL='77' NAZV='new'/>");
    answers = {ConflictAnswer::ReplaceAll};
    importTable("SOBL");
    EXPECT_EQ(questions, 1);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(sqlRows("select OBL, NAZV from SOBL where OBL in (1, 77) order by 1"),
                ElementsAre("1|r99999", "77|new"));
    // One delete and one insert for the stored key, one insert for the new one.
    EXPECT_EQ(writes(), 3);

    // Each row is asked about as if the rows before it had been written: the answers decide which one stays.
    struct Case
    {
        QList<ConflictAnswer> answers;
        QString kept;
    };
    // The order matters, as each case starts from the row that the one before left: the first
    // keeps r99999 from above, and the third finds the a of the second. There SkipAll at the
    // second row also answers for the third, so three rows bring two questions. In the last case a
    // replaces b, b is skipped and c replaces a.
    const Case cases[] = {
        {{ConflictAnswer::Skip, ConflictAnswer::Skip, ConflictAnswer::Skip}, "1|r99999"},
        {{ConflictAnswer::Replace, ConflictAnswer::Skip, ConflictAnswer::Skip}, "1|a"},
        // After a row that the file does not end with, so that the last row would show if it were written.
        {{ConflictAnswer::Skip, ConflictAnswer::SkipAll}, "1|a"},
        {{ConflictAnswer::Skip, ConflictAnswer::Replace, ConflictAnswer::Skip}, "1|b"},
        {{ConflictAnswer::Replace, ConflictAnswer::Skip, ConflictAnswer::Replace}, "1|c"},
    };
    writePacket("SOBL", regionFields, "<ROW OBL='1' NAZV='a'/><ROW OBL='1' NAZV='b'/><ROW OBL='1' NAZV='c'/>");
    for (const auto& [given, kept] : cases) {
        questions = 0;
        answers = given;
        importTable("SOBL");
        EXPECT_EQ(questions, given.size()) << kept.toStdString();
        EXPECT_THAT(sqlRows("select OBL, NAZV from SOBL where OBL = 1"), ElementsAre(kept));
    }
}

TEST_F(DirectoryImport, ReadsAPacketOfAnotherWriter)
{
    // This packet differs from an exported one in ways that must not matter: lower case in the
    // names of the file and a field, another encoding and column order, text typed as bin.hex, a
    // child element inside a row, and a field EXTRA that the directory does not have.
    writeFile(file("sras_s.xml"),
              toAnsi(u"<?xml version='1.0' encoding='windows-1251'?><DATAPACKET Version='2.0'><METADATA><FIELDS>"
                     "<FIELD attrname='naim' fieldtype='bin.hex' SUBTYPE='Text'><PARAM Name='x'/></FIELD>"
                     "<FIELD attrname='NZAP' fieldtype='string' WIDTH='8'/><FIELD attrname='SHSTR' fieldtype='r8'/>"
                     "<FIELD attrname='EXTRA' fieldtype='dateTime'/></FIELDS><PARAMS CHANGE_LOG='1 0 4'/></METADATA>"
                     "<ROWDATA><ROW RowState='4' NZAP='F1  ' SHSTR='5.30000019073486' naim=' Їжак&#013;&#010;2 ' "
                     "EXTRA='20260131T09:30:00'><SUB/></ROW></ROWDATA></DATAPACKET>"));
    // The first import stores the row and the second meets it again. The question shows that
    // 5.30000019073486, which is 5.3 widened from single precision, is matched to the stored 5.3.
    importTable("SRAS", {.rewrite = true});
    answers = {ConflictAnswer::Replace};
    importTable("SRAS");
    EXPECT_THAT(askedLines, ElementsAre("F1 5.30000019073486 Їжак\r\n2 "));
    EXPECT_THAT(errors(), IsEmpty());
    // Spaces at both ends are cut before storing, the line break inside stays, and SHOWFIRST,
    // which the file does not have, becomes 0.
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
    // One error is for the name of 71 characters, which the column does not take, and one is the
    // closing line. The count also shows that the cancelled import above reported no error.
    ASSERT_EQ(errors().size(), 2);
    EXPECT_TRUE(errors()[0].contains("OBL=2"));
    EXPECT_EQ(errors()[1], "Імпортовано з помилками.");

    importTable("SOBL", {.rewrite = true, .autoAnswer = ConflictAnswer::Skip});
    // Region 3 is not in the file and goes, while region 2 is in the file but refused, so it keeps
    // its stored row even under rewrite. Of the two rows for 7, Skip leaves the first, b.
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
    // The absent STRTAB becomes 0 but the absent SHSTR stays null, and a P1 of 0 is stored as null
    // while the 3 in P2 is kept.
    EXPECT_THAT(sqlRows("select STRTAB, SHSTR, P1, P2 from PMAKET"), ElementsAre("0|null|null|3"));

    // With a multiplier of 0 the indicator would come to 0 without a word.
    writePacket("SPPOK", {"SHIFR:string", "NGRUP:i2", "NPOKAZ:i2", "MNOJIT:r8"}, "<ROW SHIFR='F1' NPOKAZ='1'/>");
    importTable("SPPOK", {.rewrite = true});
    EXPECT_THAT(sqlRows("select NGRUP, MNOJIT from SPPOK"), ElementsAre("0|null"));
}

TEST_F(DirectoryImport, CreatesAMissingDirectoryAsDelivered)
{
    // Columns with their types, lengths, scales, nullability and defaults, then the indexes with their columns.
    const auto definition = [](const QString& table) {
        return sqlRows("select trim(f.rdb$field_name), t.rdb$field_type, t.rdb$field_length, t.rdb$field_scale, "
                       "coalesce(f.rdb$null_flag, 0), cast(f.rdb$default_source as varchar(100)) "
                       "from rdb$relation_fields f join rdb$fields t on t.rdb$field_name = f.rdb$field_source "
                       "where f.rdb$relation_name = :t order by f.rdb$field_position",
                       {{"t", table}})
               + sqlRows("select trim(i.rdb$index_name), coalesce(i.rdb$unique_flag, 0), trim(s.rdb$field_name) "
                         "from rdb$indices i join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name "
                         "where i.rdb$relation_name = :t order by 1, s.rdb$field_position",
                         {{"t", table}});
    };
    // The definition is read before the drop and again after the import has made the table anew.
    // The files carry no indexes or defaults, so these can match only if they come from a
    // definition kept elsewhere.
    for (const auto& [table, type] : {std::pair("WCONMG", eftDbf), {"SCOL", eftDbf}, {"SPPOK", eftXml}}) {
        const QStringList before = dump(table);
        const QStringList delivered = definition(table);
        exportTable(table, {.fileType = type});
        sql(QString("drop table ") + table);
        importTable(table, {.fileType = type});
        EXPECT_EQ(dump(table), before);
        EXPECT_EQ(definition(table), delivered);
    }
    EXPECT_THAT(errors(), IsEmpty());

    // A file's own columns make none: only those of the definition are taken from it.
    const QStringList delivered = definition("STYPLPU");
    sql("drop table STYPLPU");
    // The field names include two SQL keywords and a text that would add columns if it were put
    // into a create statement as it is. Only TYPLPU belongs to the directory, so the row is stored
    // as 1 with null in the other column.
    writePacket("STYPLPU", {"SELECT:i4", "TYPLPU:i4", "X integer default 1, Y:i4", "ORDER:string:8"},
                "<ROW SELECT='5' TYPLPU='1' ORDER='x'/>");
    importTable("STYPLPU");
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(definition("STYPLPU"), delivered);
    EXPECT_THAT(dump("STYPLPU"), ElementsAre("1|null"));
}

TEST_F(DirectoryImport, ReplacesListedFormsOnly)
{
    sql("insert into SFORMS values ('F120', 'longer')");
    // F1201000 begins with F12 as well, but the longer form F120 added above claims it, so
    // replacing F12 must leave this row.
    sql("insert into SRAS values ('F1201000', 1, 'of F120', 0)");
    const int others = sqlInt("select count(*) from SRAS where NZAP <> 'F121000'");
    writePacket("SRAS", {"NZAP:string", "SHSTR:r8"}, "<ROW NZAP='F121000' SHSTR='1'/>");
    // The list has empty parts, quotes and a bare F, which taken as a prefix would match the codes
    // of every F form. Only the row of F121000 may be replaced, so the total stays at the others
    // plus one.
    importTable("SRAS", {.rewrite = true, .replacedForms = {"F11,,\"F12\",F,", false, false}});
    EXPECT_EQ(sqlInt("select count(*) from SRAS where NZAP = 'F121000'"), 1);
    EXPECT_EQ(sqlInt("select count(*) from SRAS"), others + 1);
}

TEST_F(DirectoryImport, AWholeFormTakesTheTableCodesThatHoldItAnywhere)
{
    sql("delete from SRAS");
    writePacket("SRAS", {"NZAP:string", "SHSTR:r8"},
                "<ROW NZAP='F121000' SHSTR='1'/><ROW NZAP='PF12' SHSTR='1'/><ROW NZAP='F131000' SHSTR='1'/>");
    // With no tables named for F12, the code PF12 matches although the form is not at its start,
    // and F131000 does not.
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
    // The file was exported before this change and still holds the delivered values. The name must
    // come back from it, while the width 7.5 and the null in XLPREC must stay as the user set
    // them.
    sql("update SCOL set NAME = 'mine', WIDTHD = 7.5, XLPREC = null" + where);
    QStringList shown;
    importTable("SCOL", {.autoAnswer = ConflictAnswer::Replace,
                         .keepColumnWidths = true,
                         .onKeptWidths = [&](const QStringList& statements) { shown = statements; }});
    EXPECT_THAT(sqlRows("select NAME, WIDTHD, XLPREC from SCOL" + where), ElementsAre("Фізичних осіб|7.50|null"));
    // There is one statement, for the one row whose widths differ from the file, and it gives all
    // three settings, the unchanged WIDTHP included.
    EXPECT_THAT(shown,
                ElementsAre("update SCOL set WIDTHD=7.5, WIDTHP=12, XLPREC=null where TABL='F201100' and COL=5"));
}

TEST_F(DirectoryImport, ComparisonListsMissingAndDifferingRows)
{
    sql("update SOBL set NAZV = 'r' || OBL");
    sql("delete from SOBL where OBL > 3");
    // The table has regions 1 to 3 and the file 9, 2 and 1. So 3 is missing from the file, 9 is
    // missing from the table, 2 differs in its name, and 1 is equal and listed nowhere. NUM is not
    // in the file and does not count as a difference.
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
    // Row 15 holds the file's version and row 16 the stored one. The name in column 2 differs and
    // is coloured, green for new and blue for old; the equal code in column 3 keeps the colour of
    // the header.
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
    // Three heading lines and one line for each record come before the total, so only the total is
    // left here if exactly the counted records were listed.
    EXPECT_EQ(sheetLines(book.workbook().sheet(0)).mid(3 + listed),
              QStringList{QString("Записів для вилучення: %1").arg(listed)});
    EXPECT_EQ(sqlInt("select count(*) from WCONG"), all);

    // In SQL a comparison with null is not true even for another null, so a plain match on the key
    // would pass over rules with empty key fields, and too many rows would remain.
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
    // Neither of the two rows can be stored, yet there is one error for the directory and not one
    // for each row. Under rewrite the old rows must still be there after this failure.
    EXPECT_THAT(errors(),
                ElementsAre(HasText("Імпорт таблиці не виконаний. Не вдається підготувати збереження даних!")));
    EXPECT_EQ(dump("SOBL"), before);
}

TEST_F(DirectoryImport, RowsSentInBlocksEndAsRowsSentOneByOne)
{
    // Through a server rows travel many in one statement; a refused one must still be found, named and replaced by the
    // next candidate, and the rows around it stored, as when each is sent alone.
    for (const RowSending sending : {RowSending::InBlocks, RowSending::RowByRow}) {
        Transaction transaction(GetDatabase(), Transaction::Snapshot);
        TableSink sink(transaction, "SOBL", {"OBL", "NAZV"}, sending);
        std::vector<int> first;
        // The sink is told which stored rows to replace by their positions in stored(), so the
        // position of region 1 is looked up first. Column 0 is OBL, as in the column list given to
        // the sink.
        for (int row = 0; row < std::ssize(sink.stored().rows); ++row) {
            if (sink.stored().rows[row][0].toInt() == 1)
                first.push_back(row);
        }
        ASSERT_EQ(first.size(), 1u);

        QStringList refused;
        int written = 0;
        const auto offer = [&](int region, const std::vector<QString>& names, const std::vector<int>& replaced) {
            std::vector<Row> candidates;
            for (const QString& name : names)
                candidates.push_back({region, name});
            // The candidates for one key go in order of preference, along with the stored rows
            // that the written one replaces. A callback may come in a later offer or in the flush,
            // when this lambda has returned, so region is captured by value.
            sink.offer(candidates, replaced,
                       {[&, region](int candidate, const std::exception&) {
                            refused << QString("%1/%2").arg(region).arg(candidate);
                        },
                        [&] { ++written; }});
        };
        const QString tooLong(71, u'x');
        offer(1, {"one"}, first);
        for (int region = 100; region < 400; ++region) {
            if (region == 150)
                offer(region, {tooLong, "second"}, {});
            else if (region == 250)
                offer(region, {tooLong}, {});
            else
                offer(region, {QString("r%1").arg(region)}, {});
        }
        // Rows may still be waiting in an unfilled block, and the checks below would miss them
        // without this.
        sink.flush();

        EXPECT_THAT(refused, ElementsAre("150/0", "250/0"));
        // Region 1 and the 300 from 100 to 399 make 301 offers. The long name is refused in 150,
        // where the second candidate takes its place, and in 250, where no other is left, so 300
        // are written, 299 of them in the range counted next.
        EXPECT_EQ(written, 300);
        EXPECT_EQ(transaction.value("select count(*) from SOBL where OBL between 100 and 399").toInt(), 299);
        EXPECT_EQ(transaction.value("select list(NAZV) from SOBL where OBL in (1, 150, 399)").toString(),
                  "one,second,r399");

        std::vector<int> others;
        // Positions must still mean the rows read at the start, although hundreds have been
        // written since. The old row of region 1 is left out because its replacement has already
        // removed it.
        for (int row = 0; row < std::ssize(sink.stored().rows); ++row) {
            if (row != first.front())
                others.push_back(row);
        }
        ASSERT_GE(others.size(), 2u);
        sink.remove(others);
        EXPECT_EQ(transaction.value("select list(NAZV) from SOBL where OBL < 100").toString(), "one");
    }
}
