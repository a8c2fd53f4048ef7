/*
 * Tests the list model behind a text protocol, which stores many lines compactly and reports new
 * ones in batches. Lines are appended silently and appear in the row count after announce(). The
 * test keeps a plain list beside the model and compares the two line by line, then compares the
 * saved file.
 */
#include "core/protocol/text_protocol_model.h"

#include "platform/files/file_io.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

TEST(TextProtocolModel, KeepsEveryLineAsWrittenWhileSharingRepeats)
{
    TextProtocolModel lines;
    QSignalSpy inserted(&lines, &TextProtocolModel::rowsInserted);
    QSignalSpy changed(&lines, &TextProtocolModel::dataChanged);
    // Many more bytes than a block holds, lines that repeat, and lines that continue after others share their start.
    const QString wide = QString("|ґ%1|").repeated(40);
    QStringList expected;
    for (int row = 0; row < 20'000; ++row) {
        const QString line = row % 3 == 0   ? wide.arg(row)
                             : row % 3 == 1 ? QString("Загальна кількість помилок: 0")
                                            : "";
        lines.appendLine(line);
        expected << line;
        // The chosen rows 1, 1001 and 2001 are a repeated, an empty and a wide line. Continuing
        // one must not alter the rows that share its text.
        if (row % 1000 == 1) {
            lines.appendToLast(QString(" і далі %1").arg(row));
            expected.last() += QString(" і далі %1").arg(row);
        }
    }
    EXPECT_EQ(lines.rowCount(), 0) << "nothing is shown before it is announced";
    lines.announce();
    // "\r\n", a lone "\r" and "\n" each end a line. The first piece continues the last line, and
    // the final break leaves an empty line open.
    lines.appendToLast("!\r\nдругий\rтретій\n");
    expected.last() += "!";
    expected << "другий"
             << "третій"
             << "";
    lines.announce();

    // One insertion per announce(). Just the line already shown, row 19,999, is reported as
    // changed.
    EXPECT_EQ(inserted.size(), 2);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 19'999);
    ASSERT_EQ(lines.rowCount(), expected.size());
    for (int row = 0; row < lines.rowCount(); ++row)
        ASSERT_EQ(lines.data(lines.index(row)).toString(), expected[row]) << row;
    EXPECT_EQ(lines.line(lines.longestLineRow()).size(), std::ranges::max(expected, {}, &QString::size).size());

    const QTemporaryDir folder;
    const QString path = folder.filePath("protocol.txt");
    lines.save(path);
    EXPECT_EQ(readFile(path), "\xEF\xBB\xBF" + expected.join("\r\n").toUtf8() + "\r\n");
    EXPECT_EQ(readLines(path, TextEncoding::Utf8), expected);

    lines.setPlainText("а\nб");
    EXPECT_EQ(lines.toPlainText(), "а\nб");
    lines.clear();
    lines.save(path);
    // An empty protocol is saved as the byte order mark and a single line end.
    EXPECT_EQ(readFile(path), "\xEF\xBB\xBF\r\n");
    EXPECT_THROW(lines.save(folder.filePath("none/protocol.txt")), FileError);
}
