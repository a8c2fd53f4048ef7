#pragma once

#include <QString>
#include <QVariant>

#include <optional>

/// What a field's cells hold: QString, int or qlonglong, float, double, Decimal, QDate, QTime, QDateTime, bool and
/// QByteArray, in this order. An invalid QVariant is null.
enum class FieldType { Text, Integer, Float, Double, Decimal, Date, Time, DateTime, Boolean, Blob };

/// One typed column of a MemTable.
struct Field
{
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  ///< The most characters of a text; 0 for no limit.
    int scale = 0; ///< The digits after the point of a Decimal.

    bool isNumber() const;

    /// The value as this field holds it, or nothing when it is not of that kind (a word for a number).
    /// A text is read as a user types it: "," or "." is the decimal separator, and a blank number or date is null.
    std::optional<QVariant> convert(const QVariant& value) const;
};

/// A value as plain text: numbers in their shortest exact form with ".", dates as dd.MM.yyyy, null as nothing.
QString cellText(const QVariant& value);

/// A number rounded to this many digits after the point, all of them written.
QString fixedText(const QVariant& value, int decimals);

/// A value of any numeric type as a double; 0 for null and for what is not a number.
double cellNumber(const QVariant& value);

/// Orders two values of one field: below, at or above zero. Null comes after every value, and texts follow the
/// Ukrainian alphabet, case counting.
int compareCells(const QVariant& left, const QVariant& right);
