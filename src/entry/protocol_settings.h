#pragma once

#include "control/check/check_options.h"

#include <array>

namespace entry {

/// How the control page writes its protocol; kept in the section "ProtocolSettings" of the main settings file.
struct ProtocolSettings
{
    bool ProtocolShowOnlyErrors = true;
    bool ProtocolFormToExcel = false;
    bool ProtocolCleanBeforeForm = true;
    bool ProtocolSyntaxHandling = true;
    control::ProtocolWidths widths;
};

/// An adjustable column of the text protocol. Its default is its width for a portrait page.
struct ProtocolColumn
{
    const char* key;
    int control::ProtocolWidths::*width;
    int least;
    int landscape;
};

constexpr int widestProtocolColumn = 9999;

inline constexpr std::array<ProtocolColumn, 9> protocolColumns{{
    {"ConGWide1", &control::ProtocolWidths::ConGWide1, 10, 25},
    {"ConGWide2", &control::ProtocolWidths::ConGWide2, 10, 70},
    {"ConGWide3", &control::ProtocolWidths::ConGWide3, 5, 7},
    {"ConMTFWide1", &control::ProtocolWidths::ConMTFWide1, 10, 80},
    {"ConMTFWide2", &control::ProtocolWidths::ConMTFWide2, 5, 19},
    {"ConMTFWide3", &control::ProtocolWidths::ConMTFWide3, 5, 11},
    {"ConMGWide1", &control::ProtocolWidths::ConMGWide1, 10, 50},
    {"ConMGWide2", &control::ProtocolWidths::ConMGWide2, 5, 8},
    {"ConVWide1", &control::ProtocolWidths::ConVWide1, 6, 10},
}};

/// Without the section, takes the widths of the older "ConColWid" and writes it; a failure of that is only logged.
ProtocolSettings ReadProtocolSettings();
/// Throws FileError.
void WriteProtocolSettings(const ProtocolSettings& settings);

} // namespace entry
