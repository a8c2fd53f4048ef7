#pragma once

#include "core/report/row_code.h"
#include "platform/firebird/decimal.h"

#include <optional>
#include <vector>

namespace exchange {

/// A row as it travels: exact figures, with blanks kept apart from zeros.
struct FigureRow
{
    RowCode code;
    std::vector<std::optional<Decimal>> values;
};

using FigureRows = std::vector<FigureRow>;

} // namespace exchange
