/*
 * Reads a DATAPACKET XML file into a RowSet and writes such a file back. On reading, bytes pass
 * from the file through BoundedInput, which scans the markup and may cut the stream off, to
 * PacketReader, which turns FIELD elements into columns and ROW attributes into values.
 * readXmlRows() joins the two and decides which failure to report. XmlSink holds the rows in
 * memory, takes changes by put() and writes the whole packet at commit(). Reading and writing
 * share one table of type names and the same date and time formats, so a change to either must
 * suit both directions.
 */
#include "exchange/directories/rows/xml_rows.h"

#include "core/run_control.h"
#include "platform/data/field.h"
#include "platform/files/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace exchange {

namespace {

// Both lookups take the first match. So r8 is read as Double though Float is written under it too,
// and bin.hex is read as Bytes until SUBTYPE shows it to be Memo.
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

// The WIDTH of a string.uni field counts bytes: 100 means a length of 50, and writeField() doubles
// it again.
constexpr int bytesPerCharacter = 2;
const QString dateFormat = QStringLiteral("yyyyMMdd");
// Milliseconds follow the seconds without a separator: 13:05:07250 is 7.250 seconds past 13:05.
const QString timeFormat = QStringLiteral("HH:mm:sszzz");

// The column's name is trimmed and put in upper case, while addField() indexes the attrname as it
// is spelled, since that is how the rows' attributes repeat it.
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
    // A missing or unreadable DECIMALS gives 0, and a number out of range is brought to the nearer
    // bound.
    column.scale = std::clamp(attributes.value("DECIMALS").toInt(), 0, Decimal::maxScale);
    column.nullable = attributes.value("required") != u"true";
    return column;
}

// An invalid date or time becomes nothing, which refuses the file, and not a null, which would
// pass for a missing value.
template <typename Moment>
std::optional<QVariant> ifValid(const Moment& moment)
{
    return moment.isValid() ? std::optional<QVariant>(moment) : std::nullopt;
}

QTime parseTime(QStringView text)
{
    // The text is laid over a midnight template, which supplies the part left out: 13:05 becomes
    // 13:05:00000. An empty text gives midnight.
    return QTime::fromString(QString(QStringLiteral("00:00:00000")).replace(0, text.size(), text.toString()),
                             timeFormat);
}

/// Nothing for a text that is no value of the column's type.
std::optional<QVariant> parseValue(const SqlColumn& column, QStringView text)
{
    // An empty text stays an empty text here; for the other types it means null.
    if (isText(column))
        return text.toString();
    // This is a value that is null, unlike the empty braces below, which return no value and make
    // addRow() raise an error.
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
        // No text is refused: whatever is not "true" in some mix of cases counts as false.
        return text.compare(u"true", Qt::CaseInsensitive) == 0;
    case SqlColumn::Date:
        return ifValid(QDate::fromString(text.toString(), dateFormat));
    case SqlColumn::Time:
        return ifValid(parseTime(text));
    case SqlColumn::Timestamp:
        // The date takes 8 characters and the time starts after a separator, which is not
        // examined: 20240131T13:05 gives 13:05 on that day. A date alone gives its midnight.
        return ifValid(QDateTime(QDate::fromString(text.left(8).toString(), dateFormat), parseTime(text.mid(9))));
    default:
        // The content is Base64 although the packet calls the type bin.hex; valueText() writes it
        // the same way.
        return QByteArray::fromBase64(text.toLatin1());
    }
}

// The counterpart of parseValue(): what is written here for a date, time, flag or bytes must be
// readable there. Callers leave nulls out beforehand.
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

/// What a packet's element may carry, and its FIELDS describe. The widest directory has a few dozen columns; Qt's
/// reader takes time quadratic in the attributes of one element, so a file is refused well before that matters.
constexpr int maxAttributes = 128;
/// The values that a packet's rows may hold, nulls included: forty times those of the largest directory of a whole
/// country. Without a bound a few MB of empty rows under many fields would take GBs.
constexpr qsizetype maxValues = 4'000'000;

/// Hands a file to the XML reader while it watches the markup go by, so that the reader never sees what would take
/// it minutes: an element with more than maxAttributes attributes, or a document type declaration, whose defaults
/// and entities could add attributes that no tag shows. Gives out nothing more once it refuses the file or the run
/// is cancelled, which the reader takes for the end of the file.
///
/// The markup is told apart by its ASCII characters alone, which the encodings that a packet may declare keep as
/// they are, in one, two or four bytes; a declaration of any other encoding, which could hide the markup, is refused.
class BoundedInput : public QIODevice
{
public:
    BoundedInput(QIODevice& file, RunControl* control)
        : m_file(file)
        , m_control(control)
    {
        // Peeking leaves the bytes in the file, so the XML reader still receives them and the scan
        // still counts them.
        const QByteArray head = file.peek(4);
        const auto startsWith = [&](std::initializer_list<unsigned char> bytes) {
            return head.size() >= std::ssize(bytes)
                   && std::equal(bytes.begin(), bytes.end(), head.begin(),
                                 [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
        };
        // The four-byte forms are tried first because two-byte ones are their beginnings: FF FE 00
        // 00 also starts with FF FE. When nothing matches, a unit is one byte.
        if (startsWith({0, 0, 0xFE, 0xFF}) || startsWith({0, 0, 0, '<'}))
            m_width = 4, m_bigEndian = true;
        else if (startsWith({0xFF, 0xFE, 0, 0}) || startsWith({'<', 0, 0, 0}))
            m_width = 4;
        else if (startsWith({0xFE, 0xFF}) || startsWith({0, '<'}))
            m_width = 2, m_bigEndian = true;
        else if (startsWith({0xFF, 0xFE}) || startsWith({'<', 0}))
            m_width = 2;
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // The scan keeps its state from byte to byte, so the data must go by once and in order, with
    // no seeking back.
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_stopped || m_file.atEnd(); }

    /// Why the file was refused; empty when it was not.
    const QString& refusal() const { return m_refusal; }
    bool wasCancelled() const { return m_cancelled; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Checked at each read, so a cancelled run stops within one portion of the file.
        if (!m_stopped && m_control && m_control->cancelled())
            m_stopped = m_cancelled = true;
        if (m_stopped)
            return -1;
        const qint64 size = m_file.read(data, maxSize);
        if (size > 0)
            scan(data, size);
        // When the scan stops within this portion, the whole portion is withheld, though its bytes
        // already lie in the buffer.
        return m_stopped ? -1 : size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Open is the point just after "<", Bank after "<!" and BangDash after "<!-"; the next
    // character decides what the markup is.
    enum class State { Text, Open, Bang, BangDash, Comment, CData, Instruction, EndTag, Tag, Value };

    void scan(const char* data, qint64 size)
    {
        // Joins bytes into units of m_width. In two-byte little-endian text 3C 00 gives 3C, and in
        // big-endian text 00 3C gives the same. A read may end in the middle of a unit, so the
        // unfinished one is kept in members until the next call.
        for (qint64 i = 0; i < size && !m_stopped; ++i) {
            m_unit = m_bigEndian || m_width == 1
                         ? m_unit << 8 | static_cast<unsigned char>(data[i])
                         : m_unit | char32_t(static_cast<unsigned char>(data[i])) << (8 * m_filled);
            if (++m_filled < m_width)
                continue;
            step(m_unit);
            m_unit = 0;
            m_filled = 0;
        }
    }

    void refuse(const QString& reason)
    {
        m_refusal = reason;
        m_stopped = true;
    }

    /// The XML declaration, the instruction that may only come first. The encoding that it names must be one whose
    /// units are those in which the markup has been read so far.
    void checkDeclaration()
    {
        // The second group is the name, closed by the same kind of quote that opened it.
        static const QRegularExpression encoding(R"(^xml\s.*\bencoding\s*=\s*(["'])(.*?)\1)",
                                                 QRegularExpression::DotMatchesEverythingOption);
        const auto pattern = [](const char* text) {
            // The whole name has to match, so one that merely begins like a known encoding does
            // not count as it.
            return QRegularExpression(QRegularExpression::anchoredPattern(text),
                                      QRegularExpression::CaseInsensitiveOption);
        };
        static const QRegularExpression bytes =
            pattern(R"(utf-?8|(windows-|cp)125\d|cp866|ibm866|cp1125|koi8-[ru]|iso-?8859-\d+|latin-?1|(us-)?ascii)");
        static const QRegularExpression pairs = pattern(R"(utf-?16(le|be)?)");
        static const QRegularExpression quadruples = pattern(R"(utf-?32(le|be)?)");

        const QRegularExpressionMatch declared = encoding.match(m_declaration);
        // With no encoding named, the width found from the first bytes stands.
        if (!declared.hasMatch())
            return;
        const QString name = declared.captured(2);
        // For example, a file that names utf-16 yet begins with the single bytes of "<?" has a
        // declared width of 2 against a scanned width of 1 and is refused.
        const int width = bytes.match(name).hasMatch()        ? 1
                          : pairs.match(name).hasMatch()      ? 2
                          : quadruples.match(name).hasMatch() ? 4
                                                              : 0;
        if (width == 0)
            refuse(QObject::tr("кодування %1 не підтримується").arg(name));
        else if (width != m_width)
            refuse(QObject::tr("кодування %1 не відповідає вмісту файлу").arg(name));
    }

    // Takes one unit and moves the state. In <a b="x>y"> the letter a leads to Tag and the first
    // quote to Value, where ">" has no meaning; the second quote returns to Tag, and the last ">"
    // to Text.
    void step(char32_t c)
    {
        switch (m_state) {
        case State::Text:
            if (c == u'<')
                m_state = State::Open;
            return;
        case State::Open:
            // Counts each markup, so that 1 marks the first in the file, the only place where an
            // XML declaration may stand.
            ++m_markups;
            if (c == u'!')
                m_state = State::Bang;
            else if (c == u'?')
                m_state = State::Instruction;
            else if (c == u'/')
                m_state = State::EndTag;
            else if (c == u'>')
                m_state = State::Text;
            else
                m_state = State::Tag;
            m_attributes = 0;
            m_run = 0;
            return;
        case State::Bang:
            if (c == u'-')
                m_state = State::BangDash;
            else if (c == u'[')
                m_state = State::CData;
            else
                refuse(QObject::tr("файл містить оголошення типу документа"));
            return;
        case State::BangDash:
            m_state = c == u'-' ? State::Comment : State::Text;
            m_run = 0;
            return;
        // The run may be longer than two: "]]]>" ends a CDATA section with a run of 3. In "]>" the
        // run is 1, so the ">" is content and the count starts again.
        case State::Comment:
        case State::CData:
            // Both end at "-->" or "]]>": two of one character, then ">".
            if (c == (m_state == State::Comment ? u'-' : u']'))
                ++m_run;
            else if (c == u'>' && m_run >= 2)
                m_state = State::Text;
            else
                m_run = 0;
            return;
        case State::Instruction:
            // Here m_run is 1 only when the previous character was "?", so a lone ">" does not end
            // the instruction.
            if (c == u'>' && m_run > 0) {
                m_state = State::Text;
                if (m_markups == 1)
                    checkDeclaration();
            } else if (m_markups == 1 && m_declaration.size() < 1000) {
                // Collecting begins after "<?", so the text of a declaration starts with xml,
                // which the pattern in checkDeclaration() relies on. A character outside ASCII is
                // replaced by "?".
                m_declaration += c < 0x80 ? QChar(char16_t(c)) : QChar(u'?');
            }
            m_run = c == u'?';
            return;
        case State::EndTag:
            if (c == u'>')
                m_state = State::Text;
            return;
        case State::Tag:
            if (c == u'"' || c == u'\'') {
                // The opening quote is remembered because the other kind may stand inside the
                // value, as in a="it's".
                m_quote = c;
                m_state = State::Value;
                // Attributes are counted by their opening quotes, so the 129th is refused before
                // its value is read.
                if (++m_attributes > maxAttributes)
                    refuse(QObject::tr("елемент має понад %1 атрибутів").arg(maxAttributes));
            } else if (c == u'>') {
                m_state = State::Text;
            }
            return;
        case State::Value:
            if (c == m_quote)
                m_state = State::Tag;
            return;
        }
    }

    QIODevice& m_file;
    RunControl* m_control;
    int m_width = 1;
    bool m_bigEndian = false;
    char32_t m_unit = 0;
    int m_filled = 0;

    State m_state = State::Text;
    int m_markups = 0;
    QString m_declaration;
    int m_attributes = 0;
    // Its meaning depends on the state: the length of a run of "-" or "]" in a comment or CDATA
    // section, and whether "?" came last in an instruction.
    int m_run = 0;
    char32_t m_quote = 0;

    // Set both by a refusal and by a cancelled run; m_cancelled tells the second from the first.
    bool m_stopped = false;
    bool m_cancelled = false;
    QString m_refusal;
};

// Walks the packet by pulling elements from the stream reader. Any fault is raised as an error of
// that reader, after which its reading calls yield nothing more and the nested loops end by
// themselves. read() moves the result out, so an object serves for one reading.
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
        // Covers a foreign root element as well as a packet with no ROWDATA; an empty ROWDATA is
        // accepted and gives no rows. An error found earlier is kept, as it tells more.
        if (!m_xml.hasError() && !hasRowData)
            m_xml.raiseError(QObject::tr("файл не є пакетом даних"));
        // Reads on past the root element, so that malformed content after it is noticed too. After
        // an error atEnd() is true at once.
        while (!m_xml.atEnd())
            m_xml.readNext();
        return m_xml.hasError() ? std::nullopt : std::optional(std::move(m_set));
    }

    QString error() const { return QObject::tr("рядок %1: %2").arg(m_xml.lineNumber()).arg(m_xml.errorString()); }

private:
    /// `readChild` must read its element to the end.
    void forEach(QStringView name, const std::function<void()>& readChild)
    {
        // Ends at the closing tag of the current element. If a child were left unfinished, its own
        // closing tag would be taken for that one and the remaining children would be lost.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == name)
                readChild();
            else
                m_xml.skipCurrentElement();
        }
    }

    void addField()
    {
        // Rows are sized by the columns known when they are read, so a field that came later would
        // have no place in them.
        if (!m_set.rows.empty())
            return m_xml.raiseError(QObject::tr("файл не є пакетом даних"));
        // A row could not carry more fields than an element may have attributes.
        if (std::ssize(m_set.columns) == maxAttributes)
            return m_xml.raiseError(QObject::tr("файл описує понад %1 полів").arg(maxAttributes));
        // A repeated name still adds a column below, which keeps the positions in step, but
        // attributes go to the first one and the repeated column stays null.
        if (const QString name = m_xml.attributes().value("attrname").toString(); !m_columnOf.contains(name))
            m_columnOf.insert(name, int(m_set.columns.size()));
        m_set.columns.push_back(readField(m_xml.attributes()));
        m_xml.skipCurrentElement();
    }

    void addRow()
    {
        // Counts the row about to be added: with 10 columns the 400,000th row still fits and the
        // next is refused, before memory is taken for it.
        if (qsizetype(m_set.rows.size() + 1) * qsizetype(m_set.columns.size()) > maxValues)
            return m_xml.raiseError(QObject::tr("файл має понад %1 значень").arg(maxValues));
        // The row starts with a null for each column, so an attribute that is absent leaves a
        // null.
        Row& row = m_set.rows.emplace_back(m_set.columns.size());
        for (const QXmlStreamAttribute& attribute : m_xml.attributes()) {
            // Attributes that match no field are passed over and do not spoil the row.
            const int column = m_columnOf.value(attribute.qualifiedName().toString(), -1);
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
    /// The first of equal names counts.
    QHash<QString, int> m_columnOf;
};

void writeField(QXmlStreamWriter& xml, const SqlColumn& column)
{
    xml.writeEmptyElement("FIELD");
    xml.writeAttribute("attrname", column.name);
    // The entry found is used without a check, so a column type that is to be written needs a line
    // in packetTypes.
    xml.writeAttribute("fieldtype", std::ranges::find(packetTypes, column.type, &PacketType::type)->name.toString());
    if (!column.nullable)
        xml.writeAttribute("required", "true");
    if (column.type == SqlColumn::Text) {
        xml.writeAttribute("WIDTH", QString::number(column.length * bytesPerCharacter));
    } else if (column.type == SqlColumn::Numeric) {
        xml.writeAttribute("DECIMALS", QString::number(column.scale));
        xml.writeAttribute("WIDTH", QString::number(Decimal::maxScale));
    } else if (column.type == SqlColumn::Memo || column.type == SqlColumn::Bytes) {
        // Both types are written as bin.hex; readField() tells them apart by this attribute.
        xml.writeAttribute("SUBTYPE", column.type == SqlColumn::Memo ? "Text" : "Binary");
    }
}

void writeRow(QXmlStreamWriter& xml, const Columns& columns, const Row& row)
{
    xml.writeEmptyElement("ROW");
    for (size_t i = 0; i < columns.size(); ++i) {
        // A null is shown by leaving the attribute out, while an empty text is written as an empty
        // attribute, so the two stay distinct when read back.
        if (!row[i].isNull())
            xml.writeAttribute(columns[i].name, valueText(columns[i], row[i]));
    }
}

// XML 1.0 allows no control characters below the space except tab, line feed and carriage return,
// and neither FFFE nor FFFF, not even as character references.
bool isForbiddenInXml(QChar character)
{
    const char16_t code = character.unicode();
    return (code < u' ' && code != u'\t' && code != u'\n' && code != u'\r') || code >= 0xFFFE;
}

} // namespace

RowSet readXmlRows(const QString& path, RunControl* control)
{
    QFile file(resolvePath(path));
    const QString name = QFileInfo(file).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw ExchangeError(name + ": " + file.errorString());
    BoundedInput input(file, control);
    PacketReader reader(input);
    auto set = reader.read();
    // The order of these checks matters: to the XML reader a stopped input looks like a file cut
    // short, so its own message would hide the real cause.
    if (input.wasCancelled())
        throw ExchangeError(name + ": " + QObject::tr("читання перервано"));
    if (!input.refusal().isEmpty())
        throw ExchangeError(name + ": " + input.refusal());
    if (set)
        return std::move(*set);
    throw ExchangeError(name + ": " + reader.error());
}

// The rows are copied into m_rows before contents is moved into m_stored, so both start with the
// same rows under the same numbers.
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
        // Checked before anything changes, so a row that is refused leaves the sink as it was.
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
    // The fields go ahead of the rows, as addField() requires when the file is read again.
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
    // Also closes ROWDATA and DATAPACKET, which are still open.
    xml.writeEndDocument();
    // The file is written only once the packet is complete in memory, so a failure while building
    // it does not touch the file.
    writeFile(m_path, packet);
}

} // namespace exchange
