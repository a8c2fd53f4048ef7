/*
 * Serves report rows from memory and turns to the database for keys that are not there yet.
 * editableRows() tries the last two hits, then the map, then fetch(), which uses a section stream
 * or a prepared select for one key. Once a section is loaded, a key missing from memory counts as
 * empty unless it is marked stale, so each method that changes m_rows has to keep
 * m_loadedSections, m_stale and m_lastFound in agreement with it. TTableCache keeps one such table
 * per upper-case code and passes calls on to it.
 */
#include "core/report/table_cache.h"

#include "core/database/connection.h"
#include "core/database/table_code.h"
#include "core/report/key_sql.h"
#include "platform/firebird/transaction.h"

#include <algorithm>

namespace {

/// Sorting here is cheaper than in the engine, which mostly delivers the rows in this order anyway.
void sortByCode(DataRows& rows)
{
    // refreshRow() and putRow() search the rows by bisection and depend on this order. The sort is
    // stable, so rows with equal codes stay as the engine delivered them.
    if (!std::ranges::is_sorted(rows, {}, &DataRow::code))
        std::ranges::stable_sort(rows, {}, &DataRow::code);
}

} // namespace

TCachedTable::TCachedTable(Transaction& transaction, const QString& table)
    : m_transaction(transaction)
    , m_facts(TableFacts::read(transaction, table))
{
}

TCachedTable::~TCachedTable() = default;

void TCachedTable::assumeCreated()
{
    if (m_facts.exists || !m_facts.described)
        return;
    // From here on a key that is not in memory would be selected from a table that does not exist.
    // With KGRAF 3 the columns become P1, P2 and P3.
    m_facts.exists = true;
    for (int column = 1; column <= m_facts.kgraf; ++column)
        m_facts.valueColumns << u'P' + QString::number(column);
}

DataRows& TCachedTable::editableRows(const ReportKey& key)
{
    // Pointers to the elements of an unordered_map survive its growth, so these shortcuts hold
    // until an element is erased; refresh() and forgetRows() reset them for that reason.
    for (auto* const found : m_lastFound) {
        if (found && found->first == key)
            return found->second;
    }
    if (const auto found = m_rows.find(key); found != m_rows.end()) {
        // The former first hit moves to second place, so two keys asked for by turns both stay
        // within reach.
        m_lastFound = {&*found, m_lastFound[0]};
        return found->second;
    }

    // Saves a round trip: in a loaded section a key without an entry has no rows, unless it was
    // refreshed since.
    const bool knownEmpty =
        !m_facts.exists || (m_loadedSections.contains({key.ogod, key.roz}) && !m_stale.contains(key));
    // fetch() finishes before emplace() starts, so an error leaves neither an entry nor a lost
    // stale mark.
    DataRows& rows = m_rows.emplace(key, knownEmpty ? DataRows() : fetch(key)).first->second;
    m_stale.erase(key);
    return rows;
}

void TCachedTable::readSectionsInKeyOrder()
{
    m_streamSections = true;
    m_streams.clear();
}

DataRows& TCachedTable::replacedRows(const ReportKey& key)
{
    DataRows& rows = m_rows[key];
    // Emptied in place, so a pointer in m_lastFound still leads to the same entry.
    rows.clear();
    m_stale.erase(key);
    return rows;
}

void TCachedTable::loadSection(int ogod, int roz)
{
    if (!m_facts.exists || m_loadedSections.contains({ogod, roz}))
        return;

    Statement select = m_transaction.query(QString("select %1, %2 from %3 where ogod = :ogod and roz = :roz")
                                               .arg(selectList(), keyColumns, TableCode(m_facts.table).text()),
                                           {{"ogod", ogod}, {"roz", roz}});
    std::unordered_map<ReportKey, DataRows> section;
    // The key columns come after SHSTR and the values: with 4 value columns the key starts at
    // column 5.
    for (const Statement& row : select)
        section[readKey(row, int(m_facts.valueColumns.size()) + 1)].push_back(currentRow(row));
    for (auto& [key, rows] : section)
        sortByCode(rows);

    // merge() moves just the keys that m_rows lacks, so rows edited in memory win over the stored
    // ones.
    m_rows.merge(section);
    m_loadedSections.emplace(ogod, roz);
}

std::vector<ReportKey> TCachedTable::keys(int ogod, int roz)
{
    loadSection(ogod, roz);
    // Loops over a copy, because rows() erases the key from m_stale. The stale keys have to be
    // read here, or they would be left out of the list.
    for (const ReportKey& key : std::set(m_stale))
        rows(key);

    std::vector<ReportKey> found;
    for (const auto& [key, rows] : m_rows) {
        // Keys remembered as having no rows are in the map too and are passed over.
        if (key.ogod == ogod && key.roz == roz && !rows.empty())
            found.push_back(key);
    }
    std::ranges::sort(found);
    return found;
}

// With streaming on, this leaves an empty stream pointer for the section, so fetch() reads its
// keys one by one until readSectionsInKeyOrder() is called again.
void TCachedTable::refresh(const ReportKey& key)
{
    // Reset before the erase below, which would leave a pointer to a removed entry.
    m_lastFound = {};
    // The stream could hand over the key's rows as they were before the change.
    if (m_streamSections)
        m_streams[{key.ogod, key.roz}].reset();
    m_rows.erase(key);
    if (m_loadedSections.contains({key.ogod, key.roz}))
        m_stale.insert(key);
}

void TCachedTable::refreshRow(const ReportKey& key, RowCode code)
{
    const auto cached = m_rows.find(key);
    // Without the key's other rows in memory a single row is of no use, so the whole key is left
    // to the next request.
    if (cached == m_rows.end() || !m_facts.exists) {
        refresh(key);
        return;
    }

    if (!m_selectRow) {
        m_selectRow = std::make_unique<Statement>(m_transaction, selectOfKey() + " and shstr = :shstr");
    }
    // Collected in full before the cached rows are touched, so a failing read leaves them as they
    // were.
    DataRows fresh;
    for (const Statement& row : bindKey(*m_selectRow, key).bind("shstr", code.value()).execute())
        fresh.push_back(currentRow(row));

    DataRows& rows = cached->second;
    // A code that is not cached gives an empty range at its proper place: with rows 1 and 3, row 2
    // goes in before 3. If the row is gone from the database, nothing is inserted and the old one
    // disappears.
    const auto old = std::ranges::equal_range(rows, code, {}, &DataRow::code);
    rows.insert(rows.erase(old.begin(), old.end()), fresh.begin(), fresh.end());
}

void TCachedTable::putRow(const ReportKey& key, const DataRow& row)
{
    const auto cached = m_rows.find(key);
    // A row with another number of values than the table has columns would not match its
    // neighbours, so it is read from the database instead.
    if (cached == m_rows.end() || !m_facts.exists || std::ssize(row.values) != m_facts.valueColumns.size()) {
        refreshRow(key, row.code);
        return;
    }
    DataRows& rows = cached->second;
    const auto old = std::ranges::equal_range(rows, row.code, {}, &DataRow::code);
    rows.insert(rows.erase(old.begin(), old.end()), row);
}

void TCachedTable::forgetRows()
{
    m_lastFound = {};
    m_rows.clear();
    m_loadedSections.clear();
    m_stale.clear();
}

DataRows TCachedTable::fetch(const ReportKey& key)
{
    DataRows rows;
    const auto take = [&](const Statement& row) { rows.push_back(currentRow(row)); };
    if (m_streamSections) {
        const auto [stream, isNew] = m_streams.try_emplace({key.ogod, key.roz});
        if (isNew) {
            stream->second = std::make_unique<SectionStream>(m_transaction, TableCode(m_facts.table), selectList(),
                                                             key.ogod, key.roz);
        }
        // Both an empty pointer and a key that the stream has already passed lead to the single
        // select below.
        if (stream->second && stream->second->read(key, take)) {
            sortByCode(rows);
            return rows;
        }
    }

    if (!m_selectKey)
        m_selectKey = std::make_unique<Statement>(m_transaction, selectOfKey());
    for (const Statement& row : bindKey(*m_selectKey, key).execute())
        take(row);
    sortByCode(rows);
    return rows;
}

QString TCachedTable::selectList() const
{
    return (QStringList("shstr") + m_facts.valueColumns).join(", ");
}

QString TCachedTable::selectOfKey() const
{
    return QString("select %1 from %2 where %3").arg(selectList(), TableCode(m_facts.table).text(), keyCondition());
}

DataRow TCachedTable::currentRow(const Statement& statement) const
{
    DataRow row{RowCode(statement[0].toDouble()), std::vector<double>(m_facts.valueColumns.size())};
    statement.readDoubles(1, row.values);
    return row;
}

TTableCache::TTableCache(Transaction& transaction)
    : m_transaction(transaction)
{
}

TCachedTable& TTableCache::GetCachedTable(const QString& table)
{
    if (TCachedTable* cached = find(table))
        return *cached;
    // The facts are read in the constructor; if that throws, the map gets no entry and the next
    // call tries again.
    TCachedTable& added = m_tables.try_emplace(table.toUpper(), m_transaction, table).first->second;
    if (m_streamSections)
        added.readSectionsInKeyOrder();
    return added;
}

void TTableCache::readSectionsInKeyOrder()
{
    m_streamSections = true;
    for (auto& [code, table] : m_tables)
        table.readSectionsInKeyOrder();
}

void TTableCache::RefreshTable(const QString& table, const ReportKey& key)
{
    if (TCachedTable* cached = find(table))
        cached->refresh(key);
}

void TTableCache::refreshRow(const QString& table, const ReportKey& key, RowCode code)
{
    if (TCachedTable* cached = find(table))
        cached->refreshRow(key, code);
}

void TTableCache::putRow(const QString& table, const ReportKey& key, const DataRow& row)
{
    if (TCachedTable* cached = find(table))
        cached->putRow(key, row);
}

void TTableCache::forgetRows()
{
    for (auto& [code, table] : m_tables)
        table.forgetRows();
}

void TTableCache::Clear()
{
    m_tables.clear();
}

TCachedTable* TTableCache::find(const QString& table)
{
    const auto found = m_tables.find(table.toUpper());
    return found == m_tables.end() ? nullptr : &found->second;
}

TTableCache& DataTableCache()
{
    static TTableCache cache(GetTransaction());
    // Static as well, so the handler is connected once and not on each call.
    [[maybe_unused]] static const auto onDisconnect =
        QObject::connect(&connectionEvents(), &ConnectionEvents::disconnected, [] { cache.Clear(); });
    return cache;
}

QString ConvertStr(RowCode code, const QString& table, bool appendDot)
{
    return DataTableCache().GetCachedTable(table).facts().ConvertRow(code, appendDot);
}

RowCode UnConvertStr(QStringView dotRow, const QString& table)
{
    return DataTableCache().GetCachedTable(table).facts().UnconvertRow(dotRow);
}
