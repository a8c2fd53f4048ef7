// Works on the stored databases of a program folder as the Service menu does, in a process of its own, so that trials
// by hand can kill it. Every question is answered Yes and no note is given. The database is PROGRAM_FOLDER/Zentrav.gdb;
// each stored one has a table TRIAL_MARK whose rows all hold the letter of its archive, A.zip or B.zip.
//
//   stored_databases PROGRAM_FOLDER switch NAME   saves the open database into its archive, then restores NAME
//   stored_databases PROGRAM_FOLDER restore NAME  restores NAME without saving
//   stored_databases PROGRAM_FOLDER aim switch|restore NAME MICROSECONDS
//                                                 runs the switch or the restore in a child and kills it that long
//                                                 after the restore has written the description and before, or
//                                                 after, the database has followed; prints "killed" or, with the
//                                                 time from the description to the end, "finished"
//   stored_databases PROGRAM_FOLDER check         starts as the program does, then checks that the open database and
//                                                 every listed archive are what their descriptions say; prints one
//                                                 line, exits 1 on a mismatch
//
// The boxes are printed on the standard error.

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "core/user_channel.h"
#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "platform/firebird/database.h"
#include "platform/firebird/transaction.h"
#include "printing_channel.h"
#include "shell/database_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// The letters of the database's marks and their rows, as "A:1200".
QString marks(Database& database)
{
    Transaction transaction(database, Transaction::Read);
    QStringList found;
    for (const Statement& row : transaction.query("select letter, count(*) from TRIAL_MARK group by letter"))
        found << row[0].toString().trimmed() + ':' + row[1].toString();
    return found.join(u',');
}

QString openMarks()
{
    return marks(GetDatabase());
}

/// The letter that an archive or a description names.
QString letterOf(const QString& archive)
{
    return QFileInfo(QString(archive).replace(u'\\', u'/')).baseName().toUpper();
}

int check(shell::TDatabaseStorage& storage, const QString& folder)
{
    QStringList problems;
    const QString current = letterOf(storage.CurrentDescription().FFileName);
    const QString open = openMarks();
    if (!open.startsWith(current + ':') || open.contains(u','))
        problems << QStringLiteral("open database %1 under the description of %2").arg(open, current);
    disconnectDatabase();
    for (const shell::TDatabaseDescription& description : storage.Descriptions()) {
        const QTemporaryDir unpacked(folder + "/check-XXXXXX");
        unpackArchive(description.archivePath(), unpacked.path());
        const QString letter = letterOf(description.FFileName);
        const QString inner = shell::TDatabaseDescription::parse(readLines(unpacked.filePath("data.dat")).value(0))
                                  .value_or(shell::TDatabaseDescription())
                                  .FFileName;
        Database stored(unpacked.filePath("Zentrav.gdb"), administratorCredentials());
        const QString found = marks(stored);
        if (!found.startsWith(letter + ':') || found.contains(u','))
            problems << QStringLiteral("%1 holds %2").arg(description.FFileName, found);
        if (letterOf(inner) != letter)
            problems << QStringLiteral("%1 describes itself as %2").arg(description.FFileName, inner);
    }
    const QStringList left = QDir(folder).entryList({"restore-*"}, QDir::Dirs | QDir::Hidden);
    std::printf("current=%s open=%s restore_folders=%lld %s\n", qPrintable(current), qPrintable(open),
                static_cast<long long>(left.size()), qPrintable(problems.join("; ")));
    return problems.isEmpty() ? 0 : 1;
}

/// The file's inode, or 0 when there is none. "data.dat" is always written aside and renamed, so each write gives it
/// another.
ino_t inodeOf(const std::string& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// The parent of an aimed kill: it starts no engine and no Qt of its own.
int aim(pid_t child, const std::string& description, int changes, long microseconds)
{
    using Clock = std::chrono::steady_clock;
    int status = 0;
    for (ino_t last = inodeOf(description); changes > 0;) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            std::printf("finished before the description changed\n");
            return 0;
        }
        if (const ino_t now = inodeOf(description); now != last) {
            last = now;
            --changes;
        }
    }
    const auto seen = Clock::now();
    const auto due = seen + std::chrono::microseconds(microseconds);
    while (Clock::now() < due) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            std::printf("finished window_us=%lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - seen).count()));
            return 0;
        }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    std::printf("killed\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 6 && std::string(argv[2]) == "aim") {
        // A switch writes the description once as it saves, and then as it restores.
        const int changes = std::string(argv[3]) == "switch" ? 2 : 1;
        const pid_t child = ::fork();
        if (child < 0)
            return 2;
        if (child > 0)
            return aim(child, std::string(argv[1]) + "/data.dat", changes, std::stol(argv[5]));
        // The child goes on as "switch" or "restore".
        for (int i = 2; i + 1 < argc - 1; ++i)
            argv[i] = argv[i + 1];
        argc -= 2;
    }
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: stored_databases PROGRAM_FOLDER switch|restore NAME | check\n");
        return 64;
    }
    const QString folder = QFileInfo(arguments[1]).absoluteFilePath();
    setAppDir(folder);
    const PrintingChannel channel(Answer::Yes);
    try {
        const QString database = folder + "/Zentrav.gdb";
        shell::CareTimer timer;
        // Connected first, so that a restore note is held against the database that it is about.
        connectDatabase(database, administratorCredentials());
        shell::TDatabaseStorage storage(timer);
        storage.setDatabasePath(database);
        if (arguments[2] == "check") {
            shell::RemoveAbandonedRestores();
            return check(storage, folder);
        }
        if (arguments.size() != 4)
            return 64;
        const auto chosen = std::ranges::find_if(storage.Descriptions(), [&](const auto& description) {
            return description.FFileName.compare(arguments[3], Qt::CaseInsensitive) == 0;
        });
        if (chosen == storage.Descriptions().end())
            return 64;
        if (arguments[2] == "switch")
            storage.SelectDatabase(*chosen, [](QString&, const QString&) { return false; });
        else
            storage.RestoreDatabase(chosen->FFileName);
        disconnectDatabase();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
