/*
 * Flags the records of chosen key sets as deleted in their exchange files and reports each step in
 * the protocol. DeleteKeySets walks the list in order: it checks the rights, turns the listed name
 * into a path and hands path and key to deleteRecords, which opens the file, deletes the matching
 * records and closes it. The count and the sub-division flag that come back go into the line that
 * deletedLine builds. A refused key set is passed over, while a missing path or an exception ends
 * the loop; the closing protocol lines follow either way.
 */
#include "exchange/data/folder_deletion.h"

#include "core/log.h"
#include "core/text.h"
#include "dbf/table.h"
#include "exchange/common/run_lines.h"
#include "exchange/data/folder_import.h"

#include <QObject>

namespace exchange {

namespace {

/// Deletes the key set's records and tells how many there were.
int deleteRecords(const QString& path, const ReportKey& key, bool& hasSubdivision)
{
    auto table = dbf::TDBaseTable::Open(path, dbf::TDBaseTable::Access::Exclusive);
    hasSubdivision = table.FindField("NPODRAZD").has_value();
    QString filter = QString("(OGOD = %1) and (ROZ = %2) and (OBL = %3) and ( NGR = %4) and (TER = %5) and (NLPU = %6)")
                         .arg(key.ogod)
                         .arg(key.roz)
                         .arg(key.obl)
                         .arg(key.ngr)
                         .arg(key.ter)
                         .arg(key.nlpu);
    // A file without NPODRAZD cannot tell sub-divisions apart, so key.npodrazd is then ignored and
    // the other six codes alone choose the records.
    if (hasSubdivision)
        filter += QString(" and (NPODRAZD = %1)").arg(key.npodrazd);
    table.SetFilter(filter);
    // Counted before the loop, while the records still pass the filter.
    const int count = table.GetExactRecordCount();
    // There is no Next in this loop: it relies on Delete taking the record out of the filtered
    // view and leaving the cursor on the one after it.
    for (table.First(); !table.Eof();)
        table.Delete();
    table.Close();
    return count;
}

QString deletedLine(const KeySetInFile& keySet, bool hasSubdivision, int count)
{
    const ReportKey& key = keySet.key;
    if (hasSubdivision)
        return QObject::tr("Файл: %1; Рік: %2; Розріз: %3; Область: %4; Група: %5; Територія: %6; ЛПЗ: %7; "
                           "Підрозділ: %8. Видалено %9 записів.")
            .arg(keySet.fileName)
            .arg(key.ogod)
            .arg(key.roz)
            .arg(key.obl)
            .arg(key.ngr)
            .arg(key.ter)
            .arg(key.nlpu)
            .arg(key.npodrazd)
            .arg(count);
    return QObject::tr("Файл: %1; Рік: %2; Розріз: %3; Область: %4; Група: %5; Територія: %6; ЛПЗ: %7. Видалено %8 "
                       "записів.")
        .arg(keySet.fileName)
        .arg(key.ogod)
        .arg(key.roz)
        .arg(key.obl)
        .arg(key.ngr)
        .arg(key.ter)
        .arg(key.nlpu)
        .arg(count);
}

} // namespace

bool DeleteKeySets(ProtocolModel& protocol, const std::vector<KeySetInFile>& keySets, const FolderDeletionSteps& steps,
                   const EditRights& rights)
{
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Початок видалення таблиць."));
    protocol.AddProtocolLine(LineKind::Done,
                             QObject::tr("Поточна дата: %1. Поточний час: %2").arg(dateText(), timeText()));
    if (keySets.empty()) {
        const QString text = QObject::tr("Відсутні відмічені таблиці.");
        steps.showInformation(text);
        protocol.AddProtocolLine(LineKind::Warning, text);
        endRun(protocol, QObject::tr("Видалення таблиць виконано."), folderProtocolName);
        return false;
    }

    // A missing path or a failure clears whole, a key set outside the rights sets refused, and
    // changed is set once deleteRecords has returned. Example: of three key sets the first is
    // refused and the other two are deleted. Then whole stays true, the closing line reports the
    // work as done, and the result is still false because of refused.
    bool whole = true;
    bool changed = false;
    bool refused = false;
    for (const KeySetInFile& keySet : keySets) {
        if (!rights.allows(keySet.key)) {
            protocol.AddProtocolLine(LineKind::Error, EditRights::refusal(),
                                     keySet.fileName + "; " + keySetCaption(keySet.key));
            refused = true;
            continue;
        }
        const QString path = steps.pathOf(keySet.fileName);
        if (path.isEmpty()) {
            const QString text =
                QObject::tr("Не знайдено повної назви файлу у дереві форм/показників : ") + keySet.fileName;
            steps.showError(text);
            protocol.AddProtocolLine(LineKind::Error, text);
            whole = false;
            break;
        }
        try {
            bool hasSubdivision = false;
            const int count = deleteRecords(path, keySet.key, hasSubdivision);
            changed = true;
            protocol.AddProtocolLine(LineKind::Done, deletedLine(keySet, hasSubdivision, count));
        } catch (const std::exception& failure) {
            LogStr(QString("%1: %2").arg(path, QString::fromUtf8(failure.what())));
            const QString text = withDetails(QObject::tr("Помилка видалення записів з : ") + path, failure);
            steps.showError(text);
            protocol.AddProtocolLine(LineKind::Error, text);
            whole = false;
            break;
        }
    }
    // A run that stopped at its first file has changed still false, so !whole is tested too and
    // the list is read again.
    if (changed || !whole)
        steps.reloadKeyList();
    endRun(protocol, whole ? QObject::tr("Видалення таблиць виконано.") : QObject::tr("Видалення таблиць скасовано."),
           folderProtocolName);
    return whole && !refused;
}

} // namespace exchange
