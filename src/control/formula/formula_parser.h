#pragma once

#include "control/formula/parsed_formula.h"

#include <QString>

class TTableCache;

namespace control {

/// Parses a formula (docs/formula-language.md) against the tables of a cache; "I" stands for
/// `currentRow`. Faults of the text end up in the result; only database errors are thrown.
ParsedFormula parseFormula(const QString& text, const QString& currentRow, TTableCache& tables);

/// Finds the tables that a formula names, without reading their row lists.
FormulaTables parseFormulaTables(const QString& text, TTableCache& tables);

/// "Невірне числове значення. Вираз …": the one message that parsing and evaluation share.
QString invalidNumberMessage(const QString& expression, qsizetype position);

} // namespace control
