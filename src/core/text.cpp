/*
 * Formats dates and times, reads numbers and version parts, and cuts, trims, pads or quotes
 * strings. The helpers keep no state between calls and leave the caller's string as it was.
 * dateTimeText() is put together from dateText() and timeText(), and StrToFloatEx() adds a message
 * to parseNumber().
 */
#include "core/text.h"

#include "core/messages.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

QString dateText(QDate date)
{
    return date.toString("dd.MM.yyyy");
}

QString longDateText(QDate date)
{
    // Genitive: "5 травня 2026 р.".
    static const struct
    {
        const char* source;
        // The lookup of a translation goes by source and comment together, so each entry carries
        // both to the tr() call below.
        const char* comment;
    } months[] = {QT_TRANSLATE_NOOP3("QObject", "січня", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "лютого", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "березня", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "квітня", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "травня", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "червня", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "липня", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "серпня", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "вересня", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "жовтня", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "листопада", "genitive month name in a date"),
                  QT_TRANSLATE_NOOP3("QObject", "грудня", "genitive month name in a date")};
    // An invalid date has month 0, which would index the table at -1.
    if (!date.isValid())
        return {};
    return QObject::tr("%1 %2 %3 р.")
        .arg(date.day())
        .arg(QObject::tr(months[date.month() - 1].source, months[date.month() - 1].comment))
        .arg(date.year());
}

QString timeText(QTime time)
{
    return time.toString("HH:mm:ss");
}

QString dateTimeText(const QDateTime& moment)
{
    return dateText(moment.date()) + u' ' + timeText(moment.time());
}

int build_num(const QString& version, int n)
{
    // A number counts only when a dot or the end follows it. For "2.6.17" and n = 3 the third
    // match gives 17; an n below 1 never counts down to 0 and gives 0.
    static const QRegularExpression number(R"((\d+)(\.|$))");
    for (const QRegularExpressionMatch& match : number.globalMatch(version.trimmed())) {
        if (--n == 0)
            return match.captured(1).toInt();
    }
    return 0;
}

std::optional<double> parseNumber(const QString& text)
{
    bool ok = false;
    const double number = QString(text).replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<double> StrToFloatEx(const QString& text)
{
    const auto number = parseNumber(text);
    if (!number)
        ShowErr(QObject::tr("Не можливо конвертувати в число: ") + text);
    return number;
}

QString ReplaceStr(QString text, const QString& old, const QString& replacement)
{
    // An empty pattern matches at every position, so the replacement would be inserted throughout
    // the text.
    if (old.isEmpty())
        return text;
    // With "&&" to "&", five signs shrink to three, then two, then one. If the replacement held
    // the old text, the loop would never end, so one pass must do.
    do
        text.replace(old, replacement);
    while (!replacement.contains(old) && text.contains(old));
    return text;
}

QString GetLeft(const QString& text, QStringView separators)
{
    // With no separator found, the distance runs to the end and gives the whole text.
    return text.first(std::find_first_of(text.begin(), text.end(), separators.begin(), separators.end())
                      - text.begin());
}

QString GetRight(const QString& text, QStringView separators)
{
    // The search runs backwards, so the distance is the number of characters after the last
    // separator: "a.b-c" with ".-" gives "c".
    return text.last(std::find_first_of(text.rbegin(), text.rend(), separators.begin(), separators.end())
                     - text.rbegin());
}

QString MyTrim(const QString& text)
{
    QStringView rest = text;
    while (rest.startsWith(u' '))
        rest = rest.sliced(1);
    while (rest.endsWith(u' '))
        rest.chop(1);
    return rest.toString();
}

QString fix1(const QString& text)
{
    // Inner quotes are doubled before the outer ones are added: O'Neil becomes 'O''Neil'.
    return u'\'' + QString(text).replace("'", "''") + u'\'';
}

QString appendSpaces(const QString& text, qsizetype width)
{
    // Nothing is cut: a text longer than width comes back unchanged.
    return text.leftJustified(width + 1);
}
