#pragma once

#include "core/database/current_user.h"
#include "core/database/table_code.h"
#include "core/protocol/protocol_model.h"
#include "core/report/row_code.h"
#include "core/trees/network_key.h"
#include "exchange/common/conflict.h"
#include "platform/firebird/decimal.h"
#include "report_frame/report_levels.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Database;
class Transaction;
struct TableFacts;

namespace summaries {

/// The levels of the consolidation and of the data; a summary has no sub-division level.
using TSummaryTableLevel = report_frame::ReportLevel;

/// What one summary of one table takes. At the consolidation level the chosen years, sections or network elements
/// are summed together; the levels above it take one value each, and the levels between it and the data level any.
struct SummaryScope
{
    TSummaryTableLevel high = TSummaryTableLevel::rlNone;
    /// The consolidation level itself when there is no data level below it.
    TSummaryTableLevel low = TSummaryTableLevel::rlNone;
    /// All of them at level rlGod; otherwise only the first counts.
    std::vector<int> years;
    /// All of them at levels rlGod and rlRoz; below, only the first. Empty for a form without sections, which is
    /// summed in section 0.
    std::vector<int> sections;
    /// The "F" code under which SPRAZ keeps the form's sections; only sections listed there take part at the levels
    /// rlGod and rlRoz. Empty for a form without sections.
    QString sectionForm;
    /// The elements chosen at a network level. They share their parent, whose codes bind the levels above.
    std::vector<NetworkKey> elements;
    /// In place of the elements: the one element whose own rows are summed, its codes binding OBL to NLPU.
    std::optional<NetworkKey> place = {};
};

/// One summed row as the grid shows it.
struct SummaryRow
{
    RowCode code;
    QString shown;
    QString name;
    std::vector<Decimal> values;
};

/// The sums of a table, P1 first, for rows that the table's row directory names and whose network element the
/// directories list. `NPODRAZD` is not looked at: the rows of every sub-division count. Throws DatabaseError.
std::vector<SummaryRow> formSummary(Transaction& transaction, const TableFacts& table, const SummaryScope& scope);

/// The six codes under which a summary is stored. The sub-division is none of them: the stored rows of every
/// sub-division of the key are replaced, and new rows take the column's default.
struct SummaryTarget
{
    int year = 0;
    int section = 0;
    NetworkKey place;
    /// The names of the region, group, territory and facility, when the line is to show them.
    std::optional<std::array<QString, 4>> names = {};

    /// "Рік: … Розріз: … Обл.: … Гр.: … Тер.: … ЛПЗ: …", as the protocol and the question show it.
    QString line() const;
};

/// A run that stores summaries reports through this; `protocolOnly` marks what a single-table run need not show.
using SummaryReport = std::function<void(LineKind kind, const QString& text, const QString& detail, bool protocolOnly)>;
/// Asks whether to replace the stored rows of a key: the table code and the key's line.
using AskToReplace = std::function<exchange::ConflictAnswer(const QString& table, const QString& line)>;

/// What saving a summary needs beyond its rows, for one run of many tables.
struct SummarySaving
{
    Database& database;
    /// Reads whether the key holds rows.
    Transaction& reading;
    SummaryReport report;
    AskToReplace ask;
    /// The nodes whose stored rows may be replaced.
    EditRights rights;
    /// An empty summary still takes part: it deletes the stored rows once the user agrees. Otherwise it is
    /// reported as "Відсутні дані." and left.
    bool saveEmpty = true;
    /// What "Відсутні дані." names: the table, or the key's line.
    bool emptyNamesKey = false;
    /// Kept from an answer for all, for the rest of the run.
    std::optional<exchange::ConflictAnswer> answerForAll = {};
};

enum class SaveOutcome { Saved, Deleted, Skipped, Nothing, Failed, Cancelled };

/// Stores the rows under the target in one write transaction: the stored rows of its six codes go and these take
/// their place, or, on any failure, the stored rows stay as they were. The sums were taken before, so a target among
/// the summed keys has its old values in them. Asks first when the key holds rows. A target whose place, or one of
/// whose stored sub-divisions, the rights do not allow is refused and reported, and keeps its rows.
SaveOutcome saveSummary(SummarySaving& saving, const TableFacts& table, const SummaryTarget& target,
                        const std::vector<SummaryRow>& rows);

} // namespace summaries
