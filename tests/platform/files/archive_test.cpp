#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "support/program_fixture.h"

#include <QDir>
#include <archive.h>
#include <archive_entry.h>
#include <gmock/gmock.h>

using testing::UnorderedElementsAre;

namespace {

using ArchiveTest = ProgramFixture;

/// A zip as another program may have made it, with entries of any name and type.
struct ZipEntry
{
    QByteArray name;
    QByteArray data;
    int type = AE_IFREG;
    QByteArray linkTarget = {};
};

void writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    struct archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    ASSERT_EQ(archive_write_open_filename(writer, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const ZipEntry& item : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, item.name.constData());
        archive_entry_set_filetype(entry, item.type);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, item.data.size());
        if (!item.linkTarget.isEmpty())
            archive_entry_set_symlink(entry, item.linkTarget.constData());
        archive_write_header(writer, entry);
        archive_write_data(writer, item.data.constData(), size_t(item.data.size()));
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
}

TEST_F(ArchiveTest, WritesSevenZipAndReadsItWhateverItIsCalled)
{
    QByteArray big;
    for (int i = 0; i < 300000; ++i)
        big += QByteArray::number(i % 977) + ' ';
    writeFile(path("Zentrav.gdb"), big);
    writeFile(path("data.dat"), "a.zip\tnote\t\r\n");

    int ticks = 0;
    packArchive(path("stored.zip"), {{path("Zentrav.gdb"), "Zentrav.gdb"}, {path("data.dat"), "data.dat"}},
                [&ticks] { ++ticks; });
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(readFile(path("stored.zip")).startsWith("7z\xBC\xAF\x27\x1C"));
    EXPECT_LT(readFile(path("stored.zip")).size(), big.size() / 4);

    QDir(path("")).mkdir("out");
    writeFile(path("out/data.dat"), "old");
    EXPECT_THAT(unpackArchive(path("stored.zip"), path("out")), UnorderedElementsAre("Zentrav.gdb", "data.dat"));
    EXPECT_EQ(readFile(path("out/Zentrav.gdb")), big);
    EXPECT_EQ(readFile(path("out/data.dat")), "a.zip\tnote\t\r\n");
    EXPECT_EQ(QDir(path("")).entryList({"*.zip*"}, QDir::Files), QStringList{"stored.zip"});
}

TEST_F(ArchiveTest, AFailedWriteKeepsTheOldArchiveAndABrokenOneUnpacksToAnError)
{
    writeFile(path("a.gdb"), QByteArray(200000, 'a'));
    packArchive(path("a.7z"), {{path("a.gdb"), "a.gdb"}});
    const QByteArray old = readFile(path("a.7z"));

    EXPECT_THROW(packArchive(path("a.7z"), {{path("a.gdb"), "a.gdb"}, {path("gone.gdb"), "gone.gdb"}}), FileError);
    EXPECT_EQ(readFile(path("a.7z")), old);
    EXPECT_EQ(QDir(path("")).entryList({"a.7z*"}, QDir::Files), QStringList{"a.7z"});

    for (const qsizetype size : {qsizetype(0), old.size() / 2, old.size() - 1}) {
        writeFile(path("cut.7z"), old.left(size));
        EXPECT_THROW(unpackArchive(path("cut.7z"), path("")), FileError) << size;
    }
    writeFile(path("text.zip"), "not an archive");
    EXPECT_THROW(unpackArchive(path("text.zip"), path("")), FileError);
}

TEST_F(ArchiveTest, ReadsZipsOfOtherProgramsAndRefusesNamesThatLeaveTheFolder)
{
    QDir(path("")).mkdir("out");
    writeZip(path("good.zip"), {{"Base\\z.gdb", "base"}, {"./data.dat", "dat"}, {"Doc/", "", AE_IFDIR}});
    EXPECT_THAT(unpackArchive(path("good.zip"), path("out")), UnorderedElementsAre("Base/z.gdb", "data.dat"));
    EXPECT_EQ(readFile(path("out/Base/z.gdb")), "base");

    const QList<QList<ZipEntry>> refused{
        {{"ok.txt", "1"}, {"../evil.txt", "2"}},
        {{"a/../../evil.txt", "2"}},
        {{"/tmp/evil.txt", "2"}},
        {{"C:\\evil.txt", "2"}},
        {{"link", "", AE_IFLNK, "/etc/passwd"}},
    };
    for (const auto& entries : refused) {
        writeZip(path("bad.zip"), entries);
        EXPECT_THROW(unpackArchive(path("bad.zip"), path("out")), FileError) << entries.last().name.constData();
    }
    EXPECT_FALSE(QFile::exists(path("evil.txt")));
    EXPECT_FALSE(QFileInfo(path("out/link")).isSymLink());
}

} // namespace
