#pragma once

#include "office/drivers/sheet_document.h"
#include "office/grid_output.h"

namespace office {

/// The rows of the indicator print page. A value column "P<n>" stands for the formula in the fields "c<n>", "z<n>" and
/// "m<n>", and a row without "num" is the heading of a group.
class FormulaCells
{
public:
    FormulaCells(const GridContent& grid, const CellStyle& font, const GridOutputOptions& options);

    /// The texts of the visible columns; empty where a picture stands.
    const ValueRows& texts() const { return m_texts; }
    /// The width that the pictures of a visible column need; 0 when it has none.
    double width(int position) const { return m_widths.value(position); }

    /// Adds the pictures and the headings' formats to the written texts, whose columns already have their widths.
    void decorate(SheetDocument& sheet, const CellBlock& rows) const;

private:
    QString fieldText(int row, const QString& field) const;
    QString formulaText(int row, int position, const QString& suffix, const QString& value);

    const GridContent& m_grid;
    CellStyle m_font;
    std::function<QImage(const FormulaPicture&)> m_draw;
    ValueRows m_texts;
    QMap<int, double> m_widths;
    /// Rows and columns count from 0 here.
    std::vector<SheetPicture> m_pictures;
    QList<int> m_headings;
};

} // namespace office
