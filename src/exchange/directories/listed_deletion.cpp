#include "exchange/directories/listed_deletion.h"

#include "core/database/connection.h"
#include "core/report/table_cache.h"
#include "exchange/directories/listing_book.h"
#include "exchange/directories/rows/record_key.h"
#include "exchange/directories/rows/table_sink.h"

#include <QFileInfo>

namespace exchange {

ListedDeletion::ListedDeletion(ProtocolModel& protocol, RunControl& control)
    : TCustomImportExportSysTable(protocol, control)
{
}

bool ListedDeletion::DeleteListedRecords(const TSysTableItem& item, const TImportFileList& files)
{
    const QString path = findFile(files, item.stFileName(true));
    const std::optional<RowSet> listed = path.isEmpty() ? std::nullopt : readList(item, path);
    const std::optional<int> count = listed ? matchRecords(item, *listed, true) : std::nullopt;
    if (count)
        m_protocol.AddProtocolLine(LineKind::Done, QObject::tr("Записів вилучено: %1").arg(*count));
    return count > 0;
}

void ListedDeletion::listRecords(const TSysTableItem& item, const TImportFileList& files, ListingBook* book)
{
    const QString path = findFile(files, item.stFileName(true));
    if (path.isEmpty())
        return;
    if (book) {
        book->startSheet(item.CaptionLong);
        book->writeText(item.CaptionLong);
    }
    const std::optional<RowSet> listed = readList(item, path);
    const std::optional<int> count = listed ? matchRecords(item, *listed, false) : std::nullopt;
    if (!count)
        return;

    const QString total = QObject::tr("Записів для вилучення: %1").arg(*count);
    m_protocol.AddProtocolLine(LineKind::Done, total);
    if (book) {
        book->writeText(QObject::tr("Строки з таблиці %1, які будуть вилучені.").arg(item.SysTableName));
        book->writeRecord(columnNames(listed->columns));
        for (const Row& row : listed->rows)
            book->writeRecord(rowTexts(row));
        book->writeText(total);
    }
}

std::optional<RowSet> ListedDeletion::readList(const TSysTableItem& item, const QString& path) const
{
    const QString fileName = QFileInfo(path).fileName();
    std::optional<RowSet> listed = readFile(path, eftDbf, item);
    if (!listed || !hasKeys(*listed, item) || !hasRows(*listed, fileName))
        return {};
    m_protocol.AddProtocolLine(LineKind::Done, QObject::tr("Таблиця:"), fileName);
    return listed;
}

std::optional<int> ListedDeletion::matchRecords(const TSysTableItem& item, const RowSet& listed, bool deleting) const
{
    try {
        Transaction transaction(GetDatabase(), Transaction::Snapshot);
        TableSink table(transaction, item.SysTableName, item.KeyFlds);
        const RowConverter convert(listed.columns, table.stored().columns);
        const RecordKey key(table.stored().columns, item.KeyFlds);
        RecordKey::Index present = key.index(table.stored().rows);

        std::vector<int> matches;
        for (const Row& row : listed.rows) {
            const std::vector<int> found = present.take(key.text(convert(row)));
            matches.insert(matches.end(), found.begin(), found.end());
        }
        const int count = int(matches.size());
        if (deleting)
            table.remove(matches);
        table.commit();
        if (deleting)
            DataTableCache().Clear();
        return count;
    } catch (const std::runtime_error& failure) {
        reportFailure(QObject::tr("Не вдається обробити записи для вилучення!"), failure, item);
        return {};
    }
}

} // namespace exchange
