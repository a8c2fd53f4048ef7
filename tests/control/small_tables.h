#pragma once

#include "core/report/report_key.h"
#include "support/database_fixture.h"

/// Two small tables of the form F30 with figures that can be followed by eye, and no rules.
///
///     F301000, 2026      P1   P2    P3        F302000 (recoded)  P1  P2
///     1                  10    3     4        1.0                 1   2
///     2                   3   -4  0.25        5.0                10  20
///     2.5                 1    1     1        5.1               100   0
///     3 (not stored)                          5.10             1000   0
///     4                   5    6     7
///
/// F301000 also has row 1 in 2025 (8, 3, 0) and in section 1 (70, 0, 0). F303000 has ten columns and no figures.
class SmallTables : public DatabaseFixture
{
protected:
    SmallTables();

    static void addTable(const QString& code, int columns, int decimals, bool recoded, const QStringList& rows);
    /// `values` are the row code and the figures, as SQL.
    static void addRow(const QString& table, const ReportKey& key, const QString& values);

    const ReportKey key{2026, 0, 1, 1, 1, 10101, 0};
};
