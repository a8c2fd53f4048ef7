#pragma once

#include <QString>

#include <cmath>

namespace control {

/// What a formula or a part of it comes to: a number, or the outcome of a comparison.
class Value
{
public:
    constexpr Value() = default;
    constexpr explicit Value(double number)
        : m_number(number)
    {
    }
    static constexpr Value truth(bool holds)
    {
        Value value;
        value.m_kind = holds ? Kind::True : Kind::False;
        return value;
    }

    constexpr bool isNumber() const { return m_kind == Kind::Number; }
    constexpr bool isTrue() const { return m_kind == Kind::True; }
    /// The number zero; a comparison that does not hold is not zero.
    constexpr bool isZero() const { return isNumber() && m_number == 0; }
    /// 0 for the outcome of a comparison.
    constexpr double number() const { return m_number; }
    /// "true", "false" or the number as numberText() writes it.
    QString text() const;

    friend constexpr bool operator==(Value, Value) = default;

private:
    enum class Kind { Number, False, True };

    double m_number = 0;
    Kind m_kind = Kind::Number;
};

/// The whole of roundTo15Digits(), for the numbers that it does not settle at once.
double roundTo15DigitsInFull(double number);

/// The nearest number of 15 significant digits. Every operation of the language rounds so, which
/// is why 0.1+0.2=0.3 holds.
inline double roundTo15Digits(double number)
{
    // A whole number of fewer digits, as most figures are, is its own rounding.
    if (std::abs(number) < 1e15 && number == static_cast<double>(static_cast<long long>(number)))
        return number;
    return roundTo15DigitsInFull(number);
}

/// The shortest form with at most 15 significant digits: "12.5", "1E-5", "1E15".
QString numberText(double number);

/// Fixed notation with at most `decimals` decimals and no trailing zeros; halves round away from zero.
QString decimalText(double number, int decimals);

} // namespace control
