/*
 * Packs and unpacks archives in a temporary folder and checks the files on disk, the names
 * returned and the errors thrown. Ordinary zips come from libarchive through writeZip(), while
 * rawZip() lays out the bytes itself so that name encoding, archiver system and declared size can
 * be set freely. The tests that expect a refusal also look at the target folder, because a failed
 * unpacking must leave nothing of its own there.
 */
#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QStringEncoder>
#include <archive.h>
#include <archive_entry.h>
#include <gmock/gmock.h>
#include <optional>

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

// Returns void because ASSERT_EQ needs that; a failed assertion leaves only this function, and the
// calling test goes on.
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
        // The header goes first, since libarchive takes the data as belonging to the last header
        // written.
        archive_write_header(writer, entry);
        archive_write_data(writer, item.data.constData(), size_t(item.data.size()));
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
}

/// A zip written byte by byte, as the tools of other systems write them: names in any code page with or without the
/// UTF-8 flag, and sizes that need not be true.
struct RawZipEntry
{
    QByteArray name;
    QByteArray data;
    bool utf8Flag = false;
    /// Deflated rather than stored.
    bool deflated = false;
    /// The uncompressed size the headers declare, when it is not the true one.
    std::optional<quint32> declaredSize = {};
    /// The system of the archiver, as "version made by" names it: 3 is Unix, 0 DOS, 11 Windows NT.
    quint8 host = 3;
};

// The CRC-32 that zip headers carry, worked out bit by bit from the low end.
quint32 crc32Of(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : data) {
        crc ^= quint8(byte);
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // applied only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Builds the local headers with their data and the central directory side by side, then joins them
// and adds the end record. Sizes are cut to 32 bits and name lengths to 16, which is enough for
// these tests.
QByteArray rawZip(const QList<RawZipEntry>& entries)
{
    // Zip numbers are little-endian: 0x0800 is written as 00 08.
    const auto put16 = [](QByteArray& to, quint32 value) { to += char(value & 0xFF), to += char(value >> 8 & 0xFF); };
    const auto put32 = [&](QByteArray& to, quint32 value) { put16(to, value & 0xFFFF), put16(to, value >> 16); };
    QByteArray zip;
    QByteArray directory;
    for (const RawZipEntry& entry : entries) {
        // qCompress gives a length, the zlib header, the deflated data and a checksum.
        const QByteArray stored = entry.deflated ? qCompress(entry.data).mid(6).chopped(4) : entry.data;
        // Taken before the entry is added, because the directory must point at the start of its
        // local header.
        const quint32 offset = quint32(zip.size());
        // These 26 bytes, from the version needed to the length of the extra field, are the same
        // in the local header and in the directory, so a false size is declared in both.
        QByteArray common;
        put16(common, 20);
        put16(common, entry.utf8Flag ? 0x0800 : 0);
        put16(common, entry.deflated ? 8 : 0);
        put32(common, 0x5A210000); // a time and date of 2025
        // The checksum is that of the uncompressed data, even when the entry is deflated.
        put32(common, crc32Of(entry.data));
        put32(common, quint32(stored.size()));
        put32(common, entry.declaredSize.value_or(quint32(entry.data.size())));
        put16(common, quint32(entry.name.size()));
        put16(common, 0);
        put32(zip, 0x04034B50);
        zip += common + entry.name + stored;
        put32(directory, 0x02014B50);
        // The system goes into the high byte and the version into the low one: 11 gives 0x0B14.
        put16(directory, quint32(entry.host) << 8 | 20);
        directory += common;
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += entry.name;
    }
    // Read before the directory is appended; afterwards the size would point past it.
    const quint32 directoryOffset = quint32(zip.size());
    zip += directory;
    put32(zip, 0x06054B50);
    // Two 16-bit disk numbers, both zero, written as one value.
    put32(zip, 0);
    put16(zip, quint32(entries.size()));
    put16(zip, quint32(entries.size()));
    put32(zip, quint32(directory.size()));
    put32(zip, directoryOffset);
    put16(zip, 0);
    return zip;
}

// Folders and hidden entries are listed too, so an empty folder or a hidden temporary file left
// behind counts as a leftover.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    return files;
}

TEST_F(ArchiveTest, WritesSevenZipAndReadsItWhateverItIsCalled)
{
    // The numbers repeat every 977 steps, so the data must shrink well; the size check below
    // relies on it.
    QByteArray big;
    for (int i = 0; i < 300000; ++i)
        big += QByteArray::number(i % 977) + ' ';
    writeFile(path("Zentrav.gdb"), big);
    writeFile(path("data.dat"), "a.zip\tnote\t\r\n");

    int ticks = 0;
    packArchive(path("stored.zip"), {{path("Zentrav.gdb"), "Zentrav.gdb"}, {path("data.dat"), "data.dat"}},
                [&ticks] { ++ticks; });
    EXPECT_GT(ticks, 0);
    // The content is 7z although the name ends in .zip, so reading it back shows that the
    // extension does not decide the format.
    EXPECT_TRUE(readFile(path("stored.zip")).startsWith("7z\xBC\xAF\x27\x1C"));
    EXPECT_LT(readFile(path("stored.zip")).size(), big.size() / 4);

    QDir(path("")).mkdir("out");
    // A file already in the folder must be replaced by the one from the archive.
    writeFile(path("out/data.dat"), "old");
    EXPECT_THAT(unpackArchive(path("stored.zip"), path("out")), UnorderedElementsAre("Zentrav.gdb", "data.dat"));
    EXPECT_EQ(readFile(path("out/Zentrav.gdb")), big);
    EXPECT_EQ(readFile(path("out/data.dat")), "a.zip\tnote\t\r\n");
    // The trailing asterisk would also match a temporary file left beside the archive.
    EXPECT_EQ(QDir(path("")).entryList({"*.zip*"}, QDir::Files), QStringList{"stored.zip"});

    // Written by a name in another case, it replaces the file found by that name.
    packArchive(path("STORED.ZIP"), {{path("data.dat"), "data.dat"}});
    EXPECT_EQ(QDir(path("")).entryList({"*.zip*"}, QDir::Files | QDir::Hidden), QStringList{"stored.zip"});
    EXPECT_THAT(unpackArchive(path("stored.zip"), path("out")), UnorderedElementsAre("data.dat"));
}

TEST_F(ArchiveTest, AFailedWriteKeepsTheOldArchiveAndABrokenOneUnpacksToAnError)
{
    writeFile(path("a.gdb"), QByteArray(200000, 'a'));
    packArchive(path("a.7z"), {{path("a.gdb"), "a.gdb"}});
    const QByteArray old = readFile(path("a.7z"));

    // The second source does not exist, so the packing fails; the old archive must keep its bytes
    // and nothing may remain next to it.
    EXPECT_THROW(packArchive(path("a.7z"), {{path("a.gdb"), "a.gdb"}, {path("gone.gdb"), "gone.gdb"}}), FileError);
    EXPECT_EQ(readFile(path("a.7z")), old);
    EXPECT_EQ(QDir(path("")).entryList({"a.7z*"}, QDir::Files), QStringList{"a.7z"});

    // Empty, cut in half and short of a single byte: even the last must be an error, not a partial
    // result.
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
    // Backslashes become slashes, a leading "./" is dropped, and the entry for a folder is not
    // among the names returned.
    writeZip(path("good.zip"), {{"Base\\z.gdb", "base"}, {"./data.dat", "dat"}, {"Doc/", "", AE_IFDIR}});
    EXPECT_THAT(unpackArchive(path("good.zip"), path("out")), UnorderedElementsAre("Base/z.gdb", "data.dat"));
    EXPECT_EQ(readFile(path("out/Base/z.gdb")), "base");

    // The last entry of each list is the one to refuse. In the first list a harmless entry comes
    // before it, so every name matters, not just the first.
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
    // "../evil.txt" seen from "out" would land here, in the folder above.
    EXPECT_FALSE(QFile::exists(path("evil.txt")));
    EXPECT_FALSE(QFileInfo(path("out/link")).isSymLink());
}

// The Windows tools write names in the DOS code page and Info-ZIP's zip on Linux writes them in UTF-8, neither with the
// flag.
TEST_F(ArchiveTest, ZipNamesWithoutTheUtf8FlagAreTheDosCodePageUnlessTheyReadAsUtf8)
{
    const auto dos = [](const char16_t* name) {
        QStringEncoder encoder("IBM866");
        return QByteArray(encoder(QString::fromUtf16(name)));
    };
    // One name in the DOS code page, one in UTF-8 with the flag, one in UTF-8 without it, and one
    // in plain ASCII, which reads the same either way.
    writeFile(path("windows.zip"), rawZip({{dos(u"Шаблони/Форма 12.dotx"), "form"},
                                           {QString("Ini/Звіт.ini").toUtf8(), "ini", true},
                                           {QString("Шаблони/Форма 20.dotx").toUtf8(), "unix"},
                                           {"plain.txt", "plain"}}));
    QDir(path("")).mkdir("out");
    EXPECT_THAT(unpackArchive(path("windows.zip"), path("out")),
                UnorderedElementsAre("Шаблони/Форма 12.dotx", "Ini/Звіт.ini", "Шаблони/Форма 20.dotx", "plain.txt"));
    EXPECT_EQ(readFile(path("out/Шаблони/Форма 12.dotx")), "form");
    EXPECT_EQ(readFile(path("out/Ini/Звіт.ini")), "ini");
    EXPECT_EQ(readFile(path("out/Шаблони/Форма 20.dotx")), "unix");
}

// A name in CP866 may happen to be valid UTF-8: "том" reads as "⮬". What made the zip decides.
TEST_F(ArchiveTest, AZipNameWithoutTheFlagFromADosOrWindowsArchiverIsTheDosCodePageWhateverItsBytes)
{
    QStringEncoder encoder("IBM866");
    const QByteArray bytes = encoder(QString("том сам рак.txt"));
    // Bytes that are not valid UTF-8 would turn into replacement characters and not come back the
    // same, so this proves that the name can be read both ways.
    ASSERT_TRUE(QString::fromUtf8(bytes).toUtf8() == bytes);
    QDir(path("")).mkdir("out");
    for (const quint8 host : {0, 6, 11, 14, 3, 19}) {
        SCOPED_TRACE(host);
        writeFile(path("host.zip"), rawZip({{bytes, "x", false, false, {}, host}}));
        // Of these systems only 3 and 19 have the name read as UTF-8; the others get the DOS code
        // page.
        const QString expected = host == 3 || host == 19 ? QString::fromUtf8(bytes) : QString("том сам рак.txt");
        EXPECT_THAT(unpackArchive(path("host.zip"), path("out")), testing::ElementsAre(expected));
        EXPECT_EQ(readFile(path("out/" + expected)), "x");
        // Removed so that the next system's check cannot be met by this file.
        QFile::remove(path("out/" + expected));
    }
    // The flag says UTF-8 whoever wrote it.
    writeFile(path("host.zip"), rawZip({{QString("Звіт.ini").toUtf8(), "ini", true, false, {}, 11}}));
    EXPECT_THAT(unpackArchive(path("host.zip"), path("out")), testing::ElementsAre("Звіт.ini"));
}

TEST_F(ArchiveTest, AZipOfTwoEntriesThatWouldBeOneFileIsRefusedNamingThemAndLeavesNothing)
{
    QStringEncoder encoder("IBM866");
    struct Case
    {
        QList<RawZipEntry> entries;
        // Part of the message expected, with the names as they read after decoding and with
        // backslashes turned to slashes: "base\\Z.GDB" is reported as "base/Z.GDB".
        const char* reason;
    };
    const QList<Case> cases{
        {{{"Zentrav.gdb", "a"}, {"data.dat", "1"}, {"data.dat", "2"}}, "два файли з іменем \"data.dat\""},
        {{{"data.dat", "1"}, {"Zentrav.gdb", "a"}, {"DATA.DAT", "2"}},
         "файли \"data.dat\" і \"DATA.DAT\", імена яких різняться лише великими й малими літерами"},
        {{{"Base/z.gdb", "1"}, {"base\\Z.GDB", "2"}}, "файли \"Base/z.gdb\" і \"base/Z.GDB\""},
        // One name in two spellings: the DOS code page from Windows and UTF-8 with the flag.
        {{{encoder(QString("Форма.ini")), "1", false, false, {}, 11}, {QString("ФОРМА.ini").toUtf8(), "2", true}},
         "файли \"Форма.ini\" і \"ФОРМА.ini\""},
    };
    QDir(path("")).mkdir("out");
    for (const Case& item : cases) {
        writeFile(path("twice.zip"), rawZip(item.entries));
        try {
            unpackArchive(path("twice.zip"), path("out"));
            // Reached only when no exception came.
            ADD_FAILURE() << item.reason << ": unpacked";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(item.reason));
        }
        // In the first two cases an entry that clashes with nothing stands in the same zip, and it
        // must not be left behind either.
        EXPECT_THAT(filesBelow(path("out")), testing::IsEmpty()) << item.reason;
    }
    // Names apart but for their folders are apart.
    writeFile(path("apart.zip"), rawZip({{"a/data.dat", "1"}, {"b/DATA.DAT", "2"}, {"data.dat", "3"}}));
    EXPECT_THAT(unpackArchive(path("apart.zip"), path("out")),
                UnorderedElementsAre("a/data.dat", "b/DATA.DAT", "data.dat"));
}

TEST_F(ArchiveTest, WhatAnArchiveExpandsToIsBoundedAndARefusalLeavesNothing)
{
    // 64 MiB of zeros deflate to 64 KB; the bound here is 8 MiB.
    constexpr qint64 ceiling = qint64(8) << 20;
    const QByteArray zeros(64 << 20, '\0');
    struct Case
    {
        const char* what;
        QList<RawZipEntry> entries;
    };
    // The first entry states its 64 MiB openly. The second declares 1000 bytes, so the bound has
    // to hold against what is really expanded. In the third each file is 5 MiB and fits alone, but
    // together they make 10 MiB against the bound of 8.
    const QList<Case> cases{
        {"an entry that says how large it is", {{"a.txt", "a"}, {"Base/big.gdb", zeros, false, true}}},
        {"an entry that says it is small", {{"a.txt", "a"}, {"Base/big.gdb", zeros, false, true, 1000}}},
        {"entries that together pass the bound",
         {{"one.gdb", zeros.left(5 << 20), false, true}, {"Base/two.gdb", zeros.left(5 << 20), false, true}}},
    };
    QDir(path("")).mkdir("out");
    for (const Case& item : cases) {
        writeFile(path("bomb.zip"), rawZip(item.entries));
        ASSERT_LT(readFile(path("bomb.zip")).size(), 200000) << item.what;
        qint64 written = 0;
        // Called as progress during the unpacking, it keeps the largest file size seen, because
        // the files are gone again once the refusal is thrown.
        const auto count = [&] {
            for (const QString& file : filesBelow(path("out")))
                written = std::max(written, QFileInfo(file).size());
        };
        try {
            unpackArchive(path("bomb.zip"), path("out"), count, ceiling);
            ADD_FAILURE() << item.what << " was unpacked";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("більше місця")) << item.what;
        }
        EXPECT_LE(written, ceiling) << item.what;
        EXPECT_THAT(filesBelow(path("out")), testing::IsEmpty()) << item.what;
    }

    // The same entries unpack where they fit.
    writeFile(path("fits.zip"), rawZip(cases[2].entries));
    // Without a ceiling given, 10 MiB passes the defaults.
    EXPECT_THAT(unpackArchive(path("fits.zip"), path("out")), UnorderedElementsAre("one.gdb", "Base/two.gdb"));
    EXPECT_EQ(QFileInfo(path("out/Base/two.gdb")).size(), 5 << 20);

    // The bound by the archive's own size measures the file found, whatever the case of the name it was asked by.
    QDir(path("out")).removeRecursively();
    QDir(path("")).mkdir("out");
    // Makes sure that the next call can succeed: 10 MiB is 10485760 bytes, so at 10000 times its
    // own size the archive must have at least 1049 bytes.
    ASSERT_GT(readFile(path("fits.zip")).size() * 10'000, 10 << 20);
    // The absolute ceiling is lifted so that only the ratio decides. The file on disk is
    // "fits.zip", and a size taken from the name as asked would not be found where case matters.
    EXPECT_THAT(unpackArchive(path("FITS.ZIP"), path("out"), {}, noUnpackCeiling, 10'000),
                UnorderedElementsAre("one.gdb", "Base/two.gdb"));
}

} // namespace
