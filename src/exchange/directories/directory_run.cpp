/*
 * Holds the steps that directory runs share: checking the table, finding and reading its file,
 * testing the contents, and asking about key conflicts. Their results pass back through return
 * values, while explanations go straight to the protocol. The object keeps only references to the
 * protocol and the run control, so both must outlive it.
 */
#include "exchange/directories/directory_run.h"

#include "core/database/queries.h"
#include "core/run_control.h"
#include "exchange/common/run_lines.h"
#include "exchange/directories/rows/dbf_rows.h"
#include "exchange/directories/rows/xml_rows.h"
#include "platform/data/field.h"

#include <QFileInfo>

namespace exchange {

TCustomImportExportSysTable::TCustomImportExportSysTable(ProtocolModel& protocol, RunControl& control)
    : m_protocol(protocol)
    , m_control(control)
{
}

void TCustomImportExportSysTable::report(LineKind kind, const QString& text, const TSysTableItem& item) const
{
    m_protocol.AddProtocolLine(kind, text, item.SysTableName);
}

void TCustomImportExportSysTable::reportFailure(const QString& text, const std::exception& failure,
                                                const TSysTableItem& item) const
{
    report(LineKind::Error, withDetails(text, failure), item);
}

std::optional<bool> TCustomImportExportSysTable::IsTableExists(const TSysTableItem& item) const
{
    try {
        return TableExists(item.SysTableName);
    } catch (const DatabaseError& failure) {
        // The empty result means "unknown" and must be kept apart from false, which says that the
        // table is absent. Exceptions other than DatabaseError pass on to the caller.
        reportFailure(QObject::tr("Не вдається перевірити наявність таблиці в базі даних!"), failure, item);
        return {};
    }
}

QString TCustomImportExportSysTable::findFile(const TImportFileList& files, const QString& baseName) const
{
    return files.IsTableInImportFileList(baseName, m_protocol) ? files.GetDbfTableName(baseName, m_protocol)
                                                               : QString();
}

std::optional<RowSet> TCustomImportExportSysTable::readFile(const QString& path, TExportFileType type,
                                                            const TSysTableItem& item) const
{
    try {
        RowSet set = type == eftXml ? readXmlRows(path, &m_control) : readDbfRows(path, &m_control);
        // A set with columns but no rows still counts as read; hasRows() judges that case. Without
        // columns the error is written and control falls through to the empty result at the end.
        if (!set.columns.empty())
            return set;
        report(LineKind::Error, QObject::tr("Не вдається визначити стовбці таблиці!"), item);
    } catch (const std::runtime_error& failure) {
        // A cancelled read is no fault of the file.
        if (m_control.cancelled())
            return {};
        // An XML failure is filed under the table name, a DBF failure under the name of the file
        // itself.
        m_protocol.AddProtocolLine(LineKind::Error,
                                   withDetails(QObject::tr("Помилка: Не вдається відкрити файл!"), failure),
                                   type == eftXml ? item.SysTableName : QFileInfo(path).fileName());
    }
    return {};
}

bool TCustomImportExportSysTable::hasRows(const RowSet& set, const QString& name) const
{
    if (set.rows.empty())
        m_protocol.AddProtocolLine(LineKind::Warning, QObject::tr("Відсутні дані в таблиці!"), name);
    return !set.rows.empty();
}

bool TCustomImportExportSysTable::hasKeys(const RowSet& file, const TSysTableItem& item) const
{
    // An item with no key columns is refused as well, since its rows could not be matched with
    // stored ones.
    const bool found = !item.KeyFlds.isEmpty() && hasColumns(file.columns, item.KeyFlds);
    if (!found)
        report(LineKind::Error, QObject::tr("Відсутні ключьові поля в таблиці!"), item);
    return found;
}

ConflictAnswer TCustomImportExportSysTable::resolve(ConflictResolver& resolver,
                                                    decltype(ConflictQuestion::onExport)& compose,
                                                    const QString& holder, const Row& row,
                                                    const TSysTableItem& item) const
{
    // The warning is written inside the callback, so it appears only when the resolver calls for
    // the question, not when it settles the conflict without calling back.
    return resolver.resolve([&] {
        report(LineKind::Warning, QObject::tr("Таблиця вже містить деякі з даних!"), item);
        return compose(holder, ConflictQuestion::Subject::Row, rowTexts(row).join(u' ') + u' ');
    });
}

QString TCustomImportExportSysTable::describeKey(const Columns& columns, const Row& row, const TSysTableItem& item)
{
    QStringList terms;
    // Terms follow the order of KeyFlds, not that of the file's columns: keys A and B with the
    // texts 5 and 7 give "A=5, B=7".
    for (const QString& field : item.KeyFlds)
        terms << field + u'=' + cellText(row.value(findColumn(columns, field)));
    return terms.join(", ");
}

} // namespace exchange
