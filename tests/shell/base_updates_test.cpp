/*
 * Checks the updates made at program start: structure scripts, directory packages, the first run
 * on a database without parameters, and the window that shows progress. A script is cut into
 * statements at each "#" and has to raise db_ver itself. While an update is under way the stored
 * version carries the suffix ".000"; success removes it, and a failure leaves it as the sign that
 * makes the next start restore the database from Archive/before_upd.zip. Directory packages put
 * the same sign on spr_ver. The tests follow these traces in the parameters, the archive folder,
 * the log and the messages to the user.
 */
#include "shell/base_updates.h"

#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "shell/ui/update_wait_window.h"
#include "shell/update_recovery.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class BaseUpdatesTest : public SampleFixture
{
protected:
    void script(const QString& name, const QByteArray& text)
    {
        QDir().mkpath(path("DbStructUpd"));
        // A second call with the same name replaces the script, which lets one test try several
        // versions of it.
        writeFile(path("DbStructUpd/" + name), text);
    }

    static QString version() { return get_param("db_ver").value_or("?"); }
    static int tableCount(const QString& name)
    {
        // The engine stores unquoted names in upper case, so callers ask for "UPD_LATER" although
        // the script creates upd_later.
        return sqlInt("select count(*) from rdb$relations where rdb$relation_name = :name", {{"name", name}});
    }
};

TEST(ScriptStatementsTest, CutsAtEachSignAndLeavesOutWhatFollowsTheLast)
{
    // The pieces are trimmed, and the empty one between the last two signs is dropped. The final
    // update has no sign after it and is left out as well.
    EXPECT_THAT(scriptStatements("  create table a (x int) #\r\n insert into a values (1)#\n#update a set x = 2"),
                ElementsAre("create table a (x int)", "insert into a values (1)"));
    EXPECT_THAT(scriptStatements("no sign at all"), IsEmpty());
}

TEST_F(BaseUpdatesTest, ScriptsRunInTurnUpToTheProgramsOwnMinorVersion)
{
    script("upd_1.16.2.sql", "create table upd_a (x int)#\n"
                             "update v_param_values set f_str_val = '1.16.2' where f_param_name = 'db_ver'#");
    // ANSI without a signature, as the scripts are written.
    script("UPD_1.16.3.sql", "insert into upd_a values (1)#\n"
                             "update v_param_values set f_str_val = '1.16.3' where f_param_name = 'db_ver'#"
                             "update upd_a set x = 99");
    // The database starts at 1.16.1. This script belongs to the next minor version, so the run
    // must stop at 1.16.3 and leave it alone.
    script("upd_1.17.1.sql", "create table upd_later (x int)#\n"
                             "update v_param_values set f_str_val = '1.17.1' where f_param_name = 'db_ver'#");
    ASSERT_TRUE(CheckForBaseUpdates());
    EXPECT_THAT(user.takeMessages(), ElementsAre("Зараз буде встановлено оновлення структури бази!"));
    EXPECT_EQ(version(), "1.16.3");
    // The value is 1 and not 99, because the last statement of the second script has no closing
    // sign.
    EXPECT_EQ(sqlInt("select x from upd_a"), 1);
    EXPECT_EQ(tableCount("UPD_LATER"), 0);
    EXPECT_TRUE(QFileInfo::exists(path("Archive/before_upd.zip")));
    // A second copy, named after the version reached by then, is made between the two scripts.
    EXPECT_TRUE(QFileInfo::exists(path("Archive/before_upd_1.16.2.zip")));

    // The folder stays, and what ran is passed over.
    ASSERT_TRUE(CheckForBaseUpdates());
    EXPECT_THAT(user.takeMessages(), IsEmpty());

    const QByteArray log = readFile(path("upd_log.log"));
    EXPECT_FALSE(log.startsWith("\xEF\xBB\xBF"));
    EXPECT_THAT(QString::fromUtf8(log).toStdString(), HasSubstr("Оновлення встановлено.\r\n"));
}

TEST_F(BaseUpdatesTest, AScriptThatFailsHalfwayIsUndoneAtTheNextStartWithEveryRowInPlace)
{
    // Counted before the script deletes the rows, to compare with the restored table.
    const int figures = sqlInt("select count(*) from F121000");
    // A safety copy of long ago, under its name in another case, goes: the copy the recovery reads is the new one.
    QDir().mkpath(path("Archive"));
    writeFile(path("Archive/BEFORE_UPD.ZIP"), "stale");
    // The third statement fails after the first two have taken effect: the table is already empty
    // afterwards, so only the safety copy can bring the rows back.
    script("upd_1.16.2.sql", "delete from F121000#\n"
                             "create table upd_half (x int)#\n"
                             "insert into no_such_table values (1)#\n"
                             "update v_param_values set f_str_val = '1.16.2' where f_param_name = 'db_ver'#");
    EXPECT_FALSE(CheckForBaseUpdates());
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_THAT(messages[1].toStdString(), HasSubstr("SQL Text: insert into no_such_table values (1)"));
    EXPECT_THAT(messages[2].toStdString(), HasSubstr("Помилка при виконанні файлу "));
    // The version is still the old one, now with the sign that an update was broken off.
    EXPECT_EQ(version(), "1.16.1.000");
    EXPECT_EQ(sqlInt("select count(*) from F121000"), 0);
    // Without the scripts the next start has only the recovery to do; otherwise the same failing
    // script would be waiting again.
    QDir(path("DbStructUpd")).removeRecursively();

    ASSERT_TRUE(CheckForBaseUpdates());
    EXPECT_THAT(user.takeMessages(), ElementsAre("Минуле оновлення структури бази пройшло з помилками!\r\n"
                                                 "Буде запущена процедура відновлення старої бази.",
                                                 "Відновлення бази пройшло успішно!"));
    EXPECT_EQ(version(), "1.16.1");
    EXPECT_EQ(sqlInt("select count(*) from F121000"), figures);
    EXPECT_EQ(tableCount("UPD_HALF"), 0);
    // QDir matches name filters without regard to case by default, so a leftover BEFORE_UPD.ZIP
    // would be counted too and make this 2.
    EXPECT_EQ(QDir(path("Archive")).entryList({"before_upd.zip"}, QDir::Files).size(), 1);
}

TEST_F(BaseUpdatesTest, AScriptThatLeavesTheVersionWhereItWasIsAnErrorAndKeepsTheSign)
{
    // The script itself succeeds but never touches db_ver, and that alone makes the update fail.
    script("upd_1.16.2.sql", "create table upd_same (x int)#");
    EXPECT_FALSE(CheckForBaseUpdates());
    EXPECT_THAT(user.takeMessages(), ElementsAre("Зараз буде встановлено оновлення структури бази!",
                                                 "Не вірний формат версії бази в таблиці!\r\n"
                                                 "Скрипт upd_1.16.2.sql не підвищив версію бази (1.16.1)!"));
    EXPECT_EQ(version(), "1.16.1.000");

    // Clears the sign by hand, so that the next check runs the script instead of the recovery.
    set_param("1.16.1", "db_ver");
    script("upd_1.16.2.sql", "update v_param_values set f_str_val = '1.16.0' where f_param_name = 'db_ver'#");
    EXPECT_FALSE(check_for_base_updates({}));
    EXPECT_THAT(user.takeMessages().last().toStdString(), HasSubstr("не підвищив версію бази"));
    // Lowering the version is refused like leaving it alone, and the sign is put on the value the
    // script wrote.
    EXPECT_EQ(version(), "1.16.0.000");
}

TEST_F(BaseUpdatesTest, AStatementTooLongForTheEngineIsRefusedBeforeAnythingChanges)
{
    // 200,000 terms end the process inside the engine; the longest statement let through is run.
    const auto terms = [](int count) {
        // Builds "1+1+...+1". With a count of 200,000 the statement has about 400,000 characters;
        // with 16,350 it has 32,726, and that one must still run.
        return "update upd_first set x = " + QByteArray("1+").repeated(count) + "1#\n";
    };
    script("upd_1.16.2.sql", "create table upd_first (x int)#\n" + terms(200'000));
    EXPECT_FALSE(CheckForBaseUpdates());
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_THAT(messages[1].toStdString(), HasSubstr("DbStructUpd/upd_1.16.2.sql містить задовгий оператор"));
    // There is no sign, no table and no archive: the whole script is checked before the safety
    // copy is made and before its first statement runs.
    EXPECT_EQ(version(), "1.16.1");
    EXPECT_EQ(tableCount("UPD_FIRST"), 0);
    EXPECT_FALSE(QFileInfo::exists(path("Archive/before_upd.zip")));

    script("upd_1.16.2.sql", "create table upd_first (x int)#\n" + terms(16'350)
                                 + "update v_param_values set f_str_val = '1.16.2' where f_param_name = 'db_ver'#");
    ASSERT_TRUE(CheckForBaseUpdates());
    EXPECT_EQ(version(), "1.16.2");
}

TEST_F(BaseUpdatesTest, AStatementNestedDeeperThanAnyScriptIsRefusedBeforeAnythingChanges)
{
    const auto nested = [](int depth) {
        return QByteArray("update upd_first set x = ") + QByteArray("(").repeated(depth) + "1"
               + QByteArray(")").repeated(depth);
    };
    // Well inside the length, 10,000 levels would take the engine gigabytes.
    script("upd_1.16.2.sql", "create table upd_first (x int)#\n" + nested(10'000) + "#\n");
    EXPECT_FALSE(CheckForBaseUpdates());
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_THAT(messages[1].toStdString(),
                HasSubstr("DbStructUpd/upd_1.16.2.sql містить оператор із завеликою вкладеністю дужок (10000 рівнів, "
                          "допустимо не більше 64)"));
    EXPECT_EQ(version(), "1.16.1");
    EXPECT_EQ(tableCount("UPD_FIRST"), 0);
    EXPECT_FALSE(QFileInfo::exists(path("Archive/before_upd.zip")));

    // Parentheses in quotes and comments do not count.
    const QByteArray quoted = "'" + QByteArray("(").repeated(5000) + "''(('";
    // The real nesting is exactly the permitted 64, so counting even one parenthesis from the
    // string or the comments would get the script refused.
    script("upd_1.16.2.sql", "create table upd_first (x int, t varchar(8000))#\n" + nested(64) + ", t = " + quoted
                                 + " -- " + QByteArray("(").repeated(100) + "\n /* " + QByteArray("(").repeated(100)
                                 + " */ #\n"
                                 + "update v_param_values set f_str_val = '1.16.2' where f_param_name = 'db_ver'#");
    ASSERT_TRUE(CheckForBaseUpdates()) << user.takeMessages().join("\n").toStdString();
    EXPECT_EQ(version(), "1.16.2");

    // The number is the greatest depth reached, so unclosed parentheses count, while an unclosed
    // string hides all that follows it. In q'[a]]' the first bracket is not followed by a quote
    // and the text runs on to the second. A q directly after a letter, as in aq'[(', belongs to
    // the name, and an ordinary string follows; after a digit, as in 1q'[']', it does open such a
    // text.
    const std::vector<std::pair<const char*, int>> depths{
        {"select (a) from t", 1},
        {"select ((a) + (b)) from t", 2},
        {"select '(((' from t", 0},
        {"select \"((\" from t", 0},
        {"select 'it''s (' || (a) from t", 1},
        {"-- ((\nselect (a) from t", 1},
        {"/* ( */ ((a))", 2},
        {"(((a", 3},
        {"'unclosed ((((", 0},
        // A q'<d>...<d>' text holds quotes and parentheses, and ends at its delimiter before a quote.
        {"select q'[']', ((a)), '' from t", 2},
        {"select Q'(()', q'{'}', q'<'>', (a) from t", 1},
        {"select q'!((''!', (a) from t", 1},
        {"select q'[a]]', ((a)) from t", 2},
        {"select 1q'[']', (a) from t", 1},
        {"select 'q''[', (a) from t", 1},
        {"select aq'[(', (b) from t", 1},
        {"select \"q'[\", (a) from t", 1},
        {"-- it's q'[\nselect (a) from t", 1},
        {"/* it's */ select (a) from t", 1},
        {"select q'[ ((((", 0},
    };
    for (const auto& [statement, depth] : depths)
        EXPECT_EQ(statementNesting(QString(statement)), depth) << statement;
}

TEST_F(BaseUpdatesTest, OnlyTheAdministratorRunsScriptsAndNothingChangesForAnotherUser)
{
    script("upd_1.16.2.sql", "create table upd_user (x int)#");
    connectAs("OLHA");
    EXPECT_FALSE(CheckForBaseUpdates());
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Присутнє оновлення структури бази даних.\n\r"
                            "Для його встановлення увійдіть до програми під користувачем SYSDBA."));
    // Another user is turned away before the sign is set, so a later start by the administrator
    // finds an update to run and not one to recover from.
    EXPECT_EQ(version(), "1.16.1");
    EXPECT_FALSE(QFileInfo::exists(path("Archive/before_upd.zip")));
    EXPECT_THAT(readFile(path("upd_log.log")).toStdString(),
                HasSubstr("Вихід із програми після перевірки на оновленя структури бази."));
}

TEST_F(BaseUpdatesTest, TheStructureMustBeAtLeastTheOldestThisProgramKnows)
{
    // The version equal to the minimum passes, and so does a higher major one. A version of two
    // parts is reported as a wrong format, not as too old.
    const std::vector<std::pair<QString, QString>> cases{
        {"1.16.0", "Версія бази (1.16.0) менша за мінімально можливу для даної версії програми (1.16.1) !"},
        {"1.16", "Не вірний формат версії бази в таблиці!"},
        {"1.16.1", ""},
        {"2.0.0", ""},
    };
    for (const auto& [stored, message] : cases) {
        set_param(stored, "db_ver");
        EXPECT_EQ(check_base_version(), message.isEmpty()) << stored.toStdString();
        EXPECT_EQ(user.takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    }
}

TEST_F(BaseUpdatesTest, ADatabaseWithoutParametersGetsThemOnItsFirstRun)
{
    // Without this table neither version can be read, which is the state the first run has to
    // recognise.
    sql("drop table v_param_values");
    // The check for a broken update must pass when there is no parameter to read. The temporary
    // timer lives until the end of the whole expression, long enough for the call.
    ASSERT_TRUE(check_for_updates_errors(*std::make_unique<CareTimer>()));
    UpdateWindows windows;
    ASSERT_TRUE(check_first_load(windows));
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Для роботи нової версії програми, буде створено необхідні об'єкти у базі!"));
    // The new parameters start from zero versions and a date of 2000-01-01.
    EXPECT_EQ(version(), "0.0.0");
    EXPECT_EQ(get_param("spr_ver"), "0");
    EXPECT_EQ(get_param_3("spr_ver"), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(QFileInfo::exists(path("Archive/before_upd.zip")));
}

class DirectoryPackageTest : public BaseUpdatesTest
{
protected:
    // The argument is the whole body of the [version] section, so a test can add keys such as
    // check_version beside the number.
    void package(const QString& version)
    {
        QDir().mkpath(path("SprUpd"));
        writeLines(path("SprUpd/SprUpd.ini"), QString("[version]\n" + version + "\n[sprupd]\nisXML=1").split('\n'));
    }

    UpdateWindows importing(int result)
    {
        UpdateWindows windows;
        // Records the folder and format it was called with, and checks that the sign is already on
        // spr_ver while the import runs. The result decides the outcome: 1 is done, 0 is failed,
        // -1 is refused without being an error. It captures the fixture, so it must not outlive
        // the test.
        windows.importDirectories = [this, result](const QString& folder, bool isXml) {
            imported << QFileInfo(folder).fileName() + (isXml ? " xml" : " dbf");
            EXPECT_EQ(get_param("spr_ver"), "Довідники 2025.000");
            return result;
        };
        return windows;
    }

    void SetUp() override
    {
        create_param(7, "spr_ver");
        set_param("Довідники 2025", "spr_ver");
        set_param_3("spr_ver", QDateTime(QDate(2025, 1, 10), QTime(0, 0)));
    }

    QStringList imported;
};

TEST_F(DirectoryPackageTest, AnImportedPackageBecomesTheDirectoriesVersionAndItsFolderGoes)
{
    package("version=8\ndate=20.02.2026\nname=Довідники 2026");
    // The package differs from the stored version, so the user is asked first and the answer has
    // to be ready before the call.
    user.willAnswer(Answer::Yes);
    ASSERT_TRUE(check_for_spr_updates(importing(1)));
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("№: 8 Дата: 20.02.2026"));
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("Увага: Версії довідників відрізняються."));
    EXPECT_THAT(imported, ElementsAre("SprUpd xml"));
    EXPECT_EQ(get_param("spr_ver"), "Довідники 2026");
    EXPECT_EQ(get_param_2("spr_ver"), 8);
    EXPECT_FALSE(QFileInfo::exists(path("SprUpd")));
}

TEST_F(DirectoryPackageTest, AFailedImportKeepsTheSignAndTheFolderForTheRecovery)
{
    package("version=8\ncheck_version=False");
    // With check_version off there is no question, and the import error is the only message.
    EXPECT_FALSE(check_for_spr_updates(importing(0)));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Помилка при імпорті довідників!"));
    EXPECT_EQ(get_param("spr_ver"), "Довідники 2025.000");
    EXPECT_TRUE(QFileInfo::exists(path("SprUpd")));
}

TEST_F(DirectoryPackageTest, KeptVersionsRefusalsAndAnsweringNoAllLeaveTheDirectoriesVersion)
{
    package("version=8\ncheck_version=0\nchange_version=false");
    ASSERT_TRUE(check_for_spr_updates(importing(1)));
    // The import ran, but change_version=false keeps the old name and number; the sign is removed
    // all the same.
    EXPECT_EQ(get_param("spr_ver"), "Довідники 2025");
    EXPECT_EQ(get_param_2("spr_ver"), 7);

    package("version=8\ncheck_version=0");
    // A refused import still lets the program go on, and the old version returns without the sign.
    ASSERT_TRUE(check_for_spr_updates(importing(-1)));
    EXPECT_EQ(get_param("spr_ver"), "Довідники 2025");

    package("version=8");
    user.willAnswer(Answer::No);
    ASSERT_TRUE(check_for_spr_updates(importing(1)));
    // The count stays at 2 from the two earlier cases: after the answer No the import is not
    // called. The package folder goes nevertheless, so the question will not come back.
    EXPECT_EQ(imported.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(path("SprUpd")));
    user.takeMessages();
}

TEST(UpdateWaitWindowTest, TheLogStaysOpenUntilItsButtonIsEnabled)
{
    TWaitUpdProc window;
    window.begin("Сворення об'єктів.");
    window.addLine("Початок процедури.");
    // Closing is ignored while the work is under way, so the log cannot vanish early.
    window.close();
    EXPECT_TRUE(window.isVisible());

    auto& next = child<QPushButton>(window, "btnNext");
    EXPECT_FALSE(next.isEnabled());
    // The timer is set before finish() because finish() returns only after the button is pressed.
    // The click is delivered by the event loop running inside that call, when the button has
    // already been enabled.
    QTimer::singleShot(0, &next, [&next] {
        EXPECT_TRUE(next.isEnabled());
        next.click();
    });
    window.finish();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

} // namespace
