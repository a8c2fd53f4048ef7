#pragma once

#include "platform/widgets/grid/grid.h"

class RunControl;
struct TypesetFormula;

namespace directories {

/// The indicators of the chosen tables with their formulas as fractions: on the screen, on paper and in a sheet.
class FormulaGrid : public Grid
{
    Q_OBJECT

public:
    explicit FormulaGrid(QWidget* parent = nullptr);

    /// A failure is shown, and the old rows stay.
    void UpdateMaket_f(const QStringList& tables, RunControl& control);
    /// Makes every column as wide as its texts or formulas.
    void fitToFormulas();

    void printPreview();
    void printToSpreadsheet();

private:
    /// Nothing unless the row's indicator has all three parts.
    std::optional<TypesetFormula> formulaAt(int row) const;
    /// With a remark in place of an indicator that is not defined.
    std::optional<TypesetFormula> shownAt(int row) const;
    QString numberSuffix(int row) const;

    MemTable* m_rows;
};

} // namespace directories
