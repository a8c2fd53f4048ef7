#include "platform/workbook/text_measure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QtMath>

#include <map>
#include <tuple>
#include <unordered_map>

namespace {

constexpr double PointsPerCentimetre = 72 / 2.54;

/// A screen rounds the standard digit down to 7 pixels, so text has less room there than on paper.
constexpr double ScreenDigitPoints = 7 * 0.75;

/// Above and below the text of a row, together.
constexpr double RowPaddingPoints = 1.5;

/// The measures of a typeface at a size of one point. Every character is measured once.
class Typeface
{
public:
    static Typeface& of(const QString& name, bool bold = false, bool italic = false)
    {
        thread_local std::map<std::tuple<QString, bool, bool>, Typeface> known;
        return known.try_emplace({name, bold, italic}, name, bold, italic).first->second;
    }

    static Typeface& of(const CellStyle& style) { return of(style.fontName, style.bold, style.italic); }

    Typeface(const QString& name, bool bold, bool italic)
        : m_font(name, -1, bold ? QFont::Bold : QFont::Normal, italic)
    {
        m_font.setPixelSize(MeasuredSize);
        m_font.setHintingPreference(QFont::PreferNoHinting);
        m_lineHeight = QFontMetricsF(m_font).lineSpacing() / MeasuredSize;
    }

    double lineHeight() const { return m_lineHeight; }

    double width(QStringView text)
    {
        double sum = 0;
        for (const QChar character : text) {
            const auto [known, isNew] = m_advances.try_emplace(character.unicode());
            if (isNew && character != u'\r')
                known->second = QFontMetricsF(m_font).horizontalAdvance(character) / MeasuredSize;
            sum += known->second;
        }
        return sum;
    }

    /// The lines of a paragraph that is broken at blanks, and inside words that are longer than a line.
    int lineCount(QStringView paragraph, double room)
    {
        int lines = 1;
        double used = 0;
        for (const QStringView word : paragraph.tokenize(u' ')) {
            if (used > 0 && used + width(word) > room) {
                ++lines;
                used = 0;
            }
            for (qsizetype i = 0; i < word.size(); ++i) {
                const double advance = width(word.mid(i, 1));
                if (used > 0 && used + advance > room) {
                    ++lines;
                    used = 0;
                }
                used += advance;
            }
            used += width(u" ");
        }
        return lines;
    }

private:
    static constexpr int MeasuredSize = 1000;

    QFont m_font;
    double m_lineHeight = 0;
    std::unordered_map<char16_t, double> m_advances;
};

/// The box, in points, of a text that is broken only where it says so, turned as the style asks.
QSizeF unwrappedSize(const QString& text, const CellStyle& style)
{
    Typeface& face = Typeface::of(style);
    double width = 0;
    double height = 0;
    for (const QStringView line : text.tokenize(u'\n')) {
        width = std::max(width, face.width(line));
        height += face.lineHeight();
    }
    const double angle = qDegreesToRadians(double(std::abs(style.rotation)));
    return style.fontSize
           * QSizeF(width * std::cos(angle) + height * std::sin(angle),
                    width * std::sin(angle) + height * std::cos(angle));
}

} // namespace

double textWidth(const QString& text, const CellStyle& style)
{
    return text.isEmpty() ? 0 : std::ceil(unwrappedSize(text, style).width() / ScreenDigitPoints * 10 + 2) / 10;
}

double textHeight(const QString& text, const CellStyle& style, double columnWidth)
{
    if (style.rotation != 0)
        return unwrappedSize(text, style).height() + 2 * RowPaddingPoints;

    Typeface& face = Typeface::of(style);
    int lines = 0;
    if (style.wrap) {
        for (const QStringView paragraph : text.tokenize(u'\n'))
            lines += face.lineCount(paragraph, columnWidth * ScreenDigitPoints / style.fontSize);
    }
    // A screen also rounds every line up to whole pixels.
    return std::max(lines, 1) * std::ceil(face.lineHeight() * style.fontSize / 0.75) * 0.75 + RowPaddingPoints;
}

double GetFontCoef(const QString& font1, const QString& font2, double size1, double size2)
{
    return Typeface::of(font1).width(u"0") * size1 / (Typeface::of(font2).width(u"0") * size2);
}

double digitWidth(const QString& fontName, double fontSize)
{
    return GetFontCoef(fontName, GetExcelStandardFontName(), fontSize, GetExcelStandardFontSize());
}

double CmToPt(const QString& fontName, double fontSize, double centimetres)
{
    return centimetres * PointsPerCentimetre / (Typeface::of(fontName).width(u"X") * fontSize);
}
