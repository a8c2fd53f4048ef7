#pragma once

#include <QString>

#include <exception>

class ProtocolModel;

// The protocol lines that the runs of all exchange windows share. An outcome is a whole sentence, such as
// "Імпорт довідників скасовано.", and a protocol name is that of the file in the folder Protocol.

namespace exchange {

/// The heading, then the date and time.
void beginRun(ProtocolModel& protocol, const QString& heading);
/// The outcome with the time, then closeProtocol().
void endRun(ProtocolModel& protocol, const QString& outcome, const QString& protocolName);

/// A comparison words these lines a little differently, and may add totals before closeProtocol().
void beginComparison(ProtocolModel& protocol, const QString& heading);
void endComparison(ProtocolModel& protocol, const QString& outcome);

/// Writes the protocol's file, and the lines that say so.
void closeProtocol(ProtocolModel& protocol, const QString& protocolName);

/// "<text> (Подробиці: <the failure's message>)"
QString withDetails(const QString& text, const std::exception& failure);

} // namespace exchange
