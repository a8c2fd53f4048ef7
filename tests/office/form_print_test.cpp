#include "core/database/connection.h"
#include "core/folders.h"
#include "core/protocol/protocol_model.h"
#include "office/form_print/form_print.h"
#include "office/form_print/word_document.h"
#include "office/form_print/word_form_document.h"
#include "office/form_print/word_processor_document.h"
#include "office/form_print/word_xml.h"
#include "office/ui/form_print_window.h"
#include "office/word_processor.h"
#include "platform/files/file_io.h"
#include "support/database_fixture.h"
#include "support/opened_spreadsheet.h"
#include "support/paths.h"
#include "support/program_fixture.h"

#include "core/user_channel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {

const QString Namespace = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";

/// A facility of the sample with figures in every table for 2026.
const ReportKey Facility{.ogod = 2026, .roz = 0, .obl = 1, .ngr = 1, .ter = 1, .nlpu = 10101, .npodrazd = 0};

/// A template holding the body, in a package of the sample's own.
QString writeTemplate(const QString& path, const QString& body)
{
    // The sample's F12 package supplies the parts around the text, and its main part alone is
    // replaced. The body goes in as raw XML, so text has to be escaped first, as paragraph() and
    // cell() do.
    WordPackage package(QFileInfo(paths::sampleDatabase()).path() + "/Templates/F12.dotx");
    package.setPart("word/document.xml", ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document " + Namespace
                                          + "><w:body>" + body + "</w:body></w:document>")
                                             .toUtf8());
    QDir().mkpath(QFileInfo(path).path());
    package.save(path);
    return path;
}

QString paragraph(const QString& text)
{
    // Escaping turns "<1|1|1>" into "&lt;1|1|1&gt;", which keeps a placeholder from being read as
    // a tag. The xml:space attribute preserves blanks at the ends of the text.
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + text.toHtmlEscaped() + "</w:t></w:r></w:p>";
}

QString cell(const QString& text)
{
    return "<w:tc>" + paragraph(text) + "</w:tc>";
}

/// The text of a document part: a line for each paragraph, its table cells parted by "|".
QStringList textLines(const QByteArray& xml)
{
    // Text gathers in "line" until a table row or the document ends. A row with the cells "a" and
    // "b" grows as "a\n", "a|", "a|b\n", "a|b|" and comes out as the one line "a|b|".
    QStringList lines;
    QString line;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters() && reader.name().isEmpty())
            line += reader.text();
        if (reader.isEndElement() && reader.qualifiedName() == u"w:p")
            line += u'\n';
        // The line break of the cell's last paragraph gives way to the bar. Breaks between several
        // paragraphs of a cell stay and split the row into more lines.
        if (reader.isEndElement() && reader.qualifiedName() == u"w:tc")
            line = line.chopped(line.endsWith(u'\n') ? 1 : 0) + u'|';
        if (reader.isEndElement() && reader.qualifiedName() == u"w:tr") {
            lines += line.split(u'\n', Qt::SkipEmptyParts);
            line.clear();
        }
    }
    // Picks up the paragraphs after the last table. Empty paragraphs are skipped, while an empty
    // cell still shows as a bar.
    lines += line.split(u'\n', Qt::SkipEmptyParts);
    return lines;
}

QStringList documentLines(const QString& path)
{
    return textLines(*WordPackage(path).part("word/document.xml"));
}

QByteArray mainPart(const QString& path)
{
    return *WordPackage(path).part("word/document.xml");
}

class WordModel : public ProgramFixture
{
protected:
    // Saves to a fixed name, so a test may open out.dotx again afterwards, but a second save in
    // the same test replaces the first.
    QString saved(TWordDocument& document) { return document.Save(path("out.dotx"), {}); }
};

TEST_F(WordModel, ReplacesAPlaceholderSplitOverRunsKeepingTheFirstFormatAndRunsWithoutText)
{
    TWordDocument document(writeTemplate(
        path("t.dotx"), "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Усього &lt;1|</w:t></w:r><w:r><w:t>5</w:t></w:r>"
                        "<w:r><w:tab/></w:r><w:r><w:t>|3&gt; осіб</w:t></w:r></w:p>"));
    // The placeholder starts in the bold run, goes on in the run "5" and ends after the tab. The
    // value joins the bold run, the emptied run disappears, the tab run stays, and " осіб" remains
    // in its own run, marked to keep its leading blank.
    document.ReplaceText("<1|5|3>", "42", false);
    const QString xml = QString::fromUtf8(mainPart(saved(document)));
    EXPECT_THAT(xml.toStdString(), testing::HasSubstr("<w:r><w:rPr><w:b/></w:rPr><w:t>Усього 42</w:t></w:r>"
                                                      "<w:r><w:tab/></w:r>"
                                                      "<w:r><w:t xml:space=\"preserve\"> осіб</w:t></w:r>"));
}

TEST_F(WordModel, ReplacingAllGoesOnAfterTheInsertedTextAndEscapesIt)
{
    TWordDocument document(writeTemplate(path("t.dotx"), paragraph("рік <ogod>, знову <ogod>") + paragraph("<ogod>")));
    // The inserted text contains the placeholder itself, so a search that started again at the
    // same spot would never end. Two hits in the first paragraph and one in the second make 3.
    EXPECT_EQ(document.ReplaceText("<ogod>", "<ogod> & <b>", true), 3);
    EXPECT_EQ(documentLines(saved(document)), QStringList({"рік <ogod> & <b>, знову <ogod> & <b>", "<ogod> & <b>"}));
}

TEST_F(WordModel, SearchesNestedTablesAndTextBoxesAndReplacesEachPlaceholderOnce)
{
    // A paragraph with a text box inside it: the same placeholder stands in the box and again in
    // the outer text after the box.
    const QString textBox = "<w:p><w:r><w:t>До </w:t></w:r><w:r><w:drawing><w:txbxContent>" + paragraph("<1|2|1>")
                            + "</w:txbxContent></w:drawing></w:r><w:r><w:t> після &lt;1|2|1&gt;</w:t></w:r></w:p>";
    // The inner table sits in a cell of the outer one. The cell ends with an empty paragraph,
    // which later shows as a line with a bar alone.
    const QString nested = "<w:tbl><w:tr><w:tc><w:tbl><w:tr>" + cell("<1|3|1>") + "</w:tr></w:tbl>" + paragraph("")
                           + "</w:tc></w:tr></w:tbl>";
    TWordDocument document(writeTemplate(path("t.dotx"), textBox + nested + paragraph("<1|3|1>")));
    QHash<QString, QString> values{{"<1|2|1>", "7"}, {"<1|3|1>", "8"}, {"<1|9|1>", "0"}};
    document.replaceFirstOccurrences(values);
    // A value is taken out of the hash once it has been placed, so what is left names the
    // placeholders that the document does not have. The second "<1|3|1>" stays in the text because
    // its value was already used in the nested table.
    EXPECT_EQ(values.keys(), QStringList{"<1|9|1>"});
    // The paragraph around the text box is met first; the box's paragraph shows here inside it.
    EXPECT_EQ(documentLines(saved(document)), QStringList({"До <1|2|1>", " після 7", "8|", "|", "<1|3|1>"}));
    // The nested table counts as well as the one around it.
    EXPECT_EQ(document.TableCount(), 2);
}

TEST_F(WordModel, CellsRowsAndTheLastParagraph)
{
    // Two runs in one cell, to see what becomes of the second when the cell gets a new text.
    const QString runs = "<w:tc><w:p><w:r><w:t>а</w:t></w:r><w:r><w:t>б</w:t></w:r></w:p></w:tc>";
    // A cell without a run: the format is known solely from the paragraph mark, and a text put
    // into the cell must take it over.
    const QString empty = "<w:tc><w:p><w:pPr><w:rPr><w:i/><w:sz w:val=\"20\"/></w:rPr></w:pPr></w:p></w:tc>";
    TWordDocument document(writeTemplate(path("t.dotx"), "<w:tbl><w:tblGrid><w:gridCol/><w:gridCol/><w:gridCol/>"
                                                         "</w:tblGrid><w:tr>"
                                                             + runs + empty + "</w:tr></w:tbl>"
                                                             + paragraph("F101 | F102")));
    EXPECT_EQ(document.LastParagraph(), "F101 | F102");
    TXWordTable& table = document.Tables(0);
    // The grid declares three columns while the row has two cells. The count follows the grid
    // until UpdateColCount(0) takes it from row 0.
    EXPECT_EQ(table.ColCount(), 3);
    table.UpdateColCount(0);
    EXPECT_EQ(table.ColCount(), 2);

    EXPECT_EQ(table.Cells(0, 0).Text(), "аб");
    // The new text goes into the first run with its blanks kept. The second run stays in the XML
    // as an empty one.
    table.Cells(0, 0).setText(" 5 ");
    table.Cells(0, 1).setText("6");
    // A column past the end of the row is tolerated: the text is dropped, and reading gives an
    // empty string. A row past the end throws, as the check of row 2 shows.
    table.Cells(0, 7).setText("lost");
    EXPECT_EQ(table.Cells(0, 7).Text(), "");
    // The new row comes after row 0 and starts out empty, so the "9" written to row 1 stands there
    // alone.
    table.InsertRow(0);
    EXPECT_EQ(table.RowCount(), 2);
    table.Cells(1, 1).setText("9");
    EXPECT_THROW(table.Cells(2, 0), std::out_of_range);

    const QString xml = QString::fromUtf8(mainPart(saved(document)));
    EXPECT_THAT(xml.toStdString(),
                testing::HasSubstr("<w:r><w:t xml:space=\"preserve\"> 5 </w:t></w:r><w:r/></w:p></w:tc><w:tc><w:p>"
                                   "<w:pPr><w:rPr><w:i/><w:sz w:val=\"20\"/></w:rPr></w:pPr>"
                                   "<w:r><w:rPr><w:i/><w:sz w:val=\"20\"/></w:rPr><w:t>6</w:t></w:r>"));
    EXPECT_EQ(documentLines(path("out.dotx")), QStringList({" 5 |6|", "|9|"}));
}

TEST_F(WordModel, ReadsSizesFromTheCentralDirectory)
{
    writeTemplate(path("t.dotx"), paragraph("текст"));
    QByteArray bytes = readFile(path("t.dotx"));
    // As a streaming writer leaves them: flag 3 set, and no sizes or checksum in the local headers.
    for (qsizetype at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4)) {
        // Byte 6 of a local ZIP header begins the flags. The bit set here says that the sizes
        // follow the data.
        bytes[at + 6] = char(bytes[at + 6] | 0x08);
        // Bytes 14 to 25 hold the checksum, the packed size and the unpacked size, four bytes
        // each. With these at zero, the sizes can come from nowhere near the data but the central
        // directory.
        for (int i = 14; i < 26; ++i)
            bytes[at + i] = 0;
    }
    writeFile(path("stream.dotx"), bytes);
    TWordDocument document(path("stream.dotx"));
    EXPECT_TRUE(document.Find("текст"));
}

TEST_F(WordModel, RefusesWhatIsNoDocument)
{
    writeFile(path("t.dotx"), "not a package");
    EXPECT_THROW(TWordDocument(path("t.dotx")), FileError);
    // An unclosed paragraph, the same nested a hundred thousand deep, and a document type with an
    // entity must all end in the same kind of error.
    for (const QString& body :
         {QString("<w:p>"), QString("<w:p>").repeated(100'000), QString("<!DOCTYPE w [<!ENTITY a \"aaaa\">]>")}) {
        writeTemplate(path("bad.dotx"), body);
        EXPECT_THROW(TWordDocument(path("bad.dotx")), FileError);
    }
}

/// The node and everything below it, one line a node, to compare trees by.
QStringList treeLines(const XmlNode& node, int depth = 0)
{
    // Attributes are listed in the order in which the node stores them, so a reader that changed
    // their order would be noticed.
    QStringList attributes;
    for (const auto& [name, value] : node.attributes)
        attributes << name + "=[" + value + "]";
    // Depth shows as leading blanks. The brackets make empty text and blanks at the ends visible
    // in a failed comparison.
    QStringList lines{QString(depth, u' ') + QString::number(node.kind) + ' ' + node.name + ' ' + attributes.join(' ')
                      + " [" + node.text + "]"};
    for (const auto& child : node.children)
        lines += treeLines(*child, depth + 1);
    return lines;
}

TEST_F(WordModel, TheQuickReaderMakesTheTreeOfTheStreamReader)
{
    const QString declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    const QString open = "<w:document " + Namespace + ">";
    // The first entry is a real template; the small bodies that follow add the single cases.
    QList<QByteArray> parts{
        *WordPackage(QFileInfo(paths::sampleDatabase()).path() + "/Templates/F12.dotx").part("word/document.xml")};
    for (const QString& body :
         {// What word processors write, which the quick reader reads itself.
          QString("<w:body>\n  <w:p w:rsidR='00AB' ><w:r><w:t xml:space=\"preserve\"> a &lt;1|2|3&gt; &amp; "
                  "&quot;b&apos; &#1028;&#x44f;&#x1F600; </w:t></w:r><w:r><w:tab/><w:t/></w:r></w:p>\n"
                  "<w:p><w:pPr><w:jc w:val=\"a&amp;b &lt;&#9;&#10;\"/></w:pPr></w:p ></w:body>"),
          QString("<w:body><w:p><w:r><w:t>x > y ] ]> \t\n</w:t></w:r></w:p><w:p></w:p></w:body>"),
          // What it leaves to the stream reader, which must still read it.
          QString("<w:body><!-- a note --><w:p><?mso instruction?><w:r><w:t><![CDATA[<1|2|3>]]></w:t></w:r></w:p>"
                  "</w:body>"),
          QString("<w:body><w:p><w:r><w:t>a\r\nb\rc&#13;</w:t></w:r></w:p></w:body>"),
          QString("<w:body><w:p w:val=\"a\tb\nc\"><w:r><w:t>&#9;a</w:t></w:r></w:p></w:body>"),
          QString("<w:body><ж:p/></w:body>")}) {
        // Each body goes in twice: with a declaration, and without one but with a line break after
        // the root element.
        parts << (declaration + open + body + "</w:document>").toUtf8();
        parts << (open + body + "</w:document>\n").toUtf8();
    }
    // parts[1] is the first small body with its declaration, here behind a UTF-8 byte order mark.
    // The other part names a different encoding but holds plain ASCII, so both ways of decoding
    // give the same text.
    parts << QByteArray("\xef\xbb\xbf") + parts[1]
          << ("<?xml version='1.0' encoding='windows-1251'?>" + open + "<w:body/></w:document>").toUtf8();
    for (const QByteArray& part : parts) {
        const auto quick = XmlTree::parse(part, "quick");
        // Without a third argument parse() may use the quick reader; the second call forces the
        // stream reader, whose tree is the measure.
        const auto stream = XmlTree::parse(part, "stream", XmlTree::Reader::Stream);
        EXPECT_EQ(treeLines(quick->root()), treeLines(stream->root())) << part.toStdString();
        EXPECT_EQ(quick->serialise(), stream->serialise()) << part.toStdString();
    }
    // What is no XML is refused for the stream reader's reason, wherever the quick reader stops.
    for (const QString& broken :
         {open + "<w:body></w:p></w:document>", open + "<w:body/>", open + "<w:body a=\"1\" a=\"2\"/></w:document>",
          open + "<w:body>&nbsp;</w:body></w:document>", QString("</w:document>"), open + "<w:body/></w:document>x",
          open + "<w:body a=\"<\"/></w:document>", open + "<w:body/></w:document><w:body/>",
          open + "<w:body>&#0;</w:body></w:document>", QString("<a\x01/>")}) {
        // The messages are compared as text. Two readers that both accepted the input would leave
        // two equal empty strings, which is why the last check demands that a message is there.
        std::string quick;
        std::string stream;
        try {
            XmlTree::parse(broken.toUtf8(), "t");
        } catch (const FileError& error) {
            quick = error.what();
        }
        try {
            XmlTree::parse(broken.toUtf8(), "t", XmlTree::Reader::Stream);
        } catch (const FileError& error) {
            stream = error.what();
        }
        EXPECT_EQ(quick, stream) << broken.toStdString();
        EXPECT_FALSE(quick.empty()) << broken.toStdString();
    }
}

TEST_F(WordModel, RefusesATemplateThatUnpacksIntoFarMoreThanATemplateHolds)
{
    // A few kilobytes each, that would unpack into megabytes of text.
    const QByteArray text = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document " + Namespace + "><w:body>"
                             + paragraph(QString(5 << 20, u'x')) + "</w:body></w:document>")
                                .toUtf8();
    // 5 << 20 characters are 5.0 MB of text in one part, above the 4.0 MB allowed for a part,
    // though the total stays below 16.0 MB.
    WordPackage::write(path("part.dotx"), {{"word/document.xml", text}});
    QList<QPair<QString, QByteArray>> parts{{"word/document.xml", paragraph("x").toUtf8()}};
    // 7 << 19 bytes are 3.5 MB, so each picture passes the limit for a part. Five of them make
    // 17.5 MB, and the limit for the whole package has to catch them.
    for (int i = 0; i < 5; ++i)
        parts.append({QString("word/media/image%1.png").arg(i), QByteArray(7 << 19, 'x')});
    WordPackage::write(path("parts.dotx"), parts);
    for (const auto& [name, refusal] :
         {std::pair{"part.dotx", "завеликий для шаблону: його частина word/document.xml має 5.0 МБ, а допустимо не "
                                 "більше 4.0 МБ."},
          std::pair{"parts.dotx", "завеликий для шаблону: 17.5 МБ, а допустимо не більше 16.0 МБ."}}) {
        // The packed files are tiny, so a check of the file size on disk could not be what refuses
        // them.
        EXPECT_LT(QFileInfo(path(name)).size(), 200'000) << name;
        try {
            TWordDocument document(path(name));
            ADD_FAILURE() << name << " was read";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(refusal)) << name;
        }
    }
}

/// Converts a file of the folder with LibreOffice, as a user's "Save as" would.
void convertInLibreOffice(const QString& folder, const QString& file, const QString& filter)
{
    // The profile lies in the test's own folder, so an office already running under the user's
    // profile does not interfere. The result is written to the working directory. A failed ASSERT
    // leaves this helper but not the test that called it.
    QProcess office;
    office.setWorkingDirectory(folder);
    office.start("soffice", {"-env:UserInstallation=file://" + folder + "/profile", "--headless", "--norestore",
                             "--convert-to", filter, file});
    ASSERT_TRUE(office.waitForFinished(120'000));
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
}

TEST_F(WordModel, FillsPlaceholdersAfterATabOrABreakInsideOneRunOfATemplateSavedByLibreOffice)
{
    // Three cases in one document: a placeholder after a tab, one after a line break with a second
    // on the same line, and one that begins in a bold span and ends outside it.
    writeFile(path("lo.fodt"), R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles><style:style style:name="T1" style:family="text">
<style:text-properties fo:font-weight="bold"/></style:style></office:automatic-styles>
<office:body><office:text>
<text:p>Організація:<text:tab/>&lt;org_nazv&gt;</text:p>
<text:p>Рік<text:line-break/>&lt;ogod&gt; та &lt;ogod&gt;</text:p>
<text:p><text:span text:style-name="T1">Усього &lt;1|</text:span>2|1&gt;<text:tab/>осіб</text:p>
</office:text></office:body></office:document>)");
    convertInLibreOffice(path(""), "lo.fodt", "dotx:MS Word 2007 XML Template");
    // What the suite writes: the text after a tab or a break is a second "w:t" of the same run.
    ASSERT_THAT(mainPart(path("lo.dotx")).toStdString(),
                testing::HasSubstr("<w:t>Організація:</w:t><w:tab/><w:t>&lt;org_nazv&gt;</w:t></w:r>"));

    TWordDocument document(path("lo.dotx"));
    // A line break adds no character to the text that is searched, so the words on either side of
    // it count as adjoining.
    EXPECT_TRUE(document.Find("Рік<ogod>"));
    QHash<QString, QString> values{{"<org_nazv>", "Лікарня №1"}, {"<1|2|1>", "42"}};
    document.replaceFirstOccurrences(values);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_EQ(document.ReplaceText("<ogod>", "2026", true), 2);
    document.Save(path("filled.dotx"), {});
    // The value must replace the text piece after the tab without moving or removing the tab
    // itself.
    EXPECT_THAT(mainPart(path("filled.dotx")).toStdString(),
                testing::HasSubstr("<w:t>Організація:</w:t><w:tab/><w:t>Лікарня №1</w:t></w:r>"));

    // Converting the result to plain text shows where LibreOffice itself sees the tabs and breaks
    // in the filled document.
    convertInLibreOffice(path(""), "filled.dotx", "txt:Text (encoded):UTF8");
    // The byte order mark and the kind of line ending may vary, so both are evened out. The empty
    // last entry comes from the line break at the end of the file.
    EXPECT_EQ(QString::fromUtf8(readFile(path("filled.txt"))).remove(u'\uFEFF').split(QRegularExpression("\r?\n")),
              QStringList({"Організація:\tЛікарня №1", "Рік", "2026 та 2026", "Усього 42\tосіб", ""}));
}

TEST_F(WordModel, TakesTheNextNameWhileAnOfficeSuiteHoldsTheFile)
{
    TWordDocument document(writeTemplate(path("Templates/F101.dotx"), paragraph("x")));
    const QString tmp = path("tmp/");
    QDir().mkpath(tmp);
    // With no target path, the document takes the name of its template in the given folder.
    EXPECT_EQ(document.Save({}, tmp), tmp + "F101.dotx");
    // LibreOffice marks an open document with a lock file of this name beside it. Replacing
    // F101.dotx would then pull the file from under its user, so the next free name is
    // F101_1.dotx.
    writeFile(tmp + ".~lock.F101.dotx#", "user");
    EXPECT_EQ(document.Save({}, tmp), tmp + "F101_1.dotx");
    EXPECT_EQ(documentLines(tmp + "F101_1.dotx"), QStringList{"x"});
}

class FormPrint : public SampleFixture
{
protected:
    // With no tables given, the request ticks the whole list that STABLES has for the form. A test
    // that wants nothing ticked therefore has to pass a code that matches no table.
    FormFillRequest request(const QString& form, QStringList ticked = {})
    {
        FormFillRequest result{.form = form, .key = Facility, .zeroMode = ZeroMode::Blanks};
        if (ticked.isEmpty())
            ticked = Transaction(GetDatabase(), Transaction::Read)
                         .texts("select tabl from stables where shifr = :f order by 1", {{"f", form}});
        for (const QString& table : ticked)
            result.ticked.insert(table.trimmed());
        // The value of "<lpz>" contains its own placeholder, to show that inserted text is not
        // filled again. "<roz>" and "<podr>" get no value, so that their placeholders can be seen
        // to stay.
        result.requisites = {{"<org_nazv>", "Лікарня №1"}, {"<ogod>", "2026"}, {"<lpz>", "<lpz> центральна"}};
        return result;
    }

    RunResult print(const FormFillRequest& fill)
    {
        RunControl control;
        // The show hook records the file instead of opening it. A run that shows nothing leaves
        // the list as it was.
        return printForm(fill, protocol, control, {.show = [&](const QString& file) { shown << file; }});
    }

    // Reads the expected figure straight from the database, as text with its stored decimals.
    // Column 2 becomes "p2"; "row" is the stored shstr, not the position in the printed table. The
    // subdivision is fixed at 0, so a key with another npodrazd is not honoured here.
    QString value(const QString& table, int row, int column, const ReportKey& key = Facility)
    {
        return sqlText(QString("select p%1 from %2 where ogod = :y and roz = :r and obl = :o and ngr = :g and "
                               "ter = :t and nlpu = :l and npodrazd = 0 and shstr = :s")
                           .arg(column)
                           .arg(table),
                       {{"y", key.ogod},
                        {"r", key.roz},
                        {"o", key.obl},
                        {"g", key.ngr},
                        {"t", key.ter},
                        {"l", key.nlpu},
                        {"s", row}});
    }

    QStringList protocolTexts() const
    {
        QStringList texts;
        for (const auto& line : protocol.lines())
            texts << line.cells.join(u' ').trimmed();
        return texts;
    }

    ProtocolModel protocol;
    QStringList shown;
};

TEST_F(FormPrint, FillsTheThreeKindsOfTablesAndTheRequisites)
{
    // The protocol goes into the failure message, since that is where a failed run gives its
    // reason.
    ASSERT_EQ(print(request("F12")), RunResult::Done) << protocolTexts().join('\n').toStdString();
    ASSERT_EQ(shown, QStringList{GetTmpDir() + "F12.dotx"});
    const QStringList lines = documentLines(shown[0]);

    EXPECT_TRUE(lines.contains("Організація: Лікарня №1"));
    EXPECT_TRUE(lines.contains("Звітний рік: 2026   Розріз: <roz>"));
    EXPECT_TRUE(lines.contains("Заклад: <lpz> центральна   Підрозділ: <podr>"));
    EXPECT_TRUE(lines.contains("Усього захворювань дітей: " + value("F121000", 100, 1) + " випадків"));
    EXPECT_TRUE(lines.contains("Хвороби ендокринної системи: " + value("F121000", 400, 1)
                               + ", цукровий діабет: " + value("F121000", 401, 1)));
    // The place writes rows 1.0 to 3.0 of columns 1 and 2.
    EXPECT_TRUE(lines.contains("1|" + value("F121000", 100, 1) + "|" + value("F121000", 100, 2) + "|"));
    EXPECT_TRUE(lines.contains("3|" + value("F121000", 300, 1) + "|" + value("F121000", 300, 2) + "|"));
    // The tagged table, its tag gone.
    EXPECT_TRUE(lines.contains("Найменування|Код|Усього|Чоловічої статі|Жіночої статі|"));
    // In this table shstr is a hundred times the whole part of the printed code plus the part
    // after the point: code 1 is row 100, and code 4.1 is row 401.
    EXPECT_TRUE(lines.contains("Усі хвороби|1|" + value("F122000", 100, 1) + "|" + value("F122000", 100, 2) + "|"
                               + value("F122000", 100, 3) + "|"));
    EXPECT_TRUE(lines.contains("у тому числі цукровий діабет|4.1|" + value("F122000", 401, 1) + "|"
                               + value("F122000", 401, 2) + "|" + value("F122000", 401, 3) + "|"));
    EXPECT_FALSE(lines.join('\n').contains("F121000")) << lines.join('\n').toStdString();
    // No numbered placeholder of the first table may be left, and neither may the code that the
    // template uses to name its table.
    EXPECT_FALSE(lines.join('\n').contains("<1|"));
    EXPECT_EQ(protocolTexts().filter("Вивід форми виконано").size(), 1);
    // The date as every protocol writes it, whatever the locale.
    EXPECT_EQ(
        protocolTexts()
            .filter(QRegularExpression("^Поточна дата: \\d\\d\\.\\d\\d\\.\\d{4} Поточний час: \\d\\d:\\d\\d:\\d\\d$"))
            .size(),
        1)
        << protocolTexts().join('\n').toStdString();
    // The protocol is also written to a text file, without a separate call from the test.
    EXPECT_TRUE(fileExists(GetProtocolTxtFileName("FormPrint")));
}

TEST_F(FormPrint, FillsTheDotxOfTheSecondFormWithDecimalsAndAnExpansion)
{
    // The sample's F20 is a .dot; the same template as a .dotx shows the fills of the package model.
    const QString body = paragraph("Посад: <1|1|1>, <1|1|2>") + "<w:tbl><w:tr>" + cell("<F203100>Профіль") + cell("Код")
                         + cell("Ліжок") + cell("Середньорічних") + "</w:tr><w:tr>" + cell("А") + cell("Б") + cell("1")
                         + cell("2") + "</w:tr><w:tr>" + cell("") + cell("<not_empty>") + cell("") + cell("")
                         + "</w:tr></w:tbl>" + paragraph("Дані: <F201100|1|2|2|3> посад") + paragraph("F201100");
    writeTemplate(path("Templates/F20.dotx"), body);
    // A further row for the key set that is printed, so the expansion has to show what is stored
    // now. The expected rows are read after this insert.
    sql("insert into F203100 (ogod, roz, obl, ngr, ter, nlpu, npodrazd, shstr, p1, p2, p3) "
        "values (2026, 0, 1, 1, 1, 10101, 0, 78, 5, 5, 5)");
    ASSERT_EQ(print(request("F20")), RunResult::Done) << protocolTexts().join('\n').toStdString();
    const QStringList lines = documentLines(shown.value(0));

    // In "<1|1|2>" the second number is the row and the third the column. The code that the first
    // number refers to stands in the last paragraph of the template.
    EXPECT_TRUE(lines.contains("Посад: " + value("F201100", 1, 1) + ", " + value("F201100", 1, 2)));
    EXPECT_THAT(value("F201100", 1, 1).toStdString(), testing::MatchesRegex("[0-9]+\\.[0-9][0-9]"));
    // Picks the expanded rows: a name without a bar or "<", then two whole numbers. The heading
    // row and the row "А|Б|1|2|" do not match, as their second cell is no number.
    const QStringList beds = lines.filter(QRegularExpression("^[^|<]*\\|[0-9]+\\|[0-9]+\\|"));
    const QStringList stored = sqlRows("select r.naim, f.shstr, f.p1, f.p2 from F203100 f join sras r on r.nzap = "
                                       "'F203100' and r.shstr = f.shstr where f.ogod = 2026 and f.nlpu = 10101 "
                                       "and f.roz = 0 and f.npodrazd = 0 order by f.shstr");
    QStringList expected;
    for (const QString& row : stored) {
        // sqlRows() joins the columns with a bar, so the fields are name, shstr, p1 and p2, the
        // four columns of the printed table.
        const QStringList fields = row.split(u'|');
        expected << fields[0] + "|" + fields[1] + "|" + fields[2] + "|" + fields[3] + "|";
    }
    // Fixes the number of rows, so that two empty lists cannot pass as equal.
    ASSERT_EQ(expected.size(), 6);
    EXPECT_EQ(beds, expected);
    // The place of the sentence: its code and rows come from its own fields, not from the cell's edges. It is no
    // table cell, so it stays as text.
    EXPECT_TRUE(lines.contains("Дані: <F201100|1|2|2|3> посад"));
}

TEST_F(FormPrint, ATaggedTablePutsAValueBeforeTheTextOfItsCellAndLeavesTheTextForAZero)
{
    const QString body = "<w:tbl><w:tr>" + cell("<F201100>Посада") + cell("Код") + cell("Штатних") + cell("Зайнятих")
                         + "</w:tr><w:tr>" + cell("А") + cell("Б") + cell("1") + cell("2") + "</w:tr><w:tr>"
                         + cell("Усього посад") + cell("1") + cell("посад") + cell("посад") + "</w:tr></w:tbl>"
                         + paragraph("");
    writeTemplate(path("Templates/F20.dotx"), body);
    // One figure and one zero in the row with code 1. With two decimals, the first cell becomes
    // "12.00 посад", while the zero leaves "посад" alone.
    sql("update F201100 set p1 = 12, p2 = 0 where ogod = 2026 and nlpu = 10101 and npodrazd = 0 and shstr = 1");
    ASSERT_EQ(print(request("F20")), RunResult::Done) << protocolTexts().join('\n').toStdString();
    EXPECT_TRUE(documentLines(shown.value(0)).contains("Усього посад|1|12.00 посад|посад|"))
        << documentLines(shown.value(0)).join('\n').toStdString();
}

TEST_F(FormPrint, TheSampleTemplatesHeadTheirColumnsAsTheirTablesDo)
{
    const QString folder = QFileInfo(paths::sampleDatabase()).path() + "/Templates/";
    // The .dotx is read by the package model and the .dot by a word processor. Both are then used
    // through FormDocument, so the checks below are the same for the two.
    WordFormDocument f12(folder + "F12.dotx");
    const auto f20 = openInWordProcessor(folder + "F20.dot");
    ASSERT_NE(f20, nullptr);
    // The last level of a column's caption, from the columns that the table's NSH names.
    const auto caption = [&](const QString& table, int column) {
        // The columns are looked up under the table that NSH names. Of a caption with several
        // levels, such as "a|b|c", the part after the last bar is kept.
        return sqlText("select c.name from stables t join scol c on c.tabl = t.nsh where t.tabl = :t and c.col = :c",
                       {{"t", table}, {"c", column}})
            .section(u'|', -1)
            .toLower();
    };
    // A tag names a table in the first cell of its heading.
    const QRegularExpression tag("^<(F\\w+)>");
    // A place names its table, first column and last column, followed by its rows, which do not
    // matter here.
    const QRegularExpression place("<(F\\w+)\\|(\\d+)\\|(\\d+)\\|");
    QStringList checked;
    // The heading may say more than the caption, and case is ignored. The headings are collected
    // so that the last check can show that the loops found something to compare.
    const auto expectHeading = [&](const FormTable& table, int row, int column, const QString& code, int number) {
        const QString heading = table.cellText(row, column).trimmed();
        EXPECT_THAT(heading.toLower().toStdString(), testing::HasSubstr(caption(code, number).toStdString()))
            << code.toStdString() << " column " << number;
        checked << heading;
    };
    for (FormDocument* document : {static_cast<FormDocument*>(&f12), f20.get()}) {
        for (int t = 0; t < document->tableCount(); ++t) {
            const auto table = document->table(t);
            if (const auto tagged = tag.match(table->cellText(0, 0)); tagged.hasMatch()) {
                // In a tagged table, the row that starts with "А" numbers the columns. Its numeric
                // cells give the column numbers, and the heading stands in the row above.
                for (int row = 1; row < table->rowCount(); ++row) {
                    if (table->cellText(row, 0).trimmed() != "А")
                        continue;
                    for (int column = 0; column < table->columnCount(); ++column)
                        if (bool number = false; table->cellText(row, column).trimmed().toInt(&number), number)
                            expectHeading(*table, row - 1, column, tagged.captured(1),
                                          table->cellText(row, column).trimmed().toInt());
                }
            }
            // A place fills cells to its right, one for each column. One that stands in cell 1 and
            // covers columns 1 to 2 is checked against the headings above cells 1 and 2.
            for (int row = 1; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const auto at = place.match(table->cellText(row, column)); at.hasMatch())
                        for (int number = at.captured(2).toInt(); number <= at.captured(3).toInt(); ++number)
                            expectHeading(*table, row - 1, column + number - at.captured(2).toInt(), at.captured(1),
                                          number);
        }
    }
    EXPECT_EQ(checked, QStringList({"Усього", "Чоловічої статі", "Усього", "Чоловічої статі", "Жіночої статі",
                                    "На кінець року", "Середньорічних", "Надійшло усього"}));
}

TEST_F(FormPrint, PlacesTakeTheirFieldsFromThePatternAndOnlyTablesOfTheForm)
{
    // The first place covers columns 1 to 2 and rows 2 to 3, so it needs the four upper cells. The
    // second names a table that belongs to form F12, not F20.
    const QString body = "<w:tbl><w:tr>" + cell("Дані: <F201100|1|2|2|3> осіб") + cell("") + "</w:tr><w:tr>" + cell("")
                         + cell("") + "</w:tr><w:tr>" + cell("<F121000|1|1|1|1>") + cell("") + "</w:tr></w:tbl>"
                         + paragraph("");
    writeTemplate(path("Templates/F20.dotx"), body);
    // A foreign table makes the run fail, yet the rest is filled and the document is still shown.
    EXPECT_EQ(print(request("F20")), RunResult::Failed);
    const QStringList lines = documentLines(shown.value(0));
    // The figures replace the whole text of the cell, including the words around the place.
    EXPECT_EQ(lines.value(0), value("F201100", 2, 1) + "|" + value("F201100", 2, 2) + "|");
    EXPECT_EQ(lines.value(1), value("F201100", 3, 1) + "|" + value("F201100", 3, 2) + "|");
    // The refused place is removed as well, so its raw text does not get into the print.
    EXPECT_EQ(lines.value(2), "||");
    EXPECT_TRUE(protocolTexts().contains("Таблиця: F121000 не належить до форми F20"));
    EXPECT_TRUE(protocolTexts().contains("Помилка під час виведення."));
    EXPECT_TRUE(protocolTexts().filter("Вивід форми виконано").isEmpty());
}

TEST_F(FormPrint, ZeroModesAndDecimals)
{
    const QString body = paragraph("<1|1|1>;<1|1|5>") + paragraph("F201100");
    // Nothing is stored for 2024, so every value is a zero, whatever its decimals.
    for (const auto& [mode, expected] : {std::pair{ZeroMode::Dash, "-;-"}, std::pair{ZeroMode::Blanks, "   ;   "},
                                         std::pair{ZeroMode::Zeros, "0;0"}}) {
        writeTemplate(path("Templates/F20.dotx"), body);
        auto fill = request("F20");
        fill.zeroMode = mode;
        fill.key.ogod = 2024;
        // value(0) below must be the document of this turn, not that of the turn before.
        shown.clear();
        ASSERT_EQ(print(fill), RunResult::Done);
        // Blanks puts three spaces for a zero, and Zeros a bare "0" without decimals.
        EXPECT_EQ(documentLines(shown.value(0)).value(0), expected);
    }
    // 1234.5 with two decimals, without grouping.
    sql("update F201100 set p1 = 1234.5 where ogod = 2026 and nlpu = 10101 and npodrazd = 0 and shstr = 1");
    writeTemplate(path("Templates/F20.dotx"), body);
    shown.clear();
    ASSERT_EQ(print(request("F20")), RunResult::Done);
    EXPECT_TRUE(documentLines(shown.value(0)).value(0).startsWith("1234.50;"));
}

TEST_F(FormPrint, NumberedPlaceholdersTakeTheDecimalsOfTheTablesOwnColumns)
{
    // Column 1 prints one decimal and column 2 the table's two, whatever columns NSH names, or none.
    sql("update F201100 set p1 = 12.36, p2 = 7.5 where ogod = 2026 and nlpu = 10101 and npodrazd = 0 and shstr = 1");
    // 12.36 with one decimal is printed as "12.4". Two decimals would give "12.36".
    sql("update SCOL set XLPREC = 1 where TABL = 'F201100' and COL = 1");
    // A false trail: if the decimals came from the columns of F202100, to which NSH points in the
    // last turn, 12.36 would be printed as "12.360".
    sql("update SCOL set XLPREC = 3 where TABL = 'F202100'");
    // The strings are SQL literals, quotes included, because they are pasted into the statement
    // below.
    for (const QString nsh : {"null", "''", "'F201100'", "'F202100'"}) {
        sql("update STABLES set NSH = " + nsh + " where TABL = 'F201100'");
        writeTemplate(path("Templates/F20.dotx"), paragraph("<1|1|1>;<1|1|2>") + paragraph("F201100"));
        shown.clear();
        ASSERT_EQ(print(request("F20")), RunResult::Done) << nsh.toStdString();
        EXPECT_EQ(documentLines(shown.value(0)).value(0), "12.4;7.50") << nsh.toStdString();
    }
}

TEST_F(FormPrint, AnEmptyFormLeavesBlanksAndFillsTheRequisites)
{
    // "NONE" matches no table of the form. An empty list would not do, since request() would then
    // tick them all.
    ASSERT_EQ(print(request("F12", {"NONE"})), RunResult::Done);
    const QStringList lines = documentLines(shown.value(0));
    // Five spaces: the three blanks that stand for the missing figure and the template's own space
    // on either side.
    EXPECT_TRUE(lines.contains("Усього захворювань дітей:     випадків"));
    EXPECT_TRUE(lines.contains("Організація: Лікарня №1"));
    EXPECT_TRUE(lines.contains("Найменування|Код|Усього|Чоловічої статі|Жіночої статі|"));
    // Cells of places and tagged tables are left empty, without the three blanks that a
    // placeholder in a sentence gets.
    EXPECT_TRUE(lines.contains("1|||"));
    EXPECT_TRUE(lines.contains("Усі хвороби|1||||"));
    EXPECT_TRUE(protocolTexts().filter("Закінчено").size() >= 1);
}

TEST_F(FormPrint, AFormWithoutATemplateGivesOneErrorLine)
{
    // A code that is no table code never reaches a path, even where a file would answer to it.
    QFile::rename(path("Templates/F12.dotx"), path("F12.dotx"));
    // The template now lies one folder above Templates, exactly where "../F12" would lead if the
    // code were put into the path.
    for (const QString& form : {QString("F12"), QString("../F12")}) {
        protocol.clear();
        // The request is built for F12 and then given the other code, so the form code is the one
        // thing that changes between the two turns.
        auto fill = request("F12", {"F121000"});
        fill.form = form;
        EXPECT_EQ(print(fill), RunResult::Failed);
        EXPECT_EQ(protocol.count(LineKind::Error), 1);
        EXPECT_TRUE(protocolTexts().contains("Не знайдено шаблон форми: " + form));
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(FormPrint, AFormWhoseTablesCannotBeReadShowsNoDocument)
{
    sql("drop procedure sp_stables_update_wtabl");
    // Without this column, the query that reads the form's tables fails. The run has to stop
    // there, with one error line and no half-filled file in the temporary folder.
    sql("alter table stables drop prkodir");
    EXPECT_EQ(print(request("F12", {"F121000"})), RunResult::Failed);
    EXPECT_TRUE(protocolTexts().filter("Помилка при виконанні запиту select upper(TABL)").size() == 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(fileExists(GetTmpDir() + "F12.dotx"));
}

TEST_F(FormPrint, CancelledSavesNothing)
{
    RunControl control;
    // Cancelled before the run begins, so the first check inside the run already finds it. The
    // protocol file is written even so.
    control.cancel();
    EXPECT_EQ(printForm(request("F12"), protocol, control, {.show = [&](const QString& file) { shown << file; }}),
              RunResult::Cancelled);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(fileExists(GetTmpDir() + "F12.dotx"));
    EXPECT_TRUE(fileExists(GetProtocolTxtFileName("FormPrint")));
}

TEST_F(FormPrint, LibreOfficeShowsTheFiguresInTheirCells)
{
    auto fill = request("F12");
    fill.zeroMode = ZeroMode::Dash;
    // Another year than in the other tests, so the expected figures need a key of their own below.
    fill.key.ogod = 2025;
    ASSERT_EQ(print(fill), RunResult::Done);
    QProcess reader;
    // "-layout" keeps the cells of a table row on one line of text, and "-" sends the text to
    // standard output.
    reader.start("pdftotext", {"-layout", convertDocument(shown.value(0), "pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    const ReportKey key{.ogod = 2025, .roz = 0, .obl = 1, .ngr = 1, .ter = 1, .nlpu = 10101, .npodrazd = 0};
    EXPECT_THAT(
        text.toStdString(),
        testing::HasSubstr(("Усього захворювань дітей: " + value("F121000", 100, 1, key) + " випадків").toStdString()));
    // The gaps between columns vary in width, so the pattern allows one or more spaces between the
    // cells.
    EXPECT_THAT(text.toStdString(),
                testing::ContainsRegex(("Усі хвороби +1 +" + value("F122000", 100, 1, key)).toStdString()));
}

} // namespace

namespace {

// Adds nothing to the fixture; it gives the tests of the window a suite name of their own.
class FormPrintWindow : public FormPrint
{
};

/// Looks at the window at the moment the run shows its document.
class WatchingUser : public UserChannel
{
public:
    // Has to be set before a document is opened, because open() calls it without checking and an
    // empty std::function throws.
    std::function<void()> onOpen;

private:
    Answer showMessage(const MessageRequest&) override { return Answer::Ok; }
    std::optional<QString> askText(const TextRequest&) override { return {}; }
    std::optional<QString> askPath(const PathRequest&) override { return {}; }
    // The answer true reports the document as opened, so the run ends in the normal way.
    bool open(const QUrl&) override
    {
        onOpen();
        return true;
    }
};

TEST_F(FormPrintWindow, ARunLocksBothStarts)
{
    office::TFormPrint window("F12", Facility);
    window.show();
    QApplication::processEvents();
    auto* blank = window.findChild<QPushButton*>("btn1");
    auto* start = window.findChild<QPushButton*>("BitBtn2");
    for (QPushButton* button : {blank, start}) {
        QStringList enabled;
        int shown = 0;
        {
            WatchingUser watching;
            watching.onOpen = [&] {
                // Counted because the list of enabled buttons would also be empty if the document
                // were never shown.
                ++shown;
                for (const char* name : {"btn1", "BitBtn2"})
                    if (window.findChild<QPushButton*>(name)->isEnabled())
                        enabled << name;
            };
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(enabled, QStringList()) << button->objectName().toStdString();
        EXPECT_TRUE(blank->isEnabled() && start->isEnabled());
    }
    window.close();
}

TEST_F(FormPrintWindow, ShowsTheRequisitesAndPrintsABlankForm)
{
    office::TFormPrint window("F12", Facility);
    window.show();
    QApplication::processEvents();
    // The smallest size of the window has to stay within 1366 by 700, however many fields the
    // title page has.
    EXPECT_LE(window.minimumSizeHint().width(), 1366);
    EXPECT_LE(window.minimumSizeHint().height(), 700);
    EXPECT_EQ(window.findChild<QLineEdit*>("obl")->text(), "Наддніпрянська область");
    EXPECT_FALSE(window.findChild<QLineEdit*>("lpz")->text().isEmpty());
    auto* tables = window.findChild<QTreeWidget*>("ListView2");
    ASSERT_EQ(tables->topLevelItemCount(), 2);
    // The tables come ticked, so the blank form below is due to the button and not to missing
    // ticks.
    EXPECT_EQ(tables->topLevelItem(1)->checkState(0), Qt::Checked);

    // The text typed here must reach the document and, after the window is closed, the next window
    // too.
    window.findChild<QLineEdit*>("org_nazv")->setText("Обласна лікарня");
    QTest::mouseClick(window.findChild<QPushButton*>("btn1"), Qt::LeftButton);
    ASSERT_EQ(user.opened, QStringList{GetTmpDir() + "F12.dotx"});
    const QStringList lines = documentLines(user.opened[0]);
    EXPECT_TRUE(lines.contains("Усього захворювань дітей:     випадків"));
    EXPECT_TRUE(lines.contains("Організація: Обласна лікарня"));
    EXPECT_TRUE(lines.contains(
        "Область: Наддніпрянська область   Група: " + sqlText("select nazv from sgrup where obl = 1 and ngr = 1")
        + "   Територія: " + sqlText("select nazv from ster where obl = 1 and ngr = 1 and ter = 1")));
    // The ticks are as they were, and the title page is kept for the next time.
    EXPECT_EQ(tables->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_TRUE(window.findChild<QPushButton*>("btn1")->isEnabled());
    window.close();

    // A second window reads what the first one stored. The first is closed before this one is
    // made.
    office::TFormPrint again("F12", Facility);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(again.findChild<QLineEdit*>("org_nazv")->text(), "Обласна лікарня");
    again.close();
}

TEST_F(FormPrintWindow, TheFormsDirectoryLeavesItsFormsAndTablesInTheList)
{
    office::TFormPrint window("F12", Facility);
    auto* forms = window.findChild<QComboBox*>("FormLkpCmb");
    const int before = forms->count();
    // Takes the place of the directory window: it gets the current code, adds a form while "open",
    // and returns with another form chosen.
    office::TFormPrint::chooseForm = [this](QString& code) {
        EXPECT_EQ(code, "F12");
        sql("insert into SFORMS values ('F30', 'Звіт, доданий у довіднику')");
        code = "F20";
        return true;
    };
    QTest::mouseClick(window.findChild<QPushButton*>("FormBtn"), Qt::LeftButton);
    // The hook is static and the lambda refers to this test, so it must not outlive it.
    office::TFormPrint::chooseForm = nullptr;
    // F30 joins the list without the window being opened anew, while the choice goes to F20.
    EXPECT_EQ(forms->count(), before + 1);
    EXPECT_EQ(window.formCode(), "F20");
    EXPECT_EQ(forms->currentData().toString(), "F20");
    const auto* tables = window.findChild<QTreeWidget*>("ListView2");
    ASSERT_GT(tables->topLevelItemCount(), 0);
    EXPECT_TRUE(tables->topLevelItem(0)->text(0).startsWith("F20"));
}

} // namespace

namespace {

/// Stores what it would show as a PDF, for the test to read.
class PdfWriter : public office::TWriter
{
public:
    explicit PdfWriter(const QString& pdf)
        : m_pdf(pdf)
    {
    }

    // Called at the point where the user would see the document. Saving comes before closing,
    // because the document is gone after CloseDocument(); the result tells the caller whether the
    // PDF was written.
    bool DocumentVisible() override
    {
        const bool saved = SaveDocument(m_pdf);
        CloseDocument();
        return saved;
    }

private:
    QString m_pdf;
};

QString pdfText(const QString& pdf)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", pdf, "-"});
    // If the reader does not start or finish, the text is empty or incomplete, and the comparisons
    // in the test fail.
    reader.waitForFinished(30000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

TEST_F(FormPrint, FillsTheDotInLibreOffice)
{
    const QString pdf = path("F20.pdf");
    auto fill = request("F20");
    // A dash makes an empty figure visible in the PDF text, where blanks could not be told from
    // the layout.
    fill.zeroMode = ZeroMode::Dash;
    RunControl control;
    const FormPrintHooks hooks{.openInWordProcessor = [&](const QString& file) {
        auto writer = std::make_unique<PdfWriter>(pdf);
        // The run takes an exception as its sign that the template could not be opened. On success
        // the document takes over the writer.
        if (!writer->OpenDocument(file))
            throw std::runtime_error("not opened");
        return wordProcessorDocument(std::move(writer));
    }};
    ASSERT_EQ(printForm(fill, protocol, control, hooks), RunResult::Done) << protocolTexts().join('\n').toStdString();
    const std::string text = pdfText(pdf).toStdString();

    EXPECT_THAT(
        text, testing::HasSubstr(
                  ("Усього посад: " + value("F201100", 1, 1) + ", зайнятих: " + value("F201100", 1, 2)).toStdString()));
    // Nothing is stored in F202100.
    EXPECT_THAT(text, testing::HasSubstr("Відвідування: -"));
    EXPECT_THAT(text, testing::HasSubstr("Організація: Лікарня №1"));
    // The paragraph that names the table must be gone from the printed form.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("F201100")));
    for (const QString& row : sqlRows("select r.naim, f.shstr, f.p1, f.p2 from F203100 f join sras r on r.nzap = "
                                      "'F203100' and r.shstr = f.shstr where f.ogod = 2026 and f.nlpu = 10101 "
                                      "and f.roz = 0 and f.npodrazd = 0 order by f.shstr")) {
        // name, shstr, p1 and p2 have to follow one another on the same line of the PDF.
        const QStringList fields = row.split(u'|');
        EXPECT_THAT(text, testing::ContainsRegex(
                              (fields[0] + " +" + fields[1] + " +" + fields[2] + " +" + fields[3]).toStdString()));
    }
}

TEST_F(FormPrint, ADotThatDoesNotOpenEndsWithAnErrorLine)
{
    // The exception must not leave printForm(): it becomes a failed result and an error line.
    const FormPrintHooks hooks{.openInWordProcessor = [](const QString&) -> std::unique_ptr<FormDocument> {
        throw std::runtime_error("Не вдається відкрити шаблон");
    }};
    RunControl control;
    EXPECT_EQ(printForm(request("F20"), protocol, control, hooks), RunResult::Failed);
    EXPECT_TRUE(protocolTexts().contains("Помилка під час виведення."));
    EXPECT_TRUE(protocolTexts().filter("Вивід форми виконано").isEmpty());
}

} // namespace

namespace {

TEST_F(FormPrint, WithoutLibreOfficeTheDotIsRefusedAndTheDotxStillFilled)
{
    const QByteArray path = qgetenv("PATH");
    // With an empty search path no office program can be found by its name. The variable counts
    // for the whole process, so it is put back before the test ends.
    qputenv("PATH", "");
    const auto document = openInWordProcessor(paths::sampleDatabase() + "/../Templates/F20.dot");
    EXPECT_EQ(user.takeMessages(),
              QStringList{"Необхідний офісний пакет (Microsoft Word або OpenOffice.org Writer) в системі не знайдено"});
    // A .dotx is filled by the package model, without an office suite.
    EXPECT_EQ(print(request("F12")), RunResult::Done);
    qputenv("PATH", path);
    // The missing suite is reported to the user in a message, and the caller gets a null document
    // instead of an exception.
    EXPECT_EQ(document, nullptr);
    EXPECT_EQ(shown, QStringList{GetTmpDir() + "F12.dotx"});
}

} // namespace
