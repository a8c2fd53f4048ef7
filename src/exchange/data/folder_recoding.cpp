/*
 * Changes key codes in the records of exchange files, form by form and file by file. For each file
 * RecodeFiles builds a condition, lets refusedKey test the rights and collisions look for key sets
 * that would merge, and only then edits the records and closes the table. All these steps move the
 * same table's filter and cursor, so each sets the filter it needs and expects nothing from the
 * step before. A refused or skipped file lets the run go on; a missing section, a cancel or a
 * dbf::Error ends it through RunEnd. The closing lines, the saving of the protocol and the reload
 * of the key list come last.
 */
#include "exchange/data/folder_recoding.h"

#include "core/folders.h"
#include "core/log.h"
#include "core/protocol/protocol_file.h"
#include "core/text.h"
#include "dbf/table.h"
#include "exchange/data/folder_import.h"

#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace exchange {

namespace {

// The index is the link between this array, Key and KeyCodes, so their order must stay the same.
// Index 6 is the one field a file may lack, which is why the loops test for field < 6 or
// hasSubdivision.
const std::array<const char*, 7> keyFields{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD"};

using Key = std::array<int, 7>;

/// The run ends after its closing lines.
struct RunEnd
{
};

QString keyLine(const Key& key, bool hasSubdivision)
{
    if (hasSubdivision)
        return QObject::tr("Рік: %1; Розріз: %2; Область: %3; Група: %4; Територія: %5; ЛПЗ: %6; Підрозділ: %7.")
            .arg(key[0])
            .arg(key[1])
            .arg(key[2])
            .arg(key[3])
            .arg(key[4])
            .arg(key[5])
            .arg(key[6]);
    return QObject::tr("Рік: %1; Розріз: %2; Область: %3; Група: %4; Територія: %5; ЛПЗ: %6.")
        .arg(key[0])
        .arg(key[1])
        .arg(key[2])
        .arg(key[3])
        .arg(key[4])
        .arg(key[5]);
}

// A blank code is read as 0. Without the NPODRAZD field the last element is -1 in every key of the
// file, so it has no effect when keys are compared.
Key keyOf(const dbf::TDBaseTable& table, bool hasSubdivision)
{
    Key key{};
    for (int field = 0; field < 7; ++field) {
        if (field < 6 || hasSubdivision)
            key[field] = int(table.number(table.FieldByName(keyFields[field])).value_or(Decimal()).toInt64());
        else
            key[field] = -1;
    }
    return key;
}

// Codes without a new value stay. With only the year set to 2025, the key 2024, 0, 5, 1, 2, 3, -1
// becomes 2025, 0, 5, 1, 2, 3, -1; a new sub-division is ignored when the file has no such field.
Key futureOf(Key key, const KeyCodes& recodeTo, bool hasSubdivision)
{
    for (int field = 0; field < 7; ++field) {
        if (recodeTo[field] && (field < 6 || hasSubdivision))
            key[field] = *recodeTo[field];
    }
    return key;
}

/// The keys that the recoding would merge, in the order of the future keys; empty when it merges none. Every row
/// is looked at, also with no condition, since recoding them all can merge key sets too.
QStringList collisions(dbf::TDBaseTable& table, const QString& condition, const KeyCodes& recodeTo, bool hasSubdivision)
{
    // Works in two passes: the first gathers the future key of each key set that the condition
    // selects, the second looks for those futures among all rows as they are now. If 2023 and 2024
    // both become 2025, the first pass marks the clash; if only 2024 is recoded and 2025 is
    // already there, the second does. Both loops rely on SetFilter putting the cursor on the first
    // record.
    table.SetFilter(condition);
    std::set<Key> currents;
    std::vector<Key> futures;
    // Maps a future key to its index in futures and colliding, two vectors that grow together and
    // keep the order in which the keys were met.
    std::map<Key, size_t> positions;
    std::vector<bool> colliding;
    for (; !table.Eof(); table.Next()) {
        const Key current = keyOf(table, hasSubdivision);
        // Rows of one key set share one key; without this test its second row would look like a
        // clash with the first.
        if (currents.contains(current))
            continue;
        currents.insert(current);
        const Key future = futureOf(current, recodeTo, hasSubdivision);
        // A key set that already has the new codes does not move, so it adds no future. It still
        // takes part: the second pass meets its key and marks any other key set that would join
        // it.
        if (future == current)
            continue;
        if (const auto found = positions.find(future); found != positions.end()) {
            colliding[found->second] = true;
            continue;
        }
        positions.emplace(future, futures.size());
        futures.push_back(future);
        colliding.push_back(false);
    }
    table.SetFilter({});
    for (; !table.Eof(); table.Next()) {
        const Key key = keyOf(table, hasSubdivision);
        if (const auto found = positions.find(key); found != positions.end())
            colliding[found->second] = true;
    }
    QStringList lines;
    for (size_t position = 0; position < futures.size(); ++position) {
        if (colliding[position])
            lines << keyLine(futures[position], hasSubdivision);
    }
    return lines;
}

// Year and section are left out, as they are no part of the node. The -1 of a file without
// sub-divisions becomes 0.
NetworkKey nodeOf(const Key& key)
{
    return {key[2], key[3], key[4], key[5], std::max(key[6], 0)};
}

/// The first key to be recoded whose node, now or after the recoding, the rights do not allow.
std::optional<Key> refusedKey(dbf::TDBaseTable& table, const QString& condition, const KeyCodes& recodeTo,
                              bool hasSubdivision, const EditRights& rights)
{
    // Spares the pass through the file when the rights hold no restriction.
    if (!rights.restricts())
        return {};
    table.SetFilter(condition);
    for (; !table.Eof(); table.Next()) {
        const Key current = keyOf(table, hasSubdivision);
        if (!rights.allows(nodeOf(current)) || !rights.allows(nodeOf(futureOf(current, recodeTo, hasSubdivision))))
            return current;
    }
    return {};
}

} // namespace

QString recodingCondition(const KeyCodes& current, bool hasSubdivision)
{
    // Year 2024 and region 5 give "(OGOD=2024)AND(OBL=5)"; sub-division 3 adds "AND (NPODRAZD=3)",
    // or stands alone without the AND when no other code is set. With no code at all the result is
    // empty and selects every row.
    QStringList parts;
    for (int field = 0; field < 6; ++field) {
        if (current[field])
            parts << QString("(%1=%2)").arg(QLatin1String(keyFields[field])).arg(*current[field]);
    }
    QString condition = parts.join("AND");
    if (hasSubdivision && current[6])
        condition += QString(condition.isEmpty() ? "(NPODRAZD=%1)" : "AND (NPODRAZD=%1)").arg(*current[6]);
    return condition;
}

void RecodeFiles(ProtocolModel& protocol, const std::vector<RecodingForm>& forms, const RecodingRequest& request,
                 const RecodingSteps& steps, const EditRights& rights)
{
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Звіт з перекодування реквізитів в dbf файлах."));
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Дата: %1 Час: %2").arg(dateText(), timeText()));
    // The requested section is only a switch: none means all sections, while any value is replaced
    // below by the section of each form. A request for 1 and a form with section 4 select section
    // 4.
    const bool allSections = !request.current[1];
    try {
        for (const RecodingForm& form : forms) {
            KeyCodes current = request.current;
            if (!allSections) {
                if (!form.section) {
                    steps.showError(QObject::tr("Не знайдено розріз!"));
                    throw RunEnd{};
                }
                current[1] = form.section;
            }
            for (const QString& path : form.files) {
                const QString fileName = QFileInfo(path).fileName();
                int count = 0;
                try {
                    // The table lives in this block, and only Close writes it. Leaving by continue
                    // or by an exception therefore keeps the file as it was.
                    auto table = dbf::TDBaseTable::Open(path, dbf::TDBaseTable::Access::Exclusive);
                    const bool hasSubdivision = table.FindField("NPODRAZD").has_value();
                    const QString condition = recodingCondition(current, hasSubdivision);
                    // Comes before the search for collisions, so the user is not asked about a
                    // file that will be refused anyway.
                    if (const std::optional<Key> refused =
                            refusedKey(table, condition, request.recodeTo, hasSubdivision, rights)) {
                        protocol.AddProtocolLine(LineKind::Error, EditRights::refusal(),
                                                 keyLine(*refused, hasSubdivision));
                        protocol.AddProtocolLine(LineKind::Warning,
                                                 QObject::tr("Файл %1 залишено без змін.").arg(fileName));
                        continue;
                    }
                    const QStringList colliding = collisions(table, condition, request.recodeTo, hasSubdivision);
                    if (!colliding.isEmpty()) {
                        if (steps.askCollision(colliding.join("\r\n")) == CollisionChoice::SkipFile) {
                            protocol.AddProtocolLine(LineKind::Warning,
                                                     QObject::tr("Перекодування файлу %1 - пропущено.").arg(fileName));
                            continue;
                        }
                        protocol.AddProtocolLine(LineKind::Warning,
                                                 QObject::tr("Процедуру перекодування - відмінено."));
                        // Ends the run for the remaining files as well; files closed earlier keep
                        // their new codes.
                        throw RunEnd{};
                    }
                    table.SetFilter(condition);
                    // The record numbers are gathered first and the filter is lifted before any
                    // edit, because an edit can take a record out of its own condition: once
                    // OGOD=2024 has become 2025, the record no longer matches, and moving on under
                    // that filter could lose the place.
                    std::vector<int> records;
                    for (; !table.Eof(); table.Next())
                        records.push_back(table.RecNo());
                    table.SetFilter({});
                    for (const int record : records) {
                        table.SetRecNo(record);
                        table.Edit();
                        for (int field = 0; field < 7; ++field) {
                            if (request.recodeTo[field] && (field < 6 || hasSubdivision))
                                table.setNumber(table.FieldByName(keyFields[field]),
                                                Decimal::fromDouble(*request.recodeTo[field], 0));
                        }
                        table.Post();
                        ++count;
                    }
                    // The file is replaced whole here; a failure before leaves it as it was.
                    table.Close();
                } catch (const dbf::Error& failure) {
                    LogStr(QString::fromUtf8(failure.what()));
                    const QString text = QObject::tr("Помилка при роботі з ДБФ файлом!");
                    protocol.AddProtocolLine(LineKind::Error, text, QString::fromUtf8(failure.what()));
                    protocol.AddProtocolLine(LineKind::Warning,
                                             QObject::tr("Файл %1 залишено без змін.").arg(fileName));
                    steps.showError(text);
                    throw RunEnd{};
                }
                // Reached only after Close has succeeded, so the count never speaks of edits that
                // were not written.
                protocol.AddProtocolLine(LineKind::Done,
                                         QObject::tr("У файлі %1 перекодовано записів: %2").arg(fileName).arg(count));
            }
        }
    } catch (const RunEnd&) {
    }
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Формування звіту виконано. Час: %1").arg(timeText()));
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Запис протоколу в файл..."));
    SaveProtocolToFile(protocol, GetProtocolTxtFileName(folderProtocolName));
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Процес завершено."));
    protocol.AddProtocolSeparator(true);
    // Called after every run, also one that was stopped, since files finished before the stop have
    // changed.
    steps.reloadKeyList();
}

} // namespace exchange
