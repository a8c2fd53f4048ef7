#include "platform/widgets/formula_painter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar middleDot = u'·';
constexpr double barOverhang = 2;
/// The height that the bar takes between the two lines.
constexpr double barRoom = 3;

QString fixexpr(QString text)
{
    return text.replace(u'*', middleDot);
}

/// Whether a factor after the text would seem to belong to its last term alone.
bool isSum(const QString& text)
{
    int depth = 0;
    for (const QChar c : text) {
        depth += (c == u'[' || c == u'(') - (c == u']' || c == u')');
        if (depth == 0 && (c == u'+' || c == u'-' || c == u','))
            return true;
    }
    return false;
}

double barWidth(const TypesetFormula& formula, const QFontMetricsF& metrics)
{
    return std::max(metrics.horizontalAdvance(formula.numerator),
                    metrics.horizontalAdvance(formula.denominator.value_or(QString())))
           + 2 * barOverhang;
}

} // namespace

TypesetFormula PrepareFormula(const QString& numerator, const QString& denominator, const QString& multiplier,
                              const QString& suffix)
{
    TypesetFormula formula{fixexpr(numerator)};
    if (denominator != u"1")
        formula.denominator = fixexpr(denominator);
    if (multiplier != u"1") {
        if (!formula.denominator && isSum(numerator))
            formula.numerator = u'(' + formula.numerator + u')';
        formula.tail = middleDot + (u' ' + fixexpr(multiplier));
    }
    formula.tail += suffix;
    return formula;
}

QSizeF formulaSize(const TypesetFormula& formula, const QFont& font)
{
    const QFontMetricsF metrics(font);
    return {barWidth(formula, metrics) + barOverhang + metrics.horizontalAdvance(formula.tail) + 1,
            formula.denominator ? 2 * metrics.height() + barRoom : metrics.height()};
}

void DrawFormula(QPainter& painter, QPointF topLeft, const TypesetFormula& formula, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double bar = barWidth(formula, metrics);
    const double height = formulaSize(formula, font).height();
    const auto drawCentred = [&](const QString& text, double top) {
        painter.drawText(QPointF((bar - metrics.horizontalAdvance(text)) / 2, top + metrics.ascent()), text);
    };

    painter.save();
    painter.translate(topLeft);
    painter.setFont(font);
    drawCentred(formula.numerator, 0);
    if (formula.denominator) {
        drawCentred(*formula.denominator, height - metrics.height());
        painter.fillRect(QRectF(0, std::floor(height / 2), bar, 1), painter.pen().color());
    }
    painter.drawText(QPointF(bar + barOverhang, (height - metrics.height()) / 2 + metrics.ascent()), formula.tail);
    painter.restore();
}

QImage formulaImage(const TypesetFormula& formula, const QFont& font)
{
    constexpr int fineness = 3;
    QFont scalable = font;
    scalable.setHintingPreference(QFont::PreferNoHinting);
    scalable.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QSizeF size = formulaSize(formula, scalable);

    QImage image(QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))) * fineness,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(fineness);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    DrawFormula(painter, {}, formula, scalable);
    painter.end();
    return image;
}
