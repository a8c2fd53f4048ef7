/*
 * Gathers what the database holds about a report table: its description, captions, existing value
 * columns, short layout and the ordered layout of its rows. read() does this for one table,
 * readAll() for a list with queries shared by many tables, and both fill the facts through
 * describe(), addColumn() and layoutRow(). Both first settle an interrupted re-creation, and both
 * read the layout last, because its query is built from the facts found before. ConvertRow() and
 * UnconvertRow() then use those facts to translate between stored and displayed row codes.
 */
#include "core/report/table_facts.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/messages.h"
#include "core/report/data_table.h"
#include "core/report/data_table_recreation.h"
#include "core/report/report_sql.h"
#include "platform/firebird/transaction.h"

#include <QObject>

#include <algorithm>
#include <functional>

namespace {

// Keeps null apart from a stored 0, so that an unset margin or width can be told from one of zero.
std::optional<double> optionalDouble(const Statement::Field& field)
{
    return field.isNull() ? std::nullopt : std::optional(field.toDouble());
}

std::optional<int> optionalInt(const Statement::Field& field)
{
    return field.isNull() ? std::nullopt : std::optional(field.toInt());
}

std::optional<QString> optionalText(const Statement::Field& field)
{
    return field.isNull() ? std::nullopt : std::optional(field.toString());
}

PageFacts readPage(const Statement& row)
{
    PageFacts page;
    page.orientation = optionalInt(row["orient"]);
    page.topMargin = optionalDouble(row["tmargin"]);
    page.bottomMargin = optionalDouble(row["bmargin"]);
    page.leftMargin = optionalDouble(row["lmargin"]);
    page.rightMargin = optionalDouble(row["rmargin"]);
    page.fontName = optionalText(row["fontname"]);
    page.fontSize = optionalInt(row["fontsize"]);
    for (const char* line : {"str1", "str2", "str3", "str4"}) {
        // Empty lines are dropped, so a place in the list is not the number of the line: with only
        // STR2 empty, STR3 becomes headers[1].
        if (const QString text = row[line].toString(); !text.isEmpty())
            page.headers << text;
    }
    return page;
}

void describe(const Statement& row, TableFacts& facts)
{
    facts.described = true;
    facts.form = row["shifr"].toString();
    facts.name = row["nazv"].toString();
    facts.kgraf = row["kgraf"].toInt();
    facts.len = row["len"].toInt();
    facts.kzpt = row["kzpt"].toInt();
    facts.recoded = row["prkodir"].toBool();
    facts.oneYear = row["prvgr"].toBool();
    // When NRASTR is empty, the directory set by unknownTable() stays: the table's own code.
    if (const QString directory = row["nrastr"].toString().trimmed().toUpper(); !directory.isEmpty())
        facts.rowDirectory = directory;
    facts.rowCodeWidths = {optionalDouble(row["dlshstrd"]), optionalDouble(row["dlshstrp"])};
    facts.rowNameWidths = {optionalDouble(row["dld"]), optionalDouble(row["dlp"])};
    facts.page = readPage(row);
}

void readDescription(Transaction& transaction, TableFacts& facts)
{
    Statement row = transaction.query("select * from stables where tabl = :tabl", {{"tabl", facts.table}});
    // A table without a description is no error; its facts keep the defaults and described stays
    // unset.
    if (row.next())
        describe(row, facts);
}

void addColumn(const Statement& row, TableFacts& facts)
{
    // An empty optional does not equal 0, so a fractional COL fails both tests below and is
    // skipped. Column 0 is the heading of the row names, and other whole numbers are value
    // columns.
    const auto number = RowCode(row["col"].toDouble()).whole();
    if (number == 0) {
        facts.rowNameCaption = optionalText(row["name"]);
    } else if (number) {
        facts.columns[*number] = {row["name"].toString(),
                                  {optionalDouble(row["widthd"]), optionalDouble(row["widthp"])},
                                  optionalInt(row["xlprec"])};
    }
}

/// The value columns are described under the table that NSH names, the heading of the row names under the table's own
/// code.
void readColumns(Transaction& transaction, TableFacts& facts)
{
    // One half takes COL <> 0 and the other COL = 0, so they cannot overlap and UNION ALL brings
    // no duplicates.
    Statement columns = transaction.query("select c.* from stables t join scol c on c.tabl = t.nsh "
                                          "where t.tabl = :tabl and c.col <> 0 "
                                          "union all select c.* from scol c where c.tabl = :tabl and c.col = 0",
                                          {{"tabl", facts.table}});
    for (const Statement& row : columns)
        addColumn(row, facts);
}

LayoutRow layoutRow(const TableFacts& facts, const Statement& row, int shstr, int shstr1, int naim)
{
    // An indicator table is keyed by SHSTR1, other tables by SHSTR. The second value is SHSTR in
    // both cases.
    return {RowCode(row[facts.isIndicator() ? shstr1 : shstr].toDouble()), RowCode(row[shstr].toDouble()),
            row[shstr1].toString().trimmed(), row[naim].toString()};
}

void readLayout(Transaction& transaction, TableFacts& facts)
{
    // The SELECT depends on the facts, so the earlier steps of read() must have filled them by
    // now.
    const ReportQuery query = Generate_Empty_Select_SQL(facts);
    Statement rows = transaction.query(query.sql, query.parameters);
    const int shstr = rows.findColumn("shstr");
    const int shstr1 = rows.findColumn("shstr1");
    const int naim = rows.findColumn("naim");
    for (const Statement& row : rows)
        facts.layout.append(layoutRow(facts, row, shstr, shstr1, naim));
}

// The starting point of read() and readAll(), and also the result for a code that is too long or,
// in loadTableFacts(), after a database error.
TableFacts unknownTable(const QString& table)
{
    TableFacts facts;
    facts.table = table.trimmed().toUpper();
    facts.rowDirectory = facts.table;
    facts.kzpt = 2;
    return facts;
}

template <typename Key>
std::optional<int> positionOf(const QHash<Key, int>& positions, const Key& key)
{
    const auto found = positions.constFind(key);
    // Position 0 is a real row, so a missing key has to give nothing instead of a default 0.
    return found == positions.cend() ? std::nullopt : std::optional(*found);
}

/// The width of STABLES.TABL. The engine refuses to compare the column with a longer parameter.
constexpr int longestCode = 8;

void settleBeforeReading(Database& database, const TableCode& table)
{
    if (settleRecreation(database, table))
        ShowInf(QObject::tr("Перестворення таблиці %1 було перервано. Його завершено, рядки таблиці збережено.")
                    .arg(table.text()));
}

/// Calls `step` with each run of at most maxListedTables of the facts, the IN list of their codes and its parameters.
void inChunks(const std::vector<TableFacts*>& facts,
              const std::function<void(const std::vector<TableFacts*>&, const QString&, const Parameters&)>& step)
{
    // The last run may be shorter: if the limit were 100, then 250 tables would come as 100, 100
    // and 50. An empty list makes no call.
    for (size_t from = 0; from < facts.size(); from += maxListedTables) {
        const std::vector<TableFacts*> chunk(facts.begin() + qsizetype(from),
                                             facts.begin() + qsizetype(std::min(facts.size(), from + maxListedTables)));
        QStringList codes;
        for (const TableFacts* table : chunk)
            codes << table->table;
        // Built anew for each run, so that the parameters belong to the codes in this list.
        Parameters parameters;
        const QString list = listedTables(codes, parameters);
        step(chunk, list, parameters);
    }
}

TableFacts* factsOf(const std::vector<TableFacts*>& chunk, const QString& table)
{
    for (TableFacts* facts : chunk)
        if (facts->table == table)
            return facts;
    // Callers test for null before they use the result.
    return nullptr;
}

/// The layouts of tables of one kind, in a statement for each run of them.
void readLayouts(Transaction& transaction, const std::vector<TableFacts*>& tables)
{
    for (size_t from = 0; from < tables.size(); from += maxListedTables) {
        QList<const TableFacts*> chunk;
        for (size_t at = from; at < std::min(tables.size(), from + maxListedTables); ++at)
            chunk << tables[at];
        const ReportQuery query = layoutsSelect(chunk);
        Statement rows = transaction.query(query.sql, query.parameters);
        const int tab = rows.findColumn("tab");
        const int order = rows.findColumn("ord");
        const int shstr = rows.findColumn("shstr");
        const int shstr1 = rows.findColumn("shstr1");
        const int naim = rows.findColumn("naim");
        // The rows of all tables in the run arrive mixed, so they are first sorted into one list
        // per table. TAB counts from 0 and serves directly as the index.
        std::vector<std::vector<std::pair<double, LayoutRow>>> layouts(chunk.size());
        for (const Statement& row : rows) {
            const int place = row[tab].toInt();
            layouts[place].emplace_back(row[order].toDouble(), layoutRow(*chunk[place], row, shstr, shstr1, naim));
        }
        for (qsizetype place = 0; place < chunk.size(); ++place) {
            auto& layout = layouts[place];
            // The order key of a table's rows is unique: its row directory's SHSTR or its PMAKET's STRTAB.
            std::ranges::sort(layout, {}, &std::pair<double, LayoutRow>::first);
            // `place` counts within the run, so `from` leads back to the full list: place 3 of a
            // run that starts at 100 is tables[103].
            for (auto& [key, row] : layout)
                tables[from + place]->layout.append(std::move(row));
        }
    }
}

} // namespace

void RowLayout::append(LayoutRow row)
{
    // Taken before the row is added, so it is the index that the row will have. The first row with
    // a code keeps the lookup: if code 5 comes at positions 2 and 7, find() gives 2, while both
    // rows stay in m_rows.
    const int position = int(m_rows.size());
    if (!m_byCode.contains(row.code))
        m_byCode.insert(row.code, position);
    if (!m_byShown.contains(row.shstr1))
        m_byShown.insert(row.shstr1, position);
    m_rows.append(std::move(row));
}

std::optional<int> RowLayout::find(RowCode code) const
{
    return positionOf(m_byCode, code);
}

std::optional<int> RowLayout::findShown(const QString& shstr1) const
{
    // The match is exact. layoutRow() trims SHSTR1, so a text with blanks around it would not be
    // found in such a layout.
    return positionOf(m_byShown, shstr1);
}

TableFacts TableFacts::read(Transaction& transaction, const QString& table)
{
    TableFacts facts = unknownTable(table);
    // Returns without a query, with the layout still empty.
    if (facts.table.size() > longestCode)
        return facts;

    // Whoever works on a table reads its facts first, so that is where an interrupted re-creation is finished before
    // anything reads or writes the table.
    if (const auto code = TableCode::parse(facts.table); code && hasUnsettledRecreation(transaction.database(), *code))
        settleBeforeReading(transaction.database(), *code);

    readDescription(transaction, facts);
    readColumns(transaction, facts);
    // Nothing is returned for a missing data table; exists and valueColumns then keep their
    // defaults, and the layout is read all the same.
    if (const auto columns = readValueColumns(transaction, facts.table)) {
        facts.exists = true;
        facts.valueColumns = *columns;
    }
    facts.shortLayout = readShortLayout(transaction, facts.table);
    readLayout(transaction, facts);
    return facts;
}

// The result has one entry per given code in the given order, repeated codes included. Just the
// first entry of each code is read, and the others are copied from it at the end.
std::vector<TableFacts> TableFacts::readAll(Transaction& transaction, const QStringList& tables, Layouts layouts)
{
    std::vector<TableFacts> read;
    read.reserve(tables.size());
    QHash<QString, size_t> first;
    std::vector<TableFacts*> known;
    for (const QString& table : tables) {
        read.push_back(unknownTable(table));
        if (read.back().table.size() <= longestCode && !first.contains(read.back().table))
            first.insert(read.back().table, read.size() - 1);
    }
    // The pointers are taken only now that `read` has its full size, since a growing vector may
    // move its elements.
    for (const size_t at : first)
        known.push_back(&read[at]);
    // QHash hands out its entries in no set order; sorting makes the runs the same for the same
    // tables.
    std::ranges::sort(known, {}, &TableFacts::table);
    if (known.empty())
        return read;

    Database& database = transaction.database();
    // A snapshot keeps showing RECREATIONS as it was when the transaction began, so in that mode
    // the list is asked for through the database object instead.
    const QStringList unsettled = transaction.mode() == Transaction::Snapshot
                                      ? unsettledRecreations(database)
                                      : transaction.texts("select trim(tabl) from recreations");
    // Unfinished re-creations of tables that were not asked for are left alone.
    for (const QString& table : unsettled)
        if (const auto code = TableCode::parse(table); code && first.contains(code->text()))
            settleBeforeReading(database, *code);

    inChunks(known, [&](const std::vector<TableFacts*>& chunk, const QString& list, const Parameters& parameters) {
        // The code is trimmed before the lookup, because factsOf() compares it exactly. Once a
        // table is described, a further row for it is ignored, just as read() takes one row.
        for (const Statement& row : transaction.query("select * from stables where tabl in " + list, parameters))
            if (TableFacts* facts = factsOf(chunk, row["tabl"].toString().trimmed()); facts && !facts->described)
                describe(row, *facts);
        // OWNER is the table that was asked for, while C.TABL may be another one named by NSH. Two
        // tables with the same NSH therefore each get their own copy of the columns.
        for (const Statement& row :
             transaction.query("select t.tabl owner, c.* from stables t join scol c on c.tabl = t.nsh where t.tabl in "
                                   + list + " and c.col <> 0 union all select c.tabl owner, c.* from scol c "
                                   + "where c.tabl in " + list + " and c.col = 0",
                               parameters))
            if (TableFacts* facts = factsOf(chunk, row["owner"].toString().trimmed()))
                addColumn(row, *facts);
        QStringList codes;
        for (const TableFacts* facts : chunk)
            codes << facts->table;
        const QHash<QString, QStringList> columns = readValueColumns(transaction, codes);
        for (TableFacts* facts : chunk)
            if (const auto found = columns.constFind(facts->table); found != columns.cend()) {
                facts->exists = true;
                facts->valueColumns = *found;
            }
        // Spares the PMAKET query for a run without P tables, which are the ones that can have a
        // short layout.
        if (std::ranges::any_of(chunk, [](const TableFacts* facts) { return facts->table.startsWith(u'P'); })) {
            // SINGULAR holds when the subselect finds exactly one row, so a table with two PMAKET
            // rows does not qualify. The conditions match those in readShortLayout() and have to
            // change together with them, or read() and readAll() would disagree.
            for (const Statement& row :
                 transaction.query("select p.tabl, p.nzap, p.strtab from pmaket p where p.tabl in " + list
                                       + " and p.tabl starting with 'P' and p.shstr is null and p.nzap is not null "
                                         "and singular (select 1 from pmaket q where q.tabl = p.tabl)",
                                   parameters))
                if (TableFacts* facts = factsOf(chunk, row[0].toString().trimmed()); facts && !facts->shortLayout)
                    facts->shortLayout = ShortLayout{row[1].toString(), row[2].toInt(), {}};
            // Needs the caption table found by the query above, and takes one more query for each
            // short layout.
            for (TableFacts* facts : chunk)
                if (facts->shortLayout)
                    facts->shortLayout->captionRows = readDirectoryRows(transaction, facts->shortLayout->captionTable);
        }
    });

    // One SELECT can join only layouts of the same kind, so each kind gets its own runs. This
    // waits until the runs above are done, because layoutKind() judges by the facts they fill in.
    for (const LayoutKind kind : {LayoutKind::Directory, LayoutKind::ShortMode, LayoutKind::Mapped}) {
        if (layouts == Layouts::Left)
            break;
        std::vector<TableFacts*> ofKind;
        std::ranges::copy_if(known, std::back_inserter(ofKind),
                             [kind](const TableFacts* facts) { return layoutKind(*facts) == kind; });
        readLayouts(transaction, ofKind);
    }

    // The address test keeps the first entry from being copied onto itself. A code that is too
    // long is not in `first` and stays as unknownTable() made it.
    for (TableFacts& facts : read)
        if (const auto at = first.constFind(facts.table); at != first.cend() && &read[*at] != &facts)
            facts = read[*at];
    return read;
}

QString TableFacts::ConvertRow(RowCode code, bool appendDot) const
{
    if (!recoded || table.startsWith(u'P'))
        return code.toString();

    // A recoded table packs two numbers into one whole code, so a code such as 5.3 cannot be split
    // and throws.
    const auto number = code.whole();
    if (!number)
        throw RowCodeError(code.toString());
    // The last two digits go behind the dot without a leading zero: 1203 gives "12.3" and 1230
    // gives "12.30". 1200 gives "12", or "12.0" with appendDot.
    const QString whole = QString::number(*number / 100);
    return *number % 100 != 0 || appendDot ? whole + u'.' + QString::number(*number % 100) : whole;
}

RowCode TableFacts::UnconvertRow(QStringView dotRow) const
{
    const qsizetype dot = dotRow.indexOf(u'.');
    // Here the text is read as a plain number. In a recoded table the dot therefore matters: "12"
    // is code 12, while "12.0" is 1200 unless the layout is short.
    if (!recoded || dot < 0 || shortLayout) {
        // The row numbers of a short-mode table are whole, so their ".0" is only decoration.
        const bool decorated = recoded && dot >= 0;
        if (const auto code = RowCode::parse(decorated ? dotRow.first(dot) : dotRow))
            return *code;
        throw RowCodeError(dotRow);
    }

    bool wholeOk = false;
    bool partOk = false;
    // Both sides must be integers, so "12.", ".3" and "1.2.3" throw. They are held as doubles, so
    // that the multiplication below cannot overflow an int; "12.3" gives 12 * 100 + 3 = 1203.
    const double whole = dotRow.first(dot).toInt(&wholeOk);
    const double part = dotRow.sliced(dot + 1).toInt(&partOk);
    if (!wholeOk || !partOk)
        throw RowCodeError(dotRow);
    return RowCode(whole * 100 + part);
}

TableFacts loadTableFacts(const QString& table)
{
    try {
        return TableFacts::read(GetReadTransaction(), table);
    } catch (const DatabaseError& error) {
        // The user sees the error, but the caller gets the same facts as for an unknown table and
        // cannot tell the two apart.
        showQueryFailure(error);
        return unknownTable(table);
    }
}

std::optional<ShortLayout> readShortLayout(Transaction& transaction, const QString& table)
{
    // The test is for a capital P, so the code has to come in upper case, as unknownTable() and
    // LoadShStrs() make it.
    if (!table.startsWith(u'P'))
        return std::nullopt;

    Statement only = transaction.query("select nzap, strtab from pmaket where tabl = :tabl and shstr is null "
                                       "and nzap is not null and singular (select 1 from pmaket where tabl = :tabl)",
                                       {{"tabl", table}});
    // No row means that the table has no PMAKET rows, has several, or has a single one with SHSTR
    // set or NZAP null.
    if (!only.next())
        return std::nullopt;

    ShortLayout layout{only[0].toString(), only[1].toInt(), {}};
    layout.captionRows = readDirectoryRows(transaction, layout.captionTable);
    return layout;
}

QList<RowCode> readDirectoryRows(Transaction& transaction, const QString& directory)
{
    // The ascending order matters: LoadShStrs() passes it on to codes(), and in a short layout the
    // place in this list goes with the row number. A directory without rows gives an empty list.
    QList<RowCode> codes;
    for (const Statement& row :
         transaction.query("select shstr from sras where nzap = :nzap order by shstr", {{"nzap", directory}}))
        codes << RowCode(row[0].toDouble());
    return codes;
}
