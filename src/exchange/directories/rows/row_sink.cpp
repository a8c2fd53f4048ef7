#include "exchange/directories/rows/row_sink.h"

#include "core/run_control.h"
#include "exchange/directories/rows/record_key.h"

namespace exchange {

MergeCounts mergeRows(const RowSet& source, RowSink& sink, const MergeRules& rules, RunControl& control)
{
    const RowSet& stored = sink.stored();
    const RowConverter convert(source.columns, stored.columns);
    const RecordKey key(stored.columns, rules.keyFields);
    RecordKey::Index present = key.index(stored.rows);

    MergeCounts counts;
    for (const Row& sourceRow : source.rows) {
        if (control.cancelled())
            break;
        try {
            const Row row = convert(sourceRow);
            std::vector<int>& rivals = present[key.text(row)];
            if (rules.keyFields.isEmpty())
                rivals.clear();
            const ConflictAnswer answer = rivals.empty() ? ConflictAnswer::Replace : rules.onConflict(sourceRow);
            if (answer == ConflictAnswer::Cancel)
                control.cancel();
            if (answer != ConflictAnswer::Replace)
                continue;
            sink.put(row, rivals);
            rivals = {int(stored.rows.size()) + counts.written++};
        } catch (const std::runtime_error& failure) {
            ++counts.failed;
            rules.onFailure(sourceRow, failure);
        }
    }
    return counts;
}

} // namespace exchange
