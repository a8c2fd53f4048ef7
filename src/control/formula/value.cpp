#include "control/formula/value.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace control {

namespace {

constexpr int significantDigits = 15;
constexpr std::array<double, 16> powersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double roundThroughText(double number)
{
    return QByteArray::number(number, 'e', significantDigits - 1).toDouble();
}

} // namespace

QString Value::text() const
{
    if (isNumber())
        return numberText(m_number);
    return isTrue() ? QStringLiteral("true") : QStringLiteral("false");
}

double roundTo15DigitsInFull(double number)
{
    const double magnitude = std::abs(number);
    if (!(magnitude < powersOfTen.back()))
        return roundThroughText(number);
    if (number == static_cast<double>(static_cast<long long>(number)))
        return number;

    // Scaling to a 15-digit integer errs by far less than the margin kept from a half, and the
    // division back is exact to the last bit, so this agrees with the way through text.
    if (magnitude >= 0.1) {
        const auto wholeDigits = std::ranges::upper_bound(powersOfTen, magnitude) - powersOfTen.begin();
        const double scale = powersOfTen[significantDigits - wholeDigits];
        const double scaled = magnitude * scale;
        const auto rounded = static_cast<double>(static_cast<long long>(scaled + 0.5));
        if (std::abs(scaled - rounded) < 0.4)
            return std::copysign(rounded / scale, number);
    }
    return roundThroughText(number);
}

QString numberText(double number)
{
    if (number == 0)
        return QStringLiteral("0");
    // A whole number of fewer digits than are shown is written out as it is, without the general conversion.
    if (std::abs(number) < powersOfTen.back() && number == std::trunc(number))
        return QString::number(static_cast<long long>(number));

    const QString text = QString::number(number, 'G', significantDigits);
    const auto mark = text.indexOf(u'E');
    return mark < 0 ? text : text.left(mark + 1) + QString::number(QStringView(text).mid(mark + 1).toInt());
}

QString decimalText(double number, int decimals)
{
    decimals = std::clamp(decimals, 0, significantDigits);
    const double scale = powersOfTen[decimals];
    const double rounded = std::round(roundTo15Digits(number * scale)) / scale;
    if (rounded == 0 || !(std::abs(rounded) < powersOfTen.back()))
        return numberText(rounded == 0 ? 0 : number);
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

} // namespace control
