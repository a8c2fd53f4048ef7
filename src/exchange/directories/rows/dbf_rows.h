#pragma once

#include "dbf/table.h"
#include "exchange/directories/rows/row_sink.h"

namespace exchange {

/// The live records of a dBASE file. Throws dbf::Error, and ExchangeError when `control` is cancelled.
RowSet readDbfRows(const QString& path, RunControl* control = nullptr);

/// The fields in which these columns travel. Throws ExchangeError for a type that cannot travel.
dbf::TDBaseFieldDefs dbfFieldsFor(const Columns& columns);

/// A dBASE file that is open for changes. Replaced rows stay in it, flagged as deleted.
class DbfSink : public RowSink
{
public:
    explicit DbfSink(dbf::TDBaseTable table);

    void put(const Row& row, const std::vector<int>& replaced) override;
    void commit() override { m_table.Close(); }

private:
    dbf::TDBaseTable m_table;
    std::vector<int> m_recordNumbers;
};

} // namespace exchange
