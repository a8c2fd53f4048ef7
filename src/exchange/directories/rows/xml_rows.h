#pragma once

#include "exchange/directories/rows/row_sink.h"

#include <optional>

namespace exchange {

/// The rows of an XML data packet, in whatever encoding it declares. Unknown attributes and elements are passed
/// over. Throws ExchangeError for a file that is unreadable, malformed, cut short or no data packet, that has a
/// document type declaration or an element of too many attributes, and when `control` is cancelled.
RowSet readXmlRows(const QString& path, RunControl* control = nullptr);

/// An XML data packet, which commit() writes whole in UTF-8, or leaves as it was.
class XmlSink : public RowSink
{
public:
    /// `contents` are the packet's columns and the rows that it starts with.
    XmlSink(QString path, RowSet contents);

    void put(const Row& row, const std::vector<int>& replaced) override;
    void commit() override;

private:
    QString m_path;
    /// A replaced row leaves a gap.
    std::vector<std::optional<Row>> m_rows;
};

} // namespace exchange
