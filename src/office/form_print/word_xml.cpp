/*
 * Reads an XML part into a tree of nodes, lets callers search and change that tree, and writes it
 * back as UTF-8. Parsing checks tag lengths, then by default tries the quick reader, and falls
 * back to the stream reader with a fresh tree. A parent owns its children, while parent links and
 * the pointers that searches return are plain, so they dangle once a node is removed. The root is
 * a nameless container: the document element hangs below it, and writing starts from its children.
 */
#include "office/form_print/word_xml.h"

#include "office/form_print/word_xml_quick.h"
#include "platform/files/file_io.h"

#include <QHash>
#include <QObject>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The stream reader takes time that grows with the square of an element's attributes, so a part whose tags are
// longer than any that a word processor writes is refused before it is read.
constexpr qsizetype MaxTagLength = 1 << 16;

bool hasOverlongTag(const QByteArray& bytes)
{
    // The index of the last '<' not yet closed, or -1 outside a tag. With '<' at 0, the byte at
    // 65537 is the first to exceed the limit.
    qsizetype open = -1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '<')
            open = i;
        else if (bytes[i] == '>')
            open = -1;
        else if (open >= 0 && i - open > MaxTagLength)
            return true;
    }
    return false;
}

/// Copies the text, escaped, a run of plain characters at a time.
void escape(QString& out, const QString& text, bool inAttribute)
{
    const QChar* characters = text.constData();
    qsizetype plainFrom = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = characters[at].unicode();
        QStringView replacement;
        switch (c) {
        case '<':
            replacement = u"&lt;";
            break;
        case '>':
            replacement = u"&gt;";
            break;
        case '&':
            replacement = u"&amp;";
            break;
        case '"':
            // A null view means that the character stays as it is. Quotes, line feeds and tabs
            // need a reference only in an attribute, where they would otherwise end the value or
            // be read back as spaces.
            replacement = inAttribute ? u"&quot;" : QStringView();
            break;
        case '\n':
            replacement = inAttribute ? u"&#10;" : QStringView();
            break;
        case '\r':
            // A literal carriage return would be read back as a line feed, so it becomes a
            // reference in text too.
            replacement = u"&#13;";
            break;
        case '\t':
            replacement = inAttribute ? u"&#9;" : QStringView();
            break;
        default:
            break;
        }
        // Characters that XML 1.0 does not allow would make the part unreadable; a value never needs them.
        const bool dropped = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
        if (replacement.isNull() && !dropped)
            continue;
        // Flushes the run before this character. For "a<b" it adds "a" and the entity, and
        // plainFrom becomes 2, which leaves "b" to the append after the loop. A dropped character
        // has a null replacement and simply vanishes.
        out.append(characters + plainFrom, at - plainFrom);
        out.append(replacement);
        plainFrom = at + 1;
    }
    out.append(characters + plainFrom, text.size() - plainFrom);
}

void write(QString& out, const XmlNode& node)
{
    switch (node.kind) {
    case XmlNode::Text:
        escape(out, node.text, false);
        return;
    case XmlNode::Markup:
        // Markup carries its own delimiters and must not be escaped.
        out += node.text;
        return;
    case XmlNode::Element:
        break;
    }
    out += u'<';
    out += node.name;
    for (const auto& [name, value] : node.attributes) {
        out += u' ';
        out += name;
        out += u"=\"";
        escape(out, value, true);
        out += u'"';
    }
    // An element read as an opening and closing pair with nothing between them comes out
    // self-closed.
    if (node.children.empty()) {
        out += u"/>";
        return;
    }
    out += u'>';
    for (const auto& child : node.children)
        write(out, *child);
    out += u"</";
    out += node.name;
    out += u'>';
}
} // namespace

QString XmlNode::attribute(const QString& attributeName) const
{
    for (const auto& [name, value] : attributes)
        if (name == attributeName)
            return value;
    return {};
}

void XmlNode::setAttribute(const QString& attributeName, const QString& value)
{
    for (auto& [name, stored] : attributes)
        if (name == attributeName) {
            // An existing attribute keeps its place in the order; a new one goes last.
            stored = value;
            return;
        }
    attributes.append({attributeName, value});
}

XmlNode* XmlNode::appendElement(const QString& elementName)
{
    auto node = std::make_unique<XmlNode>();
    node->name = elementName;
    node->parent = this;
    children.push_back(std::move(node));
    return children.back().get();
}

XmlNode* XmlNode::appendText(const QString& characters)
{
    auto node = std::make_unique<XmlNode>();
    node->kind = Text;
    node->text = characters;
    node->parent = this;
    children.push_back(std::move(node));
    return children.back().get();
}

// `withText` is tested for children only, so a text node given as `source` is copied regardless;
// when false it leaves out markup as well. `source` must not be this node or one above it, or the
// walk would run on into the copy it is making.
XmlNode* XmlNode::appendCopy(const XmlNode& source, bool withText)
{
    auto node = std::make_unique<XmlNode>();
    node->kind = source.kind;
    node->name = source.name;
    node->attributes = source.attributes;
    node->text = source.text;
    node->parent = this;
    XmlNode* copy = node.get();
    children.push_back(std::move(node));
    for (const auto& child : source.children)
        if (withText || child->kind == Element)
            copy->appendCopy(*child, withText);
    return copy;
}

// The node and everything below it are gone on return, so no pointer to them may be used
// afterwards. A node without a parent, such as the root, stays.
void XmlNode::remove()
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    const auto at =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& node) { return node.get() == this; });
    if (at != siblings.end())
        siblings.erase(at); // destroys this node
}

XmlNode* XmlNode::firstDescendant(QStringView elementName) const
{
    for (const auto& child : children) {
        if (child->is(elementName))
            return child.get();
        if (XmlNode* found = child->firstDescendant(elementName))
            return found;
    }
    return nullptr;
}

XmlNode* XmlNode::firstChild(QStringView elementName) const
{
    for (const auto& child : children)
        if (child->is(elementName))
            return child.get();
    return nullptr;
}

QString XmlNode::ownText() const
{
    QString result;
    for (const auto& child : children)
        if (child->kind == Text)
            result += child->text;
    return result;
}

// The new text goes after any child elements, wherever the old text stood; an empty string leaves
// no text child.
void XmlNode::setOwnText(const QString& characters)
{
    std::erase_if(children, [](const auto& child) { return child->kind == Text; });
    if (!characters.isEmpty())
        appendText(characters);
}

// Adds to `found` without clearing it. An element named `stopAt` is itself collected when it
// matches `elementName`; only what lies below it is passed over.
void collectDescendants(const XmlNode& node, QStringView elementName, std::vector<XmlNode*>& found, QStringView stopAt)
{
    for (const auto& child : node.children) {
        if (child->kind != XmlNode::Element)
            continue;
        if (child->name == elementName)
            found.push_back(child.get());
        if (stopAt.isEmpty() || child->name != stopAt)
            collectDescendants(*child, elementName, found, stopAt);
    }
}

std::unique_ptr<XmlTree> XmlTree::parse(const QByteArray& bytes, const QString& source, Reader reader)
{
    const auto malformed = [&](const QString& reason) {
        return FileError(QObject::tr("Невірний формат XML у %1: %2").arg(source, reason));
    };
    if (hasOverlongTag(bytes))
        throw malformed(QObject::tr("надто довгий елемент"));

    auto tree = std::make_unique<XmlTree>();
    tree->m_sourceSize = bytes.size();
    if (reader == Reader::Quick && !bytes.startsWith("\xef\xbb\xbf")) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(bytes);
        if (!decoder.hasError() && readQuickly(text, tree->m_root))
            return tree;
        // The quick reader may have filled part of the tree before giving up, so the stream reader
        // starts with a new one.
        tree = std::make_unique<XmlTree>();
        tree->m_sourceSize = bytes.size();
    }
    return parseStream(bytes, std::move(tree), malformed);
}

std::unique_ptr<XmlTree> XmlTree::parseStream(const QByteArray& bytes, std::unique_ptr<XmlTree> tree,
                                              const std::function<FileError(const QString&)>& malformed)
{
    XmlNode* current = &tree->m_root;
    int depth = 0;
    // A part names a few dozen elements and attributes thousands of times over: each name is held once.
    QHash<QStringView, QString> names;
    const auto shared = [&names](QStringView name) -> QString {
        auto found = names.constFind(name);
        if (found == names.cend()) {
            const QString copy = name.toString();
            found = names.insert(QStringView(copy), copy);
            // The key must view the stored copy, which outlives the reader's buffer.
            return found.value();
        }
        return found.value();
    };
    QXmlStreamReader reader(bytes);
    // Names stay as written, prefix included, and namespace declarations arrive as ordinary
    // attributes, so they are written back with the rest.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The document element has depth 1, so 512 nested levels pass and the 513th is
            // refused.
            if (++depth > MaxDepth)
                throw malformed(QObject::tr("надто глибока вкладеність"));
            XmlNode* element = current->appendElement(shared(reader.qualifiedName()));
            for (const auto& attribute : reader.attributes())
                element->attributes.append({shared(attribute.qualifiedName()), attribute.value().toString()});
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            current = current->parent;
            break;
        case QXmlStreamReader::Characters:
            // Blanks around the document element have no place in the tree and are dropped.
            if (current != &tree->m_root)
                current->appendText(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            // The reader hands over only the content, so the delimiters are put back for write(),
            // which copies markup as it stands.
            current->children.push_back(std::make_unique<XmlNode>(
                XmlNode{XmlNode::Markup, {}, {}, "<!--" + reader.text().toString() + "-->", current, {}}));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current->children.push_back(
                std::make_unique<XmlNode>(XmlNode{XmlNode::Markup,
                                                  {},
                                                  {},
                                                  "<?" + reader.processingInstructionTarget().toString() + ' '
                                                      + reader.processingInstructionData().toString() + "?>",
                                                  current,
                                                  {}}));
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            // Predefined entities arrive as characters, already resolved, so a reference that gets
            // here is one the reader could not resolve.
            throw malformed(QObject::tr("оголошення типу документа не дозволені"));
        default:
            break;
        }
    }
    // An error, an early end of the input included, also ends the loop, so success has to be told
    // from failure here.
    if (reader.hasError())
        throw malformed(reader.errorString());
    return tree;
}

QByteArray XmlTree::serialise() const
{
    // The tree holds no declaration, whatever the part began with, so this one is always written.
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n");
    // About as long as the part that was read, which spares the growing of a string of megabytes.
    out.reserve(m_sourceSize + m_sourceSize / 4);
    for (const auto& child : m_root.children)
        write(out, *child);
    return out.toUtf8();
}
