#include "office/form_print/word_xml_quick.h"

#include <QHash>
#include <QRegularExpression>

namespace {

constexpr qsizetype MaxQuickAttributes = 64;

/// Reads a part that holds only what word processors write into one: a declaration of version 1.0 in UTF-8, then
/// one element with elements, attributes and text, the five named entities and character references. Anything else,
/// well-formed or not (comments, instructions, CDATA, a document type, another encoding, a name or a character that
/// is not plain, a tag out of place), gives false, and the stream reader reads the part instead or refuses it with
/// its own reason: the tree is the one that the stream reader makes, only quicker to make.
class QuickReader
{
public:
    explicit QuickReader(const QString& text)
        : m_at(reinterpret_cast<const char16_t*>(text.constData()))
        , m_end(m_at + text.size())
    {
    }

    bool read(XmlNode& root)
    {
        if (!declaration() || !blanks())
            return false;
        XmlNode* current = &root;
        int depth = 0;
        while (m_at < m_end) {
            if (*m_at != u'<') {
                if (!text(*current))
                    return false;
                continue;
            }
            ++m_at;
            if (m_at < m_end && *m_at == u'/') {
                ++m_at;
                const QStringView name = this->name();
                skipBlanks();
                if (name.isEmpty() || m_at == m_end || *m_at != u'>' || name != current->name)
                    return false;
                ++m_at;
                current = current->parent;
                if (--depth == 0)
                    return blanks() && m_at == m_end;
                continue;
            }
            if (++depth > MaxDepth)
                return false;
            const QStringView name = this->name();
            if (name.isEmpty())
                return false;
            XmlNode* element = current->appendElement(shared(name));
            if (!attributes(*element))
                return false;
            if (*m_at == u'/') {
                if (++m_at == m_end || *m_at != u'>')
                    return false;
                ++m_at;
                if (--depth == 0)
                    return blanks() && m_at == m_end;
            } else {
                ++m_at;
                current = element;
            }
        }
        return false;
    }

private:
    static bool isBlank(char16_t c) { return c == u' ' || c == u'\n' || c == u'\t' || c == u'\r'; }
    static bool isNameStart(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
    static bool isNameCharacter(char16_t c)
    {
        return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
    }

    void skipBlanks()
    {
        while (m_at < m_end && isBlank(*m_at))
            ++m_at;
    }

    /// Blanks up to the next tag or the end, where no text may stand.
    bool blanks()
    {
        skipBlanks();
        return m_at == m_end || (*m_at == u'<' && m_at + 1 < m_end && m_at[1] != u'!' && m_at[1] != u'?');
    }

    bool declaration()
    {
        static const QRegularExpression pattern(
            QStringLiteral("^<\\?xml\\s+version\\s*=\\s*([\"'])1\\.0\\1(\\s+encoding\\s*=\\s*([\"'])[Uu][Tt][Ff]-8\\3)?"
                           "(\\s+standalone\\s*=\\s*([\"'])(yes|no)\\5)?\\s*\\?>"));
        const QStringView rest(m_at, m_end);
        if (!rest.startsWith(u"<?xml"))
            return true;
        const auto match =
            pattern.match(rest, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch())
            return false;
        m_at += match.capturedLength();
        return true;
    }

    /// A name with at most one prefix, or empty.
    QStringView name()
    {
        const char16_t* start = m_at;
        bool prefixed = false;
        if (m_at == m_end || !isNameStart(*m_at))
            return {};
        while (++m_at < m_end) {
            if (*m_at == u':' && !prefixed && m_at + 1 < m_end && isNameStart(m_at[1])) {
                prefixed = true;
                ++m_at;
            } else if (!isNameCharacter(*m_at)) {
                break;
            }
        }
        if (m_at < m_end && (*m_at == u':' || *m_at > 0x7f))
            return {};
        return QStringView(start, m_at);
    }

    /// The attributes up to "/>" or ">", which is left to read.
    bool attributes(XmlNode& element)
    {
        for (;;) {
            const char16_t* before = m_at;
            skipBlanks();
            if (m_at == m_end)
                return false;
            if (*m_at == u'/' || *m_at == u'>')
                return true;
            if (m_at == before)
                return false;
            const QStringView name = this->name();
            skipBlanks();
            if (name.isEmpty() || m_at == m_end || *m_at != u'=')
                return false;
            ++m_at;
            skipBlanks();
            if (m_at == m_end || (*m_at != u'"' && *m_at != u'\''))
                return false;
            const char16_t quote = *m_at++;
            const char16_t* start = m_at;
            bool plain = true;
            while (m_at < m_end && *m_at != quote) {
                // The reader turns blanks other than spaces into spaces, and "<" may not stand in a value.
                if (*m_at == u'<' || (*m_at < 0x20) || *m_at == 0xfffe || *m_at == 0xffff)
                    return false;
                plain = plain && *m_at != u'&';
                ++m_at;
            }
            if (m_at == m_end)
                return false;
            const QStringView raw(start, m_at);
            ++m_at;
            // Each name is compared with those before it: an element of more attributes than a word processor
            // writes is left to the stream reader, whose tags are bounded.
            if (element.attributes.size() >= MaxQuickAttributes)
                return false;
            for (const auto& [existing, value] : element.attributes)
                if (existing == name)
                    return false;
            if (plain) {
                element.attributes.append({shared(name), sharedValue(raw)});
            } else {
                QString value;
                if (!decode(raw, value))
                    return false;
                element.attributes.append({shared(name), value});
            }
        }
    }

    /// The characters up to the next tag. Outside the element they may only be blanks.
    bool text(XmlNode& current)
    {
        const char16_t* start = m_at;
        bool plain = true;
        while (m_at < m_end && *m_at != u'<') {
            const char16_t c = *m_at;
            // The reader takes a line end "\r\n" for "\n"; such text is left to it.
            if ((c < 0x20 && c != u'\t' && c != u'\n') || c == 0xfffe || c == 0xffff)
                return false;
            if (c == u'>' && m_at - start >= 2 && m_at[-1] == u']' && m_at[-2] == u']')
                return false;
            plain = plain && c != u'&';
            ++m_at;
        }
        if (m_at == m_end)
            return false;
        const QStringView raw(start, m_at);
        if (!current.parent)
            return false;
        if (plain) {
            current.appendText(raw.toString());
            return true;
        }
        QString characters;
        if (!decode(raw, characters))
            return false;
        current.appendText(characters);
        return true;
    }

    /// Resolves the entities and character references.
    static bool decode(QStringView raw, QString& out)
    {
        out.reserve(raw.size());
        for (qsizetype at = 0; at < raw.size();) {
            const qsizetype amp = raw.indexOf(u'&', at);
            if (amp < 0) {
                out += raw.sliced(at);
                break;
            }
            out += raw.sliced(at, amp - at);
            const qsizetype semicolon = raw.indexOf(u';', amp);
            if (semicolon < 0 || semicolon - amp > 12)
                return false;
            const QStringView entity = raw.sliced(amp + 1, semicolon - amp - 1);
            if (entity == u"lt")
                out += u'<';
            else if (entity == u"gt")
                out += u'>';
            else if (entity == u"amp")
                out += u'&';
            else if (entity == u"quot")
                out += u'"';
            else if (entity == u"apos")
                out += u'\'';
            else if (entity.startsWith(u'#') && entity.size() > 1) {
                const bool hex = entity[1] == u'x';
                const QStringView digits = entity.sliced(hex ? 2 : 1);
                bool ok = !digits.isEmpty() && digits[0] != u'+' && digits[0] != u'-';
                const uint code = ok ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
                // Only a character that a part may hold as it is; the others are left to the reader.
                if (!ok || (code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r')
                    || (code >= 0xd800 && code < 0xe000) || code == 0xfffe || code == 0xffff || code > 0x10ffff)
                    return false;
                out += QChar::fromUcs4(char32_t(code));
            } else {
                return false;
            }
            at = semicolon + 1;
        }
        return true;
    }

    // A part names a few dozen elements and attributes thousands of times over, with a few values: each is held once.
    QString shared(QStringView name) { return intern(m_names, name); }
    QString sharedValue(QStringView value) { return value.size() <= 16 ? intern(m_values, value) : value.toString(); }
    static QString intern(QHash<QStringView, QString>& held, QStringView text)
    {
        auto found = held.constFind(text);
        if (found == held.cend()) {
            const QString copy = text.toString();
            // The key must view the stored copy, which outlives the text that is read.
            found = held.insert(QStringView(copy), copy);
        }
        return found.value();
    }

    const char16_t* m_at;
    const char16_t* m_end;
    QHash<QStringView, QString> m_names;
    QHash<QStringView, QString> m_values;
};

} // namespace

bool readQuickly(const QString& text, XmlNode& root)
{
    return QuickReader(text).read(root);
}
