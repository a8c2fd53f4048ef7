#include "exchange/directories/rows/row_sink.h"

#include "core/run_control.h"
#include "exchange/directories/rows/record_key.h"

namespace exchange {

namespace {

/// What the source does to one key. Replacing a key again and again in one transaction costs the engine more each
/// time, so a key is settled here first and written once, in the turn of its last row.
struct Settlement
{
    /// The stored rows of the key, which give way when it is written.
    std::vector<int> stored;
    /// The source rows that took the key in turn; the last is written. Should the sink refuse it, the one before
    /// takes its place, as it would have stayed had each been put in its turn.
    std::vector<int> takers;
};

} // namespace

void RowSink::offer(const std::vector<Row>& candidates, const std::vector<int>& replaced, const Outcome& outcome)
{
    for (int candidate = 0; candidate < std::ssize(candidates); ++candidate) {
        try {
            put(candidates[candidate], replaced);
            outcome.written();
            return;
        } catch (const std::runtime_error& failure) {
            outcome.refused(candidate, failure);
        }
    }
}

MergeCounts mergeRows(const RowSet& source, RowSink& sink, const MergeRules& rules, RunControl& control)
{
    const RowSet& stored = sink.stored();
    const RowConverter convert(source.columns, stored.columns);
    const RecordKey key(stored.columns, rules.keyFields);
    const RecordKey::Index present = key.index(stored.rows);
    const bool keyless = rules.keyFields.isEmpty();

    // The key of each row, none for a row that cannot be converted, and the last row of each key.
    std::vector<std::optional<QString>> keys(source.rows.size());
    QHash<QString, int> lastRow;
    for (size_t i = 0; i < keys.size(); ++i) {
        try {
            keys[i] = key.text(convert(source.rows[i]));
            lastRow.insert(*keys[i], int(i));
        } catch (const std::runtime_error&) {
            // Reported in its turn.
        }
    }

    MergeCounts counts;
    const auto fail = [&](int row, const std::exception& failure) {
        ++counts.failed;
        rules.onFailure(source.rows[row], failure);
    };
    const auto write = [&](const Settlement& settlement) {
        // The takers from the last, each of which the sink may refuse; their rows are known to convert.
        std::vector<int> takers(settlement.takers.rbegin(), settlement.takers.rend());
        std::vector<Row> candidates;
        for (const int taker : takers)
            candidates.push_back(convert(source.rows[taker]));
        sink.offer(candidates, settlement.stored,
                   {[&fail, takers](int candidate, const std::exception& failure) { fail(takers[candidate], failure); },
                    [&counts] { ++counts.written; }});
    };

    QHash<QString, Settlement> open;
    for (int i = 0; i < std::ssize(source.rows) && !control.cancelled(); ++i) {
        const Row& sourceRow = source.rows[i];
        if (!keys[i]) {
            try {
                convert(sourceRow);
            } catch (const std::runtime_error& failure) {
                fail(i, failure);
            }
            continue;
        }
        const QString& text = *keys[i];
        Settlement single;
        if (!keyless && !open.contains(text))
            open.insert(text, {present.value(text), {}});
        Settlement& settlement = keyless ? single : open[text];

        const bool hasRival = !settlement.stored.empty() || !settlement.takers.empty();
        const ConflictAnswer answer = hasRival ? rules.onConflict(sourceRow) : ConflictAnswer::Replace;
        if (answer == ConflictAnswer::Cancel)
            control.cancel();
        else if (answer == ConflictAnswer::Replace)
            settlement.takers.push_back(i);

        if (keyless || lastRow.value(text) == i) {
            if (answer != ConflictAnswer::Cancel)
                write(settlement);
            if (!keyless)
                open.remove(text);
        }
    }
    // Also when cancelled, for the outcomes of the rows held back refer to this call.
    sink.flush();
    return counts;
}

} // namespace exchange
