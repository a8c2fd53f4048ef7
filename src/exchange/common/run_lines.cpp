/*
 * Writes the opening and closing lines of a run or comparison to the protocol, and saves the
 * protocol to its file. A run ends in closeProtocol() through endRun(), while a comparison's
 * caller has to call it after endComparison().
 */
#include "exchange/common/run_lines.h"

#include "core/folders.h"
#include "core/protocol/protocol_file.h"
#include "core/protocol/protocol_model.h"
#include "core/text.h"

namespace exchange {

void beginRun(ProtocolModel& protocol, const QString& heading)
{
    protocol.AddProtocolLine(LineKind::Note, heading);
    protocol.AddProtocolLine(LineKind::Note,
                             QObject::tr("Поточна дата: %1 Поточний час: %2").arg(dateText(), timeText()));
}

void endRun(ProtocolModel& protocol, const QString& outcome, const QString& protocolName)
{
    // Written before closeProtocol(), so that the outcome gets into the saved file.
    protocol.AddProtocolLine(LineKind::Note, QObject::tr("%1 Поточний час: %2").arg(outcome, timeText()));
    closeProtocol(protocol, protocolName);
}

void beginComparison(ProtocolModel& protocol, const QString& heading)
{
    protocol.AddProtocolLine(LineKind::Note, heading);
    protocol.AddProtocolLine(LineKind::Note,
                             QObject::tr("Поточна дата: %1 Поточній час: %2").arg(dateText(), timeText()));
}

void endComparison(ProtocolModel& protocol, const QString& outcome)
{
    protocol.AddProtocolSeparator();
    protocol.AddProtocolLine(LineKind::Note, QObject::tr("%1 Поточній час: %2").arg(outcome, timeText()));
    protocol.AddProtocolSeparator();
}

void closeProtocol(ProtocolModel& protocol, const QString& protocolName)
{
    protocol.AddProtocolLine(LineKind::Note, QObject::tr("Запис протоколу в файл..."));
    // The file holds the lines added up to this point. The two additions below come after the save
    // and so stay in the model only.
    SaveProtocolToFile(protocol, GetProtocolTxtFileName(protocolName));
    protocol.AddProtocolLine(LineKind::Note, QObject::tr("Процес завершено."));
    protocol.AddProtocolSeparator(true);
}

QString withDetails(const QString& text, const std::exception& failure)
{
    // The message is read as UTF-8 and put on one line: simplified() turns line breaks and runs of
    // spaces into single spaces, so "a\n  b" becomes "a b".
    return QObject::tr("%1 (Подробиці: %2)").arg(text, QString::fromUtf8(failure.what()).simplified());
}

} // namespace exchange
