#pragma once

#include <QStringList>

// One builder for each protocol layout of the summary windows. A run fills the fields by name, and the builder puts
// them in their columns, so that no run counts empty cells. Its captions() are the columns' headings.

namespace summaries {

/// The summary protocol: "Рівень", the eight columns of a key set, "Примітка".
struct SummaryLine
{
    static QStringList captions();

    QString level;
    /// keySetCells() of the key set, or fewer; the columns not given stay empty.
    QStringList keys;
    QString note;

    QStringList cells() const;
};

/// The difference protocol: "Форма", the eight columns of a key set, "Статус".
struct DifferenceLine
{
    static QStringList captions();
    static constexpr int statusColumn = 9;

    QString form;
    /// keySetCells() of the key set, or fewer; the columns not given stay empty.
    QStringList keys;
    QString status;

    QStringList cells() const;
};

/// The protocol of the calculation of indicators: the eight columns of a key set, "Примітка".
struct IndicatorLine
{
    static QStringList captions();

    QStringList keys;
    QString note;

    QStringList cells() const;
};

/// The protocol of the forming of form 47: an algorithm's table, rows, column, kind, condition and expression, and
/// "Примітка".
struct Form47Line
{
    static QStringList captions();

    QString table;
    QString rows;
    QString column;
    QString kind;
    QString condition;
    QString algorithm;
    QString note;

    /// Without a note the line ends before the note's column: the algorithm has begun, and what comes of it is
    /// written there later.
    QStringList cells() const;
};

} // namespace summaries
