#pragma once

// The buffers in which rows and parameters travel. Only the sources of this folder include it.

#include "platform/firebird/engine.h"
#include "platform/firebird/statement.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace engine {

constexpr unsigned octetsCharset = 1;
constexpr unsigned utf8Charset = 4;

/// The engine's day 0, 17 November 1858, as a Julian day.
constexpr qint64 firstDay = 2400001;
constexpr unsigned ticksPerMillisecond = ISC_TIME_SECONDS_PRECISION / 1000;

/// The fewest digits that read back as the same value, without an exponent.
template <typename Real>
QString shortestText(Real value)
{
    char text[400];
    const auto end = std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr;
    return QString::fromLatin1(text, end - text);
}

/// How one value is laid out.
struct Format
{
    unsigned type = SQL_LONG;
    int scale = 0;
    unsigned length = sizeof(qint32);
    unsigned charset = 0;

    bool operator==(const Format&) const = default;
};

struct Slot : Format
{
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

/// A row of values in the layout that its metadata gives.
struct Message
{
    Message() = default;
    explicit Message(Firebird::IMessageMetadata* description);

    template <typename T>
    T read(unsigned offset) const
    {
        T value;
        std::memcpy(&value, buffer.data() + offset, sizeof value);
        return value;
    }

    template <typename T>
    void write(unsigned offset, const T& value)
    {
        std::memcpy(buffer.data() + offset, &value, sizeof value);
    }

    std::vector<SqlColumn> columns() const;

    Handle<Firebird::IMessageMetadata> metadata;
    std::vector<Slot> fields;
    std::vector<char> buffer;
};

/// The attachment and transaction in which blobs are read and written.
struct BlobStore
{
    QByteArray read(ISC_QUAD id) const;
    ISC_QUAD write(const QByteArray& bytes) const;

    Firebird::IAttachment& attachment;
    Firebird::ITransaction& transaction;
};

/// Sends each parameter in the type of its value and leaves the conversion to the engine. The layout is made anew
/// only when a value needs another than the last one had.
class ParameterMessage
{
public:
    ParameterMessage() = default;
    explicit ParameterMessage(Firebird::IMessageMetadata* declared);

    size_t size() const { return m_values.size(); }
    void set(size_t index, const QVariant& value, const BlobStore& blobs);
    Message& message();

private:
    struct Value
    {
        Format format;
        bool isNull = true;
        char fixed[8] = {};
        QByteArray varying;
    };

    template <typename T>
    void setFixed(Value& value, unsigned type, const T& data, int scale = 0);
    void setVarying(Value& value, QByteArray bytes, unsigned charset);
    void setFormat(Value& value, const Format& format);
    void layOut();

    std::vector<Slot> m_declared;
    std::vector<Value> m_values;
    Message m_message;
    bool m_isLaidOut = false;
};

} // namespace engine
