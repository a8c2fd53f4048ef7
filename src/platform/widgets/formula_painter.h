#pragma once

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

/// A formula as it is typeset: a built-up fraction, and a text on the level of its bar.
struct TypesetFormula
{
    QString numerator;
    /// Without it there is no bar, and all stands on one line; an empty one leaves the place under the bar empty.
    std::optional<QString> denominator = {};
    QString tail = {};

    bool operator==(const TypesetFormula&) const = default;
};

/// The quotient times the multiplier, followed by the suffix. A denominator or a multiplier of "1" is left out, and
/// multiplication is a middle dot. An empty denominator is no "1": it stands as an empty place under the bar.
TypesetFormula PrepareFormula(const QString& numerator, const QString& denominator, const QString& multiplier,
                              const QString& suffix = {});

QSizeF formulaSize(const TypesetFormula& formula, const QFont& font);

/// Draws in the colour of the painter's pen.
void DrawFormula(QPainter& painter, QPointF topLeft, const TypesetFormula& formula, const QFont& font);

/// The formula in black on a clear ground, with a resolution that is fit for printing.
QImage formulaImage(const TypesetFormula& formula, const QFont& font);
