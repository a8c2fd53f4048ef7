#pragma once

#include "platform/data/cell_column.h"
#include "platform/data/field.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <ranges>
#include <span>
#include <vector>

/// A field of a MemTable, given by its index or by its name in any case.
class FieldRef
{
public:
    FieldRef(int index)
        : m_index(index)
    {
    }
    FieldRef(QString name)
        : m_name(std::move(name))
    {
    }
    FieldRef(const char* name)
        : m_name(QString::fromUtf8(name))
    {
    }

private:
    friend class MemTable;
    int m_index = -1;
    QString m_name;
};

struct SortKey
{
    int field = 0;
    bool ascending = true;

    bool operator==(const SortKey&) const = default;
};

struct LocateOptions
{
    bool ignoreCase = false;
    bool prefix = false; ///< A text only has to begin with the one looked for.
};

/// Rows of typed cells in memory, with a sort order, filters and a current row. Grids show it and follow its signals.
///
/// A "row" is a position, from 0, among the records that pass the filters, in the sort order. Changing or adding a
/// record never moves or hides it; that waits for the next sort or filter. An unknown field or row throws
/// std::out_of_range, and a value that does not suit its field std::invalid_argument.
class MemTable : public QObject
{
    Q_OBJECT

public:
    using Record = QVariantList;

    /// The cells of one record, read from the table as they are asked for. It stands for the record's place in the
    /// order of loading, so an insert, a removal or a reset of the table moves it to another record or past the end.
    class RecordView
    {
    public:
        RecordView(const MemTable& table, int record)
            : m_table(&table)
            , m_record(record)
        {
        }

        int size() const { return m_table->fieldCount(); }
        QVariant operator[](int field) const { return m_table->m_columns[field].value(size_t(m_record)); }
        QVariant at(int field) const { return (*this)[field]; }
        /// Null for a field that is not there.
        QVariant value(int field) const { return field >= 0 && field < size() ? (*this)[field] : QVariant(); }
        bool isNull(int field) const { return m_table->m_columns[field].isNull(size_t(m_record)); }
        QString text(int field) const { return m_table->m_columns[field].text(size_t(m_record)); }
        Record toRecord() const;
        operator Record() const { return toRecord(); }

    private:
        const MemTable* m_table;
        int m_record;
    };

    using RecordFilter = std::function<bool(const RecordView&)>;
    using CellFilter = std::function<bool(const QVariant&)>;

    /// While one lives, changes are not signalled singly; its end signals one reset. For filling and bulk changes.
    class Batch
    {
    public:
        explicit Batch(MemTable& table);
        ~Batch();
        Q_DISABLE_COPY_MOVE(Batch)

    private:
        MemTable& m_table;
    };

    explicit MemTable(QObject* parent = nullptr);
    explicit MemTable(QList<Field> fields, QObject* parent = nullptr);

    /// Replaces everything; the records' cells must already be of their fields' types. The sort order and the filters
    /// stay when the fields have the same names as before, and are dropped otherwise. The first row becomes current.
    void reset(QList<Field> fields, std::vector<Record> records = {});
    /// As reset() with the source's fields and records, which are moved here, not copied: the source keeps its fields
    /// and no record.
    void resetFrom(MemTable&& source);
    /// Removes all records and keeps the fields.
    void clear();
    /// Makes room for this many records, so that filling the table moves none of them.
    void reserve(int records);

    const QList<Field>& fields() const { return m_fields; }
    int fieldCount() const { return int(m_fields.size()); }
    const Field& field(const FieldRef& field) const { return m_fields[indexOf(field)]; }
    /// -1 when there is no such field.
    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    /// Every record, filtered out or not, in the order of loading, as a range of RecordView.
    auto allRecords() const
    {
        return std::views::iota(0, totalCount())
               | std::views::transform([this](int record) { return RecordView(*this, record); });
    }
    int totalCount() const { return m_recordCount; }

    Record record(int row) const { return RecordView(*this, m_rows.at(row)); }
    QVariant value(int row, const FieldRef& field) const { return columnOf(field).value(m_rows.at(row)); }
    QString text(int row, const FieldRef& field) const { return columnOf(field).text(m_rows.at(row)); }
    double number(int row, const FieldRef& field) const { return columnOf(field).number(m_rows.at(row)); }
    int integer(int row, const FieldRef& field) const { return qRound(number(row, field)); }
    bool isNull(int row, const FieldRef& field) const { return columnOf(field).isNull(m_rows.at(row)); }

    void setValue(int row, const FieldRef& field, const QVariant& value);
    void setRecord(int row, Record record);
    /// Missing cells at the end are null. Returns the new row, which becomes current only in an empty table.
    int append(Record record = {});
    /// As append() with cells that are already of their fields' types, which go straight into the columns: for filling
    /// a table row after row without a Record for each.
    int appendTyped(std::span<const QVariant> cells);
    int insert(int row, Record record = {});
    void remove(int row);

    /// -1 exactly when there are no rows. It stays on its record through sorting and filtering where it can.
    int currentRow() const { return m_current; }
    /// A row beyond either end means that end.
    void setCurrentRow(int row);
    /// The current row's value; null when there are no rows.
    QVariant current(const FieldRef& field) const;

    /// The first row with these values in these fields, or -1.
    int find(const QStringList& fields, const QVariantList& values, LocateOptions options = {}) const;
    /// Makes that row current; when there is none, answers false and stays.
    bool locate(const QStringList& fields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& field, const QVariant& value, LocateOptions options = {});

    /// Records with equal keys keep the order of loading, to which no keys at all return.
    void sort(QList<SortKey> keys);
    const QList<SortKey>& sortKeys() const { return m_sortKeys; }

    /// The owner's filter; an empty function lets everything pass.
    void setFilter(RecordFilter filter);
    /// The filters of a grid's filter row, by field index. A record must pass all of them and the owner's.
    void setCellFilters(std::map<int, CellFilter> filters);
    bool isFiltered() const { return m_filter || !m_cellFilters.empty(); }
    /// A field's different values, sorted, over the records that pass every filter but that field's own.
    QVariantList distinctValues(const FieldRef& field) const;

signals:
    /// Any rows, and the fields, may change between these two.
    void aboutToReset();
    void wasReset();
    /// Comes just before wasReset() when the fields are not the ones they were.
    void fieldsChanged();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    /// Also follows every reset and the removal of the current row, since another record may stand there now.
    void currentRowChanged(int row);

private:
    int indexOf(const FieldRef& field) const;
    /// Outside a batch: the row is in, and the current row moved with it where it did.
    void signalInserted(int row, bool currentMoved);
    const CellColumn& columnOf(const FieldRef& field) const { return m_columns[indexOf(field)]; }
    void putRecord(int place, const Record& record, bool inserting);
    QVariant converted(int field, const QVariant& value) const;
    Record converted(Record record) const;
    bool passes(int record, int ignoredField = -1) const;
    void arrangeRows();
    void sortRows();

    QList<Field> m_fields;
    QHash<QString, int> m_fieldIndexes;
    std::vector<CellColumn> m_columns;
    int m_recordCount = 0;
    std::vector<int> m_rows;
    int m_current = -1;
    QList<SortKey> m_sortKeys;
    RecordFilter m_filter;
    std::map<int, CellFilter> m_cellFilters;
    int m_batchDepth = 0;
    bool m_fieldsChanged = false;
};
