#include "core/database/database_parameters.h"

#include "core/database/connection.h"
#include "core/database/queries.h"

namespace {

const QString textColumn = "f_str_val";
const QString integerColumn = "f_int_val";
const QString dateColumn = "f_date_val";

const QString periodName = "GBackPeriod";
const QString dateName = "GBackDate";

std::optional<QVariant> read(const QString& column, const QString& name)
{
    try {
        return GetReadTransaction().value("select " + column + " from v_param_values where f_param_name = :name",
                                          {{"name", name}});
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return std::nullopt;
    }
}

template <typename T>
std::optional<T> readNotNull(const QString& column, const QString& name)
{
    const auto value = read(column, name);
    return value && !value->isNull() ? std::optional(value->value<T>()) : std::nullopt;
}

bool update(const QString& column, const QString& name, const QVariant& value)
{
    return executeWriteQuery("update v_param_values set " + column + " = :val where f_param_name = :name",
                             {{"name", name}, {"val", value}});
}

bool store(const QString& column, const QString& name, const QVariant& value)
{
    return executeWriteQuery("update or insert into v_param_values (f_param_name, " + column
                                 + ") values (:name, :val) matching (f_param_name)",
                             {{"name", name}, {"val", value}});
}

} // namespace

std::optional<QString> get_param(const QString& name)
{
    const auto value = read(textColumn, name);
    return value ? std::optional(value->toString()) : std::nullopt;
}

std::optional<int> get_param_2(const QString& name)
{
    return readNotNull<int>(integerColumn, name);
}

std::optional<QDateTime> get_param_3(const QString& name)
{
    return readNotNull<QDateTime>(dateColumn, name);
}

bool set_param(const QString& value, const QString& name)
{
    return update(textColumn, name, value);
}

bool set_param_2(int value, const QString& name)
{
    return update(integerColumn, name, value);
}

bool set_param_3(const QString& name, const QDateTime& value)
{
    return update(dateColumn, name, value);
}

bool create_param(int value, const QString& name)
{
    return store(integerColumn, name, value);
}

bool create_param_2(const QString& name, const QDateTime& value)
{
    return store(dateColumn, name, value);
}

CorrectionSchedule& correctionSchedule()
{
    static CorrectionSchedule schedule;
    return schedule;
}

void ReadConfigGBack()
{
    CorrectionSchedule& schedule = correctionSchedule() = {};
    if (const auto period = get_param_2(periodName))
        schedule.GBackPeriod = *period;
    else
        create_param(schedule.GBackPeriod, periodName);

    if (const auto date = get_param_3(dateName))
        schedule.GBackDate = date->date();
    else
        create_param_2(dateName, schedule.GBackDate.startOfDay());
}

bool WriteGBackPeriod(int days)
{
    correctionSchedule().GBackPeriod = days;
    return get_param_2(periodName) == days || create_param(days, periodName);
}

bool WriteGBackDate()
{
    correctionSchedule().GBackDate = QDate::currentDate();
    return create_param_2(dateName, correctionSchedule().GBackDate.startOfDay());
}
