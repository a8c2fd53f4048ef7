// Imports the key sets of a folder's exchange file again and again, or checks what that left, for the tests of that
// import and for trying it by hand with kills. The key sets are facilities 1 to 60 of 2025 in F201100; each holds
// seven rows that are all of one version, the file's or the stored one.
//
//   folder_import DATABASE PASSWORD prepare FOLDER   stores version 0 and writes a file of version 1 into FOLDER
//   folder_import DATABASE PASSWORD run FOLDER       imports every key set of the file, replacing, and then version 0
//                                                    again from a second file, for ever
//   folder_import DATABASE PASSWORD check            "whole=60 broken=0 others=… newer=…", newer counting those of
//                                                    the file's version

#include "exchange/data/folder_import.h"
#include "exchange/data/data_file.h"
#include "platform/firebird/transaction.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include <cstdio>

namespace {

constexpr int facilities = 60;
constexpr int rows = 7;

double figure(int facility, int row, int version)
{
    return facility * 100 + row * 10 + version;
}

QString fileOf(const QString& folder, int version)
{
    return QDir(folder).filePath(version ? "F201100.DBF" : "v0/F201100.DBF");
}

void writeFile(const QString& path, int version)
{
    QDir().mkpath(QFileInfo(path).path());
    auto table =
        dbf::TDBaseTable::CreateTableEx(path, exchange::DataFile::layout({"P1", "P2", "P3", "P4", "P5"}, 9, 2));
    for (int facility = 1; facility <= facilities; ++facility) {
        for (int row = 1; row <= rows; ++row) {
            table.Append();
            const QVariantList values{2025, 0, 1, 1, 1, facility, 0, row, figure(facility, row, version), 1};
            for (int field = 0; field < values.size(); ++field)
                table.setValue(field, values[field]);
            table.Post();
        }
    }
    table.Close();
}

void import(Database& database, const QString& path)
{
    std::vector<exchange::ListedKeySet> list;
    for (int facility = 1; facility <= facilities; ++facility)
        list.push_back({"F201100.DBF", {2025, 0, 1, 1, 1, facility, 0}, true});
    ProtocolModel protocol;
    RunControl control;
    const exchange::FolderImportQuestions questions{
        [](const exchange::ConflictQuestion&) { return exchange::ConflictAnswer::ReplaceAll; },
        [](const QString&, const QString&) { return exchange::EqualKeyAnswer::Cancel; }, [] { return true; },
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); },
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }};
    exchange::ImportFolderKeySets(database, protocol, control, questions, list, {path}, EditRights::everyNode());
}

int prepare(Database& database, const QString& folder)
{
    writeFile(fileOf(folder, 0), 0);
    writeFile(fileOf(folder, 1), 1);
    {
        Transaction writing(database);
        writing.execute("delete from F201100 where ogod = 2025");
        writing.commit();
    }
    import(database, fileOf(folder, 0));
    return 0;
}

int run(Database& database, const QString& folder)
{
    for (;;) {
        import(database, fileOf(folder, 1));
        import(database, fileOf(folder, 0));
    }
}

int check(Database& database)
{
    Transaction reading(database, Transaction::Read);
    int whole = 0;
    int broken = 0;
    int newer = 0;
    for (int facility = 1; facility <= facilities; ++facility) {
        QList<double> figures;
        for (const Statement& row :
             reading.query("select shstr, p1 from F201100 where ogod = 2025 and roz = 0 and obl = 1 and ngr = 1 "
                           "and ter = 1 and nlpu = :nlpu and npodrazd = 0 order by shstr",
                           {{"nlpu", facility}}))
            figures << row[1].toDouble();
        bool isWhole = false;
        for (int version = 0; version < 2 && !isWhole; ++version) {
            QList<double> expected;
            for (int row = 1; row <= rows; ++row)
                expected << figure(facility, row, version);
            isWhole = figures == expected;
            newer += isWhole && version == 1;
        }
        ++(isWhole ? whole : broken);
    }
    QStringList others;
    for (const Statement& row : reading.query("select ogod, nlpu, shstr, p1 from F201100 where ogod <> 2025 "
                                              "order by 1, 2, 3"))
        others << row[0].toString() + '|' + row[1].toString() + '|' + row[2].toString() + '|' + row[3].toString();
    std::printf("whole=%d broken=%d others=%s newer=%d\n", whole, broken,
                QCryptographicHash::hash(others.join('\n').toUtf8(), QCryptographicHash::Md5).toHex().constData(),
                newer);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: folder_import DATABASE PASSWORD prepare|run FOLDER | check\n");
        return 64;
    }
    try {
        Database database(arguments[1], {"SYSDBA", arguments[2], {}});
        const QString& command = arguments[3];
        if (command == "prepare")
            return prepare(database, arguments.value(4));
        if (command == "run")
            return run(database, arguments.value(4));
        if (command == "check")
            return check(database);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 64;
}
