// Writes a DOS directory set, imports one in clear mode, or prints a line for each directory, for trying the import
// by hand with kills.
//
//   dos_import_run PROGRAM_FOLDER DATABASE write FOLDER MARK    a set whose every name ends with MARK
//   dos_import_run PROGRAM_FOLDER DATABASE import FOLDER [add]  every group, each directory emptied first, or
//                                                                with add its rows merged, replacing at each conflict
//   dos_import_run PROGRAM_FOLDER DATABASE dump                 each directory's row count and the hash of its rows

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "core/run_control.h"
#include "dbf/table.h"
#include "exchange/directories/dos/dos_import.h"
#include "platform/files/file_io.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include <cstdio>

namespace {

using dbf::FieldType;

// The table is made in three passes: an empty file, a patch of two header bytes, then the rows
// through a fresh open. Values go to fields by position, so each row must list them in the order
// of the field definitions; a shorter row leaves its last fields unset.
void writeDos(const QString& path, const dbf::TDBaseFieldDefs& fields, const QList<QVariantList>& rows)
{
    dbf::TDBaseTable::CreateTableEx(path, fields).Close();
    QByteArray contents = readFile(path);
    // The first byte of a DBF file tells a reader whether a memo file goes with it. Of the tables
    // of this set, SHAPKA alone has a memo field and gets 0x83; the others get 0x03.
    contents[0] = char(
        std::ranges::any_of(fields, [](const auto& field) { return field.Type == FieldType::Memo; }) ? 0x83 : 0x03);
    // Offset 29 is where a DBF header names the code page of its text. The patch works on the
    // whole file as bytes, so the table has to be closed before it and reopened after it.
    contents[29] = char(0x65);
    writeFile(path, contents);
    auto table = dbf::TDBaseTable::Open(path, dbf::TDBaseTable::Access::Exclusive);
    for (const QVariantList& values : rows) {
        table.Append();
        for (int field = 0; field < values.size(); ++field)
            table.setValue(field, values[field]);
        table.Post();
    }
    table.Close();
}

// Codes and counts are fixed and only the names carry the mark, so two sets written with different
// marks have the same keys and differ in their texts. Importing one over the other therefore shows
// which rows came from which set.
void writeSet(const QString& folder, const QString& mark)
{
    QDir().mkpath(folder);
    QList<QVariantList> forms;
    QList<QVariantList> layouts;
    QList<QVariantList> headers;
    QList<QVariantList> lines;
    QList<QVariantList> rows;
    // The text ends with a line break, so the mark appended to it for each table stands on a line
    // of its own.
    const QString header = "|  А  |  Б  |    1    |    2    |\r\n|Назва|N ря-|      Посади       |\r\n"
                           "|     |дка  |-------------------|\r\n|     |     | штатні  | зайняті |\r\n";
    for (int form = 1; form <= 20; ++form) {
        // Codes are padded to two digits: form 3 is F03 and its table 7 is F0307. The table code
        // begins with the form code and is unique across the set.
        const QString code = QString("F%1").arg(form, 2, 10, QChar(u'0'));
        // A form's own row has a null table code, and its tables follow with theirs: 20 forms of 1
        // + 10 rows make 220 rows.
        forms << QVariantList{code, {}, "Форма " + mark};
        for (int table = 1; table <= 10; ++table) {
            const QString tableCode = code + QString("%1").arg(table, 2, 10, QChar(u'0'));
            forms << QVariantList{code, tableCode, "Таблиця " + mark};
            // The header lines and the column captions are those of the table's own code.
            layouts << QVariantList{code, tableCode, 50, 12, 1, 0, tableCode, tableCode, {}, {}, 30, 0, 0, 0, 0, 1, 0};
            headers << QVariantList{tableCode, "Заголовок " + mark, {}, {}, {}};
            lines << QVariantList{tableCode, header + mark};
            // Row codes go up by 100, from 100 to 5000, and the 50 rows agree with the 50 in the
            // table's layout. Over 200 tables this gives 10,000 rows. Here the row's number
            // follows the mark, as in "MARK 7.0".
            for (int row = 1; row <= 50; ++row)
                rows << QVariantList{tableCode, row * 100, "Рядок " + mark + QString(" %1.0").arg(row)};
        }
    }
    writeDos(
        folder + "/SFOTA.DBF",
        {{"SHIFR", FieldType::Character, 8}, {"TABL", FieldType::Character, 8}, {"NAZV", FieldType::Character, 60}},
        forms);
    // The 17 fields are added in the order of the values in each layouts row. A field moved here
    // without its value would shift every later one: 50 falls to KSTROK, 12 to KGRAF, 30 to DL and
    // 1 to PRKODIR.
    dbf::TDBaseFieldDefs layout = {{"SHIFR", FieldType::Character, 8}, {"TABL", FieldType::Character, 8}};
    for (const char* field : {"KSTROK", "KGRAF", "LEN", "KZPT"})
        layout.push_back({field, FieldType::Numeric, 3});
    for (const char* field : {"NZAG", "NSH"})
        layout.push_back({field, FieldType::Character, 8});
    layout.push_back({"DLGRSH", FieldType::Numeric, 3});
    layout.push_back({"NRASTR", FieldType::Character, 8});
    for (const char* field : {"DL", "DL2", "KGRL1", "KGRL2", "KGRL3", "PRKODIR", "PRVGR"})
        layout.push_back({field, FieldType::Numeric, 3});
    writeDos(folder + "/WTABL.DBF", layout, layouts);
    writeDos(folder + "/SZAG.DBF",
             {{"NZAP", FieldType::Character, 8},
              {"STR1", FieldType::Character, 80},
              {"STR2", FieldType::Character, 80},
              {"STR3", FieldType::Character, 80},
              {"STR4", FieldType::Character, 80}},
             headers);
    writeDos(folder + "/SHAPKA.DBF", {{"NSHAP", FieldType::Character, 8}, {"POLSHAP", FieldType::Memo}}, lines);
    writeDos(folder + "/SRAS.DBF",
             {{"NZAP", FieldType::Character, 8}, {"SHSTR", FieldType::Numeric, 9}, {"NAIM", FieldType::Character, 100}},
             rows);
    // A zero code marks the level of a row: 3, 2, 0, 0 is group 2 of region 3. Group, territory
    // and facility numbers start again under each parent, so only the four codes together are
    // unique. The loops give 25 × (1 + 4 × (1 + 5 × 9)) = 4,625 rows, 4,000 of them facilities.
    QList<QVariantList> network;
    for (int region = 1; region <= 25; ++region) {
        network << QVariantList{region, 0, 0, 0, "Область " + mark};
        for (int group = 1; group <= 4; ++group) {
            network << QVariantList{region, group, 0, 0, "Група " + mark};
            for (int territory = 1; territory <= 5; ++territory) {
                network << QVariantList{region, group, territory, 0, "Територія " + mark};
                for (int facility = 1; facility <= 8; ++facility)
                    network << QVariantList{region, group, territory, facility, "Заклад " + mark};
            }
        }
    }
    writeDos(folder + "/SSLPU.DBF",
             {{"OBL", FieldType::Numeric, 3},
              {"NGR", FieldType::Numeric, 3},
              {"TER", FieldType::Numeric, 3},
              {"NLPU", FieldType::Numeric, 5},
              {"NAZ1", FieldType::Character, 70}},
             network);
}

// Returns the exit code: 0 when the protocol holds no error line, otherwise 1.
int import(const QString& folder, bool add)
{
    ProtocolModel protocol;
    RunControl control;
    TUpdateMessages refreshes;
    // The importer shares the protocol with this function, which reads the errors from it after
    // the last group. Each conflict is answered for itself, so the question is put again at the
    // next one.
    exchange::TImportZentravSysTable importer(
        protocol, control, [](const exchange::ConflictQuestion&) { return exchange::ConflictAnswer::Replace; },
        refreshes);
    const exchange::TImportFileList files({folder}, ".DBF");
    for (const auto& group : exchange::dosDirectoryGroups()) {
        // A group is passed over without an error when the folder has no file for its first table,
        // so a partial set can be imported.
        if (!files.find(group.ImpTables.first()).isEmpty())
            importer.ImportSysTable(group, files, {.rewrite = !add});
    }
    int errors = 0;
    for (const ProtocolLine& line : protocol.lines()) {
        if (line.kind == LineKind::Error) {
            std::fprintf(stderr, "%s %s\n", qPrintable(line.cells.value(0)), qPrintable(line.cells.value(1)));
            ++errors;
        }
    }
    return errors == 0 ? 0 : 1;
}

// Two dumps can be compared line by line: equal content read in the same order gives an equal
// count and hash.
int dump()
{
    // STABLES is filled in three steps, of its names, layouts and header lines; each is checked on its own.
    const QList<std::pair<QString, QString>> parts = {
        {"SFORMS", "select * from sforms order by 1"},
        {"STABLES", "select shifr, tabl, nazv from stables order by 1, 2"},
        {"STABLES_LAYOUTS", "select shifr, tabl, kstrok, dld from stables order by 1, 2"},
        {"STABLES_HEADERS", "select shifr, tabl, str1 from stables order by 1, 2"},
        {"SOBL", "select * from sobl order by 1"},
        {"SGRUP", "select * from sgrup order by 1, 2"},
        {"STER", "select * from ster order by 1, 2, 3"},
        {"SLPU", "select obl, ngr, ter, nlpu, nazv, num from slpu order by 1, 2, 3, 4"},
        {"SRAS", "select * from sras order by 1, 2"},
        {"SCOL", "select shifr, tabl, col, name from scol order by 1, 2, 3"},
        {"staging", "select nzap from szag union all select tabl from wtabl"},
    };
    Transaction reading(GetDatabase(), Transaction::Read);
    for (const auto& [name, select] : parts) {
        QCryptographicHash hash(QCryptographicHash::Md5);
        int count = 0;
        for (const Statement& row : reading.query(select)) {
            // The separator keeps column borders in the hash: without it "ab", "c" and "a", "bc"
            // would hash alike. Values are hashed as text, so a null and an empty string count as
            // the same.
            for (int column = 0; column < row.columnCount(); ++column)
                hash.addData(row[column].toString().toUtf8() + '\x1F');
            ++count;
        }
        // The first 12 of the 32 hex digits keep the line short and are enough to notice a
        // difference by eye.
        std::printf("%s %d %s\n", qPrintable(name), count, hash.result().toHex().left(12).constData());
    }
    return 0;
}

} // namespace

// Exits with 64 on too few arguments, 2 on an exception, and otherwise with the result of the run.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: dos_import_run PROGRAM_FOLDER DATABASE write|import|dump …\n");
        return 64;
    }
    setAppDir(arguments[1]);
    try {
        // Writing needs no database and returns before the connection is made, yet DATABASE must
        // still be given to keep the later arguments in place.
        if (arguments[3] == "write") {
            writeSet(arguments.value(4), arguments.value(5));
            return 0;
        }
        connectDatabase(arguments[2], administratorCredentials());
        // Any mode other than write and import comes to the dump.
        const int result = arguments[3] == "import" ? import(arguments.value(4), arguments.value(5) == "add") : dump();
        disconnectDatabase();
        return result;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
