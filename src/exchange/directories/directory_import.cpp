/*
 * Stores the rows of an exchange file in a directory table, making the table first when the
 * database lacks it. ImportSysTable reads the file and passes its rows to ImportRows, which
 * filters and cleans them and hands them to ImportData. That method works in one transaction: it
 * makes room, merges the rows, puts back records whose replacements failed, and commits. Leaving
 * it earlier, by cancellation, failure or a file without a storable row, commits nothing. The
 * table cache and the list of pending refreshes are touched only after a commit.
 */
#include "exchange/directories/directory_import.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/database/table_code.h"
#include "core/report/table_cache.h"
#include "core/run_control.h"
#include "exchange/directories/delivered_directories.h"
#include "exchange/directories/kept_column_widths.h"
#include "exchange/directories/rows/record_key.h"
#include "exchange/directories/rows/table_sink.h"
#include "platform/data/field.h"

#include <algorithm>

namespace exchange {

namespace {

/// The numbers in which null does not act as 0: it stands for the common setting, marks short mode, or shows that an
/// algorithm is incomplete. DLGRSH and PRIZI are never filled in here, so a 0 would make every imported row differ.
bool keepsNull(const QString& table, const QString& column)
{
    static const QHash<QString, QStringList> columns = {
        {"STABLES",
         {"DLGRSH", "DLSHSTRD", "DLSHSTRP", "DLD", "DLP", "ORIENT", "LMARGIN", "RMARGIN", "TMARGIN", "BMARGIN"}},
        {"SCOL", {"WIDTHD", "WIDTHP", "XLPREC"}},
        {"SPPOK", {"MNOJIT", "PRIZI"}},
        {"PMAKET", {"SHSTR"}},
        {"SUM47", {"GR47"}},
    };
    return columns.value(table).contains(column);
}

/// A file's value as the directory stores it. An empty number is 0, except where null has a meaning of its own.
QVariant GetFieldValue(const QString& table, const SqlColumn& column, const QVariant& value)
{
    if (isText(column)) {
        const QString text = cleanText(column.name, value.toString());
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    if (!isNumber(column))
        return {};
    // Must come before the general rule below, which would turn a null into 0. Here it is the
    // other way round: 0, like an empty cell, becomes null.
    if (table == u"PMAKET" && column.name.startsWith(u'P'))
        return cellNumber(value) == 0 ? QVariant() : value;
    return value.isNull() && !keepsNull(table, column.name) ? QVariant(0) : value;
}

// Cleans in place before the merge, so that keys and values are compared in the form in which they
// would be stored.
void cleanValues(const QString& table, RowSet& source)
{
    for (Row& row : source.rows) {
        for (int column = 0; column < row.size(); ++column)
            row[column] = GetFieldValue(table, source.columns[column], row[column]);
    }
}

/// Why a row of STABLES names no table that can be made; nothing when it does. A directory compares the code as it
/// stands, so it must already be in the one form that TableCode gives.
std::optional<QString> badTableCode(const Columns& columns, const Row& row)
{
    return reportTableCodeFault(cellText(row.value(findColumn(columns, "TABL"))));
}

/// Puts back the records that were cleared away to make room for rows which then could not be stored.
void restoreRecords(Transaction& transaction, const TSysTableItem& item, const RowSet& failed)
{
    if (failed.rows.empty())
        return;
    const RecordKey::Index failedKeys = RecordKey(failed.columns, item.KeyFlds).index(failed.rows);
    // Read through another transaction, which does not see the uncommitted deletions of this one
    // and so still has the cleared records.
    RowSet committed = readRows(GetReadTransaction().query("select * from " + item.SysTableName));
    TableSink table(transaction, item.SysTableName, columnNames(committed.columns));
    const RecordKey key(committed.columns, item.KeyFlds);
    // Both row sets have the same columns in the same order, so one key serves for both. The index
    // is taken once, before the loop, so several cleared records with one key all come back.
    const RecordKey::Index present = key.index(table.stored().rows);
    for (const Row& row : committed.rows) {
        // Say the directory held keys 1, 2 and 3 and is rewritten from a file with 2 and 4, of
        // which 2 fails. Only 4 is present now, so record 2 is put back, while 1 and 3 stay
        // deleted as the rewrite demands.
        if (const QString text = key.text(row); failedKeys.contains(text) && !present.contains(text))
            table.put(row, {});
    }
}

} // namespace

std::optional<RefreshMessage> refreshAfterChangeOf(const QString& table)
{
    static const QHash<QString, RefreshMessage> messages = {
        {"SSLPU", WM_UPDATE_LPZ_TREE},   {"SOBL", WM_UPDATE_LPZ_TREE},   {"SGRUP", WM_UPDATE_LPZ_TREE},
        {"STER", WM_UPDATE_LPZ_TREE},    {"SLPU", WM_UPDATE_LPZ_TREE},   {"SPRAZ", WM_UPDATE_ROZ_TREE},
        {"SFOTA", WM_UPDATE_FORM_TREE},  {"WTABL", WM_UPDATE_FORM_TREE}, {"SFORMS", WM_UPDATE_FORM_TREE},
        {"STABLES", WM_UPDATE_FORM_TREE}};
    const auto found = messages.find(table);
    return found == messages.end() ? std::nullopt : std::optional(*found);
}

TImportSysTable::TImportSysTable(ProtocolModel& protocol, RunControl& control, AskConflict ask,
                                 TUpdateMessages& refreshes)
    : TCustomImportExportSysTable(protocol, control)
    , m_ask(std::move(ask))
    , m_refreshes(refreshes)
{
}

void TImportSysTable::ImportSysTable(const TSysTableItem& item, const TImportFileList& files,
                                     const DirectoryImportOptions& options)
{
    if (m_control.cancelled())
        return;
    const QString path = findFile(files, item.stFileName());
    std::optional<RowSet> source = path.isEmpty() ? std::nullopt : readFile(path, options.fileType, item);
    if (source)
        ImportRows(item, std::move(*source), options);
}

void TImportSysTable::ImportRows(const TSysTableItem& item, RowSet rows, const DirectoryImportOptions& options)
{
    std::optional<RowSet> source = std::move(rows);
    const std::optional<bool> exists = IsTableExists(item);
    if (!exists)
        return;
    if (!hasColumns(source->columns, item.KeyFlds))
        return report(LineKind::Error,
                      QObject::tr("Не вірний набір стовпців ключових реквізитів таблиці, що імпортується!"), item);
    // The rows are checked after the filter, so a file whose rows are all filtered away ends here
    // and can neither create nor empty a table.
    if (!ApplyTableFilter(item, options.filter, *source) || !hasRows(*source, item.SysTableName))
        return;

    cleanValues(item.SysTableName, *source);
    if (*exists) {
        ImportData(item, *source, options);
    } else if (CreateSysTable(item)) {
        // The rows go in before the indexes are made. ImportData returns no result, so the indexes
        // are made even when it stored nothing.
        ImportData(item, *source, options);
        CreateSysTableIndex(item);
    }
}

bool TImportSysTable::ApplyTableFilter(const TSysTableItem& item, const FormFilter& filter, RowSet& source) const
{
    try {
        filter.apply(item.SysTableName, source, FormFilter::Use::Import);
        return true;
    } catch (const ExchangeError& failure) {
        reportFailure(QObject::tr("Не вдається застосувати умови фільтрації!"), failure, item);
        return false;
    }
}

bool TImportSysTable::CreateSysTable(const TSysTableItem& item) const
{
    // The file's columns are no definition: a directory is made only as the delivered database has it.
    const QString definition = deliveredDefinition(item.SysTableName).table;
    try {
        if (definition.isEmpty())
            throw ExchangeError(QObject::tr("опису довідника немає"));
        // The table is committed in a transaction of its own, since ImportData opens another one,
        // which must find it there.
        Transaction transaction(GetDatabase(), Transaction::Schema);
        transaction.execute(definition);
        transaction.commit();
    } catch (const std::exception& failure) {
        reportFailure(QObject::tr("Не вдається створити таблицю!"), failure, item);
        return false;
    }
    SetRolePrivilege();
    return true;
}

void TImportSysTable::CreateSysTableIndex(const TSysTableItem& item) const
{
    try {
        for (const QString& index : deliveredDefinition(item.SysTableName).indexes) {
            // One transaction for each index: those made before a failure stay, and the ones after
            // it are not tried.
            Transaction transaction(GetDatabase(), Transaction::Schema);
            transaction.execute(index);
            transaction.commit();
        }
    } catch (const DatabaseError& failure) {
        reportFailure(QObject::tr("Не вдається виконати індексацію таблиці!"), failure, item);
    }
}

// Takes the rows with a bad table code out of source and returns them. The caller counts them as
// failed and has restoreRecords put back the records that they would have replaced. For tables
// other than STABLES the result has the columns but no rows.
RowSet TImportSysTable::refuseBadCodes(const TSysTableItem& item, RowSet& source) const
{
    RowSet refused{source.columns, {}};
    if (item.SysTableName != u"STABLES")
        return refused;
    std::erase_if(source.rows, [&](const Row& row) {
        const std::optional<QString> fault = badTableCode(source.columns, row);
        if (fault) {
            report(
                LineKind::Error,
                QObject::tr("Не вдається імпортувати запис %1! %2").arg(describeKey(source.columns, row, item), *fault),
                item);
            refused.rows.push_back(row);
        }
        return fault.has_value();
    });
    return refused;
}

// The columns that both the file and the table have, in the table's order: with A, B, C in the
// table and C, A, X in the file it is A, C. Nothing is returned, after a report, when reading the
// structure fails or a key column is not common to both.
std::optional<QStringList> TImportSysTable::GetCompatibleFields(const TSysTableItem& item, const RowSet& source) const
{
    Columns common;
    try {
        common = GetTableColumns(GetReadTransaction(), item.SysTableName);
    } catch (const DatabaseError& failure) {
        reportFailure(QObject::tr("Помилка: Не вдається отримати інформацію про структуру таблиці!"), failure, item);
        return {};
    }
    std::erase_if(common, [&](const SqlColumn& column) { return findColumn(source.columns, column.name) < 0; });

    if (common.empty())
        report(LineKind::Error, QObject::tr("Відсутні сумісні стовпці!"), item);
    else if (!hasColumns(common, item.KeyFlds))
        report(LineKind::Error, QObject::tr("Сумісні стовпці не вірні: відсутні стовпці ключових реквізитів!"), item);
    else
        return columnNames(common);
    return {};
}

// Clears what the imported rows are to replace. Chosen forms take precedence over rewrite: then
// the table is not emptied, even if rewrite is set. With neither, nothing is deleted and the merge
// meets the existing records. On false the failure has been reported and the caller must not
// commit.
bool TImportSysTable::makeRoom(Transaction& transaction, const TSysTableItem& item,
                               const DirectoryImportOptions& options) const
{
    const bool removesForms = !options.replacedForms.NothingToDelete();
    try {
        if (removesForms)
            options.replacedForms.DeleteFromSysTable(transaction, item.SysTableName);
        else if (options.rewrite)
            transaction.execute("DELETE FROM " + item.SysTableName);
        return true;
    } catch (const DatabaseError& failure) {
        reportFailure(removesForms ? QObject::tr("Виникла помилка видалення опису форм в довіднику!")
                                   : QObject::tr("Не вдається замінити існуючі дані таблиці!"),
                      failure, item);
        return false;
    }
}

void TImportSysTable::ImportData(const TSysTableItem& item, RowSet& source, const DirectoryImportOptions& options)
{
    report(LineKind::Done, QObject::tr("Імпорт таблиці..."), item);
    const RowSet refused = refuseBadCodes(item, source);
    const std::optional<QStringList> columns = GetCompatibleFields(item, source);
    if (!columns)
        return;

    QString failureText = QObject::tr("Імпорт таблиці не виконаний. Не вдається підготувати збереження даних!");
    try {
        Transaction transaction(GetDatabase(), Transaction::Snapshot);
        // Another workstation's import of the directory waits for this one and then merges into what it stored: two at
        // once would each add the rows that neither saw, and a directory without a unique key would hold them twice.
        transaction.execute(
            QString("SET TRANSACTION WAIT LOCK TIMEOUT 30 ISOLATION LEVEL SNAPSHOT RESERVING %1 FOR PROTECTED WRITE")
                .arg(quotedName(item.SysTableName)));
        KeptColumnWidths widths;
        // The widths are gathered before makeRoom deletes anything and put back after the merge.
        // With rewrite they are not kept.
        if (options.keepColumnWidths && !options.rewrite && item.SysTableName == u"SCOL") {
            widths = KeptColumnWidths(transaction, source);
            if (options.onKeptWidths)
                options.onKeptWidths(widths.statements());
        }
        if (!makeRoom(transaction, item, options))
            return;

        // Made after makeRoom, so that the stored rows it works with no longer include the cleared
        // ones.
        TableSink sink(transaction, item.SysTableName, *columns);
        sink.prepareInsert();
        ConflictResolver resolver(m_ask);
        // Starts with the refused rows, because makeRoom may have cleared their earlier records
        // too.
        RowSet failed = refused;
        // The question shows the values that would be stored, in the directory's order.
        const std::vector<int> shown = requireColumns(source.columns, *columns);
        const MergeRules rules{
            item.KeyFlds,
            [&](const Row& row) {
                if (options.autoAnswer)
                    return *options.autoAnswer;
                Row values;
                for (const int position : shown)
                    values << row[position];
                return resolve(resolver, ConflictQuestion::onImport, item.SysTableName, values, item);
            },
            [&](const Row& row, const std::exception& failure) {
                failed.rows.push_back(row);
                reportFailedRow(item, source, row, sink.stored().columns, failure);
            },
        };
        MergeCounts counts = mergeRows(source, sink, rules, m_control);
        // Unlike an export, a cancelled import keeps nothing: the method is left without a commit,
        // so a cleared directory still has its old records.
        if (m_control.cancelled())
            return;
        // The merge never saw the refused rows. With three rows, all refused, written is 0 and
        // failed becomes 3, so nothing is stored; when both are 0, the commit goes ahead.
        counts.failed += int(refused.rows.size());

        // A file of which no row can be stored is not worth an emptied directory.
        if (counts.written > 0 || counts.failed == 0) {
            failureText = QObject::tr("Не вдається зберегти додані в результаті імпорту дані!");
            restoreRecords(transaction, item, failed);
            widths.restore(transaction);
            // The caller's own changes join this transaction, so they are stored together with the
            // rows or not at all.
            if (options.beforeCommit)
                options.beforeCommit(transaction);
            sink.commit();
            // Only after the commit: cleared earlier, the cache could be filled again with the old
            // rows.
            DataTableCache().Clear();
            m_refreshes.Add(refreshAfterChangeOf(item.SysTableName));
        }
        if (counts.failed > 0)
            report(LineKind::Error, QObject::tr("Імпортовано з помилками."), item);
    } catch (const std::runtime_error& failure) {
        reportFailure(failureText, failure, item);
    }
}

// Tells a key that is too long for its column from other failures: 12 characters in a text column
// of length 10 give the message about uniqueness. The key fields must exist in both source and
// target, since their positions are used directly; GetCompatibleFields has made sure of that
// before the merge.
void TImportSysTable::reportFailedRow(const TSysTableItem& item, const RowSet& source, const Row& row,
                                      const Columns& target, const std::exception& failure) const
{
    const QString key = describeKey(source.columns, row, item);
    const bool keyIsTooLong = std::ranges::any_of(item.KeyFlds, [&](const QString& field) {
        const SqlColumn& column = target[findColumn(target, field)];
        return column.type == SqlColumn::Text
               && row[findColumn(source.columns, field)].toString().size() > column.length;
    });
    if (keyIsTooLong)
        report(LineKind::Error,
               QObject::tr("Не вдається перевірити унікальність запису, що імпортується! (Можливо довжина поля, що "
                           "імпортується перевищує довжину поля в базі) %1")
                   .arg(key),
               item);
    else
        reportFailure(QObject::tr("Не вдається імпортувати запис %1!").arg(key), failure, item);
}

} // namespace exchange
