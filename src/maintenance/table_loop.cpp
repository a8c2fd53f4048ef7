#include "maintenance/table_loop.h"

#include <QObject>

namespace maintenance {

RunResult forEachTable(const QStringList& tables, ProtocolModel& protocol, RunControl& control,
                       const std::function<RunResult(const QString& table)>& work)
{
    RunResult result = RunResult::Done;
    control.startProgress({}, int(tables.size()));
    for (const QString& table : tables) {
        if (control.cancelled()) {
            protocol.AddProtocolLine(LineKind::Warning, QObject::tr("Скасовано користувачем"));
            result = RunResult::Cancelled;
            break;
        }
        control.setProgressText(QObject::tr("Обробка таблиці ") + table);
        const RunResult outcome = work(table);
        control.advance();
        if (outcome == RunResult::Cancelled) {
            result = RunResult::Cancelled;
            break;
        }
        if (outcome == RunResult::Failed)
            result = RunResult::Failed;
    }
    protocol.AddProtocolSeparator(true);
    return result;
}

} // namespace maintenance
