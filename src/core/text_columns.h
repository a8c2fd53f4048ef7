#pragma once

#include <QStringList>

#include <span>

/// Lays texts side by side in columns of the given widths, wrapping each over as many lines as it needs. Numbers are
/// padded on the left, other texts on the right. Every line but the last ends with the separator and CR LF, and every
/// line but the first begins with the separator. Throws std::invalid_argument when widths and texts differ in number.
QString TextToCol(std::span<const int> widths, const QStringList& texts, const QString& separator = QStringLiteral("|"),
                  QChar pad = u' ');
