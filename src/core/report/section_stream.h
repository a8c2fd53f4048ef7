#pragma once

#include "core/database/table_code.h"
#include "core/report/report_key.h"
#include "platform/firebird/statement.h"

#include <functional>
#include <optional>

class Transaction;

/// Below this many keys of one year and section, a select for each key reads less than one select of the whole
/// section.
inline constexpr int sectionStreamMinKeys = 50;

/// Reads one year and section of a data table in the order of its keys with one statement, and hands the rows over key
/// by key as they are asked for in ascending order, so that a run over the whole network costs one round trip per
/// fetch of rows instead of one per key. Only the row in hand is kept in memory.
///
/// A key at or behind the last one asked for cannot be served again: read() then says so and the caller reads that key
/// by itself. Database errors are thrown; the stream then serves nothing more.
class SectionStream
{
public:
    /// `columns` are the ones the caller reads, from column 0; the key columns follow them.
    SectionStream(Transaction& transaction, const TableCode& table, const QString& columns, int ogod, int roz);

    /// Calls `row` with the statement on each stored row of the key, and returns true; false when the key cannot be
    /// served, having called nothing.
    bool read(const ReportKey& key, const std::function<void(const Statement&)>& row);

private:
    void advance();

    Statement m_select;
    int m_keyColumn;
    bool m_started = false;
    bool m_onRow = false;
    bool m_failed = false;
    ReportKey m_rowKey;
    /// Keys up to this one were passed.
    std::optional<ReportKey> m_passed;
};
