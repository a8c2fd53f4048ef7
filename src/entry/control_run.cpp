/*
 * Checks that a control request is complete and runs it. ValidateControlRun() warns the user and
 * is meant to come before runControlRequest(), which does not repeat its tests. The run writes its
 * findings to the text protocol and, if set, to a workbook as well, then adds the duration.
 */
#include "entry/control_run.h"

#include "control/check/check_run.h"
#include "control/protocol/text_protocol.h"
#include "control/protocol/workbook_protocol.h"
#include "core/database/connection.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/trees/tree_settings.h"

#include <QElapsedTimer>

namespace entry {
namespace {

using namespace control;

// An empty result means that nothing is missing.
QString whatIsMissing(const ControlRequest& request)
{
    if (request.kinds.empty())
        return QObject::tr("Оберіть тип контролю!");
    if (request.selection.forms.empty())
        return QObject::tr("Не вибрано жодної таблиці!");
    if (request.selection.nodes.empty())
        return QObject::tr("Не вибрано жодного ЛПЗ");

    // The tests above stop at the first lack, but the forms without sections are gathered into one
    // message, a line for each.
    QStringList lines;
    for (const SelectedForm& form : request.selection.forms) {
        if (form.sectionsToRun().empty()) {
            lines << QObject::tr("Для форми \"%1\" не обрано жодного розрізу!")
                         .arg(sectionsFormCaption(form.name, form.shifr));
        }
    }
    return lines.join("\r\n");
}

} // namespace

bool ValidateControlRun(const ControlRequest& request)
{
    const QString missing = whatIsMissing(request);
    if (!missing.isEmpty())
        ShowWarn(missing);
    return missing.isEmpty();
}

void runControlRequest(const ControlRequest& request, TextProtocolModel& text, RunControl& control)
{
    QElapsedTimer clock;
    clock.start();

    const ProtocolSettings& settings = request.settings;
    TMemProtocol protocol(text);
    if (settings.ProtocolCleanBeforeForm)
        protocol.Clear();
    // Without a workbook the pointer is null, and so is the secondary protocol in the options.
    const auto workbook = settings.ProtocolFormToExcel ? std::make_unique<TXlProtocol>() : nullptr;

    const CheckOptions options{.PrimaryProtocol = &protocol,
                               .SecondaryProtocol = workbook.get(),
                               .control = &control,
                               .WriteDetails = !settings.ProtocolShowOnlyErrors,
                               .SelectedTablesOnly = request.SelectedTablesOnly,
                               .SelectedContr = request.SelectedContr,
                               .widths = settings.widths};
    try {
        // Cancelling is not a failure: the text gets a line about it, and the duration and
        // workbook still follow.
        if (runChecks(GetReadTransaction(), request.selection, request.kinds, options, settings.ProtocolSyntaxHandling)
                .canceled)
            protocol.WriteLn(MsgType::Plain, {QObject::tr("Скасовано користувачем")});
    } catch (const std::exception& error) {
        protocol.NewLine(MsgType::Error);
        protocol.Write(MsgType::Error, QString::fromUtf8(error.what()));
        // Rethrown after the note, so a failed run shows neither duration nor workbook.
        throw;
    }

    // 90000 ms counted from midnight gives the time 0:01:30.
    protocol.WriteLn(MsgType::Plain,
                     {QObject::tr("Тривалість: "), timeText(QTime(0, 0).addMSecs(int(clock.elapsed())))});
    if (workbook)
        workbook->ShowXL();
}

} // namespace entry
