/*
 * Times the takeover of old DOS directory files into the database. The constructor writes the
 * files from the database's own directories and keeps those directories' rows in memory, so an
 * import has to bring back what was there before. The floor puts the kept rows back by plain
 * deletes and inserts, while the timed work goes through the importer. The checks compare row
 * counts with the kept rows and look for errors in the protocol, which gathers the lines of each
 * run so far.
 */
#include "core/database/connection.h"
#include "core/folders.h"
#include "core/run_control.h"
#include "dbf/table.h"
#include "directory_floor.h"
#include "exchange/directories/dos/dos_import.h"
#include "harness/bench_case.h"
#include "platform/files/file_io.h"

#include <QDir>

using namespace exchange;

namespace {

using dbf::FieldType;

/// A dBASE file that says that its text is in the DOS code page.
dbf::TDBaseTable createDos(const QString& path, const dbf::TDBaseFieldDefs& fields)
{
    dbf::TDBaseTable::CreateTableEx(path, fields).Close();
    // The header is patched on disk while no table is open on it, and the file is opened again
    // afterwards, so the table handed back starts from the patched bytes.
    QByteArray contents = readFile(path);
    // dBASE III, which kept its memos in the form that the DOS program wrote.
    contents[0] = char(
        std::ranges::any_of(fields, [](const auto& field) { return field.Type == FieldType::Memo; }) ? 0x83 : 0x03);
    contents[29] = char(0x65);
    writeFile(path, contents);
    return dbf::TDBaseTable::Open(path, dbf::TDBaseTable::Access::Exclusive);
}

// Columns go to fields by position, so the select has to list them in the order of the field
// definitions; column names play no part.
void writeDos(const QString& path, const dbf::TDBaseFieldDefs& fields, const QString& select)
{
    auto table = createDos(path, fields);
    for (const Statement& row : GetReadTransaction().query(select)) {
        table.Append();
        for (int field = 0; field < row.columnCount(); ++field)
            table.setValue(field, row[field].value());
        table.Post();
    }
    table.Close();
}

QString cell(const QString& text)
{
    // Pads or cuts the text to exactly 14 characters and adds the bar: a caption of three letters
    // gets 11 spaces and a bar, 15 characters in all. Equal widths keep the numbers above their
    // captions.
    return text.leftJustified(14, u' ', true) + u'|';
}

/// The header that the DOS program drew for a table of these column names.
QString drawnHeader(const QStringList& names)
{
    // The first column is marked with a letter and the numbering starts at the second: three names
    // stand under А, 1 and 2. With no names, value(0) yields an empty caption.
    QString numbers = u'|' + cell("     А");
    QString captions = u'|' + cell(names.value(0));
    for (int column = 1; column < names.size(); ++column) {
        numbers += cell("      " + QString::number(column));
        captions += cell(names[column]);
    }
    return numbers + "\r\n" + captions + "\r\n";
}

/// The national set's directories, written as the DOS program kept them and taken over twice: each emptied and filled,
/// then merged with every conflict replaced.
class DosImportCase : public BenchCase
{
public:
    DosImportCase()
    {
        QDir().mkpath(m_folder);
        // Forms and tables share this file: a form's row has a null TABL, a table's row its own
        // code.
        writeDos(
            m_folder + "/SFOTA.DBF",
            {{"SHIFR", FieldType::Character, 8}, {"TABL", FieldType::Character, 8}, {"NAZV", FieldType::Character, 60}},
            "select shifr, cast(null as varchar(8)), left(nazv, 60) from sforms "
            "union all select shifr, tabl, left(nazv, 60) from stables");
        // The 17 fields are added in the order of the select below, which writeDos relies on.
        dbf::TDBaseFieldDefs layout = {{"SHIFR", FieldType::Character, 8}, {"TABL", FieldType::Character, 8}};
        for (const char* field : {"KSTROK", "KGRAF", "LEN", "KZPT"})
            layout.push_back({field, FieldType::Numeric, 4});
        for (const char* field : {"NZAG", "NSH"})
            layout.push_back({field, FieldType::Character, 8});
        layout.push_back({"DLGRSH", FieldType::Numeric, 4});
        layout.push_back({"NRASTR", FieldType::Character, 8});
        for (const char* field : {"DL", "DL2", "KGRL1", "KGRL2", "KGRL3", "PRKODIR", "PRVGR"})
            layout.push_back({field, FieldType::Numeric, 4});
        writeDos(m_folder + "/WTABL.DBF", layout,
                 "select shifr, tabl, kstrok, kgraf, len, kzpt, nzag, nsh, dlgrsh, nrastr, cast(dld as integer), dl2, "
                 "kgrl1, kgrl2, kgrl3, prkodir, prvgr from stables");
        // A table whose STR1 is null gets its name there instead.
        writeDos(m_folder + "/SZAG.DBF",
                 {{"NZAP", FieldType::Character, 8},
                  {"STR1", FieldType::Character, 80},
                  {"STR2", FieldType::Character, 80},
                  {"STR3", FieldType::Character, 80},
                  {"STR4", FieldType::Character, 80}},
                 "select tabl, coalesce(str1, nazv), str2, str3, str4 from stables");
        // Four levels share one file, and zeros fill the numbers below a row's own level: an sobl
        // row with obl 5 gives 5, 0, 0, 0, and an sgrup row with ngr 2 under it gives 5, 2, 0, 0.
        writeDos(m_folder + "/SSLPU.DBF",
                 {{"OBL", FieldType::Numeric, 3},
                  {"NGR", FieldType::Numeric, 3},
                  {"TER", FieldType::Numeric, 3},
                  {"NLPU", FieldType::Numeric, 6},
                  {"NAZ1", FieldType::Character, 70}},
                 "select obl, 0, 0, 0, nazv from sobl union all select obl, ngr, 0, 0, nazv from sgrup "
                 "union all select obl, ngr, ter, 0, nazv from ster "
                 "union all select obl, ngr, ter, cast(nlpu as integer), left(nazv, 70) from slpu");
        writeDos(
            m_folder + "/SRAS.DBF",
            {{"NZAP", FieldType::Character, 8}, {"SHSTR", FieldType::Numeric, 9}, {"NAIM", FieldType::Character, 100}},
            "select nzap, cast(shstr as integer), left(naim, 100) from sras");
        writeShapka();
        // Read before an import or the floor has touched the tables, so these rows are the state
        // that both have to restore.
        for (const char* directory : {"SFORMS", "STABLES", "SOBL", "SGRUP", "STER", "SLPU", "SRAS", "SCOL"}) {
            const TSysTableItem item(directory);
            m_directories.emplace_back(item,
                                       readRows(GetReadTransaction().query("select * from " + item.SysTableName)));
        }
    }

    double budget() const override { return 3; }

    void floor() override
    {
        // Two rounds, to match the two imports in work.
        for (int round = 0; round < 2; ++round) {
            for (const auto& [item, rows] : m_directories)
                replaceDirectoryRows(item, rows);
        }
    }

    void work() override
    {
        TUpdateMessages refreshes;
        TImportZentravSysTable importer(
            m_protocol, m_control, [](const ConflictQuestion&) { return ConflictAnswer::ReplaceAll; }, refreshes);
        const TImportFileList files({m_folder}, ".DBF");
        // The rewriting pass comes first, so the merging pass finds the rows in place and raises
        // the conflicts that the callback answers.
        for (const bool rewrite : {true, false}) {
            for (const TImportZentravSysTableItem& group : dosDirectoryGroups()) {
                if (!files.find(group.ImpTables.first()).isEmpty())
                    importer.ImportSysTable(group, files, {.rewrite = rewrite});
            }
        }
    }

    void check() override
    {
        QStringList warnings;
        for (const ProtocolLine& line : m_protocol.lines()) {
            // Add mode notes each directory whose rows it asked about.
            if (line.kind == LineKind::Error
                || (line.kind == LineKind::Warning && !line.cells.value(0).startsWith("Таблиця вже")))
                warnings << line.cells.join(u' ');
        }
        require(warnings.isEmpty(), "no errors or header warnings: " + warnings.join("; "));
        // A merge that inserted beside the old rows instead of replacing them would raise the
        // count.
        for (const auto& [item, rows] : m_directories)
            require(GetReadTransaction().value("select count(*) from " + item.SysTableName).toInt()
                        == std::ssize(rows.rows),
                    "the rows of " + item.SysTableName);
        require(GetReadTransaction().value("select count(*) from slpu").toInt() == facilityCount(), "the facilities");
    }

private:
    void writeShapka() const
    {
        auto table =
            createDos(m_folder + "/SHAPKA.DBF", {{"NSHAP", FieldType::Character, 8}, {"POLSHAP", FieldType::Memo}});
        QString current;
        QStringList names;
        const auto flush = [&] {
            // Nothing is pending at the first row, when current is still empty.
            if (current.isEmpty())
                return;
            table.Append();
            table.setValue(0, current);
            table.setValue(1, drawnHeader(names));
            table.Post();
        };
        // The sorting keeps the columns of one table together, in their order. Each change of the
        // code writes the table just finished, so one table makes one record.
        for (const Statement& row : GetReadTransaction().query("select tabl, col, name from scol order by tabl, col")) {
            if (row[0].toString() != current) {
                flush();
                current = row[0].toString();
                names.clear();
            }
            // The captions here are single words, as a drawn header without dashes gives them.
            names << row[2].toString().remove(u'|').left(14).trimmed();
        }
        // The loop writes a table only when the next one begins, so the last one is written here.
        flush();
        table.Close();
    }

    const QString m_folder = GetTmpDir() + "/dos";
    ProtocolModel m_protocol;
    RunControl m_control;
    std::vector<std::pair<TSysTableItem, RowSet>> m_directories;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<DosImportCase>();
}
