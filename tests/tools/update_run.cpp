// Starts as the program does up to the end of its update checks, on a program folder and its database file, with
// every question answered Yes; for trying the structure and directory updates by hand with kills.
//
//   update_run PROGRAM_FOLDER DATABASE           exits 0 when the program could go on, 1 when it would end
//   update_run PROGRAM_FOLDER DATABASE package   writes every directory into PROGRAM_FOLDER/SprUpd as a package
//
// The boxes are printed on the standard error.

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "core/user_channel.h"
#include "exchange/directories/directory_export.h"
#include "exchange/directories/directory_update.h"
#include "platform/files/file_io.h"
#include "printing_channel.h"
#include "shell/base_updates.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

/// The package merges every directory, replacing the rows of the same key.
void writePackage(const QString& folder)
{
    QDir().mkpath(folder);
    ProtocolModel protocol;
    RunControl control;
    for (const exchange::TSysTableItem& item : exchange::exchangedDirectories())
        exchange::TExportSysTable(protocol, control, {}).ExportSysTable(item, {folder, exchange::eftXml});
    writeLines(folder + "/SprUpd.ini",
               {"[version]", "version=9", "name=Trial", "[sprupd]", "isXML=1", "ReWriteMode=0", "AutoConfirm=1",
                "ResToAll=1", "DeleteFormMode=0", "AlgorithmFlds=0", "ReferenceFlds=0"});
}

int importPackage(const QString& folder, bool isXml)
{
    ProtocolModel protocol;
    RunControl control;
    TUpdateMessages refreshes;
    exchange::DirectoryUpdate update(
        protocol, control, [](const exchange::ConflictQuestion&) { return exchange::ConflictAnswer::Replace; },
        refreshes);
    return int(update.run(
        folder, isXml, [](const QString&) { return true; },
        [](const QString& text) { std::fprintf(stderr, "box: %s\n", text.toUtf8().constData()); }));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        std::fprintf(stderr, "usage: update_run PROGRAM_FOLDER DATABASE [package]\n");
        return 64;
    }
    setAppDir(arguments[1]);
    const PrintingChannel channel(Answer::Yes);
    try {
        connectDatabase(arguments[2], administratorCredentials());
        if (arguments.size() == 4) {
            writePackage(arguments[1] + "/SprUpd");
            disconnectDatabase();
            return 0;
        }
        shell::UpdateWindows windows;
        windows.importDirectories = importPackage;
        const bool goesOn = shell::CheckForBaseUpdates(windows);
        disconnectDatabase();
        return goesOn ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
