/*
 * Checks how report columns get their widths, number formats, captions, read-only rows and
 * numbering, mostly on a TableFacts or a column list built by hand. The width test switches
 * program settings step by step, so each group of expectations depends on the assignments made
 * before it. The read-only test goes through an INI file, which has to be saved before
 * ReadOnlyColumns is constructed.
 */
#include "core/grid/report_columns.h"

#include "core/folders.h"
#include "core/grid/column_widths.h"
#include "core/grid/print_formats.h"
#include "core/grid/read_only_columns.h"
#include "platform/files/ini_file.h"
#include "support/program_fixture.h"

#include <QTranslator>

namespace {

using ReportColumnsTest = ProgramFixture;

TEST_F(ReportColumnsTest, ADirectoryWidthWinsAndThenTheLastRuleThatIsOn)
{
    TableFacts table;
    table.described = true;
    table.len = 9;
    table.columns[1].widths = {12, 7};
    table.rowNameWidths.print = 30;
    const auto width = [&](const char* field, WidthUse use = WidthUse::Display) {
        return tableColumnWidth(table, field, use);
    };

    // P1 takes its own 12 for display and 7 for print. P2 has no width of its own and comes out as
    // fit while the automatic rule is on too.
    settings().FixedWidthDisp = settings().MaxWidthDisp = settings().FixedShStrWidthDisp = true;
    EXPECT_EQ(width("P1"), ColumnWidth{12});
    EXPECT_EQ(width("P1", WidthUse::Print), ColumnWidth{7});
    EXPECT_EQ(width("NAIM", WidthUse::Print), ColumnWidth{30});
    EXPECT_TRUE(width("P2").fit);

    // Without the automatic rules P2 falls back to the table's len, 9.
    settings().AutoWidthDisp = settings().AutoShStrWidthDisp = false;
    EXPECT_EQ(width("P2"), ColumnWidth{9});
    EXPECT_EQ(width("NAIM"), ColumnWidth{40});
    EXPECT_EQ(width("SHSTR1"), ColumnWidth{5});
    EXPECT_EQ(width("PRZN"), ColumnWidth{});

    // Once DovWidthDisp is off, P1 loses its own 12 and gets the fixed 10.
    settings().MaxWidthDisp = settings().DovWidthDisp = false;
    EXPECT_EQ(width("P1"), ColumnWidth{10});
}

TEST_F(ReportColumnsTest, AColumnsOwnDecimalsComeBeforeTheTables)
{
    TableFacts table;
    table.kzpt = 2;
    table.columns[3].decimals = 1;
    const TPFldPrintFormat format(table);
    EXPECT_EQ(format.GetXLFormat("P3"), "# ##0.0");
    EXPECT_EQ(format.GetXLFormat("NAIM"), "");
    // P4 has no decimals of its own, so kzpt gives two. The double nearest to 1.005 lies slightly
    // below it, so rounding its exact binary value would give 1.00.
    EXPECT_EQ(format.ToFormatedStr("P4", 1.005), "1.01");
    EXPECT_EQ(TPFldPrintFormat::ToXLNumberFormat(0), "# ##0");
}

TEST_F(ReportColumnsTest, YearExpressionsInCaptions)
{
    EXPECT_EQ(ProcessYear("За {рік-1} рік", 2024), "За 2023 рік");
    EXPECT_EQ(ProcessYear("лише {", 2024), "лише {");
    EXPECT_EQ(ProcessYear("{рік-}", 2024), "Назву стовпця не визначено!");
    EXPECT_EQ(user.takeMessages().size(), 1);
}

TEST_F(ReportColumnsTest, ClosedColumnsAreOpenInTheListedRowsOnly)
{
    IniFile file(GetFormStorageIniFileName("ReadOnlyColumns"));
    // Bracketed rows count from 1 and stay open, whereas isClosed counts from 0, so "3 (1, 4)"
    // becomes ".xx." in the map. The 7 in the brackets of column 6 is a row, which leaves column 7
    // open.
    file.writeString("F121000", "Columns", "2 6(сума, 7), 3 (1, 4),5(2");
    file.save();

    const ReadOnlyColumns closed("F121000");
    QString map;
    for (int column = 1; column <= 7; ++column, map += ' ')
        for (int row = 0; row < 4; ++row)
            map += closed.isClosed('P' + QString::number(column), row) ? 'x' : '.';
    EXPECT_EQ(map, ".... xxxx .xx. .... x.xx xxxx .... ");
}

/// Gives the column letters in a language of its own.
class LettersTranslator : public QTranslator
{
public:
    explicit LettersTranslator(QString letters)
        : m_letters(std::move(letters))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // A null string makes Qt go on to the next translator or the source text.
        return QByteArray(source).startsWith("АБВ") ? m_letters : QString();
    }

private:
    QString m_letters;
};

TEST_F(ReportColumnsTest, ColumnsAreLetteredInTheLanguageUnlessItsAlphabetHasAnotherLength)
{
    const struct
    {
        QString letters;
        QString third;
    } cases[] = {{"ABCÇDEƏFGĞHXIİJKQLMNOÖPRSŞTUÜVY", "C"}, {"ABCÇDEƏFGĞHXIİJKQLMNOÖPRSŞTUÜV", "В"}};
    for (const auto& [letters, third] : cases) {
        LettersTranslator translator(letters);
        QCoreApplication::installTranslator(&translator);
        QList<GridColumn> columns;
        for (const char* field : {"SHSTR1", "NAIM", "P1", "LPART"})
            columns << GridColumn{.field = field};
        // P1 is numbered 1, so LPART is the third lettered column. The first alphabet has 31
        // letters and gives a Latin C; the second has 30, and the Cyrillic letter is used.
        AddNPP(columns, true);
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(columns[2].number, "1");
        EXPECT_EQ(columns[3].number, third) << letters.toStdString();
    }
}

} // namespace
