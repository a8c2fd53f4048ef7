#include "platform/firebird/message.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr unsigned maxSegment = 32000;
constexpr unsigned maxVarying = 32764;

SqlColumn::Type typeOf(const Slot& slot, int subType)
{
    const bool isNumeric = slot.scale != 0 || subType != 0;
    switch (slot.type) {
    case SQL_SHORT:
        return isNumeric ? SqlColumn::Numeric : SqlColumn::SmallInt;
    case SQL_LONG:
        return isNumeric ? SqlColumn::Numeric : SqlColumn::Integer;
    case SQL_INT64:
        return isNumeric ? SqlColumn::Numeric : SqlColumn::BigInt;
    case SQL_FLOAT:
        return SqlColumn::Float;
    case SQL_DOUBLE:
        return SqlColumn::Double;
    case SQL_BOOLEAN:
        return SqlColumn::Boolean;
    case SQL_TYPE_DATE:
        return SqlColumn::Date;
    case SQL_TYPE_TIME:
        return SqlColumn::Time;
    case SQL_TIMESTAMP:
        return SqlColumn::Timestamp;
    case SQL_BLOB:
        return subType == isc_blob_text ? SqlColumn::Memo : SqlColumn::Bytes;
    default:
        return slot.charset == octetsCharset ? SqlColumn::Bytes : SqlColumn::Text;
    }
}

ISC_DATE encoded(QDate date)
{
    return ISC_DATE(date.toJulianDay() - firstDay);
}

ISC_TIME encoded(QTime time)
{
    return ISC_TIME(time.msecsSinceStartOfDay()) * ticksPerMillisecond;
}

bool isNull(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return !value.toDate().isValid();
    case QMetaType::QTime:
        return !value.toTime().isValid();
    default:
        return value.isNull();
    }
}

QByteArray bytesOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    if (!value.canConvert<QString>())
        throw DatabaseError(QString("A value of type %1 cannot be a parameter.").arg(value.typeName()));
    return value.toString().toUtf8();
}

template <typename Real>
Real finite(Real value)
{
    if (!std::isfinite(value))
        throw DatabaseError(QObject::tr("Значення не є скінченним числом."));
    return value;
}

} // namespace

Message::Message(Firebird::IMessageMetadata* description)
    : metadata(description)
    , fields(metadata->getCount(status()))
    , buffer(metadata->getMessageLength(status()))
{
    for (unsigned i = 0; i < fields.size(); ++i) {
        fields[i] = {{metadata->getType(status(), i) & ~1u, metadata->getScale(status(), i),
                      metadata->getLength(status(), i), metadata->getCharSet(status(), i) & 0xff},
                     metadata->getOffset(status(), i),
                     metadata->getNullOffset(status(), i)};
    }
}

std::vector<SqlColumn> Message::columns() const
{
    std::vector<SqlColumn> columns;
    for (unsigned i = 0; i < fields.size(); ++i) {
        const Slot& slot = fields[i];
        SqlColumn column{.name = QString::fromUtf8(metadata->getAlias(status(), i)),
                         .table = QString::fromUtf8(metadata->getRelation(status(), i)),
                         .type = typeOf(slot, metadata->getSubType(status(), i)),
                         .nullable = bool(metadata->isNullable(status(), i))};
        if (!column.table.isEmpty())
            column.field = QString::fromUtf8(metadata->getField(status(), i));
        if (column.type == SqlColumn::Text)
            column.length = int(slot.charset == utf8Charset ? slot.length / 4 : slot.length);
        if (column.type == SqlColumn::Numeric)
            column.scale = -slot.scale;
        columns.push_back(std::move(column));
    }
    return columns;
}

QByteArray BlobStore::read(ISC_QUAD id) const
{
    Handle<Firebird::IBlob> blob(attachment.openBlob(status(), &transaction, &id, 0, nullptr));
    QByteArray bytes;
    char segment[maxSegment];
    unsigned size = 0;
    while (blob->getSegment(status(), maxSegment, segment, &size) != Status::RESULT_NO_DATA)
        bytes.append(segment, size);
    blob->close(status());
    blob.release();
    return bytes;
}

ISC_QUAD BlobStore::write(const QByteArray& bytes) const
{
    ISC_QUAD id;
    Handle<Firebird::IBlob> blob(attachment.createBlob(status(), &transaction, &id, 0, nullptr));
    for (qsizetype at = 0; at < bytes.size(); at += maxSegment)
        blob->putSegment(status(), unsigned(std::min<qsizetype>(maxSegment, bytes.size() - at)), bytes.data() + at);
    blob->close(status());
    blob.release();
    return id;
}

ParameterMessage::ParameterMessage(Firebird::IMessageMetadata* declared)
    : m_message(declared)
{
    m_declared = m_message.fields;
    m_values.resize(m_declared.size());
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i].format = m_declared[i];
}

void ParameterMessage::set(size_t index, const QVariant& data, const BlobStore& blobs)
{
    Value& value = m_values[index];
    const Slot& declared = m_declared[index];
    value.isNull = isNull(data);
    // The parameter of ":name is null" has no value, only the flag.
    if (value.isNull || declared.type == SQL_NULL)
        return;
    if (declared.type == SQL_BLOB)
        return setFixed(value, SQL_BLOB, blobs.write(bytesOf(data)), declared.scale);
    if (declared.type == SQL_BOOLEAN)
        return setFixed(value, SQL_BOOLEAN, FB_BOOLEAN(data.toBool()));
    if (data.metaType() == QMetaType::fromType<Decimal>()) {
        const auto number = data.value<Decimal>();
        return setFixed(value, SQL_INT64, number.unscaled(), -number.scale());
    }

    const bool wantsText = declared.type == SQL_TEXT || declared.type == SQL_VARYING;
    switch (data.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return setFixed(value, SQL_INT64, data.toLongLong());
    case QMetaType::Float:
        if (wantsText)
            return setVarying(value, shortestText(data.toFloat()).toLatin1(), utf8Charset);
        return setFixed(value, SQL_FLOAT, finite(data.toFloat()));
    case QMetaType::Double:
        if (wantsText)
            return setVarying(value, shortestText(data.toDouble()).toLatin1(), utf8Charset);
        return setFixed(value, SQL_DOUBLE, finite(data.toDouble()));
    case QMetaType::QDate:
        return setFixed(value, SQL_TYPE_DATE, encoded(data.toDate()));
    case QMetaType::QTime:
        return setFixed(value, SQL_TYPE_TIME, encoded(data.toTime()));
    case QMetaType::QDateTime:
        return setFixed(value, SQL_TIMESTAMP, ISC_TIMESTAMP{encoded(data.toDate()), encoded(data.toTime())});
    default:
        return setVarying(value, bytesOf(data), declared.charset == octetsCharset ? octetsCharset : utf8Charset);
    }
}

template <typename T>
void ParameterMessage::setFixed(Value& value, unsigned type, const T& data, int scale)
{
    static_assert(sizeof data <= sizeof value.fixed);
    setFormat(value, {type, scale, sizeof data, type == SQL_BLOB ? value.format.charset : 0});
    std::memcpy(value.fixed, &data, sizeof data);
}

void ParameterMessage::setVarying(Value& value, QByteArray bytes, unsigned charset)
{
    if (bytes.size() > maxVarying)
        throw DatabaseError(QObject::tr("Текст задовгий для поля бази даних."));
    // The engine allows a text one character for every four bytes of its room.
    const unsigned needed = std::clamp(unsigned(bytes.size()) * 4, 4u, maxVarying);
    const unsigned present = value.format.type == SQL_VARYING ? value.format.length : 0;
    setFormat(value, {SQL_VARYING, 0, std::max(needed, present), charset});
    value.varying = std::move(bytes);
}

void ParameterMessage::setFormat(Value& value, const Format& format)
{
    m_isLaidOut = m_isLaidOut && value.format == format;
    value.format = format;
}

void ParameterMessage::layOut()
{
    const Handle<Firebird::IMetadataBuilder> builder(m_message.metadata->getBuilder(status()));
    for (unsigned i = 0; i < m_values.size(); ++i) {
        const Format& format = m_values[i].format;
        builder->setType(status(), i, format.type | 1);
        if (format.type == SQL_BLOB || format.type == SQL_NULL)
            continue;
        builder->setSubType(status(), i, 0);
        builder->setScale(status(), i, format.scale);
        builder->setLength(status(), i, format.length);
        builder->setCharSet(status(), i, format.charset);
    }
    m_message = Message(builder->getMetadata(status()));
    m_isLaidOut = true;
}

Message& ParameterMessage::message()
{
    if (!m_isLaidOut && !m_values.empty())
        layOut();
    for (size_t i = 0; i < m_values.size(); ++i) {
        const Value& value = m_values[i];
        const Slot& slot = m_message.fields[i];
        m_message.write<qint16>(slot.nullOffset, value.isNull ? -1 : 0);
        if (value.isNull || slot.type == SQL_NULL)
            continue;
        char* const target = m_message.buffer.data() + slot.offset;
        if (slot.type == SQL_VARYING) {
            m_message.write(slot.offset, quint16(value.varying.size()));
            std::memcpy(target + sizeof(quint16), value.varying.constData(), value.varying.size());
        } else {
            std::memcpy(target, value.fixed, slot.length);
        }
    }
    return m_message;
}

} // namespace engine
