/*
 * Turns the visible columns of a grid into texts and, for value columns that have a figure, into
 * pictures of the formula behind it. The constructor does the reading in one pass: it fills the
 * texts, the pictures, the widths they need and the list of heading rows. GridWriter measures and
 * writes the texts first and then calls decorate, which moves the zero-based pictures and headings
 * to their place in the written block.
 */
#include "office/grid/formula_cells.h"

#include "core/grid/column_widths.h"
#include "core/messages.h"
#include "core/run_control.h"
#include "platform/workbook/text_measure.h"

#include <QFontMetrics>

namespace office {
namespace {

constexpr int HeadingColumns = 4;

} // namespace

FormulaCells::FormulaCells(const GridContent& grid, const CellStyle& font, const GridOutputOptions& options)
    : m_grid(grid)
    , m_font(font)
    , m_draw(options.DrawFormulas)
{
    const QList<int> visible = grid.visibleColumns();
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (options.progress && grid.table->hasField("SHSTR1"))
            options.progress->setSubProgressText(QObject::tr("Обробка рядка: ") + fieldText(row, "SHSTR1"));
        QVariantList& texts = m_texts.emplace_back();
        for (const int index : visible) {
            const QString& field = grid.columns[index].field;
            QString text = grid.columns[index].displayText ? grid.text(row, index) : fieldText(row, field);
            // An empty or "0" value keeps its text and gets no picture. For "P3" the suffix is
            // "3", so formulaText reads c3, z3 and m3. The text is appended afterwards, so
            // texts.size() is still the position of this cell.
            if (valueColumnNumber(field) && !text.isEmpty() && text != u"0") {
                text = formulaText(row, int(texts.size()), field.mid(1), text);
            } else if (field.compare(u"strings", Qt::CaseInsensitive) == 0) {
                if (const QString table = fieldText(row, "table_name"); !table.trimmed().isEmpty())
                    text += " - " + table;
                if (fieldText(row, "num").isEmpty())
                    m_headings << row;
            }
            texts << text;
        }
    }

    if (std::ranges::any_of(m_widths, [](double width) { return width > Sheet::MaxColumnWidth; }))
        ShowErr(QObject::tr("helper - помилка при встановленні ширини стовпчика Excel."));
}

// A field that the table lacks reads as empty, so a missing formula part or a missing "num" needs
// no test of its own.
QString FormulaCells::fieldText(int row, const QString& field) const
{
    return m_grid.table->hasField(field) ? m_grid.table->text(row, field) : QString();
}

/// What the cell says; nothing when it gets a picture.
QString FormulaCells::formulaText(int row, int position, const QString& suffix, const QString& value)
{
    FormulaPicture formula{fieldText(row, 'c' + suffix), fieldText(row, 'z' + suffix), fieldText(row, 'm' + suffix),
                           " (" + value + ')', QFont(m_font.fontName)};
    if (formula.numerator.isEmpty() || formula.denominator.isEmpty() || formula.multiplier.isEmpty())
        return QObject::tr("Відсутній в довіднику (") + value + ')';

    // Pictures are shown at 96 pixels an inch, whatever the screen has.
    formula.font.setPixelSize(qRound(m_font.fontSize / 0.75));
    const QFontMetrics metrics(formula.font);
    // The part with more characters stands for the fraction: 125 over 40 with multiplier 100 and
    // value 312 gives "125*100 (312)", 13 characters.
    const QString measured =
        (formula.numerator.size() > formula.denominator.size() ? formula.numerator : formula.denominator) + '*'
        + formula.multiplier + formula.suffix;
    formula.size = {qRound(metrics.horizontalAdvance(measured) * 1.23), qRound(metrics.height() * 2.2)};
    m_pictures.push_back({row, position, m_draw(formula), {1, 1}});

    const double coefficient = digitWidth(m_font.fontName, m_font.fontSize);
    // The widest formula of the column wins, and one below 10 characters counts as 10. The 13
    // characters above ask for 13 * 1.55 = 20.15 digit widths.
    m_widths[position] =
        std::max(width(position), double(std::max<qsizetype>(measured.size(), 10)) * 1.55 * coefficient);
    return {};
}

void FormulaCells::decorate(SheetDocument& sheet, const CellBlock& rows) const
{
    sheet.format(rows, {.VerAlignment = VerAlign::Top});
    for (const int heading : m_headings) {
        const int row = rows.top + heading;
        sheet.format({row, rows.left, row, rows.left + HeadingColumns - 1},
                     {.Height = AutoFitted, .FontStyle = ofsBold, .MergeCells = true});
    }
    // Works on a copy, so the stored pictures stay zero-based.
    for (SheetPicture picture : m_pictures) {
        picture.row += rows.top;
        picture.column += rows.left;
        // The height is read back for each picture, so a row with several ends up fitting the
        // tallest and is never lowered.
        const double height =
            std::max(sheet.rowHeight(picture.row), picture.sizeInPoints().height() + 2 * picture.offset.y());
        sheet.format({picture.row, picture.column, picture.row, picture.column}, {.Height = height});
        sheet.addPicture(picture);
    }
}

} // namespace office
