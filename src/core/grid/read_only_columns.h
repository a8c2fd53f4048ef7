#pragma once

#include <QHash>
#include <QSet>
#include <QString>

/// The value columns of a report table that Ini/ReadOnlyColumns.ini closes to editing. Its entry "2, 4(1,3)" closes
/// column 2 wholly, and column 4 except in the first and the third row as shown.
class ReadOnlyColumns
{
public:
    ReadOnlyColumns() = default;
    explicit ReadOnlyColumns(const QString& table);

    bool contains(const QString& field) const;
    /// The row counts from 0.
    bool isClosed(const QString& field, int row) const;

private:
    QHash<int, QSet<int>> m_openRows;
};
