/*
 * Formats one table row as text: it first finds how many lines the longest wrapped column needs,
 * then writes line by line a slice of each text, padded to its column width.
 */
#include "core/text_columns.h"

#include <QObject>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace {

bool isNumber(const QString& text)
{
    // Takes a decimal point or comma and an exponent. The whole text is tested, not the slice, so
    // all lines of a wrapped number are aligned alike.
    static const QRegularExpression number(QStringLiteral(R"(^ *[+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)? *$)"));
    return number.match(text).hasMatch();
}

} // namespace

QString TextToCol(std::span<const int> widths, const QStringList& texts, const QString& separator, QChar pad)
{
    if (std::ssize(widths) != texts.size()) {
        throw std::invalid_argument(
            QObject::tr("Невірне використання функції TextToCol! Кількість колонок не відповідає тексту.")
                .toStdString());
    }

    qsizetype lines = 0;
    for (qsizetype column = 0; column < texts.size(); ++column) {
        // Division rounded up: 10 characters in a width of 4 need (10 + 3) / 4 = 3 lines. Columns
        // without a positive width are skipped, which also avoids dividing by zero.
        if (widths[column] > 0)
            lines = std::max(lines, (texts[column].size() + widths[column] - 1) / widths[column]);
    }

    QString result;
    for (qsizetype line = 0; line < lines; ++line) {
        if (line > 0)
            result += separator + QStringLiteral("\r\n");
        for (qsizetype column = 0; column < texts.size(); ++column) {
            if (line > 0 || column > 0)
                result += separator;
            const int width = std::max(widths[column], 0);
            // Past the end of a text the slice is empty and becomes pure padding, which keeps
            // later columns in place.
            const QString piece = texts[column].mid(line * width, width);
            result += isNumber(texts[column]) ? piece.rightJustified(width, pad) : piece.leftJustified(width, pad);
        }
    }
    return result;
}
