#pragma once

#include <QList>
#include <QString>

/// One reference directory. Column lists are comma-separated, without blanks.
struct key_info
{
    QString tabl;
    /// The columns of the table's index.
    QString keys;
    /// The columns that identify a record in directory exchange.
    QString UniqueKeys;
    QString Caption;
    QString CaptionLong;
};

/// The catalogue of the reference directories. The last eight, which have no captions, are tables
/// of the predecessor's directory set and are only ever imported.
const QList<key_info>& SysTablesKeyInfo();

/// The catalogue row with exactly that table name, or null.
const key_info* findDirectory(const QString& table);

/// The index columns of a directory; for any other name, the eight keys of a report data table.
QString GetUKeys(const QString& table);
