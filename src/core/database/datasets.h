#pragma once

#include "core/database/table_code.h"
#include "platform/data/sql_table.h"

// What the directory editors do with the lists that they read.

/// Opens the dataset; a failure shows the error box with its SELECT and gives false.
bool OpenDataset(SqlTable& dataset, const Parameters& parameters = {});
/// The same, keeping the position.
bool ReopenDataset(SqlTable& dataset, const Parameters& parameters = {});

/// Whether there is a record to delete or to choose.
bool check_ds_for_del_and_sel(const MemTable* dataset, bool showMessages = true);
/// Tells the user how many records there are and how many pass the filters.
void RecordCountMsg(const MemTable& dataset);

/// Remembers the texts of the current record's fields in CopiedRecord().
void CopyRecord(const MemTable& dataset);
const QStringList& CopiedRecord();

/// Takes blanks and control characters off both ends of every text.
void TrimFields(MemTable::Record& record);

/// Whether no row of the table has the edited record's values in the fields from first to last (-1: from the first,
/// to the last). The original is the record as it was read, and empty for a new one; a record whose key has not
/// changed is unique. Fields with "F_" in their names are joined captions and are passed over. Throws DatabaseError.
bool IsUniqueRecord(const TableCode& table, const QList<Field>& fields, const MemTable::Record& edited,
                    const MemTable::Record& original, int first = -1, int last = -1);
