// Imports every directory from a folder of XML files in a process of its own, each key conflict answered Replace all,
// for trials by hand with kills and two processes on one server.
//
//   import_directories DATABASE PASSWORD FOLDER          imports; exits 0 when the protocol has no error
//   import_directories DATABASE PASSWORD FOLDER export   writes every directory into FOLDER
//   import_directories DATABASE PASSWORD FOLDER dump     prints every directory's rows, sorted, one line each
//
// The protocol's errors are printed on the standard error.

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/run_control.h"
#include "exchange/directories/directory_export.h"
#include "exchange/directories/directory_import.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

using namespace exchange;

namespace {

void dump()
{
    for (const TSysTableItem& item : exchangedDirectories()) {
        QStringList lines;
        for (const Statement& row : GetReadTransaction().query("select * from " + item.SysTableName)) {
            QStringList values;
            for (int column = 0; column < row.columnCount(); ++column)
                values << row[column].toString();
            lines << item.SysTableName + u'|' + values.join(u'|');
        }
        lines.sort();
        for (const QString& line : lines)
            std::printf("%s\n", line.toUtf8().constData());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4 && arguments.size() != 5) {
        std::fprintf(stderr, "usage: import_directories DATABASE PASSWORD FOLDER [export|dump]\n");
        return 64;
    }
    const QString folder = arguments[3];
    const QString mode = arguments.value(4);
    setAppDir(QDir::tempPath());
    try {
        connectDatabase(arguments[1], {"SYSDBA", arguments[2], {}});
        ProtocolModel protocol;
        RunControl control;
        if (mode == "export") {
            QDir().mkpath(folder);
            for (const TSysTableItem& item : exchangedDirectories())
                TExportSysTable(protocol, control, {}).ExportSysTable(item, {folder, eftXml});
        } else if (mode == "dump") {
            dump();
        } else {
            TUpdateMessages refreshes;
            TImportSysTable importer(
                protocol, control, [](const ConflictQuestion&) { return ConflictAnswer::ReplaceAll; }, refreshes);
            const TImportFileList files({folder}, fileExtension(eftXml));
            for (const TSysTableItem& item : exchangedDirectories())
                importer.ImportSysTable(item, files, {.fileType = eftXml});
        }
        for (const ProtocolLine& line : protocol.lines()) {
            if (line.kind == LineKind::Error)
                std::fprintf(stderr, "%s\n", line.cells.join(u' ').toUtf8().constData());
        }
        const int errors = protocol.count(LineKind::Error);
        disconnectDatabase();
        return errors == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
