#include "core/folders.h"
#include "core/log.h"
#include "core/text.h"
#include "core/ui/dialog_channel.h"
#include "platform/files/file_io.h"
#include "support/dialogs.h"
#include "support/program_fixture.h"

#include <QMessageBox>
#include <QTest>

using Messages = ProgramFixture;

TEST_F(Messages, QuestionHasItsDefaultAndClosingRefuses)
{
    DialogChannel channel;
    const auto answerWith = [](Qt::Key key, Answer defaultButton) {
        OnDialog<QMessageBox> press([&](QMessageBox& box) { QTest::keyClick(box.focusWidget(), key); });
        return ShowQuestion("Далі?", defaultButton);
    };
    EXPECT_TRUE(answerWith(Qt::Key_Return, Answer::Yes));
    EXPECT_FALSE(answerWith(Qt::Key_Return, Answer::No));
    EXPECT_FALSE(answerWith(Qt::Key_Escape, Answer::Yes));
}

TEST_F(Messages, SaysWhereAFileIsWhenNothingOpensIt)
{
    writeFile(path("a.txt"), "a");
    EXPECT_TRUE(openDocument(path("A.TXT")));
    user.canOpen = false;
    EXPECT_FALSE(openDocument(path("a.txt")));
    EXPECT_EQ(user.opened, QStringList{path("a.txt")});
    EXPECT_THAT(user.takeMessages(), testing::ElementsAre(HasText(path("a.txt"))));
}

TEST_F(Messages, LogIsHalvedOnceItPassesItsLimit)
{
    writeFile(logFileName(), QByteArray(0xFFFFF, 'a'));
    AddLog("я", logFileName());
    EXPECT_EQ(logText().size(), 0xFFFFF + 3);
    AddLog("b", logFileName());
    EXPECT_EQ(logText().size(), (0xFFFFF + 3) / 2 + 3);
    EXPECT_TRUE(logText().endsWith("aя\r\nb\r\n"));
}

TEST_F(Messages, ProgramFolderServesWhenAWorkingFolderCannotBeMade)
{
    writeFile(path("Protocol"), "in the way");
    EXPECT_EQ(GetProtocolTxtFileName("copytabl"), path("copytabl.txt"));
}

TEST_F(Messages, TextHelpers)
{
    EXPECT_EQ(build_num(" 2.6.17 ", 3), 17);
    EXPECT_EQ(build_num("2.6", 3), 0);
    EXPECT_EQ(longDateText({2027, 3, 1}) + ", " + longDateText({2026, 12, 28}), "1 березня 2027 р., 28 грудня 2026 р.");
    EXPECT_EQ(ReplaceStr("a&&&b", "&&", "&"), "a&b");
    EXPECT_EQ(GetLeft("a;b,c", u",;") + GetRight("a;b,c", u",;") + GetRight("d", u";"), "acd");
    EXPECT_EQ(StrToFloatEx(" 1,5e1"), 15);
    EXPECT_FALSE(StrToFloatEx("nan"));
    EXPECT_EQ(user.takeMessages(), QStringList{"Не можливо конвертувати в число: nan"});
}
