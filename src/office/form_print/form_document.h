#pragma once

#include <QHash>
#include <QString>

#include <memory>

/// A table of a document being filled. Cells count from 0, the row first.
class FormTable
{
public:
    virtual ~FormTable() = default;

    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    /// Counts the columns in that row from now on, where the document can tell rows apart.
    virtual void takeColumnCountFrom(int row) = 0;
    /// Empty for a cell that the row lacks.
    virtual QString cellText(int row, int column) const = 0;
    virtual void setCellText(int row, int column, const QString& text) = 0;
    /// Adds a copy of the row without its text and returns the new row's index.
    virtual int appendCopyOf(int row) = 0;
    /// Takes the first occurrence of the word out of the first cell.
    virtual void removeFromFirstCell(const QString& word) = 0;
    /// Gives a written cell the user's format, where the document takes one.
    virtual void formatCell(int /*row*/, int /*column*/) {}
};

/// The document that a form is printed into: a template read by the program itself, or one that an office suite
/// has open. Failures are exceptions.
class FormDocument
{
public:
    virtual ~FormDocument() = default;

    /// Takes the document's last paragraph out, or blanks it, and gives its text.
    virtual QString takeLastParagraph() = 0;
    virtual int tableCount() = 0;
    virtual std::unique_ptr<FormTable> table(int index) = 0;
    virtual bool contains(const QString& text) = 0;
    virtual void replace(const QString& search, const QString& replacement, bool all) = 0;
    /// Gives a document that lives in an office suite to the user; one of our own is saved by the caller.
    virtual void handOver() {}
    /// Replaces the first occurrence of each placeholder.
    virtual void replaceFirst(const QHash<QString, QString>& replacements)
    {
        for (auto at = replacements.begin(); at != replacements.end(); ++at)
            replace(at.key(), at.value(), false);
    }
};
