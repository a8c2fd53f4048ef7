#pragma once

#include "core/run_control.h"
#include "core/trees/selection.h"

#include <QList>
#include <QString>

class ProtocolModel;
class Transaction;

namespace office {

class TSpreadSheet;

/// When a requisite line stands above a table. The numbers are the items of the window's lists.
enum class RequisiteMode { Never = 0, First = 1, ForAll = 2, OnChange = 3 };

/// When a table gets its column header.
enum class HeaderMode {
    OnChange = 0,
    ForAll = 1,
    Never = 2,
    /// At the top of each sheet, and repeated on every printed page.
    FirstAndRepeated = 3,
};

enum class DataPlacing { SeparateSheets = 0, OneSheet = 1 };

enum class PrintOrder {
    /// Facility, then form, table and section.
    ByFacilityTables,
    /// Facility, then form, section and table.
    ByFacilitySections,
    /// Form and table, then section and facility.
    ByTables,
};

/// The header modes that the list offers.
QList<HeaderMode> offeredHeaderModes(DataPlacing placing, PrintOrder order);
/// The mode that stays chosen when the placing, the order or the splitting change.
HeaderMode keptHeaderMode(HeaderMode chosen, DataPlacing placing, PrintOrder order, bool splitByWidth);

struct TableListOptions
{
    RequisiteMode formName = RequisiteMode::ForAll;
    RequisiteMode tableLines = RequisiteMode::ForAll;
    RequisiteMode year = RequisiteMode::ForAll;
    RequisiteMode section = RequisiteMode::ForAll;
    /// All the levels of the network; "on change" looks at each level's own code.
    RequisiteMode facility = RequisiteMode::ForAll;
    HeaderMode header = HeaderMode::ForAll;
    DataPlacing placing = DataPlacing::OneSheet;
    PrintOrder order = PrintOrder::ByTables;
    /// Rows of the layout that hold nothing are printed with zeros.
    bool zeroRows = true;
    /// A key set without stored rows is printed as well.
    bool emptyTables = true;
    bool splitByWidth = false;
    bool fitToPageWide = true;
    int pagesWide = 1;
    /// The numbering line under the column titles, and whether the captions stay beside the numbers.
    bool numbering = true;
    bool columnCaptions = true;
};

/// The protocol's columns: form, table, year, section, the five levels of the network and the result.
QStringList tableListCaptions();

/// Each form's chosen tables times its sections, summed; a form without sections counts once.
int tableListTableCount(const Selection& selection);
/// How many blocks the selection asks for: that times the places.
int tableListBlockCount(const Selection& selection);

/// Prints every chosen combination of table, section and place as one block of a spreadsheet, with the requisite
/// lines and headers that the options ask for, and writes a line of the protocol for each.
///
/// The run changes the print and width settings for its blocks and puts them back on every way out. The document is
/// the caller's to show: a new one, or a copy of the file that is appended to. A block that cannot be written is told
/// to the user once and ends the run as Failed; what was written before it stays.
class TableListPrint
{
public:
    TableListPrint(Transaction& transaction, ProtocolModel& protocol, RunControl& control);

    /// `appending` says that the document was opened from a file, below whose rows the blocks go.
    RunResult run(TSpreadSheet& document, const Selection& selection, const TableListOptions& options, bool appending);

private:
    Transaction& m_transaction;
    ProtocolModel& m_protocol;
    RunControl& m_control;
};

} // namespace office
