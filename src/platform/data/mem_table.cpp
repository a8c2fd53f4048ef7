/*
 * Keeps records as one CellColumn per field, each cell at its record's place in the order of
 * loading. m_rows lists the places of the records shown, in sort order, and m_current is an index
 * into m_rows, so a row always goes through m_rows to reach its cells. Single changes check and
 * convert their input first, then alter the columns, then m_rows and m_current, and signal unless
 * a Batch lives. Resets, sorts and filters open a Batch and rebuild m_rows in arrangeRows(), which
 * filters first and then sorts.
 */
#include "platform/data/mem_table.h"

#include "platform/firebird/decimal.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Compares the names in order and by case, not types or sizes. Sort keys and cell filters go by
// field index, so they still mean the same fields after a reset only when this holds.
bool haveSameNames(const QList<Field>& left, const QList<Field>& right)
{
    return std::ranges::equal(left, right, {}, &Field::name, &Field::name);
}

bool matches(const QVariant& cell, const QVariant& wanted, LocateOptions options)
{
    // Null matches null alone, so an empty prefix does not find null cells.
    if (cell.isNull() || wanted.isNull())
        return cell.isNull() && wanted.isNull();
    // The options concern texts only; other types are compared whole even when a prefix is asked
    // for.
    if (cell.typeId() != QMetaType::QString)
        return compareCells(cell, wanted) == 0;

    const auto sensitivity = options.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.prefix ? cell.toString().startsWith(wanted.toString(), sensitivity)
                          : cell.toString().compare(wanted.toString(), sensitivity) == 0;
}

// Asks for the exact type, not for one that could be converted: an int does not count as a bool.
template <typename T>
bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

/// Whether the field would keep the value just as it is, so that converting it can be left out.
bool isAsKept(const Field& field, const QVariant& value)
{
    switch (field.type) {
    case FieldType::Text:
        return holds<QString>(value) || !value.isValid();
    case FieldType::Integer:
        return holds<int>(value) || holds<qlonglong>(value) || !value.isValid();
    case FieldType::Decimal:
        // The scale must agree too: a Decimal of scale 1 in a field of scale 2 still goes through
        // convert().
        return (holds<Decimal>(value) && value.value<Decimal>().scale() == field.scale) || !value.isValid();
    case FieldType::Boolean:
        return holds<bool>(value) || !value.isValid();
    default:
        return !value.isValid();
    }
}

} // namespace

MemTable::Batch::Batch(MemTable& table)
    : m_table(table)
{
    // Only the outermost batch signals. The depth rises before the signal, so changes made by its
    // receivers already count as part of the batch.
    if (m_table.m_batchDepth++ == 0)
        emit m_table.aboutToReset();
}

MemTable::Batch::~Batch()
{
    // With two batches nested, the inner one takes the depth from 2 to 1 and stays silent; the
    // outer one reports for both.
    if (--m_table.m_batchDepth > 0)
        return;
    if (std::exchange(m_table.m_fieldsChanged, false))
        emit m_table.fieldsChanged();
    emit m_table.wasReset();
    emit m_table.currentRowChanged(m_table.m_current);
}

MemTable::MemTable(QObject* parent)
    : QObject(parent)
{
}

MemTable::MemTable(QList<Field> fields, QObject* parent)
    : QObject(parent)
{
    reset(std::move(fields));
}

// Opens its own batch, so a call inside another batch adds no signals. The cells are stored
// without conversion.
void MemTable::reset(QList<Field> fields, std::vector<Record> records)
{
    const Batch batch(*this);
    if (!haveSameNames(fields, m_fields)) {
        m_fieldsChanged = true;
        m_sortKeys.clear();
        m_filter = {};
        m_cellFilters.clear();
        m_fieldIndexes.clear();
        // Backwards, so that the first of two fields with one name is found.
        for (int i = int(fields.size()) - 1; i >= 0; --i)
            m_fieldIndexes.insert(fields[i].name.toUpper(), i);
    }
    m_fields = std::move(fields);
    m_columns.clear();
    for (const Field& field : std::as_const(m_fields))
        m_columns.emplace_back(field).reserve(records.size());
    m_recordCount = 0;
    // Each record goes as soon as its cells are kept, so that the two never stand whole side by side.
    for (Record& record : records) {
        putRecord(m_recordCount, record, true);
        record = {};
    }
    records = {};
    // arrangeRows() would otherwise look up the old current row in the old m_rows and carry its
    // place over to an unrelated new record.
    m_current = -1;
    arrangeRows();
}

void MemTable::resetFrom(MemTable&& source)
{
    if (&source == this)
        return;
    const Batch batch(*this);
    // The columns are taken out first, because clear() rebuilds the source's columns empty.
    std::vector<CellColumn> columns = std::exchange(source.m_columns, {});
    const int count = std::exchange(source.m_recordCount, 0);
    source.clear();
    // Sets up the fields, sort keys and filters with no records; the columns it makes are then
    // replaced by the ones taken over, and the rows have to be arranged again for them.
    reset(source.m_fields);
    m_columns = std::move(columns);
    m_recordCount = count;
    arrangeRows();
}

void MemTable::clear()
{
    reset(m_fields);
}

int MemTable::fieldIndex(const QString& name) const
{
    // Most callers name a field as it is kept, in upper case, and need no copy of the name for it.
    if (const auto found = m_fieldIndexes.constFind(name); found != m_fieldIndexes.cend())
        return *found;
    return m_fieldIndexes.value(name.toUpper(), -1);
}

int MemTable::indexOf(const FieldRef& field) const
{
    // A null name marks a reference made from an index.
    const int index = field.m_name.isNull() ? field.m_index : fieldIndex(field.m_name);
    if (index < 0 || index >= fieldCount()) {
        const QString name = field.m_name.isNull() ? QString::number(index) : field.m_name;
        throw std::out_of_range(tr("Поле %1 не знайдено").arg(name).toStdString());
    }
    return index;
}

QVariant MemTable::converted(int field, const QVariant& value) const
{
    if (isAsKept(m_fields[field], value))
        return value;
    if (auto result = m_fields[field].convert(value))
        return *std::move(result);
    throw std::invalid_argument(
        tr("Неприпустиме значення поля %1: %2").arg(m_fields[field].name, cellText(value)).toStdString());
}

MemTable::Record MemTable::RecordView::toRecord() const
{
    Record record;
    record.reserve(size());
    for (int field = 0; field < size(); ++field)
        record.append((*this)[field]);
    return record;
}

// Expects cells already converted. When inserting, the cells from this place on move up by one in
// each column, and the caller must correct m_rows to suit. Cells beyond the last field are
// ignored.
void MemTable::putRecord(int place, const Record& record, bool inserting)
{
    for (int field = 0; field < fieldCount(); ++field) {
        static const QVariant null;
        const QVariant& cell = field < record.size() ? record[field] : null;
        if (inserting)
            m_columns[field].insert(size_t(place), cell);
        else
            m_columns[field].set(size_t(place), cell);
    }
    m_recordCount += inserting;
}

MemTable::Record MemTable::converted(Record record) const
{
    // A record that needs nothing done is not copied: it may be shared with its caller.
    if (record.size() != m_fields.size())
        record.resize(m_fields.size());
    // Reading through as_const keeps a shared list from being detached; only storing a converted
    // cell may copy it.
    for (int i = 0; i < fieldCount(); ++i)
        if (!isAsKept(m_fields[i], std::as_const(record)[i]))
            record[i] = converted(i, std::as_const(record)[i]);
    return record;
}

void MemTable::reserve(int records)
{
    for (CellColumn& column : m_columns)
        column.reserve(size_t(records));
    m_rows.reserve(size_t(records));
}

void MemTable::setValue(int row, const FieldRef& field, const QVariant& value)
{
    const int index = indexOf(field);
    const int place = m_rows.at(row);
    // converted() throws before set() runs, so a refused value leaves the cell as it was.
    m_columns[index].set(size_t(place), converted(index, value));
    if (m_batchDepth == 0)
        emit rowChanged(row);
}

void MemTable::setRecord(int row, Record record)
{
    const int place = m_rows.at(row);
    putRecord(place, converted(std::move(record)), false);
    if (m_batchDepth == 0)
        emit rowChanged(row);
}

int MemTable::append(Record record)
{
    return insert(rowCount(), std::move(record));
}

// Neither converts the cells nor tests the filters: the new record is shown as the last row
// whatever they say.
int MemTable::appendTyped(std::span<const QVariant> cells)
{
    const int row = rowCount();
    if (m_batchDepth == 0)
        emit rowAboutToBeInserted(row);
    static const QVariant null;
    for (size_t field = 0; field < m_columns.size(); ++field)
        m_columns[field].append(field < cells.size() ? cells[field] : null);
    m_rows.push_back(m_recordCount++);
    // In a table without rows the current row goes from -1 to 0; otherwise it stays.
    const bool currentMoves = m_current < 0;
    m_current += currentMoves;
    signalInserted(row, currentMoves);
    return row;
}

void MemTable::signalInserted(int row, bool currentMoved)
{
    if (m_batchDepth > 0)
        return;
    emit rowInserted(row);
    if (currentMoved)
        emit currentRowChanged(m_current);
}

int MemTable::insert(int row, Record record)
{
    // The new record takes the place of the one now at this row, or the end of all records when
    // added after the last row. With m_rows {2, 0, 1} and row 1 the place is 0; the indexes shift
    // to {3, 1, 2} and the result is {3, 0, 1, 2}. A bad row or value throws here, before any
    // signal is sent.
    const int place = row == rowCount() ? totalCount() : m_rows.at(row);
    record = converted(std::move(record));

    if (m_batchDepth == 0)
        emit rowAboutToBeInserted(row);
    if (place < totalCount())
        for (int& index : m_rows)
            index += index >= place;
    putRecord(place, record, true);
    m_rows.insert(m_rows.begin() + row, place);
    // A current row at or below the insertion moves down by one to stay on its record; -1 becomes
    // 0.
    const bool currentMoves = m_current < 0 || m_current >= row;
    m_current += currentMoves;

    signalInserted(row, currentMoves);
    return row;
}

void MemTable::remove(int row)
{
    const int place = m_rows.at(row);
    if (m_batchDepth == 0)
        emit rowAboutToBeRemoved(row);
    for (CellColumn& column : m_columns)
        column.erase(size_t(place));
    --m_recordCount;
    m_rows.erase(m_rows.begin() + row);
    // Places after the removed one close up: removing row 1 of {2, 0, 1} frees place 0 and leaves
    // {1, 0}.
    for (int& index : m_rows)
        index -= index > place;
    // Taken before m_current is corrected: a current row above the removed one needs no signal.
    const bool currentChanges = m_current >= row;
    // rowCount() is already the new count. With three rows, removing current row 2 makes 1
    // current; removing current row 0 keeps 0, now the next record; removing the only row gives
    // -1.
    if (m_current > row || m_current == rowCount())
        --m_current;

    if (m_batchDepth == 0) {
        emit rowRemoved(row);
        if (currentChanges)
            emit currentRowChanged(m_current);
    }
}

void MemTable::setCurrentRow(int row)
{
    row = isEmpty() ? -1 : std::clamp(row, 0, rowCount() - 1);
    // The exchange stores the new row and yields the old one, so setting the same row again
    // signals nothing.
    if (std::exchange(m_current, row) != row && m_batchDepth == 0)
        emit currentRowChanged(row);
}

QVariant MemTable::current(const FieldRef& field) const
{
    return isEmpty() ? QVariant() : value(m_current, field);
}

// Searches the shown rows only, in their order. A field without a value in the list is looked for
// as null.
int MemTable::find(const QStringList& fields, const QVariantList& values, LocateOptions options) const
{
    if (isEmpty())
        return -1;

    std::vector<std::pair<int, QVariant>> wanted;
    for (int i = 0; i < fields.size(); ++i) {
        const int index = indexOf(fields[i]);
        // Converted once, up front, so that each cell is compared with a value of its own type. A
        // value the field cannot hold ends the search with -1 instead of an exception.
        const auto value = m_fields[index].convert(values.value(i));
        if (!value)
            return -1;
        wanted.emplace_back(index, *value);
    }
    for (int row = 0; row < rowCount(); ++row) {
        const auto matching = [&](const auto& key) {
            QVariant scratch;
            return matches(m_columns[key.first].cell(size_t(m_rows[row]), scratch), key.second, options);
        };
        if (std::ranges::all_of(wanted, matching))
            return row;
    }
    return -1;
}

bool MemTable::locate(const QStringList& fields, const QVariantList& values, LocateOptions options)
{
    const int row = find(fields, values, options);
    if (row >= 0)
        setCurrentRow(row);
    return row >= 0;
}

bool MemTable::locate(const QString& field, const QVariant& value, LocateOptions options)
{
    return locate(QStringList{field}, QVariantList{value}, options);
}

void MemTable::sort(QList<SortKey> keys)
{
    // Checks every key before anything changes, so an unknown field throws with the old order
    // intact.
    for (const SortKey& key : std::as_const(keys))
        indexOf(key.field);
    const Batch batch(*this);
    m_sortKeys = std::move(keys);
    arrangeRows();
}

void MemTable::setFilter(RecordFilter filter)
{
    const Batch batch(*this);
    m_filter = std::move(filter);
    arrangeRows();
}

void MemTable::setCellFilters(std::map<int, CellFilter> filters)
{
    for (const auto& filter : filters)
        indexOf(filter.first);
    const Batch batch(*this);
    m_cellFilters = std::move(filters);
    arrangeRows();
}

// Takes a record's place, not a row, since m_rows is built from its answers. The default -1 leaves
// out no filter.
bool MemTable::passes(int record, int ignoredField) const
{
    QVariant scratch;
    for (const auto& [field, filter] : m_cellFilters)
        if (field != ignoredField && !filter(m_columns[field].cell(size_t(record), scratch)))
            return false;
    return !m_filter || m_filter(RecordView(*this, record));
}

// Goes over all records, not the shown rows, because the field's own filter may have hidden some
// of its values. Nulls are left out, and values with the same text count as one.
QVariantList MemTable::distinctValues(const FieldRef& field) const
{
    const int index = indexOf(field);
    const CellColumn& column = m_columns[index];
    // A value that the column numbers is seen once by its number; the others by their text.
    QHash<qint64, int> numbered;
    QHash<QString, QVariant> found;
    for (int record = 0; record < totalCount(); ++record) {
        if (column.isNull(size_t(record)) || !passes(record, index))
            continue;
        if (const auto identity = column.identity(size_t(record))) {
            // Keeps one record for each number, so the text is made once per different value and
            // not once per record.
            if (!numbered.contains(*identity))
                numbered.insert(*identity, record);
            continue;
        }
        QVariant scratch;
        const QVariant& value = column.cell(size_t(record), scratch);
        found.insert(cellText(value), value);
    }
    for (const int record : std::as_const(numbered)) {
        const QVariant value = column.value(size_t(record));
        found.insert(cellText(value), value);
    }

    QVariantList values = found.values();
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return compareCells(a, b) < 0; });
    return values;
}

void MemTable::arrangeRows()
{
    // The current record is remembered by its place, which filtering and sorting do not change,
    // and must be read before m_rows is cleared.
    const int currentRecord = m_current >= 0 ? m_rows[m_current] : -1;
    m_rows.clear();
    for (int i = 0; i < totalCount(); ++i)
        if (passes(i))
            m_rows.push_back(i);
    sortRows();

    // When the current record is filtered out, or there was none (-1 is never a place), the first
    // row becomes current.
    const auto kept = std::ranges::find(m_rows, currentRecord);
    m_current = isEmpty() ? -1 : kept == m_rows.end() ? 0 : int(kept - m_rows.begin());
}

void MemTable::sortRows()
{
    // Stable sorts from the last key to the first give the order of all keys together.
    for (auto key = m_sortKeys.crbegin(); key != m_sortKeys.crend(); ++key) {
        const std::vector<int> rank = m_columns[key->field].ranks(m_rows);
        const int sign = key->ascending ? 1 : -1;
        // Descending order negates the ranks instead of reversing the rows, so equal records keep
        // their order: ranks 0, 1, 1 become 0, -1, -1, and the two equal ones come first, still in
        // the order they had.
        std::ranges::stable_sort(m_rows, {}, [&](int record) { return sign * rank[record]; });
    }
}
