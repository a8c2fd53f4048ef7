#include "platform/data/cell_filter.h"

#include <QRegularExpression>

namespace {

MemTable::CellFilter patternFilter(const QString& pattern)
{
    QStringList pieces = pattern.split(QRegularExpression("[%*]"));
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pieces.join(".*")),
                                   QRegularExpression::CaseInsensitiveOption
                                       | QRegularExpression::DotMatchesEverythingOption);
    return [whole](const QVariant& cell) { return whole.match(cellText(cell)).hasMatch(); };
}

/// A tree sets this filter at every step over long lists, so it neither collates nor copies.
MemTable::CellFilter equalTextFilter(const QString& wanted)
{
    return [wanted](const QVariant& cell) {
        return cell.metaType() == QMetaType::fromType<QString>()
               && QStringView(*static_cast<const QString*>(cell.constData())).trimmed() == wanted;
    };
}

MemTable::CellFilter comparisonFilter(const QString& relation, const QString& operand, Field field)
{
    // A bound may be finer than the field: "> 2.5" over whole numbers.
    if (field.type == FieldType::Integer || field.type == FieldType::Decimal)
        field.type = FieldType::Double;
    const auto bound = field.convert(operand);
    if (!bound)
        return [](const QVariant&) { return false; };

    const bool below = relation.contains('<');
    const bool equal = relation.contains('=');
    const bool above = relation.contains('>');
    const bool isText = field.type == FieldType::Text;
    return [=, bound = *bound](const QVariant& cell) {
        if (cell.isNull())
            return below && above;
        const int order = compareCells(isText ? QVariant(cell.toString().trimmed()) : cell, bound);
        return order < 0 ? below : order > 0 ? above : equal;
    };
}

} // namespace

MemTable::CellFilter parseCellFilter(const QString& expression, const Field& field)
{
    static const QRegularExpression syntax("^(<>|<=|>=|<|>|=|)\\s*(.*)$",
                                           QRegularExpression::DotMatchesEverythingOption);
    const auto parts = syntax.match(expression.trimmed());
    const QString relation = parts.captured(1);
    const QString operand = parts.captured(2);

    if (operand.isEmpty()) {
        if (relation != "=" && relation != "<>")
            return {};
        return [empty = relation == "="](const QVariant& cell) { return cellText(cell).trimmed().isEmpty() == empty; };
    }
    if (relation == "=" && field.type == FieldType::Text)
        return equalTextFilter(operand);
    if (!relation.isEmpty())
        return comparisonFilter(relation, operand, field);
    if (operand.contains('%') || operand.contains('*'))
        return patternFilter(operand);
    if (field.type != FieldType::Text)
        return comparisonFilter("=", operand, field);
    return [operand](const QVariant& cell) { return cell.toString().contains(operand, Qt::CaseInsensitive); };
}
