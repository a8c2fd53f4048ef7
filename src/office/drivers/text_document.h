#pragma once

#include "office/drivers/calc_link.h"

#include <QString>

#include <memory>

namespace office {

/// How the user wants the printed values to look: Word's paragraph alignment (0 left, 1 centre, 2 right) and a size
/// in points.
struct TextFormat
{
    bool bold = false;
    int alignment = 2;
    int size = 8;
};

/// A text document inside LibreOffice. It is hidden, and closed unsaved with this object, unless it has been handed
/// over. Tables count from 0 in the document's order, and cells are addressed column first, from 0. A failure throws
/// std::runtime_error.
class TextDocument
{
public:
    virtual ~TextDocument() = default;

    /// The text of the document's last paragraph, which becomes one blank.
    virtual QString takeLastParagraph() = 0;
    virtual bool find(const QString& text, bool matchCase) = 0;
    /// Replaces the first occurrence, which then stays the selection, or every one. Returns how many.
    virtual int replace(const QString& search, const QString& replacement, bool all, bool matchCase) = 0;
    /// Gives the selection the format.
    virtual void formatSelection(const TextFormat& format) = 0;

    virtual int tableCount() = 0;
    virtual int rowCount(int table) = 0;
    /// The column separators of the last row, and one.
    virtual int columnCount(int table) = 0;
    /// Empty for a cell that the table lacks.
    virtual QString cellText(int table, int column, int row) = 0;
    virtual void setCellText(int table, int column, int row, const QString& text) = 0;
    /// Inserts empty rows after the row.
    virtual void insertRows(int table, int row, int count) = 0;
    /// Takes the first occurrence of the word out of the cell.
    virtual void deleteInCell(int table, int column, int row, const QString& word) = 0;
    virtual void formatCell(int table, int column, int row, const TextFormat& format) = 0;

    /// Stores a copy: a PDF for a path ending in ".pdf", else a Word document.
    virtual void storeTo(const QString& path) = 0;
    /// Shows the document's window; from then on it is the user's.
    virtual void handOver() = 0;
};

/// The module's function that opens one. The caller owns the result.
using OpenTextDocument = TextDocument*(const SuiteLocation& suite, const QString& path);

/// A new untitled document made from the file, with its macros off. Starts the suite when it is not running. Throws
/// std::runtime_error with a message that is fit to show.
std::unique_ptr<TextDocument> openTextInSuite(const QString& path);

} // namespace office
