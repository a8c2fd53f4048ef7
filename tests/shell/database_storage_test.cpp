/*
 * Runs TDatabaseStorage against a real Firebird database in the fixture's folder and checks that
 * backing up, switching and restoring never leave the user with a wrong or half-replaced one. A
 * backup packs the open database into an archive, with a note adds or updates its line in
 * archives.dat, and writes the same line to data.dat as the current description. Restoring goes
 * the other way, through a restore-* folder and, for the moment between its two files, a note in
 * data.dat.restore. The tests script the user's answers before each call, then compare row counts,
 * the bytes of those files and the messages shown. After a successful restore they connect again
 * before counting rows.
 */
#include "shell/database_storage.h"

#include "core/database/db_properties.h"
#include "core/folders.h"
#include "exchange/directories/delivered_directories.h"
#include "platform/files/file_io.h"
#include "platform/firebird/transaction.h"
#include "shell/start_sequence.h"
#include "support/database_fixture.h"
#include "support/paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <archive.h>
#include <archive_entry.h>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Shared by the tests below: scripted answers for the note window, a backup in one call, and a row
// count that tells one database from another.
class DatabaseStorageTest : public SampleFixture
{
protected:
    /// What the note window would have answered.
    NoteEditor notes(std::optional<QString> note)
    {
        // The note is captured by value, so the editor can be called after notes() has returned.
        // With no note it leaves the text as it was and returns false, which stands for closing
        // the window without accepting.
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
        // The path has to be scripted first, because the backup asks for it while it runs.
        user.willEnter(path("Archive/" + name));
        return storage.BackupDBToArchive(notes(std::move(note)));
    }

    // Gives only the names that unpackArchive reports; the unpacked files go with the temporary
    // folder on return.
    QStringList unpackedNames(const QString& archive)
    {
        const QTemporaryDir folder;
        return unpackArchive(archive, folder.path());
    }

    // The row count of one table serves as the mark of which database is open. It reads over the
    // current connection, so it must not be called while the database is disconnected.
    static int figures() { return sqlInt("select count(*) from F121000"); }

    // Kept in the fixture because the storages are locals of the test bodies, and so are destroyed
    // before the timer they were given.
    CareTimer timer;
};

TEST_F(DatabaseStorageTest, ABackupWithANoteBecomesTheCurrentEntryAndOneWithoutIsTheFileAlone)
{
    TDatabaseStorage storage(timer);
    ASSERT_TRUE(backUp(storage, "first.zip", "Рік 2025"));
    EXPECT_TRUE(GetDatabase().isOpen());
    // The stored line holds the full path with native separators, then the note, then an empty
    // third column: path, tab, note, tab.
    const QString first = QDir::toNativeSeparators(path("Archive/first.zip"));
    EXPECT_THAT(readLines(path("archives.dat")), ElementsAre(first + "\tРік 2025\t"));
    EXPECT_THAT(readLines(path("data.dat")), ElementsAre(first + "\tРік 2025\t"));
    // A backup with a note carries its description inside the archive, beside the database.
    // Compare bare.zip below, which holds the database alone.
    EXPECT_THAT(unpackedNames(path("Archive/first.zip")), UnorderedElementsAre("Zentrav.gdb", "data.dat"));
    EXPECT_TRUE(storage.isCurrent(storage.Descriptions().at(0)));

    // The same file again replaces the note, after asking.
    user.willAnswer(Answer::Yes);
    ASSERT_TRUE(backUp(storage, "first.zip", "Рік 2025, остаточно"));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Перезаписати файл first.zip?"));
    // Still a single line: backing up to a listed file changes its note and adds no second entry.
    EXPECT_THAT(readLines(path("archives.dat")), ElementsAre(first + "\tРік 2025, остаточно\t"));
    // A name in another case is the same file, which is asked about alike.
    user.willAnswer(Answer::No);
    EXPECT_FALSE(backUp(storage, "FIRST.ZIP", "Інша"));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Перезаписати файл FIRST.ZIP?"));
    // On a file system that tells case apart, a backup that had gone ahead would show here as a
    // second file, FIRST.ZIP.
    EXPECT_EQ(QDir(path("Archive")).entryList(QDir::Files), QStringList{"first.zip"});
    EXPECT_THAT(readLines(path("archives.dat")), ElementsAre(first + "\tРік 2025, остаточно\t"));

    // Success without a note: the archive is made, but the list does not grow and data.dat goes on
    // describing first.zip.
    ASSERT_TRUE(backUp(storage, "bare.zip", std::nullopt));
    user.takeMessages();
    EXPECT_THAT(unpackedNames(path("Archive/bare.zip")), ElementsAre("Zentrav.gdb"));
    EXPECT_EQ(storage.Descriptions().size(), 1u);
    EXPECT_THAT(readLines(path("data.dat")), ElementsAre(first + "\tРік 2025, остаточно\t"));

    // Here a note is given but the overwriting is refused, so the note must not reach data.dat
    // either.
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
    // Makes the two stored databases differ in their count. The ASSERT_LT below stops the test if
    // the sample had no rows of 2025, since the later comparisons would then prove nothing.
    sql("delete from F121000 where ogod = 2025");
    const int changed = figures();
    ASSERT_LT(changed, before);
    ASSERT_TRUE(backUp(storage, "b.zip", "Нова"));
    user.takeMessages();

    // Yes saves the open database, which is b.zip, before a.zip takes its place. Entries stand in
    // the order of their backups, so 0 is "Стара" and 1 is "Нова".
    user.willAnswer(Answer::Yes);
    ASSERT_TRUE(storage.SelectDatabase(storage.Descriptions().at(0), notes(std::nullopt)));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Зберегти зміни поточної бази?"));
    EXPECT_EQ(storage.CurrentDescription().FDescription, "Стара");
    // The switch has put another file in place, so the test connects as the current user before it
    // reads rows.
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(figures(), before);

    // This change is made to be lost: the switch that follows is answered No, so nothing of it may
    // be written to a.zip.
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
    // Restoring unpacks into folders named restore-*, and none of them may stay behind after the
    // three switches.
    EXPECT_THAT(QDir(path("")).entryList({"restore-*"}, QDir::AllEntries), IsEmpty());
}

TEST_F(DatabaseStorageTest, ABadArchiveLeavesTheDatabaseWholeAndConnected)
{
    TDatabaseStorage storage(timer);
    storage.setDatabasePath(databaseFile());
    ASSERT_TRUE(backUp(storage, "good.zip", "Добра"));
    user.takeMessages();
    // Kept for two uses: a part of it makes the damaged archive, and the whole is compared at the
    // end with what is on the disk.
    const QByteArray good = readFile(path("Archive/good.zip"));
    // Done after the backup, so that the open database no longer equals good.zip. A restore that
    // should have failed but went through would then show in the count.
    sql("delete from F121000 where ogod = 2025");
    const int figuresNow = figures();

    writeFile(path("not-a-database.gdb"), QByteArray(40000, 'x'));
    writeFile(path("two.gdb"), "x");
    // This one unpacks without trouble and holds a file of the expected name, so it can be refused
    // only by what the file contains.
    packArchive(path("Archive/text.zip"), {{path("not-a-database.gdb"), "Zentrav.gdb"}});
    packArchive(path("Archive/two.zip"), {{databaseFile(), "Zentrav.gdb"}, {path("two.gdb"), "other.gdb"}});
    // The front two thirds of a good archive; one of 900 bytes would be cut to 600.
    writeFile(path("Archive/cut.zip"), good.left(good.size() * 2 / 3));
    // Where file names ignore case, data.dat and DATA.DAT would land on one file and the second
    // would overwrite the first, so the pair is refused by name.
    packArchive(path("Archive/notes.zip"),
                {{databaseFile(), "Zentrav.gdb"}, {path("data.dat"), "data.dat"}, {path("two.gdb"), "DATA.DAT"}});
    // Only these two archives have their wording checked. For the others it is enough that a
    // FileError comes.
    const std::map<QString, const char*> reasons{
        {"notes.zip",
         "у ньому файли \"data.dat\" і \"DATA.DAT\", імена яких різняться лише великими й малими літерами"},
        {"two.zip", "має бути один файл бази даних, а знайдено 2"},
    };
    // gone.zip is made nowhere above: a missing archive has to fail in the same way as a damaged
    // one.
    for (const QString name : {"cut.zip", "text.zip", "two.zip", "gone.zip", "notes.zip"}) {
        try {
            // A bare name is enough, as RestoreDatabase finds it in the Archive folder.
            storage.RestoreDatabase(name);
            ADD_FAILURE() << name << " restored";
        } catch (const FileError& error) {
            if (reasons.count(name)) {
                EXPECT_THAT(error.what(), testing::HasSubstr(reasons.at(name)));
            }
        }
        // An ASSERT, because the count on the next line needs the connection. The name tells which
        // archive broke it.
        ASSERT_TRUE(GetDatabase().isOpen()) << name;
        EXPECT_EQ(figures(), figuresNow) << name;
        EXPECT_EQ(storage.CurrentDescription().FDescription, "Добра");
    }
    EXPECT_THAT(QDir(path("")).entryList({"restore-*"}, QDir::AllEntries), IsEmpty());

    // Without its description the restored database would pass for the one that was open.
    const QByteArray description = readFile(path("data.dat"));
    // A folder under the name data.dat keeps the description from being written as a file. The
    // archive itself is good, so what is tested is that a failure at this step undoes the whole
    // restore.
    QFile::remove(path("data.dat"));
    QDir(path("")).mkdir("data.dat");
    EXPECT_THROW(storage.RestoreDatabase("good.zip"), FileError);
    ASSERT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(figures(), figuresNow);
    // The folder has to go first, since no file can be written under its name while it stands.
    QDir(path("")).rmdir("data.dat");
    writeFile(path("data.dat"), description);

    // Saving the open one failed, so the chosen one is not restored over it.
    storage.setDatabasePath(path("gone/Zentrav.gdb"));
    user.willAnswer(Answer::Yes);
    EXPECT_THROW(storage.SelectDatabase(storage.Descriptions().at(0), notes(std::nullopt)), FileError);
    user.takeMessages();
    ASSERT_TRUE(GetDatabase().isOpen());
    EXPECT_EQ(figures(), figuresNow);
    // good.zip is both the chosen entry and the one that the open database would have been saved
    // into. A failed save must leave it byte for byte as it was.
    EXPECT_EQ(readFile(path("Archive/good.zip")), good);
}

TEST_F(DatabaseStorageTest, ADatabaseMadeElsewhereIsRefusedAndTheWorkingOneKept)
{
    TDatabaseStorage storage(timer);
    storage.setDatabasePath(databaseFile());
    ASSERT_TRUE(backUp(storage, "own.zip", "Своя"));
    user.takeMessages();
    const int figuresNow = figures();
    const QByteArray description = readFile(path("data.dat"));

    // One database to be refused: what it is built from, what is then done to it, and what the
    // refusal must say.
    struct Foreign
    {
        // Used in the failure messages and, with dashes for spaces, in the file name.
        const char* name;
        /// Copied, or made empty.
        QString original;
        // Run in this order, each in a transaction of its own.
        QStringList statements;
        // A part of the error text. Where it runs on into "Поточну", the first word of the next
        // sentence, it also proves that the list of names ends there.
        const char* reason;
    };
    // Seven tables of one column and V_PARAM_VALUES with a version in it make eight. With the
    // version present, the refusal has to come from the tables that are lacking.
    QStringList eightTables;
    for (const char* table : {"SOBL", "SGRUP", "STER", "SLPU", "SFORMS", "STABLES", "SCOL"})
        eightTables << QString("create table %1 (x integer)").arg(table);
    eightTables << "create table V_PARAM_VALUES (F_PARAM_NAME varchar(255), F_STR_VAL varchar(255))"
                << "insert into V_PARAM_VALUES values ('db_ver', '1.16.1')";
    // The names are expected in alphabetical order, not in the order of the drops. In the third
    // case nine tables are dropped and seven are named, from REG_USERS to WCONG, because two of
    // the nine are made by the start.
    const QList<Foreign> foreign{
        {"empty", {}, {}, "немає таблиць програми: EMPTY, PMAKET"},
        {"the eight first checked, one column each", {}, eightTables, "немає таблиць програми: EMPTY, PMAKET"},
        // What the start makes where it is missing, SET_ASIDE_ROWS and RECREATIONS, is not named.
        {"the sample without nine tables",
         paths::sampleDatabase(),
         {"drop table SRAS", "drop table SUM47", "drop table WCONG", "drop table SPPOK", "drop table SET_ASIDE_ROWS",
          "drop table RECREATIONS", "drop table REG_USERS", "drop table SPRAZ", "drop table STYPLPU"},
         "немає таблиць програми: REG_USERS, SPPOK, SPRAZ, SRAS, STYPLPU, SUM47, WCONG. Поточну"},
        {"columns missing",
         paths::sampleDatabase(),
         {"alter table STABLES drop ORIENT", "alter table WCONV drop COMMENT"},
         "немає стовпців програми: STABLES.ORIENT, WCONV.COMMENT. Поточну"},
        {"no version",
         paths::sampleDatabase(),
         {"delete from V_PARAM_VALUES where F_PARAM_NAME = 'db_ver'"},
         "немає версії бази даних"},
    };
    for (const Foreign& item : foreign) {
        // "columns missing" becomes foreign-columns-missing.gdb, so each case has its own file and
        // none meets the leavings of another.
        const QString file = path(QString("foreign-%1.gdb").arg(item.name).replace(u' ', u'-'));
        {
            // The block ends before the packing, so the Database object is destroyed by the time
            // the archive reads its file.
            Database made;
            // No original means a new database with nothing in it; otherwise the sample is copied,
            // so that the sample itself stays unchanged.
            if (item.original.isEmpty()) {
                made.create(file, administratorCredentials());
            } else {
                ASSERT_TRUE(QFile::copy(item.original, file));
                made.open(file, administratorCredentials());
            }
            for (const QString& statement : item.statements) {
                // Firebird makes a new table usable only once its creation is committed. In a
                // shared transaction the insert into V_PARAM_VALUES would not find its table.
                Transaction transaction(made);
                transaction.execute(statement);
                transaction.commit();
            }
        }
        // The description of the working database is packed in too, so the archive looks like one
        // of the program's own and only the contents of the database can give it away.
        packArchive(path("Archive/foreign.zip"), {{file, "Zentrav.gdb"}, {path("data.dat"), "data.dat"}});
        try {
            storage.RestoreDatabase("foreign.zip");
            ADD_FAILURE() << item.name << " was restored";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("не є базою даних програми")) << item.name;
            EXPECT_THAT(error.what(), testing::HasSubstr(item.reason)) << item.name;
        }
        ASSERT_TRUE(GetDatabase().isOpen()) << item.name;
        EXPECT_EQ(figures(), figuresNow) << item.name;
        // The foreign archive brought a data.dat along; this shows that the refusal came without
        // changing the one in use.
        EXPECT_EQ(readFile(path("data.dat")), description) << item.name;
    }
    EXPECT_THAT(QDir(path("")).entryList({"restore-*"}, QDir::AllEntries | QDir::Hidden), IsEmpty());
    // After all the refusals the working database still has to pass the checks of a start, and
    // without a word to the user.
    EXPECT_TRUE(prepareForWork());
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_EQ(figures(), figuresNow);
}

// What the start makes where it is missing may be missing; the start then makes all of it.
TEST_F(DatabaseStorageTest, ADatabaseOfAnOlderVersionIsRestoredAndTheStartCompletesIt)
{
    TDatabaseStorage storage(timer);
    storage.setDatabasePath(databaseFile());
    const QString older = path("older.gdb");
    ASSERT_TRUE(QFile::copy(paths::sampleDatabase(), older));
    {
        Database made;
        made.open(older, administratorCredentials());
        // Takes the sample back to an older layout: one WIDTH in place of WIDTHD and WIDTHP, DL in
        // place of DLD and DLP, and some tables gone. The procedures are dropped before the tables
        // because Firebird refuses to drop a table that a procedure depends on. The last statement
        // leaves a procedure with an empty body, so the start also meets one that exists but does
        // nothing.
        for (const char* statement :
             {"drop procedure SP_STABLES_UPDATE_WTABL", "drop procedure SP_STABLES_UPDATE_SZAG", "drop table WTABL",
              "drop table SZAG", "drop table RECREATIONS", "drop table SET_ASIDE_ROWS", "alter table SCOL drop WIDTHP",
              "alter table SCOL alter WIDTHD to WIDTH", "alter table STABLES drop DLP, drop DLSHSTRP",
              "alter table STABLES alter DLD to DL", "alter table STABLES alter DLSHSTRD to DLSHSTR",
              "create procedure SP_STABLES_UPDATE_WTABL as begin end"}) {
            Transaction transaction(made);
            transaction.execute(statement);
            transaction.commit();
        }
    }
    // No backup comes before this, so the test makes the Archive folder itself.
    QDir(path("")).mkdir("Archive");
    // The archive has no data.dat: a database without a description can be restored as well.
    packArchive(path("Archive/older.zip"), {{older, "Zentrav.gdb"}});
    storage.RestoreDatabase("older.zip");
    TDBProperties::GetInstance().DbCurrentUserConnect();
    // The texts after << are evaluated only on failure, so on success the messages are still there
    // for the next line to check.
    EXPECT_TRUE(prepareForWork()) << user.takeMessages().join("\n").toStdString() << logText().toStdString();
    EXPECT_THAT(user.takeMessages(), IsEmpty());

    // Gathers every missing column instead of stopping at the first, so that one failure shows the
    // whole list.
    QStringList lacking;
    // Firebird pads names in its system tables with blanks. Without trim, "STABLES   .ORIENT"
    // would not match the "STABLES.ORIENT" built below.
    const QStringList present = sqlRows("select trim(rdb$relation_name) || '.' || trim(rdb$field_name) "
                                        "from rdb$relation_fields");
    const QMap<QString, QStringList> delivered = exchange::deliveredTables();
    for (auto table = delivered.begin(); table != delivered.end(); ++table) {
        for (const QString& column : table.value()) {
            if (!present.contains(table.key() + u'.' + column))
                lacking << table.key() + u'.' + column;
        }
    }
    EXPECT_THAT(lacking, IsEmpty());
    // If the map of delivered tables were empty, nothing could be lacking and the check above
    // would pass for no reason.
    EXPECT_GT(delivered.value("SLPU").size(), 5);
}

/// A 7z archive of one entry of zeros, packed with bzip2, which packs them a million times smaller.
void writeZeroBomb(const QString& archive, const QString& name, qint64 size)
{
    // The format written is 7z whatever the file is called; the test below names it bomb.zip.
    struct archive* writer = archive_write_new();
    archive_write_set_format_7zip(writer);
    archive_write_set_format_option(writer, "7zip", "compression", "bzip2");
    // ASSERT_EQ returns from the function it stands in, which is why this helper returns void. The
    // calling test would go on.
    ASSERT_EQ(archive_write_open_filename(writer, QFile::encodeName(archive).constData()), ARCHIVE_OK);
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, name.toUtf8().constData());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    // The size is part of the entry's header, so it must be set before archive_write_header.
    archive_entry_set_size(entry, size);
    archive_write_header(writer, entry);
    // One block of 1 MiB is written again and again: 256 << 20 bytes take 256 writes, and the
    // archive's full contents are never held in memory.
    const QByteArray zeros(1 << 20, '\0');
    for (qint64 written = 0; written < size; written += zeros.size())
        archive_write_data(writer, zeros.constData(), size_t(zeros.size()));
    archive_entry_free(entry);
    // Closing writes the end of the archive, without which it could not be read; only then is the
    // writer freed.
    archive_write_close(writer);
    archive_write_free(writer);
}

TEST_F(DatabaseStorageTest, AnArchiveThatUnpacksToThousandsOfTimesItsSizeIsRefusedBeforeItFillsTheDisk)
{
    TDatabaseStorage storage(timer);
    storage.setDatabasePath(databaseFile());
    ASSERT_TRUE(backUp(storage, "own.zip", "Своя"));
    user.takeMessages();
    const int figuresNow = figures();

    writeZeroBomb(path("Archive/bomb.zip"), "Zentrav.gdb", qint64(256) << 20);
    const qint64 packed = QFileInfo(path("Archive/bomb.zip")).size();
    // The bound is a multiple of the packed size. Under 4000 bytes, times the 10000 named in the
    // message, gives less than 40 million bytes, far below the 268435456 packed here, so unpacking
    // has to stop midway.
    ASSERT_LT(packed, 4000);
    qint64 written = 0;
    QObject watcher;
    QTimer look;
    // Looks each millisecond, as far as the restore lets the event loop run, and keeps the largest
    // size seen. What it refers to is declared before the timer, and so outlives it.
    QObject::connect(&look, &QTimer::timeout, &watcher, [&] {
        for (const QString& folder : QDir(path("")).entryList({"restore-*"}, QDir::Dirs | QDir::Hidden))
            written = std::max(written, QFileInfo(path(folder + "/Zentrav.gdb")).size());
    });
    look.start(1);
    try {
        storage.RestoreDatabase("bomb.zip");
        ADD_FAILURE() << "unpacked";
    } catch (const FileError& error) {
        // The message gives the size of this very archive, so the expected text is built from the
        // measured one.
        EXPECT_THAT(
            error.what(),
            testing::HasSubstr(
                QString("у понад 10000 разів більше місця, ніж займає сам (%1 байт").arg(packed).toStdString()));
    }
    EXPECT_LE(written, packed * storedDatabaseExpansion);
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(figures(), figuresNow);
    EXPECT_THAT(QDir(path("")).entryList({"restore-*"}, QDir::AllEntries | QDir::Hidden), IsEmpty());

    // A stored database is far from the bound.
    storage.RestoreDatabase("own.zip");
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(figures(), figuresNow);
}

TEST_F(DatabaseStorageTest, ARestoreCutShortBetweenItsTwoFilesIsSettledByTheNextStart)
{
    TDatabaseStorage storage(timer);
    storage.setDatabasePath(databaseFile());
    // The order matters: a.zip is stored last, so data.dat describes it when the restore of b.zip
    // is cut short. Nothing changes between the backups, so one row count holds for both.
    ASSERT_TRUE(backUp(storage, "b.zip", "Друга"));
    ASSERT_TRUE(backUp(storage, "a.zip", "Перша"));
    user.takeMessages();
    const QByteArray first = readFile(path("data.dat"));
    const int figuresOfBoth = figures();

    // What a kill leaves once the restore of b.zip has written its description, before and after the rename.
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "renamed" : "not renamed");
        QDir(path("")).mkdir("restore-killed");
        const QStringList names = unpackArchive(path("Archive/b.zip"), path("restore-killed"));
        ASSERT_EQ(names.size(), 2);
        const QByteArray second = readFile(path("restore-killed/data.dat"));
        // With equal descriptions the test could not tell which of them the next start had chosen.
        ASSERT_NE(second, first);
        const QString unpacked = path("restore-killed/Zentrav.gdb");
        // The note has four lines: the path of the database, the identity of the unpacked file,
        // then the old and the new description, each after "=". Base64 keeps their tabs and line
        // breaks within one line. The identity settles the case: if the database file has it, the
        // rename took place and the new description holds; if not, the old one is put back.
        writeFile(path("data.dat.restore"), databaseFile().toUtf8() + '\n' + fileIdentity(unpacked).toUtf8()
                                                + "\n=" + first.toBase64() + "\n=" + second.toBase64() + '\n');
        // Written in both rounds, because the restore replaces the description before it renames
        // the database.
        writeFile(path("data.dat"), second);
        // The database file must not be in use while another one is put in its place.
        disconnectDatabase();
        if (renamed) {
            // A result that converts to false means that replaceFile succeeded.
            ASSERT_FALSE(replaceFile(unpacked, databaseFile()));
        }
        // With the unpacked copy gone, the next start has only the note, the description and the
        // database file to decide by.
        QDir(path("restore-killed")).removeRecursively();

        // Constructing the storage is all the start has to do here: it reads the note, settles
        // data.dat and removes the note.
        TDatabaseStorage next(timer);
        EXPECT_EQ(readFile(path("data.dat")), renamed ? second : first);
        EXPECT_EQ(next.CurrentDescription().FDescription, renamed ? "Друга" : "Перша");
        EXPECT_FALSE(QFileInfo::exists(path("data.dat.restore")));
        TDBProperties::GetInstance().DbCurrentUserConnect();
        EXPECT_EQ(figures(), figuresOfBoth);
        if (renamed)
            writeFile(path("data.dat"), first);
    }
}

TEST_F(DatabaseStorageTest, ARestoreNoteThatIsNotAboutTheOpenDatabaseIsSetAside)
{
    TDatabaseStorage storage(timer);
    storage.setDatabasePath(databaseFile());
    ASSERT_TRUE(backUp(storage, "a.zip", "Перша"));
    user.takeMessages();
    const QByteArray first = readFile(path("data.dat"));
    // Differs from the real description, so that a refused note which was applied all the same
    // would be seen in data.dat.
    const QByteArray other = "B.zip\tІнша база\t\r\n";
    const QByteArray identity = fileIdentity(databaseFile()).toUtf8();
    writeFile(path("other.gdb"), "another file");

    // One note that must not be acted on, with the part of the log that tells why.
    struct Note
    {
        const char* what;
        QByteArray text;
        const char* reason;
    };
    // The second case describes an existing file and gives its true identity, but it is not the
    // open database. In the fourth the path and identity fit, yet data.dat equals neither
    // description in the note, so it was changed later and must not be overwritten. The last ends
    // after the identity.
    const QList<Note> notes{
        {"a database that is not there",
         path("gone.gdb").toUtf8() + '\n' + identity + "\n=" + other.toBase64() + "\n=" + other.toBase64() + '\n',
         "файлу бази даних"},
        {"another database",
         path("other.gdb").toUtf8() + '\n' + fileIdentity(path("other.gdb")).toUtf8() + "\n=" + other.toBase64()
             + "\n=" + other.toBase64() + '\n',
         "а не про відкриту базу даних"},
        {"bad base64", databaseFile().toUtf8() + '\n' + identity + "\n=" + first.toBase64() + "\n=%%не base64%%\n",
         "опис бази даних у ньому пошкоджено"},
        {"a description changed since",
         databaseFile().toUtf8() + '\n' + identity + "\n=" + other.toBase64() + "\n=" + other.toBase64() + '\n',
         "змінено після нього"},
        {"cut short", databaseFile().toUtf8() + '\n' + identity, "його не дописано"},
    };
    for (const Note& note : notes) {
        SCOPED_TRACE(note.what);
        writeFile(path("data.dat.restore"), note.text);
        // A new storage for each note, since the note is dealt with on construction.
        TDatabaseStorage next(timer);
        EXPECT_EQ(readFile(path("data.dat")), first);
        EXPECT_EQ(next.CurrentDescription().FDescription, "Перша");
        EXPECT_FALSE(QFileInfo::exists(path("data.dat.restore")));
        // The refused note is kept whole under another name: the next start does not meet it
        // again, and its contents can still be looked into.
        EXPECT_EQ(readFile(path("data.dat.restore.refused")), note.text);
        EXPECT_THAT(logText().toStdString(), testing::HasSubstr(note.reason));
        EXPECT_THAT(logText().toStdString(), testing::HasSubstr("Опис бази даних залишено без змін"));
    }
    // The open database is saved back into its own archive.
    TDatabaseStorage next(timer);
    next.setDatabasePath(databaseFile());
    // this-> is needed because the local list hides the fixture's method of the same name.
    ASSERT_TRUE(next.StoreDatabase(this->notes(std::nullopt)));
    TDBProperties::GetInstance().DbCurrentUserConnect();
    EXPECT_EQ(next.CurrentDescription().archivePath(), path("Archive/a.zip"));
}

TEST_F(DatabaseStorageTest, ACancelledSaveRestoresNothing)
{
    TDatabaseStorage storage(timer);
    // Without a note the open database has no description, and so no archive to be saved back
    // into. Saving it must therefore ask for a name.
    ASSERT_TRUE(backUp(storage, "bare.zip", std::nullopt));
    user.takeMessages();
    // The entry is written by hand, since the backup above added none. Its archive need not exist:
    // the switch ends before it would be opened. LoadDescriptions then reads the list again.
    writeLines(path("archives.dat"), {"old.zip\tСтара\t"});
    storage.LoadDescriptions();

    // Two questions come in turn: Yes to saving, then no file name. Giving up the second has to
    // cancel the whole switch, or the unsaved changes would be lost.
    user.willAnswer(Answer::Yes);
    user.willEnter(std::nullopt);
    EXPECT_FALSE(storage.SelectDatabase(storage.Descriptions().at(0), notes(std::nullopt)));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Зберегти зміни поточної бази?"));
    EXPECT_TRUE(GetDatabase().isOpen());
}

TEST_F(DatabaseStorageTest, TheListKeepsItsThirdColumnAndSkipsLinesWithoutTwoTabs)
{
    // FF FE is the mark of little-endian UTF-16. The characters after it are copied as they lie in
    // memory, two bytes each.
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : QString("a.zip\tперша\t  з третьою  \r\nодин\tтаб\r\nB.ZIP\t\t\r\n"))
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    writeFile(path("archives.dat"), utf16);
    // One tab only, so the line is skipped and the current description stays empty. This file is
    // in the ANSI code page, while the list above is UTF-16; both have to be readable.
    writeFile(path("data.dat"), toAnsi(u"b.zip\tдруга"));

    TDatabaseStorage storage(timer);
    // Of the three lines the one with a single tab is dropped. "B.ZIP" with two tabs and nothing
    // else counts.
    ASSERT_EQ(storage.Descriptions().size(), 2u);
    // The blanks around the third column are trimmed.
    EXPECT_EQ(storage.Descriptions()[0].FThird, "з третьою");
    EXPECT_EQ(storage.Descriptions()[0].archivePath(), GetAppDir() + "Archive/a.zip");
    EXPECT_TRUE(storage.CurrentDescription().FFileName.isEmpty());

    // The second tab makes the same line valid.
    writeFile(path("data.dat"), toAnsi(u"b.zip\tдруга\t"));
    storage.UpdateCurrentDescription();
    // The entry is "B.ZIP" without a note and the current one "b.zip" with a note: they match by
    // name, whatever the case.
    EXPECT_TRUE(storage.isCurrent(storage.Descriptions()[1]));
    // The name is already listed in another case, so its entry takes the new note and keeps the
    // spelling "B.ZIP". The third value of an appended description is not saved, as the empty last
    // columns below show; the one read from the file is.
    storage.AppendDescription({"b.zip", "нова", "інше"});
    storage.AppendDescription({"c.zip", "третя", "інше"});
    storage.SaveDescriptions();
    EXPECT_THAT(readLines(path("archives.dat")),
                ElementsAre("a.zip\tперша\tз третьою", "B.ZIP\tнова\t", "c.zip\tтретя\t"));
}

} // namespace
