#include "exchange/directories/rows/xml_rows.h"

#include "platform/data/field.h"
#include "platform/files/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace exchange {

namespace {

struct PacketType
{
    QStringView name;
    SqlColumn::Type type;
};

/// A column is written under the first name of its type.
constexpr PacketType packetTypes[] = {
    {u"i2", SqlColumn::SmallInt},      {u"i4", SqlColumn::Integer},         {u"i8", SqlColumn::BigInt},
    {u"r8", SqlColumn::Double},        {u"r8", SqlColumn::Float},           {u"fixed", SqlColumn::Numeric},
    {u"fixedFMT", SqlColumn::Numeric}, {u"string.uni", SqlColumn::Text},    {u"string", SqlColumn::Text},
    {u"date", SqlColumn::Date},        {u"dateTime", SqlColumn::Timestamp}, {u"time", SqlColumn::Time},
    {u"boolean", SqlColumn::Boolean},  {u"bin.hex", SqlColumn::Bytes},      {u"bin.hex", SqlColumn::Memo},
};

constexpr int bytesPerCharacter = 2;
const QString dateFormat = QStringLiteral("yyyyMMdd");
const QString timeFormat = QStringLiteral("HH:mm:sszzz");

SqlColumn readField(const QXmlStreamAttributes& attributes)
{
    const QStringView typeName = attributes.value("fieldtype");
    const auto* known = std::ranges::find(packetTypes, typeName, &PacketType::name);

    SqlColumn column;
    column.name = attributes.value("attrname").trimmed().toString().toUpper();
    // What is of an unknown type is carried along as text, for the table's column to convert.
    column.type = known == std::end(packetTypes) ? SqlColumn::Text : known->type;
    if (column.type == SqlColumn::Bytes && attributes.value("SUBTYPE").endsWith(u"Text"))
        column.type = SqlColumn::Memo;
    column.length = attributes.value("WIDTH").toInt() / (typeName == u"string.uni" ? bytesPerCharacter : 1);
    column.scale = std::clamp(attributes.value("DECIMALS").toInt(), 0, Decimal::maxScale);
    column.nullable = attributes.value("required") != u"true";
    return column;
}

template <typename Moment>
std::optional<QVariant> ifValid(const Moment& moment)
{
    return moment.isValid() ? std::optional<QVariant>(moment) : std::nullopt;
}

QTime parseTime(QStringView text)
{
    return QTime::fromString(QString(QStringLiteral("00:00:00000")).replace(0, text.size(), text.toString()),
                             timeFormat);
}

/// Nothing for a text that is no value of the column's type.
std::optional<QVariant> parseValue(const SqlColumn& column, QStringView text)
{
    if (isText(column))
        return text.toString();
    if (text.isEmpty())
        return QVariant();

    bool ok = false;
    switch (column.type) {
    case SqlColumn::SmallInt:
    case SqlColumn::Integer:
    case SqlColumn::BigInt:
        if (const qlonglong number = text.toLongLong(&ok); ok)
            return number;
        return {};
    case SqlColumn::Numeric:
        if (const auto number = Decimal::parse(text))
            return QVariant::fromValue(*number);
        return {};
    case SqlColumn::Float:
    case SqlColumn::Double:
        if (const double number = text.toDouble(&ok); ok && std::isfinite(number))
            return number;
        return {};
    case SqlColumn::Boolean:
        return text.compare(u"true", Qt::CaseInsensitive) == 0;
    case SqlColumn::Date:
        return ifValid(QDate::fromString(text.toString(), dateFormat));
    case SqlColumn::Time:
        return ifValid(parseTime(text));
    case SqlColumn::Timestamp:
        return ifValid(QDateTime(QDate::fromString(text.left(8).toString(), dateFormat), parseTime(text.mid(9))));
    default:
        return QByteArray::fromBase64(text.toLatin1());
    }
}

QString valueText(const SqlColumn& column, const QVariant& value)
{
    switch (column.type) {
    case SqlColumn::Boolean:
        return value.toBool() ? "TRUE" : "FALSE";
    case SqlColumn::Date:
        return value.toDate().toString(dateFormat);
    case SqlColumn::Time:
        return value.toTime().toString(timeFormat);
    case SqlColumn::Timestamp:
        return value.toDate().toString(dateFormat) + u'T' + value.toDateTime().time().toString(timeFormat);
    case SqlColumn::Bytes:
        return QString::fromLatin1(value.toByteArray().toBase64());
    default:
        return cellText(value);
    }
}

class PacketReader
{
public:
    explicit PacketReader(QIODevice& file)
        : m_xml(&file)
    {
    }

    /// Nothing when the file is bad; error() then says why.
    std::optional<RowSet> read()
    {
        bool hasRowData = false;
        if (m_xml.readNextStartElement() && m_xml.name() == u"DATAPACKET") {
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == u"METADATA") {
                    forEach(u"FIELDS", [this] { forEach(u"FIELD", [this] { addField(); }); });
                } else if (m_xml.name() == u"ROWDATA") {
                    hasRowData = true;
                    forEach(u"ROW", [this] { addRow(); });
                } else {
                    m_xml.skipCurrentElement();
                }
            }
        }
        if (!m_xml.hasError() && !hasRowData)
            m_xml.raiseError(QObject::tr("файл не є пакетом даних"));
        while (!m_xml.atEnd())
            m_xml.readNext();
        return m_xml.hasError() ? std::nullopt : std::optional(std::move(m_set));
    }

    QString error() const { return QObject::tr("рядок %1: %2").arg(m_xml.lineNumber()).arg(m_xml.errorString()); }

private:
    /// `readChild` must read its element to the end.
    void forEach(QStringView name, const std::function<void()>& readChild)
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == name)
                readChild();
            else
                m_xml.skipCurrentElement();
        }
    }

    void addField()
    {
        if (!m_set.rows.empty())
            return m_xml.raiseError(QObject::tr("файл не є пакетом даних"));
        m_attributeNames << m_xml.attributes().value("attrname").toString();
        m_set.columns.push_back(readField(m_xml.attributes()));
        m_xml.skipCurrentElement();
    }

    void addRow()
    {
        Row& row = m_set.rows.emplace_back(m_attributeNames.size());
        for (const QXmlStreamAttribute& attribute : m_xml.attributes()) {
            const qsizetype column = m_attributeNames.indexOf(attribute.qualifiedName());
            if (column < 0)
                continue;
            auto value = parseValue(m_set.columns[column], attribute.value());
            if (!value)
                return m_xml.raiseError(QObject::tr("поле %1: недопустиме значення \"%2\"")
                                            .arg(m_set.columns[column].name, attribute.value()));
            row[column] = std::move(*value);
        }
        m_xml.skipCurrentElement();
    }

    QXmlStreamReader m_xml;
    RowSet m_set;
    QStringList m_attributeNames;
};

void writeField(QXmlStreamWriter& xml, const SqlColumn& column)
{
    xml.writeEmptyElement("FIELD");
    xml.writeAttribute("attrname", column.name);
    xml.writeAttribute("fieldtype", std::ranges::find(packetTypes, column.type, &PacketType::type)->name.toString());
    if (!column.nullable)
        xml.writeAttribute("required", "true");
    if (column.type == SqlColumn::Text) {
        xml.writeAttribute("WIDTH", QString::number(column.length * bytesPerCharacter));
    } else if (column.type == SqlColumn::Numeric) {
        xml.writeAttribute("DECIMALS", QString::number(column.scale));
        xml.writeAttribute("WIDTH", QString::number(Decimal::maxScale));
    } else if (column.type == SqlColumn::Memo || column.type == SqlColumn::Bytes) {
        xml.writeAttribute("SUBTYPE", column.type == SqlColumn::Memo ? "Text" : "Binary");
    }
}

void writeRow(QXmlStreamWriter& xml, const Columns& columns, const Row& row)
{
    xml.writeEmptyElement("ROW");
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!row[i].isNull())
            xml.writeAttribute(columns[i].name, valueText(columns[i], row[i]));
    }
}

bool isForbiddenInXml(QChar character)
{
    const char16_t code = character.unicode();
    return (code < u' ' && code != u'\t' && code != u'\n' && code != u'\r') || code >= 0xFFFE;
}

} // namespace

RowSet readXmlRows(const QString& path)
{
    QFile file(resolvePath(path));
    const QString name = QFileInfo(file).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw ExchangeError(name + ": " + file.errorString());
    PacketReader reader(file);
    if (auto set = reader.read())
        return std::move(*set);
    throw ExchangeError(name + ": " + reader.error());
}

XmlSink::XmlSink(QString path, RowSet contents)
    : m_path(std::move(path))
    , m_rows(contents.rows.begin(), contents.rows.end())
{
    m_stored = std::move(contents);
}

void XmlSink::put(const Row& row, const std::vector<int>& replaced)
{
    for (size_t i = 0; i < m_stored.columns.size(); ++i) {
        const SqlColumn& column = m_stored.columns[i];
        if (isText(column) && std::ranges::any_of(row[i].toString(), isForbiddenInXml))
            throw ExchangeError(QObject::tr("поле %1 містить службовий символ").arg(column.name));
    }
    m_rows.emplace_back(row);
    for (const int number : replaced)
        m_rows[number].reset();
}

void XmlSink::commit()
{
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(0);
    xml.writeStartDocument("1.0", true);
    xml.writeStartElement("DATAPACKET");
    xml.writeAttribute("Version", "2.0");

    xml.writeStartElement("METADATA");
    xml.writeStartElement("FIELDS");
    for (const SqlColumn& column : m_stored.columns)
        writeField(xml, column);
    xml.writeEndElement();
    xml.writeEmptyElement("PARAMS");
    xml.writeEndElement();

    xml.writeStartElement("ROWDATA");
    for (const auto& row : m_rows) {
        if (row)
            writeRow(xml, m_stored.columns, *row);
    }
    xml.writeEndDocument();
    writeFile(m_path, packet);
}

} // namespace exchange
