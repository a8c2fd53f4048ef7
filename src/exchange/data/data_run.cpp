/*
 * Drives the loops over tables and key groups for an export, import or comparison and puts their
 * messages into the protocol. A step passed to forEachTable can call forEachGroup for its inner
 * loop; both ask the same RunControl whether to stop.
 */
#include "exchange/data/data_run.h"

#include "core/log.h"

namespace exchange {

void DataRun::note(const QString& text, const QString& detail) const
{
    protocol.AddProtocolLine(LineKind::Note, text, detail);
}

void DataRun::warning(const QString& text, const QString& detail) const
{
    protocol.AddProtocolLine(LineKind::Warning, text, detail);
}

void DataRun::error(const QString& text, const QString& detail) const
{
    protocol.AddProtocolLine(LineKind::Error, text, detail);
}

bool DataRun::forEachTable(const Selection& selection,
                           const std::function<void(const SelectedForm&, const QString&)>& step,
                           const std::function<void()>& afterEach) const
{
    control.startProgress({}, selection.tableCount());
    for (const SelectedForm& form : selection.forms) {
        for (const ReportTable& table : form.tables) {
            control.setProgressText(QObject::tr("Таблиця: %1").arg(table.tabl));
            if (control.cancelled())
                return false;
            try {
                step(form, table.tabl);
            } catch (const TableFailure& failure) {
                // TableFailure is itself a std::exception, so it must be caught first or its
                // detail would be lost.
                error(failure.what(), failure.detail().isEmpty() ? table.tabl : failure.detail());
            } catch (const std::exception& failure) {
                LogStr(table.tabl + ": " + failure.what());
                error(QObject::tr("Помилка: %1").arg(QString(failure.what()).simplified()), table.tabl);
            }
            // Stands outside the try: it runs after a failed table too, and what it throws ends
            // the loop.
            if (afterEach)
                afterEach();
            control.advance();
        }
    }
    // Asked once more because forEachGroup returns silently when cancelled, which may happen
    // within the last table.
    return !control.cancelled();
}

void DataRun::forEachGroup(const KeyGroups& groups, const std::function<void(const KeyGroup&)>& step) const
{
    control.startSubProgress({}, int(groups.size()));
    for (const KeyGroup& group : groups) {
        if (control.cancelled())
            return;
        step(group);
        control.advanceSub();
    }
}

} // namespace exchange
