#pragma once

#include "core/run_control.h"
#include "directories/frame/directory_table.h"

namespace directories {

/// STABLES, the tables of each form.
Directory tablesDirectory();

/// The code is the form's followed by four characters; by two to four for an indicator form, when the settings allow.
/// It must be a table name in upper case.
bool isTableCodeCorrect(const QString& form, const QString& table);
/// Brings LEN within 1 to 18, and KZPT within 0 to LEN.
void fitPrecision(DirectoryRecord& table);

/// Asks whether to delete a table's description; told whether its data table holds figures, which go with it.
using ConfirmTableDeletion = std::function<bool(bool withFigures)>;

/// Asks through `confirm` whether to delete the table, and refuses while row or column names depend on it.
bool confirmTableDeletion(const DirectoryRecord& table, const ConfirmTableDeletion& confirm);
/// Drops the data table and deletes the description, which stays when the drop fails. Throws.
void deleteTable(const DirectoryTable& tables, const DirectoryRecord& table);

/// Asks through `recreate`, with what differs, whether to re-create those data tables that no longer match their
/// descriptions, and does so. A failed re-creation is shown. Throws DatabaseError.
void offerRecreation(const QStringList& tableCodes, const Confirm& recreate);

} // namespace directories
