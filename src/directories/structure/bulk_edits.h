#pragma once

#include "core/trees/report_forms.h"
#include "directories/frame/directory_record.h"

#include <QVariantMap>

#include <optional>

// Changes of many rows of STABLES or SCOL in one step. They throw DatabaseError.

namespace directories {

/// Gives these records of STABLES the values, by field, all or nothing. KZPT is kept within LEN.
void editTables(const std::vector<DirectoryRecord>& tables, const QVariantMap& values);
/// The same for records of SCOL. The caption column never gets XLPREC.
void editColumns(const std::vector<DirectoryRecord>& columns, const QVariantMap& values);

// These two go on after a table that cannot be changed, and give a line for each such table.

/// Stores landscape for the tables that are too wide for an upright A4 page, and portrait for the others.
QStringList calculateOrientation(const std::vector<DirectoryRecord>& tables);

enum class WidthKind { Display, Print };
/// Gives the value columns of the forms' tables a fixed width or, without one, that of their table's LEN.
QStringList setColumnWidths(const ReportForms& forms, WidthKind kind, std::optional<double> fixedWidth);

/// Shows the lines of those two under a heading; nothing when there are none.
void reportFailures(const QString& heading, const QStringList& failures);

} // namespace directories
