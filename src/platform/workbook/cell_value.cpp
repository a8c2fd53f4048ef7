/*
 * Brings values of many types down to the few a cell holds, and turns those into text, serial
 * numbers and format codes. storedCellValue() yields an empty value, a finite double, a date, a
 * time, both together, or text, and shownText() has a way to show each.
 */
#include "platform/workbook/cell_value.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

// Without a 0 in the format the number gets up to 15 significant digits. Otherwise "# ##0.00"
// shows 1234.5 as 1 234.50: two zeros after the point give two decimals.
QString numberText(double number, const QString& numberFormat)
{
    if (!numberFormat.contains(u'0'))
        return QString::number(number, 'g', 15);

    const QList<QStringView> sections = QStringView(numberFormat).split(u';');
    // Sections stand for positive, negative and zero; a missing one falls back to the first. An
    // empty one hides the number, as "0;-0;" does with 0.
    const QStringView section = sections.value(number < 0 ? 1 : number == 0 ? 2 : 0, sections.front());
    if (section.isEmpty())
        return {};

    const qsizetype point = section.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(section.mid(point).count(u'0'));
    if (!section.contains(u"# #") && !section.contains(u"#,#"))
        return QString::number(number, 'f', decimals);
    return QLocale(QLocale::English).toString(number, 'f', decimals).replace(u',', u' ');
}

} // namespace

QString shownText(const QVariant& value, const QString& numberFormat)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return numberText(value.toDouble(), numberFormat);
    case QMetaType::QDate:
        return value.toDate().toString(u"dd.MM.yyyy");
    case QMetaType::QTime:
        return value.toTime().toString(u"hh:mm:ss");
    case QMetaType::QDateTime:
        return value.toDateTime().toString(u"dd.MM.yyyy hh:mm:ss");
    default:
        return value.toString();
    }
}

QVariant storedCellValue(const QVariant& value)
{
    if (value.isNull())
        return {};

    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    case QMetaType::Double:
        // Infinity and NaN are kept as text, so a stored double is finite.
        return std::isfinite(value.toDouble()) ? value : QVariant(value.toString());
    case QMetaType::Float:
        // 5.3 must not become 5.30000019.
        return storedCellValue(QString::number(value.toFloat(), 'g', 7).toDouble());
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return value.toString().isEmpty() ? QVariant() : value;
    default:
        break;
    }

    // Exact decimals are a type of the database layer.
    if (value.typeId() >= QMetaType::User && value.canConvert<double>())
        return value.toDouble();

    const QString text = value.toString();
    // An empty text is stored as an empty cell, just like a null value.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Expects a date, a time or both. Days count from 30 December 1899 and the time is a fraction of a
// day: noon on 1 January 2024 is 45292.5, and 18:00 alone is 0.75.
double serialNumber(const QVariant& value)
{
    const auto fraction = [](QTime time) { return time.msecsSinceStartOfDay() / 86'400'000.0; };
    if (value.typeId() == QMetaType::QTime)
        return fraction(value.toTime());
    const double days = double(QDate(1899, 12, 30).daysTo(value.toDate()));
    return value.typeId() == QMetaType::QDate ? days : days + fraction(value.toDateTime().time());
}

// Null means that the type is no date or time. The backslashes make the dots literal.
const char* dateFormatOf(int type)
{
    switch (type) {
    case QMetaType::QDate:
        return "dd\\.mm\\.yyyy";
    case QMetaType::QTime:
        return "hh:mm:ss";
    case QMetaType::QDateTime:
        return "dd\\.mm\\.yyyy hh:mm:ss";
    default:
        return nullptr;
    }
}

// Turns grouping by spaces into commas, "# ##0.00" into "#,##0.00"; other codes stay as they are.
QString portableNumberFormat(QString code)
{
    return code.replace("# ##", "#,##");
}
