/*
 * Checks the two text forms of a protocol, a padded table with totals and a two-column list, by
 * saving models to files and reading them back. The table test keeps changing one model and saves
 * it anew for each expectation, so the totals follow the current kinds of its lines.
 */
#include "core/folders.h"
#include "core/protocol/protocol_file.h"
#include "core/protocol/protocol_model.h"
#include "platform/files/file_io.h"
#include "support/program_fixture.h"

using ProtocolFile = ProgramFixture;

TEST_F(ProtocolFile, IsAPaddedTableWithTotals)
{
    ProtocolModel protocol({"Таблиця", "Рік"});
    const auto saved = [&] {
        SaveProtocol(protocol, GetProtocolTxtFileName("copytabl"), "копіювання таблиць");
        return fromAnsi(readFile(path("Protocol/copytabl.txt")));
    };
    EXPECT_TRUE(saved().startsWith("Протокол копіювання таблиць від "));
    EXPECT_THAT(saved(), HasText("Рік \r\n\r\nОперації з таблицями проведені без помилок і попереджень\r\n"));

    // Cells are padded to the widest text of their column plus a space, so F20 fills the eight
    // places of the heading. The third value has no column and is dropped.
    const int row = protocol.addLine(LineKind::Warning, {"F20", "2025", "зайве"});
    EXPECT_THAT(saved(),
                HasText("\r\n\r\nТаблиця Рік  \r\nF20     2025 \r\n\r\n"
                        "Операції з таблицями проведені без помилок\r\nЗагальна кількість попереджень: 1\r\n"));
    // Changing the kind moves the line from one total to the other.
    protocol.setKind(row, LineKind::Error);
    EXPECT_THAT(saved(), HasText("помилок: 1\r\nОперації з таблицями проведені без поперджень\r\n"));
    protocol.addLine(LineKind::Warning, {"F12"});
    EXPECT_THAT(saved(), HasText("помилок: 1\r\nЗагальна кількість попереджень: 1\r\n"));
}

TEST_F(ProtocolFile, TwoColumnFormReportsItsOwnFailure)
{
    ProtocolModel protocol;
    protocol.AddProtocolLine(LineKind::Done, "Експорт", "F20");
    protocol.AddProtocolLine(LineKind::Note, "", "готово");
    EXPECT_TRUE(SaveProtocolToFile(protocol, path("a.txt")));
    EXPECT_EQ(readLines(path("a.txt")),
              (QStringList{"Дія (Опис)\t\t\t\tІм'я таблиці (Результат)", "Експорт\t\tF20", "готово"}));

    // The folder does not exist, so saving fails, and the failure is added to the same protocol as
    // its one error.
    EXPECT_FALSE(SaveProtocolToFile(protocol, path("none/a.txt")));
    EXPECT_EQ(protocol.count(LineKind::Error), 1);
}
