#pragma once

#include <QString>

class RunControl;

namespace control {

class TProtocol;
class TXlProtocol;

/// The adjustable columns of the text protocol, in characters.
struct ProtocolWidths
{
    /// Horizontal: condition, computation, difference.
    int ConGWide1 = 25;
    int ConGWide2 = 25;
    int ConGWide3 = 7;
    /// Between tables and between forms: formula, computation, difference.
    int ConMTFWide1 = 39;
    int ConMTFWide2 = 15;
    int ConMTFWide3 = 11;
    /// Between years: formulas, difference.
    int ConMGWide1 = 21;
    int ConMGWide2 = 8;
    /// Vertical: each value column.
    int ConVWide1 = 10;
};

/// Where a check writes and how. Each pointer may be null, and none is owned.
struct CheckOptions
{
    TProtocol* PrimaryProtocol = nullptr;
    TXlProtocol* SecondaryProtocol = nullptr;
    RunControl* control = nullptr;
    /// Also say which tables have no errors or no data.
    bool WriteDetails = false;
    /// Between forms: skip the rules that name a form which is not chosen.
    bool SelectedTablesOnly = false;
    /// The key of the only rule to run; empty for all.
    QString SelectedContr = {};
    ProtocolWidths widths = {};
};

} // namespace control
