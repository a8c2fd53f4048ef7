// Makes the month's archive of a database as the start does, for trying it by hand with kills, with a second program
// folder and with a full disk.
//
//   month_archive_run PROGRAM_FOLDER DATABASE [USER PASSWORD]
//       ends a lock that an earlier run left (as the start does), packs the archive and prints "made" or
//       "not made: WHY", then "state S rows R" (the engine's backup lock and the rows of F121000); exits 0 when the
//       database then reads
//
// Without USER it logs on to the file as SYSDBA; DATABASE may also be "host/port:file". The archive goes to the program
// folder's archive folder. The boxes are printed on the standard error, and answered No.

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "core/settings.h"
#include "platform/firebird/transaction.h"
#include "printing_channel.h"
#include "shell/monthly_archive.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 && arguments.size() != 5) {
        std::fprintf(stderr, "usage: month_archive_run PROGRAM_FOLDER DATABASE [USER PASSWORD]\n");
        return 64;
    }
    setAppDir(arguments[1]);
    const PrintingChannel channel(Answer::No);
    const Credentials credentials =
        arguments.size() == 5 ? Credentials{arguments[3], arguments[4], {}} : administratorCredentials();
    try {
        connectDatabase(arguments[2], credentials);
        shell::MonthlyArchive::settleInterrupted();
        get_program_settings().LastDBBackup = QDate::currentDate().addMonths(-1);
        shell::MonthlyArchive archive;
        archive.start();
        if (archive.wait())
            std::printf("made\n");
        else
            std::printf("not made: %s\n", qPrintable(archive.failure()));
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
