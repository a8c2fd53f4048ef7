/*
 * Races imports of two directory sets in child processes and checks that no directory ends up
 * mixed. The fixture starts dos_import_run with the data paths and a command, waits for it to end,
 * and reads its standard output as lines. The test records the dump after each set alone, then
 * runs both imports together and looks up each line of the new dump in those two.
 */
#include "core/database/connection.h"
#include "core/folders.h"
#include "core/settings.h"
#include "support/server_fixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <gmock/gmock.h>

namespace {

/// Imports of DOS directory sets in processes of their own, on a private server as two workstations would run them.
class DosImportProcesses : public ServerFixture
{
protected:
    DosImportProcesses() { disconnectDatabase(); }

    void start(QProcess& process, const QStringList& arguments) const
    {
        // Only standard error is passed on to the test's own; standard output stays in the process
        // object, where run() reads it.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationDirPath() + "/dos_import_run",
                      QStringList{GetAppDir(), get_program_settings().DBPath} + arguments);
    }

    static void finish(QProcess& process)
    {
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.arguments().join(u' ').toStdString();
    }

    QStringList run(const QStringList& arguments) const
    {
        QProcess process;
        start(process, arguments);
        finish(process);
        return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    /// Each directory holds what one of the two sets gives, whole.
    void expectEachDirectoryFromOneSet(const QStringList& a, const QStringList& b, const char* when) const
    {
        // A directory mixed from both sets gives a line that neither dump has.
        const QStringList now = run({"dump"});
        ASSERT_EQ(now.size(), a.size());
        for (const QString& line : now)
            EXPECT_TRUE(a.contains(line) || b.contains(line)) << when << ": " << line.toStdString();
    }
};

TEST_F(DosImportProcesses, TwoWorkstationsAtOnceLeaveEveryDirectoryWholeFromOneSet)
{
    for (const char* set : {"a", "b"})
        run({"write", path(set), set});
    run({"import", path("a")});
    const QStringList a = run({"dump"});
    run({"import", path("b")});
    const QStringList b = run({"dump"});
    ASSERT_NE(a, b);

    for (const char* mode : {"", "add"}) {
        QProcess first;
        QProcess second;
        // Both processes are started before either is waited for, so that their imports can
        // overlap.
        start(first, {"import", path("a"), mode});
        start(second, {"import", path("b"), mode});
        finish(first);
        finish(second);
        expectEachDirectoryFromOneSet(a, b, mode);
    }
}

} // namespace
