/*
 * Checks the import of key sets ticked in a list from DBF files into the tables of the database.
 * importKeySets() runs it with questions answered from replies, equalKeyReply and
 * goesOnWithMissingCodes, and gathers in asked and boxes what the user would have seen; stored()
 * then shows what the table holds. The unit of work is the key set: it is replaced whole, kept as
 * it was or, after a cancel at the equal key question, left empty. The last class runs the import
 * as a separate program and kills it, to see that no key set is left half done.
 */
#include "core/folders.h"
#include "exchange/data/folder_import.h"
#include "exchange_fixture.h"

#include "core/settings.h"
#include "support/server_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace {

using exchange::EqualKeyAnswer;
using exchange::ListedKeySet;

class FolderImport : public DataExchange
{
protected:
    // The final true marks the entry as ticked; an entry built without it is not imported.
    static ListedKeySet ticked(const QString& fileName, int facility)
    {
        return {fileName, {2025, 0, 1, 1, 1, facility, 0}, true};
    }

    // The parameter onPoll hides the fixture's member of the same name, which has no effect on
    // these runs.
    void importKeySets(const std::vector<ListedKeySet>& list, std::function<void(RunControl&)> onPoll = {})
    {
        protocol.clear();
        RunControl control(std::move(onPoll));
        exchange::FolderImportQuestions questions{[this](const exchange::ConflictQuestion& question) {
                                                      EXPECT_FALSE(replies.isEmpty()) << question.info;
                                                      return replies.isEmpty() ? Reply::Cancel : replies.takeFirst();
                                                  },
                                                  [this](const QString& fileName, const QString& line) {
                                                      asked << fileName + ": " + line;
                                                      return equalKeyReply;
                                                  },
                                                  [this] { return goesOnWithMissingCodes; },
                                                  [this](const QString& text) { boxes << "error: " + text; },
                                                  [this](const QString& text) { boxes << "warning: " + text; }};
        exchange::ImportFolderKeySets(GetDatabase(), protocol, control, questions, list, files, currentEditRights());
    }

    // Taken from file at construction: a test that changes file later has to set files as well.
    QStringList files{file};
    EqualKeyAnswer equalKeyReply = EqualKeyAnswer::SkipRow;
    bool goesOnWithMissingCodes = true;
    QStringList asked;
    QStringList boxes;
};

TEST_F(FolderImport, ReplacesTickedKeySetsAfterTheQuestionAndTakesOnlyKnownRowsWithFigures)
{
    store(1, 1, "9");
    store(2, 1, "8");
    store(3, 1, "7");
    // Row 99 is not a row of the table, and row 3 has only zeros.
    writeDataFile({{1, 1, 11}, {1, 2, 12}, {1, 99, 5}, {1, 3, 0}, {2, 1, 21}, {3, 1, 31}});

    // Two answers for the two ticked key sets that have stored rows. The third is not ticked, so
    // its record neither raises a question nor replaces the stored 7.
    replies = {Reply::Replace, Reply::Skip};
    importKeySets({ticked("F201100.DBF", 1), ticked("F201100.DBF", 2), {"F201100.DBF", {2025, 0, 1, 1, 1, 3, 0}}});

    EXPECT_EQ(stored(), QStringList({"1|1|11.00", "1|2|12.00", "2|1|8.00", "3|1|7.00"}));
    EXPECT_EQ(count("Таблиця вже містить деякі з даних!"), 2);
    // Of the four records of facility 1 two are counted: row 99 and the row of zeros are left out.
    EXPECT_EQ(count("Імпортовано з файлу F201100.DBF у таблицю F201100: 2 рядків. / Год: 2025; Розріз: 0; Обл.: 1; "
                    "Гр.: 1; Тер.: 1; ЛПЗ: 1; Подр.: 0"),
              1);
    EXPECT_EQ(count("Імпортовано з файлу"), 1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(lines().last(), "");
    EXPECT_TRUE(QFile::exists(GetProtocolTxtFileName(exchange::folderProtocolName)));
}

TEST_F(FolderImport, AKeySetWhoseRowIsRefusedKeepsItsStoredRows)
{
    store(1, 1, "9");
    store(1, 2, "8");
    // P1 of the table is NUMERIC(9,2): the file's wider field brings a figure that it cannot hold.
    writeDataFile({{1, 1, 11}, {1, 2, 1e12}, {2, 1, 21}}, [](auto& layout) {
        // Position 8 is P1. At 18.2 the field takes 1000000000000.00, which has 16 characters.
        layout[8] = {"P1", dbf::FieldType::Numeric, 18, 2};
    });

    // Facility 2 has nothing stored, so the one question is about facility 1.
    replies = {Reply::ReplaceAll};
    importKeySets({ticked("F201100.DBF", 1), ticked("F201100.DBF", 2)});

    // Row 1 with its 11 would have been accepted by itself, but the refused row 2 undoes the whole
    // replacement of facility 1. Facility 2 is a unit of its own and still goes in.
    EXPECT_EQ(stored(), QStringList({"1|1|9.00", "1|2|8.00", "2|1|21.00"}));
    EXPECT_EQ(count("Помилка при додаванні запису в : F201100"), 1);
    // The refused key set still gets its result line, with 0 rows.
    EXPECT_EQ(count("у таблицю F201100: 0 рядків."), 1);
    EXPECT_EQ(count("у таблицю F201100: 1 рядків."), 1);
}

TEST_F(FolderImport, EqualKeysAreAskedUntilAnsweredForAllAndCancellingEmptiesTheKeySet)
{
    writeDataFile({{1, 1, 11}, {1, 1, 12}, {1, 1, 13}, {2, 1, 21}, {2, 1, 22}});

    equalKeyReply = EqualKeyAnswer::SkipAllRows;
    importKeySets({ticked("F201100.DBF", 1), ticked("F201100.DBF", 2)});
    // Of records with equal keys the first one is kept: 11 and 21.
    EXPECT_EQ(stored(), QStringList({"1|1|11.00", "2|1|21.00"}));
    EXPECT_EQ(asked,
              QStringList("F201100.DBF: Год: 2025; Розріз: 0; Обл.: 1; Гр.: 1; Тер.: 1; ЛПЗ: 1; Подр.: 0\r\nSHSTR=1"));
    // The answer for all rows silences the question but not the protocol: two repeats for facility
    // 1 and one for facility 2 give three lines.
    EXPECT_EQ(count("У файлі: F201100.DBF, знайдено рядки з однаковими ключами! / SHSTR=1"), 3);

    // The stored rows of facility 2 are replaced, so cancelling leaves it empty; facility 3 is not reached.
    asked.clear();
    store(3, 1, "7");
    writeDataFile({{1, 2, 12}, {2, 2, 22}, {2, 2, 23}, {3, 1, 31}});
    // Without paths the first run stops before any conflict question, so both replies are still
    // there for the second.
    files.clear();
    equalKeyReply = EqualKeyAnswer::Cancel;
    replies = {Reply::Replace, Reply::Replace};
    importKeySets({ticked("F201100.DBF", 1), ticked("F201100.DBF", 2), ticked("F201100.DBF", 3)});
    // Without the file's path the run ends before it takes anything.
    EXPECT_EQ(boxes.takeFirst(), "error: Не знайдено повної назви файлу у дереві форм/показників : F201100.DBF");
    EXPECT_EQ(stored(), QStringList({"1|1|11.00", "2|1|21.00", "3|1|7.00"}));

    files = {file};
    importKeySets({ticked("F201100.DBF", 1), ticked("F201100.DBF", 2), ticked("F201100.DBF", 3)});
    EXPECT_EQ(stored(), QStringList({"1|2|12.00", "3|1|7.00"}));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(count("Імпорт відмінено!"), 1);
    // The closing line is written even after a cancel.
    EXPECT_EQ(count("Формування звіту виконано."), 1);
}

TEST_F(FolderImport, TheTableIsTheCheckedUpperCasedFileNameAndAMismatchSkipsTheFile)
{
    store(1, 1, "9");
    // The table name is the part before the first dot, in upper case, so f201100.dbf and
    // F201100.bak.DBF both lead to F201100.
    file = folder + "/f201100.dbf";
    // A missing NPODRAZD is no mismatch, unlike the missing P5 of the next file.
    writeDataFile({{1, 1, 11}, {2, 1, 21}}, olderLayout);
    const QString lowerCase = file;
    file = folder + "/F201100.bak.DBF";
    writeDataFile({{1, 1, 11}}, [](auto& layout) { layout.pop_back(); });
    const QString narrower = file;
    // Up to the dot this name gives F201100;DROP, which has to be reported as a missing table.
    const QString injected = folder + "/F201100;DROP.DBF";
    QFile::copy(lowerCase, injected);
    files = {lowerCase, narrower, injected};

    // One reply is enough: facility 1 alone has stored rows, and the refused files, though listed
    // first, raise no question and do not end the run.
    replies = {Reply::Replace};
    // Each refused file gets one warning for its neighbouring rows.
    importKeySets({ticked("F201100.bak.DBF", 1), ticked("F201100.bak.DBF", 2), ticked("F201100;DROP.DBF", 1),
                   ticked("F201100;DROP.DBF", 2), ticked("f201100.dbf", 1), ticked("f201100.dbf", 2)});

    EXPECT_EQ(stored(), QStringList({"1|1|11.00", "2|1|21.00"}));
    EXPECT_EQ(boxes, QStringList({"warning: Структури файлу F201100.bak.DBF та таблиці F201100не співпадають!",
                                  "warning: Таблиця F201100;DROP відсутня в базі!"}));
    EXPECT_EQ(count("Імпортовано з файлу f201100.dbf у таблицю F201100: 1 рядків."), 2);
}

TEST_F(FolderImport, ACancelWhileAKeySetIsReadLeavesItAsItWas)
{
    store(1, 1, "9");
    store(1, 2, "8");
    writeDataFile({{1, 1, 11}, {1, 2, 12}, {1, 3, 13}});

    // The run looks once before the key set, once for each record as the file is indexed, then once for each row it
    // reads: the cancel falls after the first of the key set's rows.
    int polls = 0;
    // Replace has already been answered when the cancel falls, yet the rows with 9 and 8 must
    // still be there afterwards. A Cancel at the equal key question differs: it leaves the key set
    // empty.
    replies = {Reply::Replace};
    importKeySets({ticked("F201100.DBF", 1)}, [&](RunControl& control) {
        if (++polls == 1 + 3 + 2)
            control.cancel();
    });

    EXPECT_EQ(stored(), QStringList({"1|1|9.00", "1|2|8.00"}));
    EXPECT_EQ(count("Імпорт відмінено!"), 1);
    EXPECT_EQ(count("Імпортовано з файлу"), 0);
}

TEST_F(FolderImport, CodesMissingFromTheDirectoriesAreAskedAbout)
{
    writeDataFile({{1, 1, 11}});
    ListedKeySet entry = ticked("F201100.DBF", 1);
    // This mark on the list entry brings up the question; the record itself is an ordinary one.
    entry.hasMissingCodes = true;

    // A refusal ends the run before anything is stored.
    goesOnWithMissingCodes = false;
    importKeySets({entry});
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(count("У відмічених для імпорту таблицях є реквізити, що відсутні в довідниках!"), 1);
    EXPECT_EQ(count("Імпорт відмінено!"), 1);

    goesOnWithMissingCodes = true;
    importKeySets({entry});
    EXPECT_EQ(stored(), QStringList("1|1|11.00"));
}

} // namespace

namespace {

/// The import in a process of its own on a private server, killed at seeded moments.
class FolderImportKills : public ServerFixture
{
protected:
    // Waits up to two minutes and returns what the program printed; a crash or a nonzero exit code
    // fails the test.
    QString runTool(const QStringList& arguments)
    {
        QProcess process;
        start(process, arguments);
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    void start(QProcess& process, const QStringList& arguments)
    {
        // Error output goes straight to that of the test, so runTool() reads the program's result
        // alone.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The program is expected beside the test executable. The database path and password come
        // first, then the command with its own arguments.
        process.start(QCoreApplication::applicationDirPath() + "/folder_import",
                      QStringList{settings().DBPath, settings().AdminPassword} + arguments);
    }
};

TEST_F(FolderImportKills, EveryKeySetIsWholeInOneVersionAfterAKill)
{
    // The test gives up its own connection before the program works on the database.
    disconnectDatabase();
    const QString folder = path("files");
    runTool({"prepare", folder});
    const QString before = runTool({"check"});
    ASSERT_TRUE(before.startsWith("whole=60 broken=0 ")) << before.toStdString();

    // The text before " newer=" holds the whole and broken counts and has to be the same after
    // every kill. The number after it depends on the moment of the kill.
    const QString kept = before.section(" newer=", 0, 0);
    // At least one kill is to fall between two key sets of one run, not only between runs.
    bool halfway = false;
    // The fixed seed repeats the same six delays, from 200 to 799 ms, each time the test runs; how
    // far the import gets in that time still depends on the machine.
    QRandomGenerator random(27);
    for (int kill = 0; kill < 6; ++kill) {
        QProcess process;
        start(process, {"run", folder});
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(200 + random.bounded(600));
        process.kill();
        // The killed process has to be gone before the check looks at the database.
        process.waitForFinished();
        const QString after = runTool({"check"});
        EXPECT_EQ(after.section(" newer=", 0, 0), kept) << "kill " << kill;
        const int newer = after.section(" newer=", 1).toInt();
        // A value strictly between 0 and 60, say 25, shows a kill that left some key sets newer
        // and the others not.
        halfway = halfway || (newer > 0 && newer < 60);
    }
    EXPECT_TRUE(halfway);
}

} // namespace
