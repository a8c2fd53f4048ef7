/*
 * Converts between the fixed-width bytes of a cell and QVariant or Decimal values, choosing the
 * rule by the field's type. Reading strips the padding first and treats an empty rest as null;
 * writing fills the whole cell again. Numbers pass through Decimal in both directions, and text
 * through the code page that dosCodePage selects. Memo cells hold only a block number, so memos
 * must be set before a memo field is read or written with a value.
 */
#include "dbf/cell_codec.h"

#include "dbf/dos_text.h"
#include "dbf/error.h"
#include "dbf/number.h"
#include "platform/files/code_page.h"

#include <QDate>
#include <QObject>

#include <algorithm>
#include <array>
#include <charconv>

namespace dbf {

namespace {

const QString dateFormat = QStringLiteral("yyyyMMdd");

bool isPadding(char c)
{
    return c == ' ' || c == '\0';
}

std::string_view withoutTrailingPadding(std::string_view cell)
{
    // The reverse search stops at the last byte that is not padding, and base() points just past
    // it. A cell of padding alone gives an empty view.
    return {cell.begin(), std::find_if_not(cell.rbegin(), cell.rend(), isPadding).base()};
}

std::string_view withoutPadding(std::string_view cell)
{
    return withoutTrailingPadding({std::ranges::find_if_not(cell, isPadding), cell.end()});
}

std::optional<Decimal> toNumber(const QVariant& value)
{
    // Goes through the shortest text that reads back as the same float, so 0.1f becomes 0.1.
    // Widening it to double would give 0.10000000149 and compare unequal to a stored 0.1.
    if (value.typeId() == QMetaType::Float) {
        std::array<char, 32> text;
        return parseDecimal({text.begin(), std::to_chars(text.begin(), text.end(), value.toFloat()).ptr});
    }
    return parseDecimal(value.toString().trimmed().toStdString());
}

bool isBlank(const QVariant& value)
{
    // An empty string counts as null, but 0 and false are real values.
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

void setText(std::span<char> cell, const QByteArray& text)
{
    // Always writes the full width: shorter text is padded with spaces and longer text is cut, so
    // no bytes of the old value remain.
    std::ranges::copy(text.leftJustified(std::ssize(cell), ' ', true), cell.begin());
}

[[noreturn]] void failValue(const TDBaseFieldDef& field, const QString& value)
{
    throw Error(QObject::tr("значення \"%1\" не вміщується в поле %2").arg(value, field.FieldName));
}

} // namespace

QVariant CellCodec::value(const TDBaseFieldDef& field, std::string_view cell) const
{
    const auto text = withoutPadding(cell);
    if (text.empty())
        return {};

    switch (field.Type) {
    case FieldType::Character:
        // Leading spaces belong to the text and are kept: "  AB  " gives "  AB".
        return decode(withoutTrailingPadding(cell));
    case FieldType::Numeric:
    case FieldType::Float:
        // A whole number in a field without decimals becomes an integer, any other a double: "12"
        // gives 12, but "12.00" with Precision 2 gives 12.0.
        if (const auto exact = number(field, cell))
            return field.Precision == 0 && isWhole(*exact) ? QVariant(truncated(*exact)) : QVariant(exact->toDouble());
        return {};
    case FieldType::Date:
        if (const auto date = QDate::fromString(decode(text), dateFormat); date.isValid())
            return date;
        // Eight zeros are a blank date. Other text that is not a date leaves the switch and
        // reaches failCell().
        if (text == "00000000")
            return {};
        break;
    case FieldType::Logical:
        if (text.find_first_of("TtYyFfNn") == 0)
            return text.find_first_of("TtYy") == 0;
        if (text == "?")
            return {};
        break;
    case FieldType::Memo:
        // A blank cell counts as block 0, which memoValue() turns into null without touching the
        // memo file.
        return memoValue(truncated(number(field, cell).value_or(Decimal())));
    }
    failCell(field, cell);
}

std::optional<Decimal> CellCodec::number(const TDBaseFieldDef& field, std::string_view cell) const
{
    const auto text = withoutPadding(cell);
    // A lone point, a number without digits, is read as blank rather than as an error.
    if (text.empty() || text == ".")
        return {};
    const auto number = parseDecimal(text);
    if (!number)
        failCell(field, cell);
    return number;
}

bool CellCodec::holds(const TDBaseFieldDef& field, std::string_view cell, const QVariant& wanted) const
{
    if (isBlank(wanted))
        return value(field, cell).isNull();
    if (!field.isNumber())
        return value(field, cell) == wanted;
    // Compares as Decimal, because value() may round to a double. A wanted value that is not a
    // number matches no stored one.
    const auto stored = number(field, cell);
    return stored && stored == toNumber(wanted);
}

void CellCodec::setValue(const TDBaseFieldDef& field, std::span<char> cell, const QVariant& value)
{
    if (isBlank(value))
        return setText(cell, {});

    switch (field.Type) {
    case FieldType::Character:
        return setText(cell, encode(value.toString()));
    case FieldType::Numeric:
    case FieldType::Float:
        if (const auto number = toNumber(value))
            return setNumber(field, cell, *number);
        break;
    case FieldType::Date:
        // An invalid date gives an empty text and a negative year adds a minus sign. Neither has
        // the eight characters of the format, so both end in failValue().
        if (const QString text = value.toDate().toString(dateFormat); text.size() == dateFormat.size())
            return setText(cell, text.toLatin1());
        break;
    case FieldType::Logical:
        return setText(cell, value.toBool() ? "T" : "F");
    case FieldType::Memo:
        // The text is appended to the memo file first, as the cell stores the block number that
        // append() returns, padded with zeros on the left. Each call with text appends anew, even
        // if the text is unchanged.
        return setText(cell,
                       QByteArray::number(memos->append(encode(value.toString()))).rightJustified(field.Size, '0'));
    }
    failValue(field, value.toString());
}

void CellCodec::setNumber(const TDBaseFieldDef& field, std::span<char> cell, Decimal number)
{
    // The only place where a number is written, so a wrong field type and a number that
    // formatDecimal() refuses fail alike.
    if (!field.isNumber() || !formatDecimal(number, field.Precision, cell))
        failValue(field, number.toString());
}

QString CellCodec::decode(QByteArrayView text) const
{
    return dosCodePage ? fromDos(text) : fromAnsi(text.toByteArray());
}

QByteArray CellCodec::encode(const QString& text) const
{
    return dosCodePage ? toDos(text) : toAnsi(text);
}

QVariant CellCodec::memoValue(qint64 block) const
{
    const QString text = block == 0 ? QString() : decode(memos->read(block));
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void CellCodec::failCell(const TDBaseFieldDef& field, std::string_view cell) const
{
    throw Error(QObject::tr("поле %1: недопустиме значення \"%2\"").arg(field.FieldName, decode(cell).simplified()));
}

} // namespace dbf
