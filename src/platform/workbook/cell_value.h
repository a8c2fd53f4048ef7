#pragma once

#include <QString>
#include <QVariant>

/// A cell's value as a spreadsheet program shows it, near enough to measure it and to search in it. Of a number
/// format it heeds the sections, the decimals and the digit grouping.
QString shownText(const QVariant& value, const QString& numberFormat);

/// The value as a cell holds it: null, a double, a text that is not empty, a date, a time or both.
QVariant storedCellValue(const QVariant& value);

/// The number format for a value of this type when it is a date or a time; otherwise null.
const char* dateFormatOf(int type);

/// A date or a time as days since the end of 1899, which is how spreadsheets count them.
double serialNumber(const QVariant& value);

/// The code as files keep it: grouping with a comma, whatever the reader's locale will show.
QString portableNumberFormat(QString code);
