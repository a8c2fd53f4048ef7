#include "platform/files/file_io.h"
#include "support/paths.h"
#include "support/printers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr int patience = 120'000;
constexpr uid_t nobody = 65534;

QString xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start("xdotool", arguments);
    tool.waitForFinished(patience);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

/// The built program in a folder of its own, as an installation has it.
class Installation
{
public:
    Installation()
    {
        giveAway(m_folder.path());
        for (const QFileInfo& file : QDir(paths::binaries()).entryInfoList({"Zentrav", "*.so"}, QDir::Files))
            install(file.filePath(), file.fileName());
        install(paths::sampleDatabase(), "Zentrav.gdb");
    }

    QString path(const QString& name = {}) const { return m_folder.filePath(name); }

    /// The translations of the build, but those left out, and the language chosen in the settings.
    void speak(const QString& language, const QStringList& leftOut = {})
    {
        for (const QString folder : {"translations", "Ini"}) {
            QDir(path()).mkdir(folder);
            giveAway(path(folder));
        }
        for (const QFileInfo& file : QDir(paths::translations()).entryInfoList({"*.qm"}, QDir::Files)) {
            if (!leftOut.contains(file.fileName()))
                install(file.filePath(), "translations/" + file.fileName());
        }
        writeLines(path("Ini/ZentravConfig.ini"), {"[CommonConfig]", "LanguageForUse=" + language});
        giveAway(path("Ini/ZentravConfig.ini"));
    }

private:
    void install(const QString& original, const QString& name)
    {
        if (!QFile::copy(original, path(name)))
            throw std::runtime_error("cannot copy " + original.toStdString());
        giveAway(path(name));
    }

    static void giveAway(const QString& path)
    {
        if (geteuid() == 0 && chown(QFile::encodeName(path).constData(), nobody, nobody) != 0)
            throw std::runtime_error("cannot give away " + path.toStdString());
    }

    // Not the temporary folder of the environment, which may be closed to other users.
    QTemporaryDir m_folder{"/tmp/zentrav-XXXXXX"};
};

/// A running copy, which is never root's: root passes where everybody else is refused.
class Copy
{
public:
    explicit Copy(const Installation& installation)
    {
        QProcessEnvironment environment;
        for (const char* name : {"DISPLAY", "PATH", "LC_ALL", "QT_QPA_PLATFORM", "QT_XCB_GL_INTEGRATION"})
            environment.insert(name, qEnvironmentVariable(name));
        environment.insert("HOME", installation.path());
        environment.insert("XDG_RUNTIME_DIR", installation.path());
        environment.insert("ASAN_OPTIONS", "detect_leaks=0:alloc_dealloc_mismatch=0");
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(installation.path());
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.setChildProcessModifier([] {
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
                _exit(EXIT_FAILURE);
        });
        m_process.start(installation.path("Zentrav"), QStringList());
        m_process.waitForStarted(patience);
    }

    /// The visible window whose title matches; empty when there is none.
    QString window(const QString& title) const
    {
        const QString ids = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_process.processId())});
        for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
            if (xdotool({"getwindowname", id}).contains(QRegularExpression(title)))
                return id;
        }
        return {};
    }

    /// Tries until the attempt succeeds, for as long as the program runs.
    bool eventually(const std::function<bool()>& attempt)
    {
        for (const QDeadlineTimer deadline(patience); !deadline.hasExpired();) {
            if (attempt())
                return true;
            if (hasEnded() || m_process.waitForFinished(100))
                break;
        }
        return false;
    }

    /// Waits for the window and gives it the keyboard, as a window manager would.
    bool focus(const QString& title)
    {
        return eventually([&] {
            const QString id = window(title);
            return !id.isEmpty() && xdotool({"windowfocus", id, "getwindowfocus", "-f"}) == id;
        });
    }

    void logOn(const Installation& installation)
    {
        ASSERT_TRUE(focus("^Вхід до системи$"));
        xdotool({"type", "plonkwire\r"});
        ASSERT_TRUE(eventually([&] { return fileExists(installation.path("Ini/user.ini")); }));
    }

    bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }
    void terminate() { m_process.terminate(); }

    /// -1 for a crash, and for a program that goes on running.
    int exitStatus()
    {
        const bool ended = hasEnded() || m_process.waitForFinished(patience);
        return ended && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    QProcess m_process;
};

TEST(ProgramTest, AnOrdinaryUserLogsOnSeesTheMenuAndLeavesWhileASecondCopyIsRefused)
{
    const Installation installation;
    Copy program(installation);
    ASSERT_TRUE(program.focus("^Вхід до системи$"));

    Copy second(installation);
    ASSERT_TRUE(second.focus("^Інформація$"));
    xdotool({"key", "Return"});
    EXPECT_EQ(second.exitStatus(), 0);

    ASSERT_NO_FATAL_FAILURE(program.logOn(installation));

    // The menu bar takes no keys until the start sequence has ended, and never under a message box.
    ASSERT_TRUE(program.focus("^Зентрав [0-9]"));
    bool sawMenu = false;
    program.eventually([&] {
        const bool droppedDown = !program.window("^Zentrav$").isEmpty();
        sawMenu = sawMenu || droppedDown;
        // "Вихід" is the fifth entry only while the three menus of a connected program are there.
        xdotool(droppedDown ? QStringList{"key", "Right", "Right", "Right", "Right", "Return"}
                            : QStringList{"key", "alt", "Down"});
        return program.hasEnded();
    });
    ASSERT_TRUE(sawMenu && program.hasEnded());
    EXPECT_EQ(program.exitStatus(), 0);
    const QString log = installation.path("Zentrav.log");
    EXPECT_EQ(fileExists(log) ? QString::fromUtf8(readFile(log)) : QString(), "");
}

TEST(ProgramTest, StartsInTheChosenLanguageAndInUkrainianWithNoWordWhenItsTranslationIsMissing)
{
    QTranslator azerbaijani;
    ASSERT_TRUE(azerbaijani.load(paths::translations() + "/zentrav_az.qm"));
    const QString title = azerbaijani.translate("shell::TLogOnForm", "Вхід до системи");
    ASSERT_NE(title, "");
    const struct
    {
        QStringList leftOut;
        QString title;
    } cases[] = {{{}, title}, {{"zentrav_az.qm"}, "Вхід до системи"}};
    for (const auto& [leftOut, shown] : cases) {
        Installation installation;
        installation.speak("az", leftOut);
        Copy program(installation);
        EXPECT_TRUE(program.focus("^" + QRegularExpression::escape(shown) + "$")) << shown.toStdString();
        program.terminate();
        program.exitStatus();
        const QString log = installation.path("Zentrav.log");
        EXPECT_EQ(fileExists(log) ? QString::fromUtf8(readFile(log)) : QString(), "");
    }
}

TEST(ProgramTest, EndsWhenTheSystemAsksItTo)
{
    const Installation installation;
    Copy program(installation);
    ASSERT_NO_FATAL_FAILURE(program.logOn(installation));
    program.terminate();
    EXPECT_EQ(program.exitStatus(), EXIT_FAILURE);
}

} // namespace
