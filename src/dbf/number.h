#pragma once

#include "platform/firebird/decimal.h"

#include <optional>
#include <span>
#include <string_view>

namespace dbf {

/// Empty unless the text is a decimal number, optionally with an exponent, of at most 18 whole digits.
std::optional<Decimal> parseDecimal(std::string_view text);

/// Writes the number right-aligned and rounded to the decimals. False, leaving the cell alone, when it is too wide.
bool formatDecimal(Decimal value, int decimals, std::span<char> cell);

bool isWhole(Decimal value);
/// The part before the decimal point.
qint64 truncated(Decimal value);

} // namespace dbf
