/*
 * Reads a table's closed columns from its section of the ini file into a map from column number to
 * the rows left open.
 */
#include "core/grid/read_only_columns.h"

#include "core/folders.h"
#include "core/grid/column_widths.h"
#include "platform/files/ini_file.h"

#include <QRegularExpression>

ReadOnlyColumns::ReadOnlyColumns(const QString& table)
{
    // A bracket that is never closed runs to the end.
    static const QRegularExpression entry(R"(([^\s,()]*)\s*(?:\(([^)]*)\)?)?)");
    const QString list = IniFile(GetFormStorageIniFileName("ReadOnlyColumns")).readString(table, "Columns");
    for (const QRegularExpressionMatch& match : entry.globalMatch(list)) {
        // The pattern can also match nothing, which gives a bare "P" and is skipped.
        const auto column = valueColumnNumber('P' + match.captured(1));
        if (!column)
            continue;
        // Creates the set even when no rows follow, and an empty set closes the column wholly.
        QSet<int>& rows = m_openRows[*column];
        for (const QString& row : match.captured(2).replace(',', ' ').split(' ', Qt::SkipEmptyParts))
            rows.insert(row.toInt());
    }
}

bool ReadOnlyColumns::contains(const QString& field) const
{
    return m_openRows.contains(valueColumnNumber(field).value_or(-1));
}

bool ReadOnlyColumns::isClosed(const QString& field, int row) const
{
    // Rows are stored counting from 1: with "4(1,3)", row 0 is open and row 1 closed.
    return contains(field) && !m_openRows[*valueColumnNumber(field)].contains(row + 1);
}
