#pragma once

#include "exchange/data/data_run.h"

namespace exchange {

struct ExportRequest
{
    Selection selection;
    /// Must exist.
    QString folder;
    KeyMode mode = KeyMode::Given;
    /// Adds key groups to a file that exists, in place of rewriting it.
    bool append = false;
    /// Writes every row of the layout, with zeros where none is stored.
    bool zeroRows = false;
    /// Writes the user's own codes; only for rewriting.
    bool userRequisites = false;
};

/// Writes each chosen table into a file of its own and tells the protocol how every key group fared. A key group is
/// written whole or not at all, and a cancelled run keeps the groups that it wrote. With user requisites,
/// `confirmRecoding` is asked before the codes of a table are replaced (RecodingDialogue).
void RunExport(const DataRun& run, const ExportRequest& request, const Confirm& confirmRecoding);

} // namespace exchange
