#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

/// "05.03.2024"
QString dateText(QDate date = QDate::currentDate());
/// "5 березня 2024 р."
QString longDateText(QDate date = QDate::currentDate());
/// "09:07:30"
QString timeText(QTime time = QTime::currentTime());
/// "05.03.2024 09:07:30"
QString dateTimeText(const QDateTime& moment = QDateTime::currentDateTime());

/// The n-th number, counted from 1, of a dotted version such as "2.6.17"; 0 when there is none.
int build_num(const QString& version, int n);

/// A finite number written with "." or "," for the decimal separator.
std::optional<double> parseNumber(const QString& text);
/// As parseNumber, but tells the user when the text is no number.
std::optional<double> StrToFloatEx(const QString& text);

/// Replaces until `old` no longer occurs, so that "&&" to "&" collapses any run. A replacement that contains
/// `old` is made only once.
QString ReplaceStr(QString text, const QString& old, const QString& replacement);

/// What stands before the first, or after the last, of the separators; the whole text when there is none.
QString GetLeft(const QString& text, QStringView separators);
QString GetRight(const QString& text, QStringView separators);

/// Without leading and trailing blanks; tabs and line breaks stay.
QString MyTrim(const QString& text);

/// The text as an SQL string literal.
QString fix1(const QString& text);

/// The text padded with blanks to at least width + 1 characters.
QString appendSpaces(const QString& text, qsizetype width);
