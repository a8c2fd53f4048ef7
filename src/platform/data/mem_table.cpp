#include "platform/data/mem_table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

bool haveSameNames(const QList<Field>& left, const QList<Field>& right)
{
    return std::ranges::equal(left, right, {}, &Field::name, &Field::name);
}

bool matches(const QVariant& cell, const QVariant& wanted, LocateOptions options)
{
    if (cell.isNull() || wanted.isNull())
        return cell.isNull() && wanted.isNull();
    if (cell.typeId() != QMetaType::QString)
        return compareCells(cell, wanted) == 0;

    const auto sensitivity = options.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options.prefix ? cell.toString().startsWith(wanted.toString(), sensitivity)
                          : cell.toString().compare(wanted.toString(), sensitivity) == 0;
}

} // namespace

MemTable::Batch::Batch(MemTable& table)
    : m_table(table)
{
    if (m_table.m_batchDepth++ == 0)
        emit m_table.aboutToReset();
}

MemTable::Batch::~Batch()
{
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
    m_records = std::move(records);
    for (Record& record : m_records)
        if (record.size() != m_fields.size())
            record.resize(m_fields.size());
    m_current = -1;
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
    const int index = field.m_name.isNull() ? field.m_index : fieldIndex(field.m_name);
    if (index < 0 || index >= fieldCount()) {
        const QString name = field.m_name.isNull() ? QString::number(index) : field.m_name;
        throw std::out_of_range(tr("Поле %1 не знайдено").arg(name).toStdString());
    }
    return index;
}

QVariant MemTable::converted(int field, const QVariant& value) const
{
    if (auto result = m_fields[field].convert(value))
        return *std::move(result);
    throw std::invalid_argument(
        tr("Неприпустиме значення поля %1: %2").arg(m_fields[field].name, cellText(value)).toStdString());
}

MemTable::Record MemTable::converted(Record record) const
{
    record.resize(m_fields.size());
    for (int i = 0; i < fieldCount(); ++i)
        record[i] = converted(i, record[i]);
    return record;
}

void MemTable::setValue(int row, const FieldRef& field, const QVariant& value)
{
    const int index = indexOf(field);
    m_records[m_rows.at(row)][index] = converted(index, value);
    if (m_batchDepth == 0)
        emit rowChanged(row);
}

void MemTable::setRecord(int row, Record record)
{
    m_records[m_rows.at(row)] = converted(std::move(record));
    if (m_batchDepth == 0)
        emit rowChanged(row);
}

int MemTable::append(Record record)
{
    return insert(rowCount(), std::move(record));
}

int MemTable::insert(int row, Record record)
{
    const int place = row == rowCount() ? totalCount() : m_rows.at(row);
    record = converted(std::move(record));

    if (m_batchDepth == 0)
        emit rowAboutToBeInserted(row);
    if (place < totalCount())
        for (int& index : m_rows)
            index += index >= place;
    m_records.insert(m_records.begin() + place, std::move(record));
    m_rows.insert(m_rows.begin() + row, place);
    const bool currentMoves = m_current < 0 || m_current >= row;
    m_current += currentMoves;

    if (m_batchDepth == 0) {
        emit rowInserted(row);
        if (currentMoves)
            emit currentRowChanged(m_current);
    }
    return row;
}

void MemTable::remove(int row)
{
    const int place = m_rows.at(row);
    if (m_batchDepth == 0)
        emit rowAboutToBeRemoved(row);
    m_records.erase(m_records.begin() + place);
    m_rows.erase(m_rows.begin() + row);
    for (int& index : m_rows)
        index -= index > place;
    const bool currentChanges = m_current >= row;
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
    if (std::exchange(m_current, row) != row && m_batchDepth == 0)
        emit currentRowChanged(row);
}

QVariant MemTable::current(const FieldRef& field) const
{
    return isEmpty() ? QVariant() : value(m_current, field);
}

int MemTable::find(const QStringList& fields, const QVariantList& values, LocateOptions options) const
{
    if (isEmpty())
        return -1;

    std::vector<std::pair<int, QVariant>> wanted;
    for (int i = 0; i < fields.size(); ++i) {
        const int index = indexOf(fields[i]);
        const auto value = m_fields[index].convert(values.value(i));
        if (!value)
            return -1;
        wanted.emplace_back(index, *value);
    }
    for (int row = 0; row < rowCount(); ++row) {
        const Record& cells = record(row);
        if (std::ranges::all_of(wanted,
                                [&](const auto& key) { return matches(cells[key.first], key.second, options); }))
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

bool MemTable::passes(const Record& record, int ignoredField) const
{
    for (const auto& [field, filter] : m_cellFilters)
        if (field != ignoredField && !filter(record[field]))
            return false;
    return !m_filter || m_filter(record);
}

QVariantList MemTable::distinctValues(const FieldRef& field) const
{
    const int index = indexOf(field);
    QHash<QString, QVariant> found;
    for (const Record& record : m_records)
        if (!record[index].isNull() && passes(record, index))
            found.insert(cellText(record[index]), record[index]);

    QVariantList values = found.values();
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return compareCells(a, b) < 0; });
    return values;
}

void MemTable::arrangeRows()
{
    const int currentRecord = m_current >= 0 ? m_rows[m_current] : -1;
    m_rows.clear();
    for (int i = 0; i < totalCount(); ++i)
        if (passes(m_records[i]))
            m_rows.push_back(i);
    sortRows();

    const auto kept = std::ranges::find(m_rows, currentRecord);
    m_current = isEmpty() ? -1 : kept == m_rows.end() ? 0 : int(kept - m_rows.begin());
}

void MemTable::sortRows()
{
    // Stable sorts from the last key to the first give the order of all keys together.
    for (auto key = m_sortKeys.crbegin(); key != m_sortKeys.crend(); ++key) {
        const std::vector<int> rank = ranks(key->field);
        const int sign = key->ascending ? 1 : -1;
        std::ranges::stable_sort(m_rows, {}, [&](int record) { return sign * rank[record]; });
    }
}

/// Each shown record's place among the field's values. Collating is slow, so a repeated text is collated once.
std::vector<int> MemTable::ranks(int field) const
{
    const auto cell = [&](int record) -> const QVariant& { return std::as_const(m_records[record])[field]; };
    std::vector<int> sample(m_records.size());
    std::vector<int> samples;
    QHash<QString, int> seen;
    for (const int record : m_rows) {
        sample[record] = record;
        if (cell(record).typeId() == QMetaType::QString) {
            const QString text = cell(record).toString();
            sample[record] = seen.value(text, record);
            if (sample[record] == record)
                seen.insert(text, record);
        }
        if (sample[record] == record)
            samples.push_back(record);
    }
    std::ranges::sort(samples, [&](int a, int b) { return compareCells(cell(a), cell(b)) < 0; });

    std::vector<int> rank(m_records.size());
    for (size_t i = 1; i < samples.size(); ++i)
        rank[samples[i]] = rank[samples[i - 1]] + (compareCells(cell(samples[i - 1]), cell(samples[i])) != 0);
    for (const int record : m_rows)
        rank[record] = rank[sample[record]];
    return rank;
}
