#pragma once

#include "platform/data/grid_content.h"

#include <QString>

struct TableFacts;

/// The key columns, the row code, the row name and two hidden columns come first in a report table.
constexpr int frozenReportColumns = 17;

enum class ReportColumnKind { KeyCode, KeyName, Row, Value, Difference, Internal, Other };

ReportColumnKind reportColumnKind(const QString& field);

/// Whether this is a column of key names whose width the user has never changed.
bool isUnsizedKeyName(const GridColumn& column);

/// A caption with its year expression, such as {рік-1}, worked out. A faulty one is reported to the user.
QString ProcessYear(const QString& caption, int year);

/// The caption of a field of a report table.
QString GetColName(const TableFacts& table, const QString& field, int year);

/// The columns for the rows of a report query: captions, what may be edited, and the order, widths and visibility that
/// the user has left. Screen widths by the directories are the grid's to add. Needs no window.
QList<GridColumn> reportColumns(const TableFacts& table, const MemTable& rows, int year);

/// Adds the numbering line: letters for the row's own columns, numbers for the value columns.
void AddNPP(QList<GridColumn>& columns, bool withCaptions);
void DelNPPProc(QList<GridColumn>& columns);

/// The last level of a title, or the one before it when the last is a mere number of one or two characters.
QString TruncCaption(const QString& caption);

/// Whether the user wants the leading columns of report tables frozen.
bool FrozenColsOn();

/// Remembers the columns before the values, and whether they are frozen, for all report tables. A failure is logged.
void SaveCol(const QList<GridColumn>& columns, bool frozen);
