#pragma once

#include "core/trees/network.h"
#include "core/trees/sections.h"
#include "platform/data/mem_table.h"

#include <QString>

#include <vector>

class Transaction;

namespace breakdown {

/// A table whose presence of data is asked for, with the sections of its form that take part.
struct PresenceTable
{
    QString form;
    QString formName;
    QString table;
    QString tableName;
    /// A form without sections has section 0.
    std::vector<Section> sections;
};

/// The fields of the presence report: form_code, form_name, table_code, table_name, year, raz_code, raz_name, the codes
/// obl, grp, ter, lpu and podr, each followed by its …_name, then data_exists, data_exists_text and rows, the codes of
/// the rows that are stored.
QList<Field> presenceFields();

/// Appends to `lines`, a table of presenceFields(), one line for each year, section and node, in that order, saying
/// whether the node's own rows are stored and which; a table without a data table gets one line that says so. Reads
/// the table in one statement. Throws DatabaseError, having appended nothing.
void addPresenceLines(Transaction& transaction, const PresenceTable& table, const std::vector<int>& years,
                      const std::vector<NetworkPlace>& nodes, MemTable& lines);

/// The one line of a table that could not be read.
MemTable::Record presenceFailure(const PresenceTable& table);

} // namespace breakdown
