#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The named values of V_PARAM_VALUES: db_ver, spr_ver, GBackPeriod and GBackDate. Each call is a transaction of its
// own; a failure is logged and gives nothing or false.

/// A missing row or a null value is the empty text.
std::optional<QString> get_param(const QString& name);
/// These two give nothing for a missing row or a null value.
std::optional<int> get_param_2(const QString& name);
std::optional<QDateTime> get_param_3(const QString& name);

/// These change the row of that name, and succeed without effect when there is none.
bool set_param(const QString& value, const QString& name);
bool set_param_2(int value, const QString& name);
bool set_param_3(const QString& name, const QDateTime& value);

/// These add the row when there is none.
bool create_param(int value, const QString& name);
bool create_param_2(const QString& name, const QDateTime& value);

/// When the database was last corrected, and after how many days the user is reminded of it.
struct CorrectionSchedule
{
    int GBackPeriod = 30;
    QDate GBackDate = QDate::currentDate();
};

/// As ReadConfigGBack and WriteGBackDate left it.
CorrectionSchedule& correctionSchedule();
/// Loads the schedule, storing the defaults where the database has no value.
void ReadConfigGBack();
/// Stores the period, unless the database has that one.
bool WriteGBackPeriod(int days);
/// Stores today as the date of the last correction.
bool WriteGBackDate();
