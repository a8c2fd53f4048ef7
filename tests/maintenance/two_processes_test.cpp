/*
 * Starts two processes that change the same key sets at once and checks that no key set ends up in
 * part or merged with another. The tool is run as "prepare", then "check" for the state before,
 * then twice in parallel as "run", and finally as "check" again, and the two reports are compared.
 */
#include "core/settings.h"
#include "support/server_fixture.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

/// Runs that copy, recode and delete rows, in processes of their own on a private server.
class KeySetRowsProcesses : public ServerFixture
{
protected:
    QString runTool(const QStringList& arguments, int* exitCode = nullptr)
    {
        QProcess process;
        start(process, arguments);
        finish(process, exitCode);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    void start(QProcess& process, const QStringList& arguments)
    {
        // Errors of the tool go straight to the test's own output, which leaves standard output
        // clean for the report that runTool() reads.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationDirPath() + "/key_set_rows",
                      QStringList{settings().DBPath, settings().AdminPassword} + arguments);
    }

    static void finish(QProcess& process, int* exitCode = nullptr)
    {
        EXPECT_TRUE(process.waitForFinished(120'000));
        // A crash counts as -1. Without an exitCode pointer, a result other than 0 fails the test.
        const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        if (exitCode)
            *exitCode = code;
        else
            EXPECT_EQ(code, 0);
    }
};

TEST_F(KeySetRowsProcesses, TwoWorkstationsAtOnceLeaveEveryKeySetWholeAndMergeNone)
{
    disconnectDatabase();
    runTool({"prepare"});
    const QString before = runTool({"check"});
    ASSERT_TRUE(before.startsWith("F121000 full=3 broken=0")) << before.toStdString();

    QProcess first;
    QProcess second;
    start(first, {"run", "150", "1"});
    start(second, {"run", "150", "2"});
    finish(first);
    finish(second);

    const QStringList after = runTool({"check"}).split('\n');
    const QStringList was = before.split('\n');
    EXPECT_EQ(after[0], was[0]);
    ASSERT_TRUE(after[1].contains(" broken=0 ")) << after[1].toStdString();
    // section() takes what follows the first " others=", so the figures before it may differ
    // between the two reports.
    EXPECT_EQ(after[1].section(" others=", 1), was[1].section(" others=", 1));
}

} // namespace
