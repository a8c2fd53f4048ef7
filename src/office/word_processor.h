#pragma once

#include "office/drivers/text_document.h"

#include <memory>
#include <optional>

namespace office {

/// A table of a word processor's document. Cells count from 0, the column first. The table keeps its counts from
/// when it was taken, and InsertRow() adds to them.
class TWordProcessorTable
{
public:
    TWordProcessorTable(TextDocument& document, int index);

    int RowsCount() const { return m_rowsCount; }
    int ColumnsCount() const { return m_colsCount; }
    /// Adds `count` rows after the row. False after a failure.
    bool InsertRow(int index, int count);
    /// Without blanks at its ends; empty after a failure.
    QString GetCellValue(int left, int top);
    bool SetCellValue(int left, int top, const QString& value);
    void DeleteWordInCell(const QString& del_word, int left, int top);

    TextDocument& document() const { return m_document; }
    int index() const { return m_index; }

private:
    TextDocument& m_document;
    int m_index;
    int m_rowsCount = 0;
    int m_colsCount = 0;
};

/// A text document of whichever word processor the settings choose, both of them kept in LibreOffice: TWriter
/// replaces every occurrence and finds case by case, TWord replaces the first occurrence unless told otherwise,
/// finds without regard to case and applies the user's format. No operation throws: a failure is logged and gives
/// false, 0 or an empty text.
class TWordProcessor
{
public:
    virtual ~TWordProcessor();

    /// A new hidden document made from the file, which is itself never changed.
    bool OpenDocument(const QString& FileUrl, bool Visible = false);
    /// Hands the document to the user; the driver lets go of it.
    virtual bool DocumentVisible();
    /// Stores a copy, as a PDF for a path ending in ".pdf".
    bool SaveDocument(const QString& path);
    /// Drops the document unsaved, as destroying the driver does.
    bool CloseDocument();

    bool Find(const QString& aText);
    bool ReplaceText(const QString& search, const QString& replace, bool ReplaceAllText);
    /// The text of the document's last paragraph, which becomes one blank.
    QString takeLastLine();

    int GetTableCount();
    std::unique_ptr<TWordProcessorTable> GetTable(int index);
    QString GetTableCellValue(int table, int left, int top);

    /// The format that printed values get, where the driver applies one.
    void setUserFormat(std::optional<TextFormat> format) { m_userFormat = format; }
    /// Gives the last replacement, or the cell, the user's format.
    void formatSelection();
    void formatCell(const TWordProcessorTable& table, int left, int top);

    const QString& name() const { return m_name; }

protected:
    TWordProcessor(const QString& name, bool replacesAll, bool matchesCase, bool appliesFormat);

private:
    template <typename Work, typename Result>
    Result guarded(const char* operation, Result failure, const Work& work);

    QString m_name;
    bool m_replacesAll;
    bool m_matchesCase;
    bool m_appliesFormat;
    std::optional<TextFormat> m_userFormat;
    std::unique_ptr<TextDocument> m_document;
};

class TWriter : public TWordProcessor
{
public:
    TWriter();
    static bool IsInstalled();
};

class TWord : public TWordProcessor
{
public:
    TWord();
    static bool IsInstalled();
};

/// The driver that the setting OfficePackage prefers, or after a question the other one; null, after a message,
/// when there is none.
std::unique_ptr<TWordProcessor> GetWordProcessor();

} // namespace office
