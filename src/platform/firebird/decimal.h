#pragma once

#include <QMetaType>
#include <QString>
#include <compare>
#include <optional>

/// An exact NUMERIC value: an integer and the number of its digits that stand after the point. Rounding is half away
/// from zero, as in the database; a result that does not fit 64 bits throws std::overflow_error.
/// In a QVariant it answers toString(), toDouble(), toFloat(), toInt() and toLongLong().
class Decimal
{
public:
    static constexpr int maxScale = 18;

    constexpr Decimal() = default;
    /// Decimal(1250, 2) is 12.50.
    constexpr explicit Decimal(qint64 unscaled, int scale = 0)
        : m_unscaled(unscaled)
        , m_scale(scale)
    {
    }

    /// Reads "-12.50" or "12,5", keeping the decimals as written; nothing when the text is no such number.
    static std::optional<Decimal> parse(QStringView text);
    /// Rounds the shortest decimal form of the value, so 1.005 becomes 1.01.
    static Decimal fromDouble(double value, int scale);
    /// Makes the QVariant conversions known. It has run before main() in any program that uses this class.
    static void registerConversions();

    constexpr qint64 unscaled() const { return m_unscaled; }
    constexpr int scale() const { return m_scale; }
    constexpr bool isZero() const { return m_unscaled == 0; }

    Decimal withScale(int scale) const;
    qint64 toInt64() const { return withScale(0).m_unscaled; }
    double toDouble() const;
    /// All decimals of the scale, with a point: "12.50".
    QString toString() const;

    Decimal operator-() const { return Decimal(-m_unscaled, m_scale); }
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other) { return *this += -other; }
    friend Decimal operator+(Decimal left, Decimal right) { return left += right; }
    friend Decimal operator-(Decimal left, Decimal right) { return left -= right; }

    /// By value: 12.5 equals 12.50.
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    qint64 m_unscaled = 0;
    int m_scale = 0;
};

Q_DECLARE_TYPEINFO(Decimal, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Decimal)
