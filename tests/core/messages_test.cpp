/*
 * Tests the program's conversation with its user and its text files: questions, the file dialog,
 * opening documents, the log, the fallback for working folders and small text helpers. Dialogs are
 * driven by OnDialog handlers, which are set up before the call that opens the dialog. Where no
 * dialog is involved, the fixture's user object stands in for the desktop and collects messages,
 * and takeMessages is read after the calls it has to account for.
 */
#include "core/folders.h"
#include "core/log.h"
#include "core/text.h"
#include "core/ui/dialog_channel.h"
#include "platform/files/file_io.h"
#include "support/dialogs.h"
#include "support/program_fixture.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <QTreeView>

using Messages = ProgramFixture;

TEST_F(Messages, QuestionHasItsDefaultAndClosingRefuses)
{
    DialogChannel channel;
    const auto answerWith = [](Qt::Key key, Answer defaultButton) {
        // The key goes to the widget that has the focus, so Return answers with the default
        // button. Escape refuses even when the default is Yes.
        OnDialog<QMessageBox> press([&](QMessageBox& box) { QTest::keyClick(box.focusWidget(), key); });
        return ShowQuestion("Далі?", defaultButton);
    };
    EXPECT_TRUE(answerWith(Qt::Key_Return, Answer::Yes));
    EXPECT_FALSE(answerWith(Qt::Key_Return, Answer::No));
    EXPECT_FALSE(answerWith(Qt::Key_Escape, Answer::Yes));
}

TEST_F(Messages, TheFileDialogShowsSizesAndDatesWholeAndAsTheProgramWritesThem)
{
    const QString folder = path("Звіти");
    QDir().mkpath(folder);
    QFile file(folder + "/Форма 12.xlsx");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 123456 bytes are 120.56 units of 1024, which the dialog must show as 121 КБ.
    file.write(QByteArray(123456, 'x'));
    // Qt sets a file time only while the file is open, so close() has to come afterwards.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 29), QTime(9, 5)), QFileDevice::FileModificationTime));
    file.close();

    DialogChannel channel;
    QStringList row;
    QStringList cut;
    OnDialog<QFileDialog> look([&](QFileDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        const auto found = [&] {
            const QAbstractItemModel& model = *view->model();
            for (int at = 0; at < model.rowCount(view->rootIndex()); ++at)
                if (model.index(at, 0, view->rootIndex()).data().toString() == "Форма 12.xlsx")
                    return model.index(at, 0, view->rootIndex());
            return QModelIndex();
        };
        // The dialog's file model reads the folder in the background, so the row may not exist
        // when the dialog appears.
        ASSERT_TRUE(QTest::qWaitFor([&] { return found().isValid(); }));
        QApplication::processEvents();
        // The row is looked up again because a plain QModelIndex may no longer be valid after
        // events have been processed.
        const QModelIndex name = found();
        for (int column = 0; column < 4; ++column) {
            if (view->header()->isSectionHidden(column))
                continue;
            row << name.siblingAtColumn(column).data().toString();
            // QTreeView makes sizeHintForColumn protected, but it is public in QAbstractItemView.
            // The call is virtual, so the tree's own calculation still runs.
            const int needed = static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column);
            // The name column is left out of the check; the other visible ones must be at least as
            // wide as their contents.
            if (column > 0 && view->header()->sectionSize(column) < needed)
                cut << QString("%1: %2 < %3").arg(column).arg(view->header()->sectionSize(column)).arg(needed);
        }
        // Rejecting the dialog is what makes askPath return nullopt.
        dialog.reject();
    });
    EXPECT_EQ(channel.askPath({PathRequest::FileToOpen, "Відкрити", folder, "*.xlsx"}), std::nullopt);
    // The type, which the desktop names in English only, is not shown.
    EXPECT_EQ(row, QStringList({"Форма 12.xlsx", "121 КБ", "29.12.2026 09:05"}));
    EXPECT_THAT(cut, testing::IsEmpty()) << row.join(" | ").toStdString();

    // Through the shown columns the file is still chosen as before.
    OnDialog<QFileDialog> choose([&](QFileDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>("treeView");
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 1; }));
        view->setCurrentIndex(view->model()->index(0, 0, view->rootIndex()));
        // accept() is protected in QFileDialog and public in QDialog; being virtual, it still runs
        // the file dialog's version.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(channel.askPath({PathRequest::FileToOpen, "Відкрити", folder, "*.xlsx"}), folder + "/Форма 12.xlsx");
}

TEST_F(Messages, SaysWhereAFileIsWhenNothingOpensIt)
{
    writeFile(path("a.txt"), "a");
    // The name differs from the file's in case, yet the file is found, and opened records it as it
    // is written on disk.
    EXPECT_TRUE(openDocument(path("A.TXT")));
    user.canOpen = false;
    EXPECT_FALSE(openDocument(path("a.txt")));
    // The refused second attempt adds nothing to the list; its path appears in a message instead.
    EXPECT_EQ(user.opened, QStringList{path("a.txt")});
    EXPECT_THAT(user.takeMessages(), testing::ElementsAre(HasText(path("a.txt"))));
}

TEST_F(Messages, LogIsHalvedOnceItPassesItsLimit)
{
    writeFile(logFileName(), QByteArray(0xFFFFF, 'a'));
    // The letter and its line end add three characters, and the file is not cut yet.
    AddLog("я", logFileName());
    EXPECT_EQ(logText().size(), 0xFFFFF + 3);
    AddLog("b", logFileName());
    // The second call finds 1048578 characters, keeps the last 524289 and adds three more, giving
    // 524292. The next check shows that the newest entries survive.
    EXPECT_EQ(logText().size(), (0xFFFFF + 3) / 2 + 3);
    EXPECT_TRUE(logText().endsWith("aя\r\nb\r\n"));
}

TEST_F(Messages, ProgramFolderServesWhenAWorkingFolderCannotBeMade)
{
    // A file that already has the folder's name keeps the folder from being created.
    writeFile(path("Protocol"), "in the way");
    EXPECT_EQ(GetProtocolTxtFileName("copytabl"), path("copytabl.txt"));
}

TEST_F(Messages, TextHelpers)
{
    EXPECT_EQ(build_num(" 2.6.17 ", 3), 17);
    // A part that is not there counts as 0.
    EXPECT_EQ(build_num("2.6", 3), 0);
    EXPECT_EQ(longDateText({2027, 3, 1}) + ", " + longDateText({2026, 12, 28}), "1 березня 2027 р., 28 грудня 2026 р.");
    // Replacement is repeated until nothing matches: a&&&b becomes a&&b and then a&b. A single
    // pass would stop at the former.
    EXPECT_EQ(ReplaceStr("a&&&b", "&&", "&"), "a&b");
    // GetLeft stops at the first separator and GetRight starts after the last, giving a and c.
    // Text without a separator comes back whole, here d.
    EXPECT_EQ(GetLeft("a;b,c", u",;") + GetRight("a;b,c", u",;") + GetRight("d", u";"), "acd");
    EXPECT_EQ(StrToFloatEx(" 1,5e1"), 15);
    EXPECT_FALSE(StrToFloatEx("nan"));
    // One message for the whole test means that the helpers called earlier reported nothing.
    EXPECT_EQ(user.takeMessages(), QStringList{"Не можливо конвертувати в число: nan"});
}
