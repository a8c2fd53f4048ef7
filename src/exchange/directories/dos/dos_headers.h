#pragma once

#include <QStringList>

namespace exchange {

/// The column captions of a table whose header the DOS predecessor drew as text with bars and dashes.
struct ConvertedHeader
{
    /// Index 0 is the caption of the row-name column, then one name per value column; the levels of a caption
    /// are separated by "|". An empty name 0 is not stored.
    QStringList names;
    /// What could not be read; the conversion goes on with a fallback.
    QStringList warnings;
};

/// Cuts a header into its lines. A carriage return before a line feed stays with its line; from the third line on, a
/// line with "#" in its second place takes the rest of the text with it.
QStringList DivideShapkaStrValToLines(const QString& text);

ConvertedHeader convertHeader(const QString& text);

/// How a row code x * 100 reads in a DOS row name: 500 is 5.0, 503 is 5.3, 530 is 5.30, 1201 is 12.1.
QString ConvertStr(double code);

/// A DOS row name without the row code that it ends with.
QString CutShStrNumber(const QString& name, double code);

} // namespace exchange
