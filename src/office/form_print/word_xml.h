#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

/// A node of an XML part as the document model needs it: elements keep their prefixed names and their attributes in
/// order, text keeps every character (blanks between elements too), and whatever else the part holds (declaration,
/// comments, instructions) is kept as it was written. The tree owns its nodes.
struct XmlNode
{
    enum Kind { Element, Text, Markup };

    Kind kind = Element;
    /// The element's name with its prefix, as "w:p".
    QString name;
    QList<QPair<QString, QString>> attributes;
    /// The characters of a text node, or the markup as written.
    QString text;
    XmlNode* parent = nullptr;
    std::vector<std::unique_ptr<XmlNode>> children;

    bool is(QStringView elementName) const { return kind == Element && name == elementName; }
    QString attribute(const QString& attributeName) const;
    void setAttribute(const QString& attributeName, const QString& value);

    XmlNode* appendElement(const QString& elementName);
    XmlNode* appendText(const QString& characters);
    /// Copies the node and everything below it, leaving out text when `withText` is false, as the last child here.
    XmlNode* appendCopy(const XmlNode& source, bool withText);
    /// Takes the node out of its parent and destroys it.
    void remove();

    /// The first element of that name below this node, depth first in document order.
    XmlNode* firstDescendant(QStringView elementName) const;
    XmlNode* firstChild(QStringView elementName) const;
    /// The text of the node's text children, joined.
    QString ownText() const;
    /// Makes the node's text the given one, as its one text child.
    void setOwnText(const QString& characters);
};

/// Every element of that name below the node, in document order. With `stopAt`, elements of that name are not
/// looked into, so that a paragraph's own runs leave out those of a text box in it.
void collectDescendants(const XmlNode& node, QStringView elementName, std::vector<XmlNode*>& found,
                        QStringView stopAt = {});

class FileError;

/// A whole XML part. Parsing throws FileError for malformed XML.
class XmlTree
{
public:
    /// A quick reader takes the parts that hold only what word processors write, and leaves any other to the stream
    /// reader, which gives the same tree and the reasons of a refusal. `Stream` has the stream reader read it all.
    enum class Reader { Quick, Stream };

    static std::unique_ptr<XmlTree> parse(const QByteArray& bytes, const QString& source,
                                          Reader reader = Reader::Quick);
    QByteArray serialise() const;

    XmlNode& root() { return m_root; }

private:
    static std::unique_ptr<XmlTree> parseStream(const QByteArray& bytes, std::unique_ptr<XmlTree> tree,
                                                const std::function<FileError(const QString&)>& malformed);

    XmlNode m_root;
    qsizetype m_sourceSize = 0;
};
