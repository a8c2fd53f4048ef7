/*
 * Compares the rows of an exchange file with those of the directory in the database and tells
 * which are missing on either side and which differ. CompareSysTable reads both sets and hands
 * them to Sides, which sorts them, brings the file's values to the table's types and pairs rows
 * with equal keys. The listing methods then work from the row numbers that Sides has collected.
 * The book may be null, and each listing method checks for that by itself.
 */
#include "exchange/directories/directory_comparison.h"

#include "core/database/connection.h"
#include "core/run_control.h"
#include "exchange/directories/listing_book.h"
#include "exchange/directories/rows/record_key.h"
#include "platform/data/sql_table.h"

#include <algorithm>

namespace exchange {

namespace {

const QColor fileValueColor(0, 128, 0);
const QColor tableValueColor(0, 0, 255);

// Orders rows by their key fields, the first field weighing most, and keeps rows with equal keys
// in the order in which they came. That order decides which of several rows with one key is paired
// first.
void sortByKey(RowSet& set, const QStringList& keyFields)
{
    const std::vector<int> key = requireColumns(set.columns, keyFields);
    std::ranges::stable_sort(set.rows, [&](const Row& left, const Row& right) {
        for (const int column : key) {
            if (const int order = compareCells(left[column], right[column]))
                return order < 0;
        }
        return false;
    });
}

/// The import turns the one into the other in these columns.
bool nullEqualsZero(const QString& table, const QString& column)
{
    static const QStringList ofTables = {"KZPT", "DLGRSH", "PRKODIR", "PRVGR"};
    return (table == u"PMAKET" && column.startsWith(u'P')) || (table == u"STABLES" && ofTables.contains(column));
}

bool differ(const QString& table, const QString& column, const QVariant& left, const QVariant& right)
{
    return nullEqualsZero(table, column) ? cellNumber(left) != cellNumber(right) : cellText(left) != cellText(right);
}

} // namespace

/// Both sides in the order of their keys, and which rows belong together.
struct DirectoryComparison::Sides
{
    // Each step relies on the one before. Sorting comes first because pairRows records row
    // numbers, which a later sort would make point at other rows. The types are taken before the
    // pairing because the file's key is built from the converted values.
    Sides(RowSet fileRows, RowSet tableRows, const QStringList& keyFields)
        : file(std::move(fileRows))
        , table(std::move(tableRows))
    {
        sortByKey(file, keyFields);
        sortByKey(table, keyFields);
        takeTableTypes();
        pairRows(keyFields);
    }

    /// 5.30000019 in a file is the table's 5.3. What the table's column could not hold stays as it is, and differs.
    void takeTableTypes()
    {
        for (int column = 0; column < std::ssize(file.columns); ++column) {
            tableColumns.push_back(findColumn(table.columns, file.columns[column].name));
            if (tableColumns.back() < 0)
                continue;
            const Field field = fieldOf(table.columns[tableColumns.back()]);
            for (Row& row : file.rows)
                row[column] = field.convert(row[column]).value_or(row[column]);
        }
    }

    // Pairs each file row with the first table row of the same key that is still free. If the file
    // has three rows with one key and the table two, the first two are paired in order and the
    // third goes to onlyInFile.
    void pairRows(const QStringList& keyFields)
    {
        RecordKey::Index unpaired = RecordKey(table.columns, keyFields).index(table.rows);
        const RecordKey fileKey(file.columns, keyFields);
        for (int row = 0; row < std::ssize(file.rows); ++row) {
            // A key that the table lacks gets an empty list here, which sends the row to
            // onlyInFile and later adds nothing to onlyInTable.
            std::vector<int>& candidates = unpaired[fileKey.text(file.rows[row])];
            if (candidates.empty()) {
                onlyInFile.push_back(row);
            } else {
                pairs.emplace_back(row, candidates.front());
                candidates.erase(candidates.begin());
            }
        }
        for (const std::vector<int>& rows : std::as_const(unpaired))
            onlyInTable.insert(onlyInTable.end(), rows.begin(), rows.end());
        // The leftovers were gathered key by key in the index's order; sorting the numbers brings
        // back the order of the sorted table.
        std::ranges::sort(onlyInTable);
    }

    RowSet file;
    RowSet table;
    /// For each column of the file that of the table, or -1.
    std::vector<int> tableColumns;
    std::vector<int> onlyInFile;
    std::vector<int> onlyInTable;
    /// A row of the file and one of the table.
    std::vector<std::pair<int, int>> pairs;
};

DirectoryComparison::DirectoryComparison(ProtocolModel& protocol, RunControl& control, ListingBook* book)
    : TCustomImportExportSysTable(protocol, control)
    , m_book(book)
{
}

void DirectoryComparison::CompareSysTable(const TSysTableItem& item, const TImportFileList& files,
                                          const DirectoryCompareOptions& options)
{
    if (m_control.cancelled())
        return;
    const QString path = findFile(files, item.stFileName(options.ForDel));
    if (path.isEmpty())
        return;
    // The sheet is begun before the file is read, so a file that fails the checks below leaves a
    // sheet with just the caption.
    if (m_book) {
        m_book->startSheet(item.CaptionLong);
        m_book->writeText(item.CaptionLong);
        m_book->skipRow();
    }

    std::optional<RowSet> file = readFile(path, options.fileType, item);
    if (!file || !hasRows(*file, item.SysTableName) || !hasKeys(*file, item))
        return;

    const QString& table = item.SysTableName;
    std::optional<Sides> sides;
    try {
        sides.emplace(std::move(*file), readRows(GetReadTransaction().query("select * from " + table)), item.KeyFlds);
    } catch (const std::runtime_error& failure) {
        return reportFailure(QObject::tr("Помилка при відкритті таблиці!"), failure, item);
    }
    if (!hasRows(sides->table, table))
        return;

    report(LineKind::Note, QObject::tr("Порівнюються таблиці!"), item);
    if (options.NoInDBF && !m_control.cancelled())
        listMissing(sides->table, sides->onlyInTable,
                    QObject::tr("Строки з таблиці %1 які відсутні у файлі %1").arg(table),
                    QObject::tr("Записи відсутні в DBF файлі: %1"));
    if (options.NoInBase && !m_control.cancelled())
        listMissing(sides->file, sides->onlyInFile,
                    QObject::tr("Строки з файлу %1 які відсутні у таблиці %1").arg(table),
                    QObject::tr("Записи відсутні в базі: %1"));
    if (options.DiffRows && !m_control.cancelled())
        listDiffering(*sides, table);
}

void DirectoryComparison::listMissing(const RowSet& side, const std::vector<int>& rows, const QString& heading,
                                      const QString& total)
{
    // The protocol is silent when nothing is missing, while the sheet still gets its heading and a
    // count of 0.
    if (!rows.empty())
        m_protocol.AddProtocolLine(LineKind::Warning, total.arg(rows.size()));
    if (!m_book)
        return;
    m_book->writeText(heading);
    m_book->writeRecord(columnNames(side.columns));
    for (const int row : rows)
        m_book->writeRecord(rowTexts(side.rows[row]));
    m_book->writeText(QObject::tr("Кількість відсутніх записів: %1").arg(rows.size()));
    m_book->skipRow();
}

void DirectoryComparison::listDiffering(const Sides& sides, const QString& table)
{
    if (m_book) {
        m_book->writeText(QObject::tr("Строки з файлу %1 та таблиці %1, що відрізняются").arg(table));
        m_book->writeRecord(QStringList{QObject::tr("Джерело")} + columnNames(sides.file.columns));
    }

    int count = 0;
    for (const auto& [fileNumber, tableNumber] : sides.pairs) {
        const Row& fileRow = sides.file.rows[fileNumber];
        Row tableRow;
        std::vector<int> differing;
        for (int column = 0; column < fileRow.size(); ++column) {
            // A file column that the table lacks has the number -1, for which value() gives a
            // null: the cell stays blank in the table's row and is not compared.
            tableRow << sides.table.rows[tableNumber].value(sides.tableColumns[column]);
            if (sides.tableColumns[column] >= 0
                && differ(table, sides.file.columns[column].name, fileRow[column], tableRow[column]))
                differing.push_back(column);
        }
        // Adds 1 for a row, however many of its columns differ, and does so before the book is
        // looked at, so the count is right without one.
        count += !differing.empty();
        if (differing.empty() || !m_book)
            continue;

        const SheetRange fresh = m_book->writeRecord(QStringList{QObject::tr("1. нове")} + rowTexts(fileRow));
        const SheetRange old = m_book->writeRecord(QStringList{QObject::tr("2. старе")} + rowTexts(tableRow));
        // The first cell of a written record is the source label, so the value of file column 2
        // stands at position 3 of the range.
        for (const int column : differing) {
            m_book->cellOf(fresh, column + 1).setColor(fileValueColor);
            m_book->cellOf(old, column + 1).setColor(tableValueColor);
        }
    }

    if (count > 0)
        m_protocol.AddProtocolLine(LineKind::Warning, QObject::tr("Записи, що відрізняються: %1").arg(count));
    if (m_book)
        m_book->writeText(QObject::tr("Кількість записів, що відрізняються: %1").arg(count));
}

} // namespace exchange
