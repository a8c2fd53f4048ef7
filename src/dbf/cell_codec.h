#pragma once

#include "dbf/field_def.h"
#include "dbf/memo_file.h"
#include "platform/firebird/decimal.h"

#include <QVariant>

#include <optional>
#include <span>
#include <string_view>

namespace dbf {

/// Turns the bytes of a table's cells into values and back, as TDBaseTable describes them. A cell that makes no sense
/// and a value that does not fit throw an Error that names the field.
struct CellCodec
{
    QVariant value(const TDBaseFieldDef& field, std::string_view cell) const;
    std::optional<Decimal> number(const TDBaseFieldDef& field, std::string_view cell) const;
    /// Whether the cell has exactly this value; null equals blank.
    bool holds(const TDBaseFieldDef& field, std::string_view cell, const QVariant& wanted) const;

    void setValue(const TDBaseFieldDef& field, std::span<char> cell, const QVariant& value);
    static void setNumber(const TDBaseFieldDef& field, std::span<char> cell, Decimal number);

    bool dosCodePage = false;
    /// Present when the table has a memo field.
    std::optional<MemoFile> memos;

private:
    QString decode(QByteArrayView text) const;
    QByteArray encode(const QString& text) const;
    QVariant memoValue(qint64 block) const;
    [[noreturn]] void failCell(const TDBaseFieldDef& field, std::string_view cell) const;
};

} // namespace dbf
