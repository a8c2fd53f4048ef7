#include "core/database/datasets.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/messages.h"

namespace {

QStringList copiedRecord;

QString whyNoRecord(const MemTable* dataset)
{
    if (!dataset)
        return QObject::tr("Відсутній набір даних!");
    if (const auto* query = qobject_cast<const SqlTable*>(dataset); query && !query->isOpen())
        return QObject::tr("Не активний набір даних!");
    return dataset->isEmpty() ? QObject::tr("Пустий набір даних!") : QString();
}

QString trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.toString();
}

} // namespace

bool OpenDataset(SqlTable& dataset, const Parameters& parameters)
{
    try {
        dataset.open(parameters);
        return true;
    } catch (const DatabaseError& error) {
        // The rows of an earlier query must not pass for the answer to this one.
        dataset.close();
        MsgErrQuery(error);
        return false;
    }
}

bool ReopenDataset(SqlTable& dataset, const Parameters& parameters)
{
    try {
        dataset.reopen(parameters);
        return true;
    } catch (const DatabaseError& error) {
        dataset.close();
        showQueryFailure(error);
        return false;
    }
}

bool check_ds_for_del_and_sel(const MemTable* dataset, bool showMessages)
{
    const QString reason = whyNoRecord(dataset);
    if (showMessages && !reason.isEmpty())
        ShowWarn(reason);
    return reason.isEmpty();
}

void RecordCountMsg(const MemTable& dataset)
{
    ShowInf(QObject::tr("Кількість записів: всього %1, вибрано %2.").arg(dataset.totalCount()).arg(dataset.rowCount()));
}

void CopyRecord(const MemTable& dataset)
{
    copiedRecord.clear();
    for (int i = 0; i < dataset.fieldCount(); ++i)
        copiedRecord << cellText(dataset.current(i));
}

const QStringList& CopiedRecord()
{
    return copiedRecord;
}

void TrimFields(MemTable::Record& record)
{
    for (QVariant& cell : record) {
        if (cell.typeId() == QMetaType::QString)
            cell = trimmed(cell.toString());
    }
}

bool IsUniqueRecord(const TableCode& table, const QList<Field>& fields, const MemTable::Record& edited,
                    const MemTable::Record& original, int first, int last)
{
    QStringList conditions;
    Parameters values;
    bool hasChanged = false;
    for (int i = std::max(first, 0); i <= (last < 0 ? fields.size() - 1 : last); ++i) {
        const QString& name = fields.at(i).name;
        if (name.contains("F_", Qt::CaseInsensitive))
            continue;
        if (!isIdentifier(name))
            throw InvalidName(name);
        const QVariant value = fields[i].convert(edited.value(i)).value_or(edited.value(i));
        hasChanged = hasChanged || value != original.value(i);
        conditions << name + (value.isNull() ? " is null" : " = :" + name);
        values[name] = value;
    }
    return !hasChanged
           || !GetReadTransaction().hasRows("select 1 from " + table.text() + " where " + conditions.join(" and "),
                                            values);
}
