#include "platform/firebird/row_sending.h"

#include "platform/firebird/database.h"
#include "platform/firebird/database_path.h"

#include <algorithm>

namespace {

/// The engine's limits, kept a little under them.
constexpr qsizetype maxStatementLength = 60'000;
/// A request may name at most 255 tables; the rest are left to a block's own statements.
constexpr int maxBlockTables = 250;
/// The parameters of one block all travel in one message, whose size the engine bounds; this keeps it modest.
constexpr int maxBlockParameters = 2'000;

} // namespace

bool sendsInBlocks(RowSending sending, const Database& database)
{
    return sending == RowSending::InBlocks
           || (sending == RowSending::ByConnection && !DatabasePath::parse(database.name()).isEmbedded());
}

int blockRowsWithin(qsizetype fixedLength, int fixedParameters, qsizetype rowLength, int rowParameters, int rowTables)
{
    const qsizetype byLength = (maxStatementLength - fixedLength) / std::max<qsizetype>(rowLength, 1);
    const qsizetype byParameters = (maxBlockParameters - fixedParameters) / std::max(rowParameters, 1);
    const qsizetype byTables = maxBlockTables / std::max(rowTables, 1);
    return int(std::clamp<qsizetype>(std::min({byLength, byParameters, byTables}), 1, maxBlockTables));
}
