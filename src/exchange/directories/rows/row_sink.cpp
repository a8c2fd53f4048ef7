#include "exchange/directories/rows/row_sink.h"

#include "core/run_control.h"
#include "exchange/directories/rows/record_key.h"

#include <algorithm>

namespace exchange {

namespace {

/// What the source does to one key. Replacing a key again and again in one transaction costs the engine more each
/// time, so a key is settled here first and written once.
struct Settlement
{
    /// The stored rows of the key, which give way when it is written.
    std::vector<int> stored;
    /// The source rows that took the key in turn; the last is written. Should the sink refuse it, the one before
    /// takes its place, as it would have stayed had each been put in its turn.
    std::vector<int> takers;
};

} // namespace

MergeCounts mergeRows(const RowSet& source, RowSink& sink, const MergeRules& rules, RunControl& control)
{
    const RowSet& stored = sink.stored();
    const RowConverter convert(source.columns, stored.columns);
    const RecordKey key(stored.columns, rules.keyFields);
    const RecordKey::Index present = key.index(stored.rows);

    MergeCounts counts;
    const auto fail = [&](int row, const std::exception& failure) {
        ++counts.failed;
        rules.onFailure(source.rows[row], failure);
    };

    std::vector<Settlement> settlements;
    QHash<QString, int> settlementOf;
    for (int i = 0; i < std::ssize(source.rows) && !control.cancelled(); ++i) {
        const Row& sourceRow = source.rows[i];
        try {
            const QString text = key.text(convert(sourceRow));
            // Without key fields every row is added.
            const int number = rules.keyFields.isEmpty() ? -1 : settlementOf.value(text, -1);
            Settlement& settlement =
                number >= 0
                    ? settlements[number]
                    : settlements.emplace_back(rules.keyFields.isEmpty() ? std::vector<int>{} : present.value(text),
                                               std::vector<int>{});
            if (number < 0 && !rules.keyFields.isEmpty())
                settlementOf.insert(text, int(settlements.size()) - 1);

            const bool hasRival = !settlement.stored.empty() || !settlement.takers.empty();
            const ConflictAnswer answer = hasRival ? rules.onConflict(sourceRow) : ConflictAnswer::Replace;
            if (answer == ConflictAnswer::Cancel)
                control.cancel();
            if (answer == ConflictAnswer::Replace)
                settlement.takers.push_back(i);
        } catch (const std::runtime_error& failure) {
            fail(i, failure);
        }
    }
    if (control.cancelled())
        return counts;

    // Each key is written where its last row stands in the source, as it would have been in turn.
    std::erase_if(settlements, [](const Settlement& settlement) { return settlement.takers.empty(); });
    std::ranges::sort(settlements, {}, [](const Settlement& settlement) { return settlement.takers.back(); });
    for (const Settlement& settlement : settlements) {
        if (control.cancelled())
            break;
        for (auto taker = settlement.takers.rbegin(); taker != settlement.takers.rend(); ++taker) {
            try {
                sink.put(convert(source.rows[*taker]), settlement.stored);
                ++counts.written;
                break;
            } catch (const std::runtime_error& failure) {
                fail(*taker, failure);
            }
        }
    }
    return counts;
}

} // namespace exchange
