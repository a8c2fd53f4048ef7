/*
 * Turns a cell value into display text by the type of the variant. Only doubles heed the number
 * format, through numberText(); dates and times have fixed patterns.
 */
#include "platform/workbook/shown_text.h"

#include <QDateTime>
#include <QLocale>

namespace {

QString numberText(double number, const QString& numberFormat)
{
    if (!numberFormat.contains(u'0'))
        return QString::number(number, 'g', 15);

    const QList<QStringView> sections = QStringView(numberFormat).split(u';');
    // A missing section falls back to the first. With "0.00;;" a negative number picks the empty
    // second section and shows nothing.
    const QStringView section = sections.value(number < 0 ? 1 : number == 0 ? 2 : 0, sections.front());
    if (section.isEmpty())
        return {};

    const qsizetype point = section.indexOf(u'.');
    // Zeros after the point set the decimals, so "0.00" shows 1.5 as "1.50", and "# ##0.00" shows
    // 1234.5 as "1 234.50".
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
