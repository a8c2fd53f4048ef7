/*
 * Checks directory export to XML and DBF: the file layout, refused codes, merging into an existing
 * file and filtering by form. A test prepares rows with SQL, calls exportTable, then reads the
 * file back or looks at the protocol, whose lines are told apart by kind. Answers to key conflicts
 * are queued in a shared list before the export that will ask for them. The last test covers typed
 * form criteria and needs no table.
 */
#include "directory_fixture.h"
#include "exchange/directories/rows/dbf_rows.h"
#include "exchange/directories/rows/xml_rows.h"
#include "platform/files/file_io.h"

#include <gmock/gmock.h>

using namespace exchange;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DirectoryExport : public DirectoryFixture
{
protected:
    QStringList fileRows(const QString& name) const
    {
        QStringList texts;
        for (const Row& row : (name.endsWith(".XML") ? readXmlRows(file(name)) : readDbfRows(file(name))).rows)
            texts << rowTexts(row).join(u'|');
        return texts;
    }
};

} // namespace

TEST_F(DirectoryExport, FilesHaveTheAgreedShape)
{
    sql("delete from SRAS");
    sql("insert into SRAS values ('F1', 5.3, 'a<\"б\"' || ascii_char(10) || 'c', null)");
    exportTable("SRAS");
    // The null SHOWFIRST has a field definition but no attribute in the row. The line feed inside
    // NAIM is written as a character reference, so removing the line breaks of the layout does not
    // touch it.
    EXPECT_EQ(
        QString(readFile(file("SRAS_S.XML"))).remove(u'\n'),
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
        R"(<FIELD attrname="NZAP" fieldtype="string.uni" required="true" WIDTH="16"/>)"
        R"(<FIELD attrname="SHSTR" fieldtype="r8" required="true"/>)"
        R"(<FIELD attrname="NAIM" fieldtype="string.uni" WIDTH="510"/><FIELD attrname="SHOWFIRST" fieldtype="i2"/>)"
        R"(</FIELDS><PARAMS/></METADATA><ROWDATA><ROW NZAP="F1" SHSTR="5.3" NAIM="a&lt;&quot;б&quot;&#10;c"/>)"
        R"(</ROWDATA></DATAPACKET>)");

    exportTable("SCOL", {.fileType = eftDbf});
    QStringList fields;
    const auto table = dbf::TDBaseTable::Open(file("SCOL_S.DBF"));
    for (const auto& field : table.FieldDefs())
        fields << QString("%1 %2%3.%4").arg(field.FieldName).arg(char(field.Type)).arg(field.Size).arg(field.Precision);
    EXPECT_EQ(fields.join(", "),
              "SHIFR C8.0, TABL C8.0, COL N9.0, NAME C255.0, WIDTHD N15.2, WIDTHP N15.2, XLPREC N4.0");
}

TEST_F(DirectoryExport, CodesThatADbfFileCannotHoldAreReportedAndNeverRounded)
{
    sql("delete from SRAS");
    for (const char* code : {"5", "5.3", "2000000000", "7"})
        sql(QString("insert into SRAS values ('F1', %1, 'x', 0)").arg(code));
    exportTable("SRAS", {.fileType = eftDbf});
    // Of the four codes 5.3 and 2000000000 are refused, with one error each; the rows around them
    // are still written, so the total is 2.
    EXPECT_THAT(fileRows("SRAS_S.DBF"), ElementsAre("F1|5|x|0", "F1|7|x|0"));
    ASSERT_EQ(errors().size(), 2);
    EXPECT_TRUE(errors()[0].contains("SHSTR=5.3"));
    EXPECT_THAT(lines(protocol, LineKind::Done), ElementsAre("Експортовано записів: 2"));

    sql("delete from SRAS");
    protocol.clear();
    exportTable("SRAS", {.fileType = eftDbf, .rewrite = false});
    EXPECT_THAT(lines(protocol, LineKind::Done), ElementsAre("Експортовано записів: 0"));
    exportTable("SRAS", {.fileType = eftDbf});
    EXPECT_THAT(lines(protocol, LineKind::Warning), ElementsAre("Відсутні дані."));
    // An export that finds no rows leaves the earlier file alone, with the two rows written at the
    // start.
    EXPECT_EQ(fileRows("SRAS_S.DBF").size(), 2);
}

TEST_F(DirectoryExport, AddingMergesByKeyAndMatchesColumnsByName)
{
    sql("update SPODRTYPE set NAME = 'new'");
    writePacket("SPODRTYPE", {"NAME:string:20", "PODRTYPE:i4"},
                "<ROW NAME='old' PODRTYPE='1'/><ROW NAME='old' PODRTYPE='2'/><ROW NAME='old' PODRTYPE='9'/>");
    const RowSet old = readXmlRows(file("SPODRTYPE_S.XML"));
    DbfSink dbfFile(dbf::TDBaseTable::CreateTableEx(file("SPODRTYPE_S.DBF"), dbfFieldsFor(old.columns)));
    for (const Row& row : old.rows)
        dbfFile.put(row, {});
    dbfFile.commit();

    for (const TExportFileType type : {eftXml, eftDbf}) {
        answers = {ConflictAnswer::Skip, ConflictAnswer::Replace};
        exportTable("SPODRTYPE", {.fileType = type, .rewrite = false});
        // Key 1 is skipped and keeps the file's row, key 2 is replaced and moves behind the kept
        // rows, 9 is only in the file and stays, 3 is only in the database and is appended. The
        // file's column order, NAME first, is kept.
        EXPECT_THAT(fileRows("SPODRTYPE_S" + fileExtension(type)), ElementsAre("old|1", "old|9", "new|2", "new|3"));
    }
    EXPECT_THAT(errors(), IsEmpty());

    writeFile(file("SPODRTYPE_S.XML"), "<html/>");
    exportTable("SPODRTYPE", {.rewrite = false});
    EXPECT_EQ(errors().size(), 1);
    EXPECT_EQ(readFile(file("SPODRTYPE_S.XML")), "<html/>");
}

TEST_F(DirectoryExport, FilterKeepsTheRowsOfChosenFormsAndTables)
{
    // Each condition states in SQL what the filter should select. For SPPOK a P form selects the
    // rows of the F form with the same number, SOBL is exported whole whatever the form, and
    // WCONMF gives rows only when it is named in the filter itself.
    const struct
    {
        QString table;
        FormFilter filter;
        QString condition;
    } cases[] = {
        {"SCOL", {{{"F20", {"F201100"}}, {"F12", {}}}}, "TABL = 'F201100' or SHIFR = 'F12'"},
        {"SRAS", {{{"F20", {}}}}, "NZAP starting 'F20'"},
        {"SPPOK", {{{"P12", {"P121000"}}}}, "SHIFR = 'F12'"},
        {"SOBL", {{{"F12", {}}}}, "true"},
        {"WCONMF", {{{"F12", {"F121000"}}}}, "false"},
        {"WCONMF", {{{"F12", {"F121000"}}}, {"WCONMF"}}, "PVIR containing 'F121000'"},
    };
    for (const auto& [table, filter, condition] : cases) {
        exportTable(table, {.filter = filter});
        const QString name = table + "_S.XML";
        // A filter that selects nothing may leave no file, which counts as 0 rows.
        EXPECT_EQ(fileExists(file(name)) ? fileRows(name).size() : 0,
                  sqlInt("select count(*) from " + table + " where " + condition))
            << table.toStdString();
    }
}

TEST(TypedCriteria, RangesAndTablesOfTheirOwnForm)
{
    FormCriteria criteria;
    AddCriteria(criteria, "f3 - f1, F1-P3, X1-X3, F1-, F12345678, , p20", "f0101, F0201x, P2011, F0101");
    // The range f3 - f1 gives F01 to F03 in spite of its case, spaces and reversed order, with
    // numbers padded to two digits. Mixed letters, the letter X, an open range, an overlong code
    // and an empty part add no further form. F0201x adds no table to F02, and the repeated F0101
    // is kept once.
    EXPECT_EQ(criteria, (FormCriteria{{"F01", {"F0101"}}, {"F02", {}}, {"F03", {}}, {"P20", {"P2011"}}}));
}
