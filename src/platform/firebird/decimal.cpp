/*
 * Does exact decimal arithmetic on a 64-bit integer and a scale, with 128-bit intermediate values.
 * Operands are widened to the larger of their scales and added or compared there; sums go back
 * through narrowed(), which throws when they do not fit. Text enters through parse(), which
 * answers bad input with nothing, and doubles take that way too unless they are whole and small
 * enough.
 */
#include "platform/firebird/decimal.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using Wide = __int128;

// The last power, 10^18, still fits qint64; 10^19 would not, which bounds maxScale.
constexpr auto powersOfTen = [] {
    std::array<qint64, Decimal::maxScale + 1> powers{1};
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

bool fits(Wide value)
{
    return value >= std::numeric_limits<qint64>::min() && value <= std::numeric_limits<qint64>::max();
}

[[noreturn]] void throwOverflow()
{
    throw std::overflow_error("numeric value is out of range");
}

qint64 narrowed(Wide value)
{
    if (!fits(value))
        throwOverflow();
    return qint64(value);
}

// `scale` must not be below the value's own, or at() throws. The product stays under 10^37, so
// even the sum of two fits 128 bits.
Wide widened(Decimal value, int scale)
{
    return Wide(value.unscaled()) * powersOfTen.at(scale - value.scale());
}

const bool conversionsRegistered = (Decimal::registerConversions(), true);

} // namespace

void Decimal::registerConversions()
{
    // Runs at start-up and again from engine::master(); Qt refuses a second converter for the same
    // types.
    if (QMetaType::hasRegisteredConverterFunction<Decimal, QString>())
        return;
    QMetaType::registerConverter<Decimal, QString>(&Decimal::toString);
    QMetaType::registerConverter<Decimal, double>(&Decimal::toDouble);
    QMetaType::registerConverter<Decimal, float>([](Decimal value) { return float(value.toDouble()); });
    QMetaType::registerConverter<Decimal, qlonglong>(&Decimal::toInt64);
    QMetaType::registerConverter<Decimal, int>([](Decimal value) { return int(value.toInt64()); });
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    Wide digits = 0;
    int scale = 0;
    bool hasDigit = false;
    bool hasPoint = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits = digits * 10 + (c.unicode() - u'0');
            scale += hasPoint;
            hasDigit = true;
            // Tested after each digit, so that `digits` cannot outgrow even the wide type, however
            // long the text.
            if (!fits(digits) || scale > maxScale)
                return std::nullopt;
        } else if ((c == u'.' || c == u',') && !hasPoint) {
            // Only one separator is taken: "1,234" reads as 1.234, and "1,234.50" is refused.
            hasPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!hasDigit)
        return std::nullopt;
    return Decimal(qint64(negative ? -digits : digits), scale);
}

Decimal Decimal::fromDouble(double value, int scale)
{
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return Decimal(qint64(value)).withScale(scale);

    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(u'.');
    // Keeps one decimal more than asked for, which is enough to decide the rounding: 1.005 at
    // scale 2 stays 1005, and withScale() makes it 101, or 1.01.
    if (point >= 0)
        text.truncate(point + 1 + std::min(scale + 1, maxScale));
    const auto exact = parse(text);
    // NaN and infinity end here as well, since their text has no digits.
    if (!exact)
        throwOverflow();
    return exact->withScale(scale);
}

Decimal Decimal::withScale(int scale) const
{
    if (scale >= m_scale)
        return Decimal(narrowed(widened(*this, scale)), scale);
    const qint64 divisor = powersOfTen.at(m_scale - scale);
    // The half takes the value's sign because division cuts towards zero: -12.35 to one decimal is
    // (-1235 - 5) / 10 = -124, or -12.4.
    const Wide half = m_unscaled < 0 ? -divisor / 2 : divisor / 2;
    return Decimal(qint64((m_unscaled + half) / divisor), scale);
}

double Decimal::toDouble() const
{
    return double(m_unscaled) / double(powersOfTen.at(m_scale));
}

QString Decimal::toString() const
{
    // Subtracting as unsigned gives the magnitude even of the lowest qint64, which has no positive
    // counterpart.
    QString text = QString::number(m_unscaled < 0 ? 0 - quint64(m_unscaled) : quint64(m_unscaled));
    if (m_scale > 0) {
        // Leaves a digit before the point: 5 at scale 2 becomes "005", then "0.05".
        text = text.rightJustified(m_scale + 1, u'0');
        text.insert(text.size() - m_scale, u'.');
    }
    return m_unscaled < 0 ? u'-' + text : text;
}

Decimal& Decimal::operator+=(Decimal other)
{
    const int scale = std::max(m_scale, other.m_scale);
    return *this = Decimal(narrowed(widened(*this, scale) + widened(other, scale)), scale);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    // Compared while still wide, so values of very different scales cannot overflow.
    return widened(*this, scale) <=> widened(other, scale);
}
