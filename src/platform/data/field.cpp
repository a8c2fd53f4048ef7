#include "platform/data/field.h"

#include "platform/firebird/decimal.h"

#include <QCollator>
#include <QDateTime>

#include <charconv>
#include <cmath>

namespace {

const QString dateFormat = "dd.MM.yyyy";
const QString timeFormat = "HH:mm:ss";

template <typename T>
bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

bool isInexact(const QVariant& value)
{
    return holds<double>(value) || holds<float>(value);
}

template <typename T>
QString shortestText(T number)
{
    char text[400];
    const auto end = std::to_chars(text, std::end(text), number == 0 ? T(0) : number, std::chars_format::fixed).ptr;
    return QString::fromLatin1(text, end - text);
}

QString withoutTrailingZeros(const Decimal& number)
{
    qint64 digits = number.unscaled();
    int scale = number.scale();
    for (; scale > 0 && digits % 10 == 0; --scale)
        digits /= 10;
    return Decimal(digits, scale).toString();
}

std::optional<double> toDouble(const QVariant& value)
{
    // A whole float that the mantissa holds exactly reads as its digits, as row codes mostly are.
    if (holds<float>(value)) {
        const float number = value.toFloat();
        if (std::abs(number) < float(1 << 24) && number == std::trunc(number))
            return double(number);
    }
    bool ok = false;
    const double number = holds<QString>(value) || holds<float>(value) ? cellText(value).replace(',', '.').toDouble(&ok)
                                                                       : value.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<Decimal> toDecimal(const QVariant& value, int scale)
{
    try {
        if (holds<Decimal>(value))
            return value.value<Decimal>().withScale(scale);
        if (isInexact(value))
            return Decimal::fromDouble(cellNumber(value), scale);
        const auto parsed = Decimal::parse(cellText(value).trimmed());
        return parsed ? std::optional(parsed->withScale(scale)) : std::nullopt;
    } catch (const std::overflow_error&) {
        return {};
    }
}

std::optional<QVariant> toWhole(const QVariant& value)
{
    if (holds<int>(value) || holds<qlonglong>(value))
        return value;
    const auto whole = toDecimal(value, 0);
    if (!whole || whole->toDouble() != toDouble(value))
        return {};
    return QVariant(whole->unscaled());
}

QDateTime toDateTime(const QVariant& value)
{
    if (!holds<QString>(value))
        return value.toDateTime();
    const QString text = value.toString().simplified();
    return QDateTime::fromString(text, text.contains(' ') ? "d.M.yyyy H:m:s" : "d.M.yyyy");
}

template <typename T>
std::optional<QVariant> ifValid(const T& moment)
{
    return moment.isValid() ? std::optional<QVariant>(moment) : std::nullopt;
}

template <typename T>
int order(const T& left, const T& right)
{
    return left < right ? -1 : right < left;
}

} // namespace

bool Field::isNumber() const
{
    return type == FieldType::Integer || type == FieldType::Float || type == FieldType::Double
           || type == FieldType::Decimal;
}

std::optional<QVariant> Field::convert(const QVariant& value) const
{
    if (value.isNull() || (type != FieldType::Text && holds<QString>(value) && value.toString().trimmed().isEmpty()))
        return QVariant();

    switch (type) {
    case FieldType::Text:
        return cellText(value);
    case FieldType::Integer:
        return toWhole(value);
    case FieldType::Float:
    case FieldType::Double:
        if (const auto number = toDouble(value))
            return type == FieldType::Float ? QVariant(float(*number)) : QVariant(*number);
        return {};
    case FieldType::Decimal:
        if (const auto number = toDecimal(value, scale))
            return QVariant::fromValue(*number);
        return {};
    case FieldType::Date:
        return ifValid(toDateTime(value).date());
    case FieldType::Time:
        return ifValid(value.toTime());
    case FieldType::DateTime:
        return ifValid(toDateTime(value));
    case FieldType::Boolean:
        return value.toBool();
    case FieldType::Blob:
        return value.toByteArray();
    }
    return {};
}

QString cellText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Float:
        return shortestText(value.toFloat());
    case QMetaType::Double:
        return shortestText(value.toDouble());
    case QMetaType::Bool:
        return QString::number(value.toInt());
    case QMetaType::QDate:
        return value.toDate().toString(dateFormat);
    case QMetaType::QTime:
        return value.toTime().toString(timeFormat);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(dateFormat + ' ' + timeFormat);
    default:
        return holds<Decimal>(value) ? withoutTrailingZeros(value.value<Decimal>()) : value.toString();
    }
}

QString fixedText(const QVariant& value, int decimals)
{
    const auto exact = decimals <= Decimal::maxScale ? toDecimal(value, decimals) : std::nullopt;
    return exact ? exact->toString() : QString::number(cellNumber(value), 'f', decimals);
}

double cellNumber(const QVariant& value)
{
    return holds<Decimal>(value) ? value.value<Decimal>().toDouble() : toDouble(value).value_or(0);
}

int compareCells(const QVariant& left, const QVariant& right)
{
    if (left.isNull() || right.isNull())
        return left.isNull() - right.isNull();

    switch (left.typeId()) {
    case QMetaType::QString: {
        thread_local const QCollator collator{QLocale(QLocale::Ukrainian)};
        const int collated = collator.compare(left.toString(), right.toString());
        return collated != 0 ? collated : left.toString().compare(right.toString());
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return order(left.toDateTime(), right.toDateTime());
    case QMetaType::QTime:
        return order(left.toTime(), right.toTime());
    case QMetaType::QByteArray:
        return order(left.toByteArray(), right.toByteArray());
    default:
        break;
    }
    if (holds<float>(left) || holds<float>(right))
        return order(left.toFloat(), right.toFloat());
    if (holds<double>(left) || holds<double>(right))
        return order(cellNumber(left), cellNumber(right));
    const auto exact = [](const QVariant& v) {
        return holds<Decimal>(v) ? v.value<Decimal>() : Decimal(v.toLongLong());
    };
    return order(exact(left), exact(right));
}
