/*
 * Fills a Word document by editing its main XML part as a tree and putting the result back into
 * the package on save. The constructor parses the part; searches and replacements then work on a
 * cached list of paragraph texts, and tables are read at first use. Both paths edit the same tree,
 * so a table write sets m_changed and the next search rebuilds the list, whereas a text
 * replacement refreshes just the entry it touched. Taking out the last paragraph discards the list
 * and the tables, so table references obtained earlier must not be used after it.
 */
#include "office/form_print/word_document.h"

#include "platform/files/file_io.h"

#include <QObject>

#include <stdexcept>

namespace {

const QString MainPart = QStringLiteral("word/document.xml");

/// The runs of a paragraph, without those of the paragraphs of a text box that it holds.
std::vector<XmlNode*> runsOf(const XmlNode& paragraph)
{
    std::vector<XmlNode*> runs;
    collectDescendants(paragraph, u"w:r", runs, u"w:p");
    return runs;
}

/// The texts of a paragraph in document order: every "w:t" of each of its runs. LibreOffice writes a run with a tab or
/// a line break inside as one run with a "w:t" before it and another after it.
std::vector<XmlNode*> textsOf(const XmlNode& paragraph)
{
    std::vector<XmlNode*> texts;
    for (const XmlNode* run : runsOf(paragraph))
        for (const auto& child : run->children)
            if (child->is(u"w:t"))
                texts.push_back(child.get());
    return texts;
}

/// Word drops blanks at the ends of a text unless told to keep them.
void setText(XmlNode& text, const QString& value)
{
    text.setOwnText(value);
    // The emptiness test stands first because front() and back() need at least one character.
    if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()))
        text.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
}

QString paragraphText(const std::vector<XmlNode*>& texts)
{
    QString text;
    for (const XmlNode* piece : texts)
        text += piece->ownText();
    return text;
}

/// Takes out a text that a replacement has covered whole. Its run goes with it when the text was all the run held
/// but its format; what else a run holds (a tab, a picture, a text box, another text) stays, and a text box's run
/// keeps its text empty.
void removeCovered(XmlNode& text)
{
    XmlNode* run = text.parent;
    if (run->firstDescendant(u"w:p")) {
        setText(text, {});
        return;
    }
    // The loop must return as soon as the text is removed, because that changes the list being
    // walked. With two covered texts in one run, the first call removes just its text, and the
    // second finds nothing else and removes the run.
    for (const auto& child : run->children)
        if (child->kind == XmlNode::Element && child.get() != &text && !child->is(u"w:rPr")) {
            text.remove();
            return;
        }
    run->remove();
}

} // namespace

QString TWordTableCell::Text() const
{
    if (!m_element)
        return {};
    std::vector<XmlNode*> texts;
    collectDescendants(*m_element, u"w:t", texts);
    QString result;
    for (const XmlNode* text : texts)
        result += text->ownText();
    return result;
}

void TWordTableCell::setText(const QString& value) const
{
    if (!m_element)
        return;
    if (m_changed)
        *m_changed = true;
    std::vector<XmlNode*> texts;
    collectDescendants(*m_element, u"w:t", texts);
    // With the texts "A", "B" and "C" and the value "X", the first becomes "X" and the other two
    // go. The "::" is needed because the member of the same name hides the helper.
    if (!texts.empty()) {
        ::setText(*texts.front(), value);
        for (size_t i = 1; i < texts.size(); ++i)
            texts[i]->remove();
        return;
    }
    XmlNode* paragraph = m_element->firstDescendant(u"w:p");
    if (!paragraph)
        return;
    XmlNode* run = paragraph->appendElement(QStringLiteral("w:r"));
    const XmlNode* properties = paragraph->firstChild(u"w:pPr");
    // The format of the paragraph mark serves for the new run. It is copied one level deep, names
    // and attributes, and goes in before the text because w:rPr must come first in a run.
    if (const XmlNode* format = properties ? properties->firstChild(u"w:rPr") : nullptr) {
        XmlNode* copy = run->appendElement(QStringLiteral("w:rPr"));
        for (const auto& child : format->children)
            if (child->kind == XmlNode::Element)
                copy->appendElement(child->name)->attributes = child->attributes;
    }
    ::setText(*run->appendElement(QStringLiteral("w:t")), value);
}

TXWordTable::TXWordTable(XmlNode* element, bool* changed)
    : m_element(element)
    , m_changed(changed)
{
    std::vector<XmlNode*> rows;
    collectDescendants(*element, u"w:tr", rows, u"w:tbl");
    for (XmlNode* row : rows) {
        std::vector<XmlNode*> cells;
        collectDescendants(*row, u"w:tc", cells, u"w:tbl");
        m_rows.push_back(std::move(cells));
    }
}

int TXWordTable::ColCount() const
{
    // Zero means that no count was taken. A row without cells also gives 0, which leads back to
    // the grid.
    if (m_colCount > 0)
        return m_colCount;
    const XmlNode* grid = m_element->firstDescendant(u"w:tblGrid");
    if (!grid) {
        // Word always writes the grid; without one, the longest row serves.
        size_t longest = 0;
        for (const auto& cells : m_rows)
            longest = std::max(longest, cells.size());
        return int(longest);
    }
    std::vector<XmlNode*> columns;
    collectDescendants(*grid, u"w:gridCol", columns);
    return int(columns.size());
}

void TXWordTable::UpdateColCount(int row)
{
    // In a grid of five columns a row with merged cells may hold three, and the count is then 3. A
    // row out of range leaves the count as it was.
    if (row >= 0 && row < RowCount())
        m_colCount = int(m_rows[row].size());
}

TWordTableCell TXWordTable::Cells(int row, int column) const
{
    // A negative row becomes a huge size_t, so at() throws for it too.
    const auto& cells = m_rows.at(size_t(row));
    return TWordTableCell(column >= 0 && size_t(column) < cells.size() ? cells[column] : nullptr, m_changed);
}

void TXWordTable::InsertRow(int row)
{
    const auto& cells = m_rows.at(size_t(row));
    // The row's element is the parent of its cells; a row without cells is found through the table.
    std::vector<XmlNode*> rows;
    // The search matches the one in the constructor, so the index names the same row here as in
    // m_rows.
    collectDescendants(*m_element, u"w:tr", rows, u"w:tbl");
    XmlNode* source = rows.at(size_t(row));
    XmlNode* copy = source->parent->appendCopy(*source, false);
    *m_changed = true;
    std::vector<XmlNode*> copiedCells;
    collectDescendants(*copy, u"w:tc", copiedCells, u"w:tbl");
    // The reference `cells` points into m_rows and must not be used after the push_back below,
    // which may move the rows.
    Q_ASSERT(copiedCells.size() == cells.size());
    m_rows.push_back(std::move(copiedCells));
}

TWordDocument::TWordDocument(const QString& templatePath)
    : m_package(templatePath)
{
    const QByteArray* main = m_package.part(MainPart);
    if (main) {
        m_tree = XmlTree::parse(*main, templatePath);
        m_document = m_tree->root().firstDescendant(u"w:document");
    }
    // A missing main part and one without w:document both end here, so the other methods can use
    // m_document without a null check.
    if (!m_document)
        throw FileError(QObject::tr("Файл %1 не є документом Word, або пошкоджений.").arg(templatePath));
}

QString TWordDocument::Save(const QString& fileName, const QString& folder)
{
    const QString name = fileName.isEmpty() ? m_package.MakeOutputName(folder) : fileName;
    m_package.setPart(MainPart, m_tree->serialise());
    m_package.save(name);
    return name;
}

std::vector<TWordDocument::Paragraph>& TWordDocument::paragraphs() const
{
    // The flag starts out true, so the first search builds the list.
    if (m_changed) {
        std::vector<XmlNode*> found;
        collectDescendants(*m_document, u"w:p", found);
        m_paragraphs.clear();
        for (XmlNode* paragraph : found)
            m_paragraphs.push_back({paragraph, paragraphText(textsOf(*paragraph))});
        m_changed = false;
    }
    return m_paragraphs;
}

bool TWordDocument::Find(const QString& text) const
{
    for (const Paragraph& paragraph : paragraphs())
        if (paragraph.text.contains(text))
            return true;
    return false;
}

// Replaces the first match at or after `from`, even when it spans several texts. Take "No <1",
// "|2" and "> end" with the search "<1|2>" and the replacement "5": the match runs from 3 to 8,
// the first text becomes "No 5", the second is covered whole and removed, and the last keeps "
// end". `from` becomes 4, just past the inserted text. The replacement thus takes the format of
// the run where the match begins.
bool TWordDocument::replaceIn(Paragraph& paragraph, const QString& search, const QString& replacement, qsizetype& from)
{
    // An empty search counts as not found; otherwise the loop in ReplaceText would match it
    // without end.
    const qsizetype start = search.isEmpty() ? -1 : paragraph.text.indexOf(search, from);
    if (start < 0)
        return false;
    const auto texts = textsOf(*paragraph.node);
    const qsizetype end = start + search.size();

    qsizetype offset = 0;
    XmlNode* first = nullptr;
    qsizetype firstOffset = 0;
    std::vector<XmlNode*> middle;
    for (XmlNode* text : texts) {
        const QString own = text->ownText();
        const qsizetype textEnd = offset + own.size();
        if (!first && !own.isEmpty() && start < textEnd) {
            first = text;
            firstOffset = offset;
        }
        if (first && !own.isEmpty() && end <= textEnd) {
            if (text == first) {
                setText(*text, own.left(start - offset) + replacement + own.mid(end - offset));
            } else {
                const QString head = first->ownText();
                setText(*first, head.left(start - firstOffset) + replacement);
                setText(*text, own.mid(end - offset));
                for (XmlNode* between : middle)
                    removeCovered(*between);
            }
            break;
        }
        if (first && text != first)
            middle.push_back(text);
        offset = textEnd;
    }
    // Refreshing the text here spares a rebuild of the list. Its nodes stay valid, since
    // removeCovered() keeps a run that holds a text box with paragraphs of its own.
    paragraph.text = paragraphText(textsOf(*paragraph.node));
    from = start + replacement.size();
    return true;
}

int TWordDocument::ReplaceText(const QString& search, const QString& replacement, bool all)
{
    int count = 0;
    for (Paragraph& paragraph : paragraphs()) {
        qsizetype from = 0;
        while (replaceIn(paragraph, search, replacement, from)) {
            ++count;
            if (!all)
                return count;
        }
    }
    return count;
}

// Looks up each "<...>" of a paragraph in the hash instead of searching the document once per key.
// In "a < b <1|2|3>" the first "<" is at 2 and the ">" at 12; the last "<" before that is at 6, so
// the key tried is "<1|2|3>". A key with a further "<" or ">" inside is therefore never matched.
void TWordDocument::replaceFirstOccurrences(QHash<QString, QString>& replacements)
{
    for (Paragraph& paragraph : paragraphs()) {
        if (replacements.isEmpty())
            return;
        qsizetype from = 0;
        for (;;) {
            const QString& text = paragraph.text;
            const qsizetype open = text.indexOf(u'<', from);
            const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open);
            if (close < 0)
                break;
            // A "<" before the placeholder's own, as in "a < b <1|2|3>", must not hide it.
            const qsizetype inner = text.lastIndexOf(u'<', close);
            const auto found = replacements.find(text.mid(inner, close - inner + 1));
            if (found == replacements.end()) {
                from = close + 1;
                continue;
            }
            // Starting at the placeholder itself makes replaceIn() hit this occurrence; it then
            // moves `from` past the inserted text, which is not examined for placeholders.
            from = inner;
            replaceIn(paragraph, found.key(), found.value(), from);
            // The entry goes only now, because its key and value were passed by reference. Later
            // occurrences of the same placeholder then stay as they are.
            replacements.erase(found);
        }
    }
}

QString TWordDocument::LastParagraph()
{
    XmlNode* body = m_document->firstChild(u"w:body");
    std::vector<XmlNode*> found;
    collectDescendants(body ? *body : *m_document, u"w:p", found, u"w:p");
    if (found.empty())
        return {};
    XmlNode* last = found.back();
    const QString text = paragraphText(textsOf(*last));
    // The tables hold pointers into the tree, and the paragraph list holds one to the node about
    // to go, so both are marked to be read anew.
    m_tables.clear();
    m_tablesRead = false;
    m_changed = true;
    last->remove();
    return text;
}

int TWordDocument::TableCount()
{
    if (!m_tablesRead) {
        std::vector<XmlNode*> found;
        collectDescendants(*m_document, u"w:tbl", found);
        // Each table keeps the address of m_changed, so the document must not be moved while its
        // tables are in use.
        for (XmlNode* table : found)
            m_tables.push_back(std::make_unique<TXWordTable>(table, &m_changed));
        m_tablesRead = true;
    }
    return int(m_tables.size());
}

TXWordTable& TWordDocument::Tables(int index)
{
    // The call reads the tables if that has not been done yet; at() then throws for an index out
    // of range, negative ones included.
    TableCount();
    return *m_tables.at(size_t(index));
}
