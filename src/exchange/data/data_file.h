#pragma once

#include "core/report/report_key.h"
#include "core/run_control.h"
#include "dbf/table.h"
#include "exchange/data/figure_row.h"

#include <array>
#include <unordered_map>

namespace exchange {

/// The file in which one report table travels: the seven key fields, SHSTR, then the value columns, all numeric. The
/// older layout lacks NPODRAZD, and its rows belong to sub-division 0. Failures throw dbf::Error.
class DataFile
{
public:
    /// The seven codes as they are to be written. A user's own may be any number, and are tested against the fields.
    using Codes = std::array<double, 7>;

    /// With the row code.
    static constexpr int keyFieldCount = 8;
    static constexpr int subdivisionField = 6;

    static Codes codesOf(const ReportKey& key);
    static dbf::TDBaseFieldDefs layout(const QStringList& valueColumns, int len, int kzpt);
    /// The columns of a data table with P1 to Pn.
    static QStringList standardColumns(int valueCount);

    explicit DataFile(dbf::TDBaseTable table);

    const dbf::TDBaseTable& table() const { return m_table; }
    bool isOlderLayout() const { return m_olderLayout; }
    /// The field names, with NPODRAZD in its place even when the file lacks it.
    QStringList columns() const;
    /// The file has the same fields, and none of them is narrower.
    bool canHold(const dbf::TDBaseFieldDefs& layout) const;

    /// Finds the records of each key group and checks every number, in one pass. Call it once the columns are known
    /// to be right, before the functions below. False, with nothing indexed, when the run is cancelled meanwhile.
    bool indexGroups(RunControl& control);

    bool contains(const ReportKey& key) const { return m_groups.contains(key); }
    /// In the order of the file. A blank code counts as 0. Stops short when the run is cancelled meanwhile.
    FigureRows rows(const ReportKey& key, RunControl& control);
    bool hasBlankCodes(const ReportKey& key) const;

    /// Whether a value column is wide enough for the figure.
    bool fits(size_t column, Decimal figure) const;
    /// The figures must fit. Writes nothing when one of the codes does not.
    void append(const Codes& codes, const FigureRows& rows);
    /// Removes the records that the key had when the file was indexed.
    void remove(const ReportKey& key);
    /// Packs the file and stores it.
    void close();

private:
    int rowCodeField() const { return keyFieldCount - (m_olderLayout ? 2 : 1); }
    int code(int field) const;
    RowCode rowCode() const;
    dbf::Error badCode(int field, Decimal value) const;
    ReportKey currentKey() const;
    Decimal storableCode(int field, double code) const;

    dbf::TDBaseTable m_table;
    bool m_olderLayout;
    struct Group
    {
        std::vector<int> records;
        bool hasBlankCodes = false;
    };

    std::unordered_map<ReportKey, Group> m_groups;
};

} // namespace exchange
