#include "office/form_print/form_print.h"

#include "core/database/connection.h"
#include "core/database/table_code.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/protocol/protocol_file.h"
#include "core/protocol/protocol_model.h"
#include "core/text.h"
#include "office/form_print/word_form_document.h"
#include "platform/files/file_io.h"

namespace {

/// The template of that kind, found without regard to case; empty when there is none.
QString templatePath(const TableCode& form, const QString& suffix)
{
    const QString path = resolvePath(GetAppDir() + "Templates/" + form.text() + suffix);
    return fileExists(path) ? path : QString();
}

RunResult failed(ProtocolModel& protocol, const QString& message, const FormPrintHooks& hooks)
{
    LogStr("PrintFormNew: " + message);
    if (hooks.showError)
        hooks.showError(message);
    protocol.AddProtocolLine(LineKind::Error, message);
    return RunResult::Failed;
}

/// `kept` tells whether the document is a printout, filled in part at least, rather than the bare template.
RunResult fill(FormDocument& document, const FormFillRequest& request, ProtocolModel& protocol, RunControl& control,
               const FormPrintHooks& hooks, bool& kept)
{
    FormFiller filler(document, GetReadTransaction(), protocol, control);
    filler.warn = hooks.warn;
    try {
        const RunResult result = filler.run(request);
        kept = filler.readTheForm();
        return result;
    } catch (const std::exception& error) {
        kept = filler.readTheForm();
        return failed(protocol, QString::fromUtf8(error.what()), hooks);
    }
}

} // namespace

RunResult printForm(const FormFillRequest& request, ProtocolModel& protocol, RunControl& control,
                    const FormPrintHooks& hooks)
{
    protocol.AddProtocolSeparator();
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Початок виводу форми: ") + request.form);
    protocol.AddProtocolLine(LineKind::Done,
                             QObject::tr("Поточна дата: ") + dateText() + QObject::tr(" Поточний час: ") + timeText());

    // The form's code names a file, so only one that could name a table may.
    const auto form = TableCode::parse(request.form);
    const QString dotx = form ? templatePath(*form, ".dotx") : QString();
    const QString dot = form && dotx.isEmpty() ? templatePath(*form, ".dot") : QString();
    if (dotx.isEmpty() && dot.isEmpty()) {
        protocol.AddProtocolLine(LineKind::Error, QObject::tr("Не знайдено шаблон форми: ") + request.form);
        return RunResult::Failed;
    }

    RunResult result = RunResult::Failed;
    if (!dotx.isEmpty()) {
        std::unique_ptr<WordFormDocument> document;
        try {
            document = std::make_unique<WordFormDocument>(dotx);
        } catch (const std::exception& error) {
            failed(protocol, QString::fromUtf8(error.what()), hooks);
        }
        bool kept = false;
        if (document)
            result = fill(*document, request, protocol, control, hooks, kept);
        // A template whose form could not be read is no printout, and is neither saved nor shown.
        if (document && kept && result != RunResult::Cancelled) {
            try {
                const QString saved = document->document().Save({}, GetTmpDir());
                if (hooks.show)
                    hooks.show(saved);
            } catch (const std::exception& error) {
                result = failed(protocol, QString::fromUtf8(error.what()), hooks);
            }
        }
    } else {
        std::unique_ptr<FormDocument> document;
        bool opened = true;
        try {
            document = hooks.openInWordProcessor ? hooks.openInWordProcessor(dot) : nullptr;
        } catch (const std::exception& error) {
            opened = false;
            protocol.AddProtocolLine(LineKind::Error, QString::fromUtf8(error.what()));
            protocol.AddProtocolLine(LineKind::Error, QObject::tr("Помилка під час виведення."));
        }
        // Without a word processor the user has been told, and there is nothing to protocol.
        if (!document && opened)
            return RunResult::Failed;
        bool kept = false;
        if (document)
            result = fill(*document, request, protocol, control, hooks, kept);
        // A failed document is closed unsaved with its object; what was cancelled is shown as it is.
        if (document && result != RunResult::Failed) {
            try {
                document->handOver();
            } catch (const std::exception& error) {
                result = failed(protocol, QString::fromUtf8(error.what()), hooks);
            }
        }
    }

    const QString file = GetProtocolTxtFileName("FormPrint");
    if (result == RunResult::Cancelled) {
        SaveProtocolToFile(protocol, file);
        return result;
    }
    if (result == RunResult::Done)
        protocol.AddProtocolLine(LineKind::Done, QObject::tr("Вивід форми виконано. Поточний час: ") + timeText());
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Запис протоколу в файл..."));
    SaveProtocolToFile(protocol, file);
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Процес завершено."));
    protocol.AddProtocolSeparator(true);
    return result;
}
