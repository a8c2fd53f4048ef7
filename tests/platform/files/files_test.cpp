#include "platform/files/broken_pipes.h"
#include "platform/files/file_io.h"
#include "platform/files/file_lock.h"
#include "platform/files/ini_file.h"
#include "platform/files/scratch_folder.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QProcess>
#include <QStringDecoder>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <unistd.h>

using Files = ProgramFixture;

TEST_F(Files, AnsiIsWindows1251)
{
    QByteArray all;
    for (int code = 1; code < 256; ++code)
        all += char(code);
    EXPECT_EQ(fromAnsi(all), QString(QStringDecoder("windows-1251")(all)));
    EXPECT_EQ(toAnsi(fromAnsi(all)), all);
    EXPECT_EQ(toAnsi(u"ə"), "?");
}

TEST_F(Files, PathsAreFoundInAnyCase)
{
    QDir(path("")).mkdir("Шаблони");
    writeLines(path("Шаблони/F20.txt"), {"old"});
    writeLines(path("шаблони/f20.TXT"), {"один", "два\nтри"});

    EXPECT_EQ(QDir(path("Шаблони")).entryList(QDir::Files), QStringList{"F20.txt"});
    EXPECT_EQ(readFile(path("ШАБЛОНИ/f20.txt")), toAnsi(u"один\r\nдва\r\nтри\r\n"));
    EXPECT_EQ(resolvePath(path("шаблони/New/a.txt")), path("Шаблони/New/a.txt"));
    EXPECT_THROW(readFile(path("none.txt")), FileError);
    EXPECT_THROW(writeFile(path("none/a.txt"), "a"), FileError);
}

TEST_F(Files, ALongFileOfLinesIsWrittenAsOneText)
{
    // Over a megabyte of characters, so that the lines are encoded in more than one batch.
    QStringList lines;
    QString text;
    for (int line = 0; line < 30000; ++line) {
        lines << QString("рядок %1 ").arg(line).repeated(6) + (line % 1000 == 0 ? "\r\nрозрив\r" : "");
        text += lines.last() + "\n";
    }
    text.replace("\r\n", "\n").replace("\n", "\r\n");
    for (const TextEncoding encoding : {TextEncoding::Ansi, TextEncoding::Utf8}) {
        writeLines(path("long.txt"), lines, encoding);
        EXPECT_EQ(readFile(path("long.txt")), encodeText(text, encoding));
    }
    writeLines(path("empty.txt"), {}, TextEncoding::Utf8);
    EXPECT_EQ(readFile(path("empty.txt")), "\xEF\xBB\xBF");
}

TEST_F(Files, AReplacementTakesThePlaceWholeOrNotAtAll)
{
    writeFile(path("base.gdb"), "old");
    writeFile(path("new.gdb"), "new");
    EXPECT_FALSE(replaceFile(path("new.gdb"), path("base.gdb")));
    EXPECT_EQ(readFile(path("base.gdb")), "new");
    EXPECT_FALSE(fileExists(path("new.gdb")));

    EXPECT_TRUE(replaceFile(path("none.gdb"), path("base.gdb")));
    EXPECT_TRUE(replaceFile(path("base.gdb"), path("none/base.gdb")));
    EXPECT_EQ(readFile(path("base.gdb")), "new");
}

TEST_F(Files, AScratchFolderClearsAwayOnlyThoseWhoseOwnerHasGone)
{
    // Whatever their age: a folder of one moment ago whose owner was killed is as abandoned as one of last year.
    QDir(path("")).mkpath("work-killed/base");
    writeFile(path("work-killed/.owner"), "");
    QDir(path("")).mkpath("work-nofile/base");
    QDir(path("")).mkpath("work-begun1.new");
    QDir(path("")).mkpath("work-nolock.new");
    writeFile(path("work-nolock.new/.owner"), "");
    QDir(path("")).mkpath("work-locked.new");
    QFile beginning(path("work-locked.new/.owner"));
    ASSERT_TRUE(beginning.open(QIODevice::WriteOnly));
    ASSERT_TRUE(tryLockFile(beginning, FileLock::Exclusive));
    QDir(path("")).mkpath("other-killed");

    auto living = std::make_unique<ScratchFolder>(path("work-XXXXXX"));
    ASSERT_TRUE(living->isValid());
    const QString livingName = QFileInfo(living->path()).fileName();
    EXPECT_TRUE(QFileInfo(living->filePath(".owner")).isFile());
    writeFile(living->filePath("base.gdb"), "copy");

    const ScratchFolder next(path("work-XXXXXX"));
    ASSERT_TRUE(next.isValid());
    EXPECT_NE(next.path(), living->path());
    QStringList left = QDir(path("")).entryList({"*-*"}, QDir::Dirs | QDir::Hidden);
    left.sort();
    QStringList expected{"other-killed", "work-locked.new", livingName, QFileInfo(next.path()).fileName()};
    expected.sort();
    EXPECT_EQ(left, expected);

    living.reset();
    EXPECT_FALSE(QFileInfo::exists(path(livingName)));
    beginning.close();
    ScratchFolder::removeAbandoned(path("work-XXXXXX"));
    EXPECT_FALSE(QFileInfo::exists(path("work-locked.new")));
    EXPECT_TRUE(QFileInfo::exists(next.path()));
}

TEST_F(Files, IniKeepsWhatItDoesNotKnow)
{
    writeFile(path("a.ini"),
              toAnsi(u"; примітка\n[Main]\nPath = c:\\a,b=c\nHex=0x1F\nFlag=yes\nWidth=1,5\n\n[Other]\nx=1"));
    IniFile ini(path("A.INI"));
    EXPECT_EQ(ini.readString("main", "PATH"), "c:\\a,b=c");
    EXPECT_EQ(ini.readInteger("Main", "Hex"), 31);
    EXPECT_TRUE(ini.readBool("Main", "Flag", true));
    EXPECT_FALSE(ini.readBool("Main", "Flag", false));
    EXPECT_EQ(ini.readFloat("Main", "Width"), 1.5);

    ini.writeInteger("MAIN", "hex", 7);
    ini.writeString("Main", "Name", " \"Її\"\n[Other]");
    ini.save();
    EXPECT_EQ(fromAnsi(readFile(path("a.ini"))), "; примітка\r\n[Main]\r\nPath = c:\\a,b=c\r\nHex=7\r\nFlag=yes\r\n"
                                                 "Width=1,5\r\nName=\" \"Її\" [Other]\"\r\n\r\n[Other]\r\nx=1\r\n");
    EXPECT_EQ(IniFile(path("a.ini")).readString("Main", "Name"), " \"Її\" [Other]");
}

TEST(BrokenPipes, AWriteWithoutAReaderFailsAndTheProgramsStartedKeepTheDefault)
{
    ignoreBrokenPipes();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);

    QProcess child;
    child.start("grep", {"SigIgn:", "/proc/self/status"});
    ASSERT_TRUE(child.waitForFinished());
    const quint64 ignored = child.readAll().split('\t').last().trimmed().toULongLong(nullptr, 16);
    EXPECT_FALSE(ignored & (quint64(1) << (SIGPIPE - 1)));
}
