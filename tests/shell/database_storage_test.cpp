#include "shell/database_storage.h"
#include "shell/monthly_archive.h"

#include "core/database/db_properties.h"
#include "core/folders.h"
#include "platform/files/file_io.h"
#include "support/database_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class DatabaseStorageTest : public SampleFixture
{
protected:
    /// What the note window would have answered.
    NoteEditor notes(std::optional<QString> note)
    {
        return [note](QString& text, const QString& caption) {
            EXPECT_EQ(caption, "Примітка або опис бази даних");
            if (note)
                text = *note;
            return note.has_value();
        };
    }

    /// Backs the open database up into Archive/<name> with the note.
    bool backUp(TDatabaseStorage& storage, const QString& name, std::optional<QString> note)
    {
        user.willEnter(path("Archive/" + name));
        return storage.BackupDBToArchive(notes(std::move(note)));
    }

    QStringList unpackedNames(const QString& archive)
    {
        const QTemporaryDir folder;
        return unpackArchive(archive, folder.path());
    }

    static int figures() { return sqlInt("select count(*) from F121000"); }

    CareTimer timer;
};

TEST_F(DatabaseStorageTest, ABackupWithANoteBecomesTheCurrentEntryAndOneWithoutIsTheFileAlone)
{
    TDatabaseStorage storage(timer);
    ASSERT_TRUE(backUp(storage, "first.zip", "Рік 2025"));
    EXPECT_TRUE(GetDatabase().isOpen());
    const QString first = QDir::toNativeSeparators(path("Archive/first.zip"));
    EXPECT_THAT(readLines(path("archives.dat")), ElementsAre(first + "\tРік 2025\t"));
    EXPECT_THAT(readLines(path("data.dat")), ElementsAre(first + "\tРік 2025\t"));
    EXPECT_THAT(unpackedNames(path("Archive/first.zip")), UnorderedElementsAre("Zentrav.gdb", "data.dat"));
    EXPECT_TRUE(storage.isCurrent(storage.Descriptions().at(0)));

    // The same file again replaces the note, after asking.
    user.willAnswer(Answer::Yes);
    ASSERT_TRUE(backUp(storage, "first.zip", "Рік 2025, остаточно"));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Перезаписати файл first.zip?"));
    EXPECT_THAT(readLines(path("archives.dat")), ElementsAre(first + "\tРік 2025, остаточно\t"));

    ASSERT_TRUE(backUp(storage, "bare.zip", std::nullopt));
    user.takeMessages();
    EXPECT_THAT(unpackedNames(path("Archive/bare.zip")), ElementsAre("Zentrav.gdb"));
    EXPECT_EQ(storage.Descriptions().size(), 1u);
    EXPECT_THAT(readLines(path("data.dat")), ElementsAre(first + "\tРік 2025, остаточно\t"));

    user.willAnswer(Answer::No);
    EXPECT_FALSE(backUp(storage, "bare.zip", "не перезаписано"));
    user.takeMessages();
    EXPECT_THAT(readLines(path("data.dat")), ElementsAre(first + "\tРік 2025, остаточно\t"));
    EXPECT_TRUE(GetDatabase().isOpen());
}

TEST_F(DatabaseStorageTest, AChangedFigureSurvivesASwitchToAnotherStoredDatabaseAndBack)
{
    TDatabaseStorage storage(timer);
    storage.setDatabasePath(databaseFile());
    ASSERT_TRUE(backUp(storage, "a.zip", "Стара"));
    const int before = figures();
    sql("delete from F121000 where ogod = 2025");
    const int changed = figures();
    ASSERT_LT(changed, before);
    ASSERT_TRUE(backUp(storage, "b.zip", "Нова"));
    user.takeMessages();

    user.willAnswer(Answer::Yes);
    ASSERT_TRUE(storage.SelectDatabase(storage.Descriptions().at(0), notes(std::nullopt)));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Зберегти зміни поточної бази?"));
    EXPECT_EQ(storage.CurrentDescription().FDescription, "Стара");
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(figures(), before);

    sql("delete from F121000 where ogod = 2026");
    user.willAnswer(Answer::No);
    ASSERT_TRUE(storage.SelectDatabase(storage.Descriptions().at(1), notes(std::nullopt)));
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(figures(), changed);
    EXPECT_EQ(storage.CurrentDescription().FDescription, "Нова");

    // "No" dropped the change to the old one, which is as it was stored.
    user.willAnswer(Answer::Yes);
    ASSERT_TRUE(storage.SelectDatabase(storage.Descriptions().at(0), notes(std::nullopt)));
    user.takeMessages();
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(figures(), before);
    EXPECT_THAT(QDir(path("")).entryList({"restore-*"}, QDir::AllEntries), IsEmpty());
}

TEST_F(DatabaseStorageTest, ABadArchiveLeavesTheDatabaseWholeAndConnected)
{
    TDatabaseStorage storage(timer);
    storage.setDatabasePath(databaseFile());
    ASSERT_TRUE(backUp(storage, "good.zip", "Добра"));
    user.takeMessages();
    const QByteArray good = readFile(path("Archive/good.zip"));
    sql("delete from F121000 where ogod = 2025");
    const int figuresNow = figures();

    writeFile(path("not-a-database.gdb"), QByteArray(40000, 'x'));
    writeFile(path("two.gdb"), "x");
    packArchive(path("Archive/text.zip"), {{path("not-a-database.gdb"), "Zentrav.gdb"}});
    packArchive(path("Archive/two.zip"), {{databaseFile(), "Zentrav.gdb"}, {path("two.gdb"), "other.gdb"}});
    writeFile(path("Archive/cut.zip"), good.left(good.size() * 2 / 3));
    for (const QString name : {"cut.zip", "text.zip", "two.zip", "gone.zip"}) {
        EXPECT_THROW(storage.RestoreDatabase(name), FileError) << name;
        ASSERT_TRUE(GetDatabase().isOpen()) << name;
        EXPECT_EQ(figures(), figuresNow) << name;
        EXPECT_EQ(storage.CurrentDescription().FDescription, "Добра");
    }
    EXPECT_THAT(QDir(path("")).entryList({"restore-*"}, QDir::AllEntries), IsEmpty());

    // Without its description the restored database would pass for the one that was open.
    const QByteArray description = readFile(path("data.dat"));
    QFile::remove(path("data.dat"));
    QDir(path("")).mkdir("data.dat");
    EXPECT_THROW(storage.RestoreDatabase("good.zip"), FileError);
    ASSERT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(figures(), figuresNow);
    QDir(path("")).rmdir("data.dat");
    writeFile(path("data.dat"), description);

    // Saving the open one failed, so the chosen one is not restored over it.
    storage.setDatabasePath(path("gone/Zentrav.gdb"));
    user.willAnswer(Answer::Yes);
    EXPECT_THROW(storage.SelectDatabase(storage.Descriptions().at(0), notes(std::nullopt)), FileError);
    user.takeMessages();
    ASSERT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(figures(), figuresNow);
    EXPECT_EQ(readFile(path("Archive/good.zip")), good);
}

TEST_F(DatabaseStorageTest, ACancelledSaveRestoresNothing)
{
    TDatabaseStorage storage(timer);
    ASSERT_TRUE(backUp(storage, "bare.zip", std::nullopt));
    user.takeMessages();
    writeLines(path("archives.dat"), {"old.zip\tСтара\t"});
    storage.LoadDescriptions();

    user.willAnswer(Answer::Yes);
    user.willEnter(std::nullopt);
    EXPECT_FALSE(storage.SelectDatabase(storage.Descriptions().at(0), notes(std::nullopt)));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Зберегти зміни поточної бази?"));
    EXPECT_TRUE(GetDatabase().isOpen());
}

TEST_F(DatabaseStorageTest, TheListKeepsItsThirdColumnAndSkipsLinesWithoutTwoTabs)
{
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : QString("a.zip\tперша\t  з третьою  \r\nодин\tтаб\r\nB.ZIP\t\t\r\n"))
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    writeFile(path("archives.dat"), utf16);
    writeFile(path("data.dat"), toAnsi(u"b.zip\tдруга"));

    TDatabaseStorage storage(timer);
    ASSERT_EQ(storage.Descriptions().size(), 2u);
    EXPECT_EQ(storage.Descriptions()[0].FThird, "з третьою");
    EXPECT_EQ(storage.Descriptions()[0].archivePath(), GetAppDir() + "Archive/a.zip");
    EXPECT_TRUE(storage.CurrentDescription().FFileName.isEmpty());

    writeFile(path("data.dat"), toAnsi(u"b.zip\tдруга\t"));
    storage.UpdateCurrentDescription();
    EXPECT_TRUE(storage.isCurrent(storage.Descriptions()[1]));
    storage.AppendDescription({"b.zip", "нова", "інше"});
    storage.AppendDescription({"c.zip", "третя", "інше"});
    storage.SaveDescriptions();
    EXPECT_THAT(readLines(path("archives.dat")),
                ElementsAre("a.zip\tперша\tз третьою", "B.ZIP\tнова\t", "c.zip\tтретя\t"));
}

TEST_F(DatabaseStorageTest, TheMonthlyArchiveIsMadeOncePerMonthAndAFailureOnlyLogs)
{
    const auto archive = [](QDate today) {
        MonthlyArchive month;
        month.start(today);
        return month.wait();
    };
    settings().LastDBBackup = QDate(2025, 12, 20);
    ASSERT_TRUE(archive(QDate(2026, 1, 5)));
    EXPECT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(settings().LastDBBackup, QDate(2026, 1, 5));
    EXPECT_THAT(unpackedNames(GetArcDir() + "month_backup_1.7z"), ElementsAre("Zentrav.gdb"));

    QFile::remove(GetArcDir() + "month_backup_1.7z");
    EXPECT_FALSE(archive(QDate(2026, 1, 31)));
    EXPECT_FALSE(QFile::exists(GetArcDir() + "month_backup_1.7z"));

    QDir().mkpath(GetArcDir() + "month_backup_2.7z");
    EXPECT_FALSE(archive(QDate(2026, 2, 1)));
    EXPECT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(settings().LastDBBackup, QDate(2026, 1, 5));
    EXPECT_THAT(logText().toStdString(), testing::HasSubstr("month_backup_2.7z"));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

} // namespace
