#pragma once

#include "office/form_print/word_package.h"
#include "office/form_print/word_xml.h"

#include <QHash>

/// A cell of a table in a document: its element, or none for a cell past the end of a short row, which reads as
/// empty and ignores writes.
class TWordTableCell
{
public:
    /// `changed` is set whenever the cell is written.
    explicit TWordTableCell(XmlNode* element = nullptr, bool* changed = nullptr)
        : m_element(element)
        , m_changed(changed)
    {
    }

    /// The texts of the cell's runs, joined without the paragraph breaks.
    QString Text() const;
    /// Puts the text into the cell's first run and takes it out of the others. A cell without runs gets one, in the
    /// run format of its first paragraph.
    void setText(const QString& text) const;

private:
    XmlNode* m_element;
    bool* m_changed;
};

/// A table of a document. Its rows and their cells are those it holds itself, not those of tables nested in its
/// cells: these are tables of their own.
class TXWordTable
{
public:
    /// `changed` is set whenever the table is written.
    TXWordTable(XmlNode* element, bool* changed);

    int RowCount() const { return int(m_rows.size()); }
    /// The count taken from a row, or else that of the table's column grid, or else the cells of its longest row.
    int ColCount() const;
    void UpdateColCount(int row);
    /// Throws std::out_of_range for a row that the table lacks.
    TWordTableCell Cells(int row, int column) const;
    /// Appends a copy of the row, with its cells and formats but without text, as the table's last row.
    void InsertRow(int row);

private:
    XmlNode* m_element;
    bool* m_changed;
    std::vector<std::vector<XmlNode*>> m_rows;
    int m_colCount = 0;
};

/// A Word document or template (.docx, .dotx), read whole into memory and filled there, without any office suite.
/// Texts are those of paragraphs: the runs of a paragraph joined, so that a placeholder split over runs is found;
/// paragraphs in tables and text boxes are searched as well. Failures are FileError.
class TWordDocument
{
public:
    explicit TWordDocument(const QString& templatePath);

    /// Writes the document under `fileName`, or, when that is empty, under the name that
    /// WordPackage::MakeOutputName() gives in the folder. Returns the name written.
    QString Save(const QString& fileName, const QString& folder);

    /// Whether a paragraph holds the text.
    bool Find(const QString& text) const;
    /// Replaces the first occurrence, or every one: the search goes on after each inserted text, so that a text
    /// holding what it replaces is not replaced again. Returns the number of replacements.
    int ReplaceText(const QString& search, const QString& replacement, bool all);
    /// Replaces the first occurrence of each of the texts, which are placeholders "<...>", in one pass over the
    /// document; those that were found are taken out of `replacements`.
    void replaceFirstOccurrences(QHash<QString, QString>& replacements);
    /// The text of the last paragraph of the body, which is taken out.
    QString LastParagraph();

    int TableCount();
    TXWordTable& Tables(int index);

private:
    struct Paragraph
    {
        XmlNode* node;
        QString text;
    };

    /// Every paragraph with its text, in document order: searches read the texts, and replacements keep them up to
    /// date. Written tables make them be read anew.
    std::vector<Paragraph>& paragraphs() const;
    bool replaceIn(Paragraph& paragraph, const QString& search, const QString& replacement, qsizetype& from);

    WordPackage m_package;
    std::unique_ptr<XmlTree> m_tree;
    XmlNode* m_document = nullptr;
    std::vector<std::unique_ptr<TXWordTable>> m_tables;
    bool m_tablesRead = false;
    mutable std::vector<Paragraph> m_paragraphs;
    mutable bool m_changed = true;
};
