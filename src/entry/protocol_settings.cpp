/*
 * Loads and saves the protocol options through two tables, one of flags and one of column widths,
 * that pair each ini key with a pointer to member. Reading and writing walk the same tables, so an
 * entry added to one is handled in both directions. Reading also writes when the section is
 * absent.
 */
#include "entry/protocol_settings.h"

#include "core/log.h"
#include "core/settings.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"

#include <algorithm>

namespace entry {
namespace {

constexpr char section[] = "ProtocolSettings";

constexpr std::pair<const char*, bool ProtocolSettings::*> flags[] = {
    {"ProtocolShowOnlyErrors", &ProtocolSettings::ProtocolShowOnlyErrors},
    {"ProtocolFormToExcel", &ProtocolSettings::ProtocolFormToExcel},
    {"ProtocolCleanBeforeForm", &ProtocolSettings::ProtocolCleanBeforeForm},
    {"ProtocolSyntaxHandling", &ProtocolSettings::ProtocolSyntaxHandling},
};

} // namespace

ProtocolSettings ReadProtocolSettings()
{
    const IniFile file(get_program_settings().ConfigFileName);
    const bool hasSection = file.sections().contains(section, Qt::CaseInsensitive);

    ProtocolSettings settings;
    for (const auto& [key, flag] : flags)
        settings.*flag = file.readBool(section, key, settings.*flag);
    for (const ProtocolColumn& column : protocolColumns) {
        // The reference makes the default already in `settings` the fallback, then overwrites it.
        // Only reading clamps: a stored 3 for ConGWide1 becomes 10, and 12000 becomes 9999.
        int& width = settings.widths.*column.width;
        width = std::clamp(file.readInteger(hasSection ? section : "ConColWid", column.key, width), column.least,
                           widestProtocolColumn);
    }

    try {
        if (!hasSection)
            WriteProtocolSettings(settings);
    } catch (const FileError& error) {
        // The settings read above are still returned.
        LogStr(QString::fromUtf8(error.what()));
    }
    return settings;
}

void WriteProtocolSettings(const ProtocolSettings& settings)
{
    IniFile file(get_program_settings().ConfigFileName);
    for (const auto& [key, flag] : flags)
        file.writeBool(section, key, settings.*flag);
    for (const ProtocolColumn& column : protocolColumns)
        file.writeInteger(section, column.key, settings.widths.*column.width);
    file.save();
}

} // namespace entry
