/*
 * Turns a key set and a note into one line of the summary protocol, captioned as a summary level.
 */
#include "summaries/summary_output.h"

#include "core/protocol/key_set_cells.h"
#include "summaries/protocol_lines.h"

namespace summaries {

void addSummaryLine(ProtocolModel& protocol, LineKind kind, const ReportKeys& target, const QString& note)
{
    protocol.addLine(
        kind, SummaryLine{.level = QObject::tr("Рівень зводу"), .keys = keySetCells(target, {}), .note = note}.cells());
}

} // namespace summaries
