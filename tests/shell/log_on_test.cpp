/*
 * Drives the log-on through the window or the dialog alone, starting from prepared settings and
 * user lists, and checks messages, visible menus and files on disk. The log-on waits inside its
 * dialogs, so a test first creates the objects that answer them and keeps them alive across the
 * call. Taking the messages empties the list, so each check covers only what came since the last.
 */
#include "core/folders.h"
#include "core/trees/master_trees.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "shell/recent_users.h"
#include "shell/started_program.h"
#include "support/server_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// An action's visible flag is its own, so the titles are right even for a window that was never
// shown. The window must contain a menu bar.
QStringList shownMenus(const TForm1& window)
{
    QStringList titles;
    for (const QAction* action : window.findChild<QMenuBar*>()->actions()) {
        if (action->isVisible())
            titles << action->text();
    }
    return titles;
}

using LogOnTest = SampleFixture;

TEST_F(LogOnTest, ThreeFailuresEndTheProgramAndOnlyTheFirstAttemptIsAutomatic)
{
    settings().auto_login = true;
    settings().login_user_name = "SYSDBA";
    settings().login_user_pass = "stale";
    writeLines(GetIniDir() + "user.ini", {"OLGA:", "no colon", ":X", "Olha:POWERADMIN"});
    TForm1 window;

    // The stored credentials use up the first attempt without a dialog, so two prepared answers
    // are enough for three errors.
    const LogsOn second({"SYSDBA", "wrong", {}});
    const LogsOn third({"olha", "wrong", {}});
    EXPECT_FALSE(window.FormActivate());

    const QStringList errors = user.takeMessages();
    ASSERT_EQ(errors.size(), 3);
    EXPECT_EQ(errors[1], "Невірний пароль або ім'я користувача!");
    EXPECT_THAT(shownMenus(window), ElementsAre("Допомога", "Вихід"));
    // Four lines leave two names: the line without a colon and the one with an empty name drop
    // out, and Olha is upper-cased and stands ahead of OLGA.
    EXPECT_THAT(load_user_name_list().names, ElementsAre("OLHA", "OLGA"));
}

TEST_F(LogOnTest, AStoredPasswordThatCannotBeReadIsAskedForAtOnce)
{
    settings().auto_login = true;
    settings().login_user_name = "SYSDBA";
    settings().login_user_pass = "plonkwire";
    settings().WriteConfigIni();
    IniFile copied(settings().ConfigFileName);
    // Only this value changes in the saved file, and the reload takes it from disk. A failed
    // automatic attempt would leave a message, so the empty list below shows that none was made.
    copied.writeString("ServiceConfig", "login_user_pass", "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=");
    copied.save();
    reloadSettings();
    TForm1 window;

    const LogsOn asked;
    EXPECT_TRUE(window.FormActivate());
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

TEST_F(LogOnTest, TheDialogOffersTheLastAccountRefusesARoleForSysdbaAndRecordsNothingWhenDeclined)
{
    const QStringList before{"OLHA:POWERADMIN", "SYSDBA:"};
    writeLines(GetIniDir() + "user.ini", before);
    const OnDialog<TLogOnForm> declines([this](TLogOnForm& form) {
        EXPECT_EQ(child<QComboBox>(form, "bUser").currentText(), "OLHA");
        EXPECT_EQ(child<QComboBox>(form, "bRole").currentText(), "POWERADMIN");
        LogsOn::enter(form, {"sysdba", "plonkwire", "POWERADMIN"});
        EXPECT_THAT(user.takeMessages(), ElementsAre("Для користувача SYSDBA, роль вказувати не потрібно!"));
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_FALSE(LogOnToDatabase());
    EXPECT_EQ(readLines(GetIniDir() + "user.ini"), before);
}

// A link that took two stops, the first with nothing to show for it, left the user guessing where the focus was.
TEST_F(LogOnTest, TabVisitsEachControlOnce)
{
    QStringList stops;
    const OnDialog<TLogOnForm> tabs([&](TLogOnForm& form) {
        // Six presses must give six different names; a control that took the focus twice would
        // push another out of the list.
        for (int press = 0; press < 6; ++press) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
    });
    TLogOnForm::ask_log_on(TLogOnForm::DatabaseLink::Shown);
    EXPECT_THAT(stops, ElementsAre("bRole", "OkBtn", "CancelBtn", "ConfigDBLbl", "bUser", "ePswd"));
}

using ServerLogOnTest = ServerFixture;

TEST_F(ServerLogOnTest, AfterAMissingFileAndADeadServerTheLinkLeadsToAWorkingOne)
{
    const QString working = settings().DBPath;
    settings().DBPath = path("gone.gdb");
    TForm1 window;
    const auto logsOnAt = [](const QString& name) {
        // The name is captured by value because the argument can be a temporary that is gone
        // before the dialog opens; the inner handler may hold a reference, as it lives only within
        // this call.
        return [name](TLogOnForm& form) {
            const OnDialog<TConfig> moves([&name](TConfig& dialog) {
                EXPECT_FALSE(child(dialog, "tvPages").isVisible());
                child<QLineEdit>(dialog, "DBPath").setText(name);
                trigger(dialog, "OkBtn");
            });
            emit child<QLabel>(form, "ConfigDBLbl").linkActivated("#");
            QCoreApplication::sendPostedEvents();
            LogsOn::enter(form, administratorCredentials());
        };
    };

    const LogsOn first;
    // The path now names a server at port 1, which gives the second error; the third dialog
    // restores the path saved at the start.
    const OnDialog<TLogOnForm> second(logsOnAt("127.0.0.1/1:" + databaseFile()));
    const OnDialog<TLogOnForm> third(logsOnAt(working));
    ASSERT_TRUE(window.FormActivate());

    const QStringList errors = user.takeMessages();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith("Не вдалося отримати доступ до бази!")) << errors[0];
    EXPECT_TRUE(errors[1].startsWith("Помилка при спробі з'єднання з базою.")) << errors[1];
    EXPECT_FALSE(TDBProperties::GetInstance().IsLocalConnect());
    EXPECT_THAT(shownMenus(window), ElementsAre("Довідники", "Звітність", "Сервіс", "Допомога", "Вихід"));
    EXPECT_FALSE(masterTrees().forms(FormKind::Report).empty());
    reloadSettings();
    EXPECT_EQ(settings().DBPath, working);
}

} // namespace
