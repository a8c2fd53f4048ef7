#pragma once

#include <QStringList>
#include <QVariant>

class Sheet;

namespace exchange {

/// The sheet of one kind of difference, written from top to bottom.
class DifferenceSheet
{
public:
    explicit DifferenceSheet(Sheet& sheet);

    void writeLine(const QString& text, bool red = false);
    void skipLine() { ++m_row; }

    void beginTable(const QString& table);
    void beginGroup(const QString& line);
    /// Marks the line of the group with the number of its differences.
    void endGroup(int differences);

    /// The titles go above the first row of a table.
    void writeRow(const QStringList& titles, const QVariantList& values);
    /// Two rows under each other, with the cells that differ in red.
    void writePair(const QStringList& titles, const QVariantList& inFile, const QVariantList& stored);

private:
    Sheet& m_sheet;
    int m_row = 1;
    int m_groupRow = 1;
    bool m_hasTitles = false;
};

} // namespace exchange
