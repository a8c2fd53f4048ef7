/*
 * Writes through each kind of protocol and checks what arrives in its target: a text box, a list,
 * a table, a workbook or rich text. The calls are largely the same, `Write` for a piece and
 * `WriteLn` for a line of cells, while the treatment of cells differs by target. The workbook and
 * the rich text are saved and opened again, so those tests cover the files too.
 */
#include "control/protocol/list_protocol.h"
#include "control/protocol/rtf_protocol.h"
#include "control/protocol/table_protocol.h"
#include "control/protocol/text_protocol.h"
#include "control/protocol/workbook_protocol.h"
#include "core/protocol/protocol_model.h"
#include "core/protocol/text_protocol_model.h"
#include "platform/files/file_io.h"
#include "platform/files/rtf_writer.h"
#include "support/opened_spreadsheet.h"
#include "support/program_fixture.h"

#include <QTextDocument>

using namespace control;

using Protocol = ProgramFixture;

TEST_F(Protocol, TextIsAddedInBatchesAfterWhatTheBoxHolds)
{
    TextProtocolModel lines;
    TMemProtocol(lines).Write(MsgType::Error, "перший");

    TMemProtocol memo(lines);
    {
        // Holds new text back until the end of the block. Meanwhile the box still has one line,
        // though the protocol already counts three.
        const ProtocolUpdate update(&memo);
        memo.WriteLn(MsgType::Error, {"a|\r\n", "|b"});
        memo.Write(MsgType::Plain, "!");
        EXPECT_EQ(lines.rowCount(), 1);
        EXPECT_EQ(memo.RowCount(), 3);
    }
    EXPECT_EQ(lines.rowCount(), 3);
    EXPECT_EQ(lines.toPlainText(), "[Помилка] перший\na|\n|b!");
    memo.Clear();
    memo.NewLine(MsgType::Plain);
    EXPECT_EQ(memo.RowCount(), 1);
}

TEST_F(Protocol, ListAndTableFillTheNextFreeCell)
{
    ProtocolModel model({"1", "2", "3"});
    TLvProtocol list(model);
    // An empty cell is skipped, so d lands in the third column. The line is then full, and the
    // next piece is dropped without changing the line's kind.
    list.WriteLn(MsgType::Plain, {"a", "b", "", "d"});
    list.Write(MsgType::Error, "dropped");
    list.WriteLn(MsgType::Plain, {"a", "b"});
    list.Write(MsgType::Error, "note");
    EXPECT_EQ(model.lines()[0].cells, QStringList({"a", "b", "d"}));
    EXPECT_EQ(model.lines()[0].kind, LineKind::Done);
    EXPECT_EQ(model.lines()[1].cells, QStringList({"a", "b", "note"}));
    EXPECT_EQ(model.lines()[1].kind, LineKind::Error);

    TMemTableProtocol table({{"NAME"}, {"N", FieldType::Integer}});
    table.WriteLn(MsgType::Plain, {"a"});
    table.Write(MsgType::Plain, "5");
    table.Write(MsgType::Plain, "dropped");
    // The text 5 was converted to the type of its column.
    EXPECT_EQ(table.table().record(0), QVariantList({"a", 5}));
}

TEST_F(Protocol, WorkbookKeepsRulesAndRowCodesAsText)
{
    TXlProtocol protocol;
    protocol.AddSheet("Аркуш");
    // As a number, 5.10 would turn into 5.1, the code of another row, so it stays text, as does a
    // rule starting with an equals sign. Of these cells, 12.5 is checked to be a number.
    protocol.WriteLn(MsgType::Plain, {"=P1+P2", "5.10", "5.0", "12,5", "'a", "12.5"});
    protocol.Write(MsgType::Plain, "=1+1");
    protocol.workbook().save(path("protocol.xlsx"));

    const OpenedSheet sheet = openSpreadsheet(path("protocol.xlsx")).at(0);
    EXPECT_EQ(sheet.lines(), QStringList({"=P1+P2|5.10|5.0|12,5|'a|12.5", "=1+1"}));
    EXPECT_EQ(sheet.cell(1, 6).value, QVariant(12.5));
}

TEST_F(Protocol, WordProcessorReadsTheRichTextAsItIsShown)
{
    QTextDocument document;
    TRTFProtocol protocol(document, {3000, 4000});
    protocol.writeParagraph("Протокол перевірки: ґ, є, ї, ə", {.bold = true});
    protocol.writeHeader({"Опис помилки", "Таблиця"});
    protocol.WriteLn(MsgType::Plain, {"{\\b дані}\\par", "F1"});
    // Changes the table from two columns to three. The cells then add up to 2+2+3 = 7, the count
    // expected below.
    protocol.SetColumnWidth({1000, 2000, 4000});
    protocol.WriteLn(MsgType::Plain, {"два\nрядки", "", "кінець"});
    protocol.writeParagraph("Виявлено помилок: 1", {.color = Qt::red});
    protocol.ShowText();
    // A second call must not add the text again.
    protocol.ShowText();
    saveRtf(document, path("protocol.rtf"));

    const QString html = QString::fromUtf8(readFile(convertDocument(path("protocol.rtf"), "html")));
    QTextDocument opened;
    opened.setHtml(html);
    // `simplified` turns line breaks into spaces, so the two-line cell is compared as one. Braces
    // and backslashes must come back as plain characters and not act as RTF commands.
    EXPECT_EQ(opened.toPlainText().simplified(),
              "Протокол перевірки: ґ, є, ї, ə Опис помилки Таблиця {\\b дані}\\par F1 "
              "два рядки кінець Виявлено помилок: 1");
    EXPECT_EQ(html.count("<td"), 7);
    EXPECT_TRUE(html.contains("#ff0000"));
    EXPECT_TRUE(html.contains("<b>Таблиця</b>"));
}
