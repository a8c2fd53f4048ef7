/*
 * Keeps the favourites in a memory table whose records are nine codes followed by eight names.
 * Loading parses the lines of the file, looks the names up in the database and replaces the rows,
 * while saving writes the codes alone. The field list, parseKey(), codesOf() and the columns of
 * the query share one order, so a change to one of them has to be made in the others as well.
 */
#include "entry/favorites_tables.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/report/key_sql.h"
#include "entry/requisites.h"
#include "platform/files/file_io.h"

#include <algorithm>

namespace entry {
namespace {

/// A record begins with the form, the table and the key, as a line of the file does; their names follow.
constexpr int codeCount = 9;

// RDB$DATABASE holds exactly one row in Firebird, so the query yields one row even when no name is
// found, with nulls in it. The casts give the text parameters a width of their own; otherwise
// Firebird would take it from the compared column, and a longer text from the file would raise an
// error instead of finding nothing.
constexpr char namesSql[] = R"(select
    (select first 1 nazv from sforms where shifr = cast(:shifr as varchar(255))),
    (select first 1 nazv from stables where tabl = cast(:tabl as varchar(255))),
    (select first 1 nazraz from spraz where shifr = cast(:rozform as varchar(255)) and nomraz = :roz),
    (select first 1 nazv from sobl where obl = :obl),
    (select first 1 nazv from sgrup where obl = :obl and ngr = :ngr),
    (select first 1 nazv from ster where obl = :obl and ngr = :ngr and ter = :ter),
    (select first 1 nazv from slpu where obl = :obl and ngr = :ngr and ter = :ter and nlpu = :nlpu),
    (select first 1 name from spodrazd
     where obl = :obl and ngr = :ngr and ter = :ter and nlpu = :nlpu and podrazd = :npodrazd)
from rdb$database)";

QString filePath()
{
    return GetIniDir() + "FavoritesTables.csv";
}

QList<Field> favoriteFields()
{
    QList<Field> fields{{"SHIFR"}, {"TABL"}};
    for (const QString& name : keyFields())
        fields << Field{name, FieldType::Integer};
    for (const QString& name : QStringList{"SHIFR_NAME", "TABL_NAME"} + FavoritesTables::nameFields())
        fields << Field{name};
    return fields;
}

// `valid` is shared by all the calls: toInt() writes its success into it, and after the first
// failure the other codes become 0 without touching `parts`. A line of fewer than nine parts is
// therefore never indexed. Parts after the ninth are ignored.
std::optional<ReportKey> parseKey(const QStringList& parts)
{
    bool valid = parts.size() >= codeCount;
    const auto code = [&](int part) { return valid ? parts[part].toInt(&valid) : 0; };
    const ReportKey key{code(2), code(3), code(4), code(5), code(6), code(7), code(8)};
    return valid ? std::optional(key) : std::nullopt;
}

MemTable::Record codesOf(const QString& form, const QString& table, const ReportKey& key)
{
    return QVariantList{form, table} + keyValues(key);
}

} // namespace

FavoritesTables::FavoritesTables()
    : m_rows(favoriteFields())
{
}

const QStringList& FavoritesTables::nameFields()
{
    static const QStringList fields{"ROZ_NAME", "OBL_NAME", "NGR_NAME", "TER_NAME", "NLPU_NAME", "NPODRAZD_NAME"};
    return fields;
}

void FavoritesTables::LoadFavoritesTables()
{
    Statement names(GetReadTransaction(), namesSql);
    std::vector<MemTable::Record> records;
    // A file that does not exist gives an empty list, not an error.
    for (const QString& line : fileExists(filePath()) ? readLines(filePath(), TextEncoding::Utf8) : QStringList()) {
        const QStringList parts = line.split(u';');
        const auto key = parseKey(parts);
        if (!key) {
            LogStr(filePath() + ": " + line);
            continue;
        }
        // The statement is prepared once and serves every line. The key's parameters are bound
        // first, the remaining three go with execute(), and next() fetches the single row that
        // values() then reads.
        names.bind(keyParameters(*key));
        names.execute({{"shifr", parts[0]}, {"tabl", parts[1]}, {"rozform", GetRozFormShifr(parts[0])}}).next();
        records.push_back(codesOf(parts[0], parts[1], *key) + names.values());
    }
    // The rows are replaced only after the last line, so an exception on the way leaves the former
    // list and m_isLoaded as they were.
    m_rows.reset(favoriteFields(), std::move(records));
    m_isLoaded = true;
    sort();
}

void FavoritesTables::SaveFavoritesTables() const
{
    // Without this, a list that was never loaded would replace the file with an empty one.
    if (!m_isLoaded)
        return;
    QString text;
    for (const MemTable::Record& record : m_rows.allRecords()) {
        for (int field = 0; field < codeCount; ++field)
            text += cellText(record[field]) + (field + 1 < codeCount ? ";" : "\r\n");
    }
    writeFile(filePath(), text.toUtf8());
}

void FavoritesTables::sort()
{
    // The records themselves are put in order: eight sort keys would mark as many titles of the grid.
    const auto all = m_rows.allRecords();
    std::vector<MemTable::Record> records(all.begin(), all.end());
    // The comparison begins at cell 1, the table, and ends before the names. The first cell that
    // differs decides; records that differ in the form alone count as equal and keep their order.
    std::ranges::stable_sort(records, [](const MemTable::Record& left, const MemTable::Record& right) {
        return std::lexicographical_compare(
            left.begin() + 1, left.begin() + codeCount, right.begin() + 1, right.begin() + codeCount,
            [](const QVariant& a, const QVariant& b) { return compareCells(a, b) < 0; });
    });
    m_rows.sort({});
    m_rows.reset(favoriteFields(), std::move(records));
}

void FavoritesTables::add(const ReportKeys& keys)
{
    // The texts are tested here because a missing code shows as an empty one. Qt holds a null
    // string equal to an empty one, so contains() finds both.
    const QStringList codes{keys.KeyForm, keys.KeyTabl, keys.KeyOgod, keys.KeyRoz,     keys.KeyObl,
                            keys.KeyNgr,  keys.KeyTer,  keys.KeyNlpu, keys.KeyNpodrazd};
    const MemTable::Record added = codesOf(keys.KeyForm, keys.KeyTabl, keys.key());
    // `added` has only the nine codes at this point, so the names are not compared. The form in
    // cell 0 is left out too: the same table and key under another form is the same favourite.
    const auto isSame = [&added](const MemTable::Record& record) {
        return std::equal(added.begin() + 1, added.end(), record.begin() + 1);
    };
    if (codes.contains(QString()) || std::ranges::any_of(m_rows.allRecords(), isSame))
        return;
    m_rows.append(added
                  + QVariantList{keys.KeyFormName, keys.KeyTablName, keys.KeyRozName, keys.KeyOblName, keys.KeyNgrName,
                                 keys.KeyTerName, keys.KeyNlpuName, keys.KeyNpodrazdName});
}

void FavoritesTables::locate(const ReportKeys& keys)
{
    m_rows.locate(QStringList("TABL") + keyFields(), QVariantList{keys.KeyTabl} + keyValues(keys.key()));
}

} // namespace entry
