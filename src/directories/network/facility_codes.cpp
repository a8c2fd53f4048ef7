/*
 * Splits facility codes into type and number for display, and finds or fills in codes and types in
 * the tables. The functions that reach the database do not depend on each other and share only the
 * rule of CodesPerType. The SQL below repeats that rule as a literal 100, so the two must change
 * together.
 */
#include "directories/network/facility_codes.h"

#include "core/database/connection.h"
#include "directories/frame/directory.h"

#include <QSet>

namespace directories {

QString facilityCodeHelp()
{
    return QObject::tr("Код ЛПЗ повинен складатися з 3 і більше цифр, де перші (праві) 2 цифри це код ЛПЗ для заданого "
                       "типу ЛПЗ; інші (ліві) цифри це код типу ЛПЗ.\r\n"
                       "Наприклад ЛПЗ з кодом 10512 це ЦРЛ у якої код 12.");
}

QString describeFacilityCode(const QString& text)
{
    bool isNumber = false;
    const qint64 code = text.toLongLong(&isNumber);
    // Text that is no number leaves code at 0, so both parts of the label stay blank; 10512 gives
    // 105 and 12, and 12 alone gives a blank type.
    const qint64 type = code / CodesPerType;
    return QObject::tr("Тип ЛПЗ: %1; номер: %2")
        .arg(type == 0 ? QString() : QString::number(type),
             isNumber ? QString::number(code % CodesPerType) : QString());
}

bool facilityTypeExists(qint64 type)
{
    return GetReadTransaction().value("select 1 from STYPLPU where TYPLPU = :TYPLPU", {{"TYPLPU", type}}).isValid();
}

std::optional<qint64> getLPUNumber(qint64 type)
{
    const qint64 first = type * CodesPerType + 1;
    // Type 105 gets 10501 to 10599, as 10501 + 100 - 2 = 10599; the number 00 is left out.
    const qint64 last = first + CodesPerType - 2;
    QSet<qint64> taken;
    for (const Statement& row :
         GetReadTransaction().query("select distinct cast(NLPU as bigint) from SLPU where NLPU between :low and :high",
                                    {{"low", first}, {"high", last}}))
        taken << row[0].toInt64();

    for (qint64 code = first; code <= last; ++code) {
        if (!taken.contains(code))
            return code;
    }
    return {};
}

void fillMissingFacilityTypes()
{
    Transaction transaction(GetDatabase());
    // A cast would round, and give 10560 the type 106.
    transaction.execute("update SLPU l set l.LPU_TYPE = trunc(l.NLPU / 100) "
                        "where l.LPU_TYPE is null and l.NLPU > 99 "
                        "and exists (select 1 from STYPLPU t where t.TYPLPU = trunc(l.NLPU / 100))");
    commitDirectoryChange(transaction);
}

} // namespace directories
