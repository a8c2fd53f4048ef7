#include "platform/firebird/statement_state.h"

#include <limits>

using engine::Message;
using engine::Slot;

namespace {

std::optional<Decimal> exactNumber(const Message& row, const Slot& slot)
{
    switch (slot.type) {
    case SQL_SHORT:
        return Decimal(row.read<qint16>(slot.offset), -slot.scale);
    case SQL_LONG:
        return Decimal(row.read<qint32>(slot.offset), -slot.scale);
    case SQL_INT64:
        return Decimal(row.read<qint64>(slot.offset), -slot.scale);
    case SQL_BOOLEAN:
        return Decimal(row.read<FB_BOOLEAN>(slot.offset));
    default:
        return std::nullopt;
    }
}

QByteArrayView characters(const Message& row, const Slot& slot)
{
    const char* const data = row.buffer.data() + slot.offset;
    if (slot.type == SQL_VARYING)
        return {data + sizeof(quint16), row.read<quint16>(slot.offset)};
    qsizetype size = slot.length;
    while (size > 0 && data[size - 1] == ' ' && slot.charset != engine::octetsCharset)
        --size;
    return {data, size};
}

QDate decodedDate(ISC_DATE date)
{
    return QDate::fromJulianDay(date + engine::firstDay);
}

QTime decodedTime(ISC_TIME time)
{
    return QTime::fromMSecsSinceStartOfDay(int(time / engine::ticksPerMillisecond));
}

Decimal parsed(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    if (const auto number = Decimal::parse(text))
        return *number;
    throw DatabaseError(QObject::tr("Значення \"%1\" не є числом.").arg(text));
}

/// Keeps as many decimals of a floating-point number's text as a Decimal has room for.
Decimal parsedReal(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    return parsed(point < 0 ? text : text.left(std::max<qsizetype>(point, Decimal::maxScale + 1)));
}

} // namespace

bool Statement::Field::isNull() const
{
    return m_state.row.read<qint16>(m_state.row.fields[m_column].nullOffset) != 0;
}

int Statement::Field::toInt() const
{
    const qint64 number = toInt64();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw DatabaseError(QObject::tr("Значення %1 завелике для цілого числа.").arg(number));
    return int(number);
}

qint64 Statement::Field::toInt64() const
{
    // Integer columns, such as the keys of every row read, without the way through a Decimal.
    if (const Slot& slot = m_state.row.fields[m_column]; slot.scale == 0) {
        switch (slot.type) {
        case SQL_SHORT:
            return isNull() ? 0 : m_state.row.read<qint16>(slot.offset);
        case SQL_LONG:
            return isNull() ? 0 : m_state.row.read<qint32>(slot.offset);
        case SQL_INT64:
            return isNull() ? 0 : m_state.row.read<qint64>(slot.offset);
        default:
            break;
        }
    }
    const Decimal number = toDecimal();
    return number.scale() == 0 ? number.unscaled() : number.toInt64();
}

double Statement::Field::toDouble() const
{
    const Slot& slot = m_state.row.fields[m_column];
    if (isNull())
        return 0;
    if (slot.type == SQL_FLOAT)
        return m_state.row.read<float>(slot.offset);
    if (slot.type == SQL_DOUBLE)
        return m_state.row.read<double>(slot.offset);
    return toDecimal().toDouble();
}

Decimal Statement::Field::toDecimal() const
{
    const Slot& slot = m_state.row.fields[m_column];
    if (isNull())
        return Decimal(0, m_state.columns[m_column].scale);
    if (const auto number = exactNumber(m_state.row, slot))
        return *number;
    return slot.type == SQL_FLOAT || slot.type == SQL_DOUBLE ? parsedReal(toString()) : parsed(toString());
}

QString Statement::Field::toString() const
{
    const Slot& slot = m_state.row.fields[m_column];
    if (isNull())
        return {};
    switch (slot.type) {
    case SQL_TEXT:
    case SQL_VARYING:
        return QString::fromUtf8(characters(m_state.row, slot));
    case SQL_BLOB:
        return QString::fromUtf8(toBytes());
    case SQL_FLOAT:
        return engine::shortestText(toFloat());
    case SQL_DOUBLE:
        return engine::shortestText(toDouble());
    default:
        return value().toString();
    }
}

QByteArray Statement::Field::toBytes() const
{
    const Slot& slot = m_state.row.fields[m_column];
    if (isNull())
        return {};
    if (slot.type == SQL_BLOB)
        return m_state.blobs().read(m_state.row.read<ISC_QUAD>(slot.offset));
    if (slot.type == SQL_TEXT || slot.type == SQL_VARYING)
        return characters(m_state.row, slot).toByteArray();
    return toString().toUtf8();
}

QByteArrayView Statement::Field::textBytes() const
{
    const Slot& slot = m_state.row.fields[m_column];
    if (isNull() || (slot.type != SQL_TEXT && slot.type != SQL_VARYING))
        return {};
    return characters(m_state.row, slot);
}

QVariant Statement::Field::value() const
{
    if (isNull())
        return {};
    const Message& row = m_state.row;
    const unsigned offset = row.fields[m_column].offset;
    switch (m_state.columns[m_column].type) {
    case SqlColumn::SmallInt:
        return int(row.read<qint16>(offset));
    case SqlColumn::Integer:
        return row.read<qint32>(offset);
    case SqlColumn::BigInt:
        return row.read<qint64>(offset);
    case SqlColumn::Numeric:
        return QVariant::fromValue(toDecimal());
    case SqlColumn::Float:
        return toFloat();
    case SqlColumn::Double:
        return toDouble();
    case SqlColumn::Boolean:
        return toBool();
    case SqlColumn::Text:
    case SqlColumn::Memo:
        return toString();
    case SqlColumn::Bytes:
        return toBytes();
    case SqlColumn::Date:
        return decodedDate(row.read<ISC_DATE>(offset));
    case SqlColumn::Time:
        return decodedTime(row.read<ISC_TIME>(offset));
    case SqlColumn::Timestamp:
        break;
    }
    const auto stamp = row.read<ISC_TIMESTAMP>(offset);
    return QDateTime(decodedDate(stamp.timestamp_date), decodedTime(stamp.timestamp_time));
}
