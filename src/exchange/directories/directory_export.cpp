/*
 * Copies a directory's rows from the database into an XML or DBF exchange file. ExportSysTable
 * checks the folder and the table, readSource fetches and filters the rows, and writeFile merges
 * them into a sink, which is either an existing file opened by openSink or a new one from
 * createSink. These private steps report their own failures and return an empty result, so a
 * caller that gets nothing simply stops. The merged rows are kept by the sink's commit, which is
 * left out when there are none.
 */
#include "exchange/directories/directory_export.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/run_control.h"
#include "exchange/directories/rows/dbf_rows.h"
#include "exchange/directories/rows/xml_rows.h"
#include "platform/files/file_io.h"

#include <QDir>

namespace exchange {

namespace {

// With oneRecord the rows are narrowed to the key: fields A and B give WHERE A IS NOT DISTINCT
// FROM :A AND B IS NOT DISTINCT FROM :B. That comparison, unlike =, also matches a null key value
// with a null. The parameters bear the names of the key fields, so options.record must use the
// same names.
QString BuildExportSQL(const TSysTableItem& item, bool oneRecord)
{
    QString sql = "SELECT * FROM " + item.SysTableName;
    if (oneRecord) {
        QStringList terms;
        for (const QString& field : item.KeyFlds)
            terms << QString("%1 IS NOT DISTINCT FROM :%1").arg(field);
        sql += " WHERE " + terms.join(" AND ");
    }
    return item.IdxFlds.isEmpty() ? sql : sql + " ORDER BY " + item.IdxFlds;
}

QString exportFileName(const TSysTableItem& item, const DirectoryExportOptions& options)
{
    return item.stFileName(options.forDelete) + fileExtension(options.fileType);
}

// The answer depends on the file being there, so it must be asked before createSink makes one.
bool addsToFile(const TSysTableItem& item, const DirectoryExportOptions& options)
{
    return !options.rewrite && fileExists(QDir(options.folder).filePath(exportFileName(item, options)));
}

} // namespace

TExportSysTable::TExportSysTable(ProtocolModel& protocol, RunControl& control, AskConflict ask)
    : TCustomImportExportSysTable(protocol, control)
    , m_ask(std::move(ask))
{
}

QString TExportSysTable::GetDefaultPath()
{
    return resolvePath(GetAppDir() + "SysTableExportDBF");
}

void TExportSysTable::ExportSysTable(const TSysTableItem& item, const DirectoryExportOptions& options)
{
    if (m_control.cancelled())
        return;
    if (!QFileInfo(options.folder).isDir()) {
        m_protocol.AddProtocolLine(LineKind::Error, QObject::tr("Невірно заданий шлях експорту довідників!"));
        // A wrong folder would fail for each directory alike, so the whole run is cancelled and
        // not just this one.
        return m_control.cancel();
    }
    const std::optional<bool> exists = IsTableExists(item);
    if (!exists)
        return;
    if (!*exists)
        return report(LineKind::Warning, QObject::tr("Відсутня таблиця, що експортується!"), item);

    report(LineKind::Note, QObject::tr("Експорт таблиці..."), item);
    // A file that is added to is opened even for no rows, and so counts them.
    if (const auto source = readSource(item, options); source && source->rows.empty() && !addsToFile(item, options))
        report(LineKind::Warning, QObject::tr("Відсутні дані."), item);
    else if (source)
        writeFile(item, *source, options);
    // Comes after the count of exported rows: a cancellation during the merge does not stop
    // writeFile from committing what was merged so far.
    if (m_control.cancelled())
        report(LineKind::Warning, QObject::tr("Скасовано."), item);
}

std::optional<RowSet> TExportSysTable::readSource(const TSysTableItem& item,
                                                  const DirectoryExportOptions& options) const
{
    try {
        RowSet source =
            readRows(GetReadTransaction().query(BuildExportSQL(item, !options.record.isEmpty()), options.record));
        options.filter.apply(item.SysTableName, source, FormFilter::Use::Export);
        return source;
    } catch (const std::runtime_error& failure) {
        reportFailure(QObject::tr("Не вдається отримати дані таблиці!"), failure, item);
        return {};
    }
}

void TExportSysTable::writeFile(const TSysTableItem& item, const RowSet& source, const DirectoryExportOptions& options)
{
    const QString fileName = exportFileName(item, options);
    const QString path = QDir(options.folder).filePath(fileName);
    const std::unique_ptr<RowSink> sink = addsToFile(item, options)
                                              ? openSink(path, options.fileType, item)
                                              : createSink(path, options.fileType, source.columns, item);
    if (!sink)
        return;

    const QString writeFailed = QObject::tr("Виникла помилка підчас збереження даних в файл!");
    ConflictResolver resolver(m_ask);
    // Without stored rows there is nothing to match by key, so the rules then get an empty key
    // list.
    const MergeRules rules{
        sink->stored().rows.empty() ? QStringList() : item.KeyFlds,
        [&](const Row& row) { return resolve(resolver, ConflictQuestion::onExport, fileName, row, item); },
        [&](const Row& row, const std::exception& failure) {
            reportFailure(writeFailed + u' ' + describeKey(source.columns, row, item), failure, item);
        },
    };

    // Stays 0 until the commit has succeeded, so that after a failed commit the protocol does not
    // claim rows that were not saved.
    int written = 0;
    try {
        // An earlier file is not given up for one without rows.
        if (const int merged = mergeRows(source, *sink, rules, m_control).written; merged > 0) {
            sink->commit();
            written = merged;
        }
    } catch (const std::runtime_error& failure) {
        reportFailure(writeFailed, failure, item);
    }
    report(LineKind::Done, QObject::tr("Експортовано записів: %1").arg(written), item);
}

// Opens a file that is to be added to. XML is read whole before the sink is made, while DBF is
// opened in place for exclusive use. A null result means that the failure has already been
// reported.
std::unique_ptr<RowSink> TExportSysTable::openSink(const QString& path, TExportFileType type,
                                                   const TSysTableItem& item) const
{
    try {
        if (type == eftXml)
            return std::make_unique<XmlSink>(path, readXmlRows(path));
        return std::make_unique<DbfSink>(dbf::TDBaseTable::Open(path, dbf::TDBaseTable::Access::Exclusive));
    } catch (const std::runtime_error& failure) {
        reportFailure(QObject::tr("Помилка: Не вдається відкрити файл!"), failure, item);
        return nullptr;
    }
}

std::unique_ptr<RowSink> TExportSysTable::createSink(const QString& path, TExportFileType type, const Columns& columns,
                                                     const TSysTableItem& item) const
{
    if (type == eftXml)
        return std::make_unique<XmlSink>(path, RowSet{columns, {}});
    try {
        return std::make_unique<DbfSink>(dbf::TDBaseTable::CreateTableEx(path, dbfFieldsFor(columns)));
    } catch (const ExchangeError& failure) {
        reportFailure(QObject::tr("Не вдається підготувати створення файла експорту \"%1\".").arg(path), failure, item);
    } catch (const dbf::Error& failure) {
        reportFailure(QObject::tr("Не вдається створити файл \"%1\".").arg(path), failure, item);
    }
    return nullptr;
}

} // namespace exchange
