#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <compare>
#include <functional>
#include <optional>
#include <stdexcept>

/// The stored code of a report row (SHSTR). The database keeps it in single precision, so it is
/// held, bound and compared as that very float: 5.3 is a row of its own, never 5.
class RowCode
{
public:
    constexpr RowCode() = default;
    constexpr explicit RowCode(double value)
        : m_value(static_cast<float>(value))
    {
    }

    /// Reads "5", "5.3" or "5,3"; nothing for a text that is not a finite number.
    static std::optional<RowCode> parse(QStringView text);

    /// The value to bind to a statement.
    constexpr float value() const { return m_value; }
    /// The code as an integer; nothing when it has a fraction or does not fit.
    std::optional<int> whole() const;
    /// The shortest text that reads back as this code, with a point: "5.3", not "5.30000019".
    QString toString() const;
    /// The double nearest to that text, for formulas, files and spreadsheets.
    double toDouble() const;

    friend constexpr auto operator<=>(RowCode, RowCode) = default;

private:
    float m_value = 0;
};

/// A row code that cannot be converted between its stored and its displayed form.
class RowCodeError : public std::runtime_error
{
public:
    explicit RowCodeError(QStringView code);
};

inline size_t qHash(RowCode code, size_t seed = 0)
{
    return qHash(code.value(), seed);
}

template <>
struct std::hash<RowCode>
{
    size_t operator()(RowCode code) const { return qHash(code); }
};
