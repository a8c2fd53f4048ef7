#pragma once

#include "exchange/common/conflict.h"
#include "exchange/directories/rows/row_set.h"

#include <functional>

class RunControl;

namespace exchange {

/// Where rows go: a table, a dBASE file or an XML file.
class RowSink
{
public:
    virtual ~RowSink() = default;

    /// The columns, and the rows that were there at the start. Rows are known by their numbers here; those that
    /// are put take the following numbers.
    const RowSet& stored() const { return m_stored; }

    /// Adds a row of these columns in place of the rows with the given numbers, or throws and changes nothing.
    virtual void put(const Row& row, const std::vector<int>& replaced) = 0;

    struct Outcome
    {
        /// The candidate with this place in the list could not be stored.
        std::function<void(int candidate, const std::exception& failure)> refused;
        /// One candidate was stored.
        std::function<void()> written;
    };
    /// Puts the first of the candidates that can be stored in place of the rows with the given numbers; each one
    /// refused gives way to the next. A sink may hold rows back to send many at once, until flush() at the latest,
    /// and tells the outcome then. Here each is put at once.
    virtual void offer(const std::vector<Row>& candidates, const std::vector<int>& replaced, const Outcome& outcome);
    /// Sends the rows held back and tells their outcomes.
    virtual void flush() {}
    /// Makes the changes last; without it they are dropped.
    virtual void commit() = 0;

protected:
    RowSet m_stored;
};

struct MergeRules
{
    /// Without key fields every row is added.
    QStringList keyFields;
    /// Replace, Skip or Cancel for a source row whose key is present.
    std::function<ConflictAnswer(const Row&)> onConflict;
    /// A source row could not be stored; the merge goes on.
    std::function<void(const Row&, const std::exception&)> onFailure;
};

struct MergeCounts
{
    int written = 0;
    int failed = 0;
};

/// Puts the source's rows into the sink, matching columns by name, until the run is cancelled; the answer Cancel
/// cancels it. The questions are those of putting the rows one by one, but each key is put once, in the turn of its
/// last row, with the row that would have stayed; a row that a later one of its key replaces is not tried. So a
/// file without repeated keys is put and reported as row after row. The sink is flushed, nothing is committed. Throws
/// ExchangeError when the sink lacks a key field.
MergeCounts mergeRows(const RowSet& source, RowSink& sink, const MergeRules& rules, RunControl& control);

} // namespace exchange
