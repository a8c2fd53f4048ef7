#pragma once

#include "core/report/report_sql.h"

#include <QStringList>

class MemTable;

namespace entry {

/// The SELECT of the key sets under which a data table has rows, in their order and with their names. Throws
/// InvalidName.
ReportQuery GenerateExistingDataSQL(const QString& form, const QString& table);

/// Its fields with the names, from the section to the sub-division.
const QStringList& existingNameFields();

/// The list for the filter of such a field: each name that occurs in the rows, filtered out or not, once.
QStringList existingNames(const MemTable& rows, const QString& nameField);

} // namespace entry
