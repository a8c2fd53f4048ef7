// Makes the month's archive of a database file as the start does, for trying it by hand with kills.
//
//   month_archive_run PROGRAM_FOLDER DATABASE     ends a lock that an earlier run left, packs the archive and prints
//                                                 "made" or "not made"; exits 0 when the database then reads
//
// It logs on to the file as SYSDBA. The archive goes to the program folder's archive folder.

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "core/settings.h"
#include "platform/firebird/transaction.h"
#include "shell/monthly_archive.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: month_archive_run PROGRAM_FOLDER DATABASE\n");
        return 64;
    }
    setAppDir(arguments[1]);
    try {
        connectDatabase(arguments[2], administratorCredentials());
        shell::MonthlyArchive::settleInterrupted();
        get_program_settings().LastDBBackup = QDate::currentDate().addMonths(-1);
        shell::MonthlyArchive archive;
        archive.start();
        std::printf(archive.wait() ? "made\n" : "not made\n");
        Transaction reading(GetDatabase(), Transaction::Read);
        std::printf("state %s rows %s\n", qPrintable(reading.texts("select mon$backup_state from mon$database")[0]),
                    qPrintable(reading.texts("select count(*) from F121000")[0]));
        disconnectDatabase();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
