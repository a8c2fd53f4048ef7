/*
 * Converts between text and Decimal, which is a whole number of units with a scale: 12.5 is 125 at
 * scale 1. Everything is done in integers, so no binary rounding creeps in. Parsing gathers digits
 * and a scale and then brings the scale into range; formatting rounds first and builds the text
 * from its last character.
 */
#include "dbf/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace dbf {

namespace {

constexpr int maxDigits = Decimal::maxScale;

constexpr auto powersOfTen = [] {
    std::array<qint64, maxDigits + 1> powers{1};
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

bool takeMinus(std::string_view& text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

std::optional<int> parseExponent(std::string_view text)
{
    const bool negative = takeMinus(text);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The sign is already taken and the value is unsigned, so a second minus fails here. The limit
    // keeps the scale arithmetic far from overflow.
    if (error != std::errc() || end != text.data() + text.size() || value > 999)
        return {};
    return negative ? -int(value) : int(value);
}

/// Brings a number of any scale into the range of scales that the arithmetic covers.
std::optional<Decimal> normalized(qint64 units, int scale)
{
    // Surplus decimals are cut, not rounded; 1e-999 becomes 0.
    for (; scale > maxDigits; --scale)
        units /= 10;
    for (; scale < 0; ++scale) {
        // One more digit would exceed maxDigits. Otherwise 12e2, held as 12 at scale -2, becomes
        // 1200 at scale 0.
        if (std::abs(units) >= powersOfTen[maxDigits - 1])
            return {};
        units *= 10;
    }
    return Decimal(units, scale);
}

std::optional<qint64> unitsAt(Decimal value, int scale)
{
    if (scale > maxDigits)
        return {};
    try {
        return value.withScale(scale).unscaled();
    } catch (const std::overflow_error&) {
        return {};
    }
}

} // namespace

std::optional<Decimal> parseDecimal(std::string_view text)
{
    const bool negative = takeMinus(text);
    qint64 units = 0;
    int scale = 0;
    bool hasDigit = false;
    bool afterPoint = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            hasDigit = true;
            // Once maxDigits digits are held, further decimals are dropped, while further whole
            // digits lower the scale to keep the magnitude. Leading zeros use up no room.
            if (units < powersOfTen[maxDigits - 1]) {
                units = units * 10 + (c - '0');
                scale += afterPoint;
            } else if (!afterPoint) {
                --scale;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (const auto exponent = parseExponent(text.substr(i + 1)); exponent && (c == 'e' || c == 'E')) {
            // 1.25e1 has 125 units at scale 2, and the exponent makes the scale 1: 12.5.
            scale -= *exponent;
            break;
        } else {
            return {};
        }
    }
    // Texts such as "", "-" and "." end up here without a digit.
    return hasDigit ? normalized(negative ? -units : units, scale) : std::nullopt;
}

bool formatDecimal(Decimal value, int decimals, std::span<char> cell)
{
    const auto units = unitsAt(value, decimals);
    if (!units)
        return false;

    std::array<char, 24> buffer;
    auto begin = buffer.end();
    // The sign is taken after rounding, so a value that rounds to zero gets no minus.
    const bool negative = *units < 0;
    // Negated as unsigned, because the lowest qint64 has no positive counterpart.
    quint64 rest = negative ? 0 - quint64(*units) : quint64(*units);
    for (int i = 0; i < decimals; ++i, rest /= 10)
        *--begin = char('0' + rest % 10);
    if (decimals > 0)
        *--begin = '.';
    // "-.5" is a number to every reader, and fits where "-0.5" does not.
    if (rest == 0 && (decimals == 0 || buffer.end() - begin + negative < std::ssize(cell)))
        *--begin = '0';
    for (; rest != 0; rest /= 10)
        *--begin = char('0' + rest % 10);
    if (negative)
        *--begin = '-';

    const auto blanks = std::ssize(cell) - (buffer.end() - begin);
    // The cell is not touched until the width is known to fit.
    if (blanks < 0)
        return false;
    std::copy(begin, buffer.end(), std::fill_n(cell.begin(), blanks, ' '));
    return true;
}

bool isWhole(Decimal value)
{
    return value.unscaled() % powersOfTen[value.scale()] == 0;
}

qint64 truncated(Decimal value)
{
    // Division drops the fraction towards zero: -1.75 gives -1.
    return value.unscaled() / powersOfTen[value.scale()];
}

} // namespace dbf
