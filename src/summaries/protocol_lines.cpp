/*
 * Puts the named fields of a protocol line into the column order of its captions. Key cells are
 * brought to a fixed width first, so the text after them lands in its own column.
 */
#include "summaries/protocol_lines.h"

#include "core/protocol/key_set_cells.h"

#include <QObject>

namespace summaries {
namespace {

constexpr qsizetype keySetColumnCount = 8;

/// The key cells padded or cut to their eight columns.
QStringList keyColumns(QStringList keys)
{
    // Three given cells get five empty ones, so the note of a SummaryLine still comes tenth.
    keys.resize(keySetColumnCount);
    return keys;
}

} // namespace

QStringList SummaryLine::captions()
{
    return keySetCaptions(QObject::tr("Рівень"), QObject::tr("Примітка"));
}

QStringList SummaryLine::cells() const
{
    return QStringList{level} << keyColumns(keys) << note;
}

QStringList DifferenceLine::captions()
{
    return keySetCaptions(QObject::tr("Форма"), QObject::tr("Статус"));
}

QStringList DifferenceLine::cells() const
{
    // One form cell and eight key cells put the status at index 9, which
    // DifferenceLine::statusColumn must match.
    return QStringList{form} << keyColumns(keys) << status;
}

QStringList IndicatorLine::captions()
{
    return keySetCaptions() << QObject::tr("Примітка");
}

QStringList IndicatorLine::cells() const
{
    return keyColumns(keys) << note;
}

QStringList Form47Line::captions()
{
    return {QObject::tr("Таблиця"), QObject::tr("Рядок"),    QObject::tr("Графа"),   QObject::tr("Признак"),
            QObject::tr("Умова"),   QObject::tr("Алгоритм"), QObject::tr("Примітка")};
}

QStringList Form47Line::cells() const
{
    QStringList cells{table, rows, column, kind, condition, algorithm};
    if (!note.isEmpty())
        cells << note;
    return cells;
}

} // namespace summaries
