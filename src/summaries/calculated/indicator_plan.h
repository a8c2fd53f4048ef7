#pragma once

#include "control/formula/calculator.h"

#include <QHash>

#include <optional>
#include <vector>

namespace summaries {

/// Numerator / denominator × multiplier. As it starts out it comes to 0, like an indicator that the directory lacks.
struct IndicatorDefinition
{
    QString CHISLIT = QStringLiteral("0");
    QString ZNAMET = QStringLiteral("1");
    QString MNOJIT = QStringLiteral("0");

    bool isComplete() const { return !CHISLIT.isEmpty() && !ZNAMET.isEmpty() && !MNOJIT.isEmpty(); }
};

/// By group and number.
using IndicatorDefinitions = QHash<std::pair<QString, int>, IndicatorDefinition>;

/// Of several definitions with one group and number, the first counts. Throws DatabaseError.
IndicatorDefinitions readIndicatorDefinitions(Transaction& transaction);

/// One of the three parts of an indicator: a formula when it has a reference, otherwise a plain number.
struct IndicatorPart
{
    control::Formula formula;
    bool hasReference = false;
    /// Nothing when the text is no number.
    std::optional<double> number;
};

/// One layout column of one layout row.
struct IndicatorCell
{
    /// 0 when the cell has none.
    int indicator = 0;
    /// The data column that is computed, from 1. In a two-year table the one before it holds last year's figure.
    int column = 0;
    bool complete = true;
    IndicatorPart numerator = {};
    IndicatorPart denominator = {};
    IndicatorPart multiplier = {};
};

struct IndicatorRow
{
    /// The row code in the data table.
    int STRTAB = 0;
    /// The code of the row that gives it its name.
    QString SHSTR;
    QString group;
    std::vector<IndicatorCell> cells = {};
};

/// The layout of an indicator table joined with its definitions, made once and computed for every key.
struct IndicatorPlan
{
    bool twoYears = false;
    int describedWidth = 0;
    /// The data columns that the description or the layout asks for.
    int columnBound = 0;
    std::vector<IndicatorRow> rows = {};
};

/// Rows that name no group of indicators take `defaultGroup`. Throws DatabaseError.
IndicatorPlan readIndicatorPlan(Transaction& transaction, const TableFacts& table, const QString& defaultGroup,
                                const IndicatorDefinitions& definitions);

} // namespace summaries
