#include "summaries/summary_output.h"

#include "summaries/key_set_cells.h"

namespace summaries {

void addSummaryLine(ProtocolModel& protocol, LineKind kind, const ReportKeys& target, const QString& note)
{
    protocol.addLine(kind, QStringList{QObject::tr("Рівень зводу")} << keySetCells(target, {}) << note);
}

} // namespace summaries
