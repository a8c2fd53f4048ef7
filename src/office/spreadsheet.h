#pragma once

#include "office/drivers/sheet_document.h"

#include <QStringList>

#include <memory>

struct TitleLayout;

namespace office {

/// A spreadsheet of whichever office package the settings choose. Cells are those of the active sheet; they count
/// from 0 and the column comes first. Widths and heights are in the driver's units, so only what was read can be
/// handed back. No operation throws: a failure is logged and gives false, -1 or the stated default.
class TSpreadSheet
{
public:
    virtual ~TSpreadSheet();

    bool CreateDocument();
    /// A new document made from the file, which is itself never changed. This needs LibreOffice with either driver.
    bool OpenDocument(const QString& FileUrl);
    /// Hands the document to the user; the driver lets go of it.
    bool DocumentVisible();
    /// Drops the document unsaved, as destroying the driver does.
    bool CloseDocument();

    virtual bool FormatPage(const TOfficePaperFormat& pFormat);
    /// Prints on so many pages across and down; below 1 leaves that direction free.
    bool Scale(int width, int height);
    /// Unlike all else, these rows count from 1.
    bool SetPrintTitleRows(int FirstRowNum, int LastRowNum);
    /// Repeats the first two columns.
    bool SetPrintTitleColumns();

    QString GetDefaultFontName();
    int GetDefaultFontSize();
    virtual bool SetDefaultFont(const QString& fName, double fSize, TOfficeFontStyle fStyle = {});
    QString GetDecimalSeparator();

    int GetSheetCount();
    /// An index past the last sheet adds one.
    bool SetActiveSheet(int index);
    /// An index below 1 names the active sheet. False when another sheet bears the name.
    virtual bool SetSheetName(int index, const QString& name);

    virtual bool InsertIntoCell(int col, int row, const QVariant& data);
    virtual bool FillRange(int left, int top, const ValueRows& data);
    bool ReadRange(int left, int top, int right, int bottom, ValueRows& data);
    bool InsertRow(int row, int count);
    virtual bool DeleteRow(int row, int count);

    /// Draws the listed lines and clears the others.
    bool SetRangeBorder(int left, int top, int right, int bottom, Edges border);
    bool FormatRange(int left, int top, int right, int bottom, TOfficeFormat format);
    double GetRowHeight(int row);
    double GetColWidth(int col);

    /// Writes the titles as a merged, framed header and returns its deepest level; 0 after a failure.
    int InsertTreeHat(const TitleLayout& hat, int left, int top);

    /// Writes "name=value" lines, one a row, from the cell that holds the tag; the value stands `offset` columns to
    /// the right and spans up to column `right` when that is above 0. False when there is no tag.
    bool ReplaceConditions(const QStringList& conditions, int offset, int right, const QString& tag);
    /// Replaces the cells whose whole text is the name of one of the "name=value" lines.
    bool ReplaceData(const QStringList& templates);

    /// The document itself, whose failures are exceptions. Throws when there is none.
    SheetDocument& document();
    /// Why the last operation failed; empty when it did not.
    const QString& lastError() const { return m_lastError; }
    /// Throws lastError() when given the result of an operation that failed. For use under guardOutput().
    void require(bool succeeded) const;

    /// While set, the widths given to FormatRange are tenths of a millimetre. A new document clears it.
    bool IsMetricSystem = false;

protected:
    /// What sets a driver apart in the code that both share.
    struct Traits
    {
        QString name;
        QString fallbackFont;
        /// The unit of widths in millimetres; digits of the standard font when there is none.
        std::optional<double> widthUnit;
        /// In points.
        double heightUnit = 1;
        /// A tag must be the whole text of its cell, in the same case, and ReplaceData succeeds without a hit.
        bool exactTags = false;
    };

    explicit TSpreadSheet(Traits traits);

    virtual std::unique_ptr<SheetDocument> newDocument() = 0;
    /// False when the user has been told of a failure.
    virtual bool show(SheetDocument& shown) = 0;

    bool attempt(const char* operation, const std::function<void()>& work);
    bool renameSheet(int index, const QString& name);

private:
    bool start(const char* operation, const std::function<std::unique_ptr<SheetDocument>()>& make);
    bool holdsExactly(const CellBlock& cell, const QString& text);
    void spanValue(const CellBlock& span);

    Traits m_traits;
    std::unique_ptr<SheetDocument> m_document;
    QString m_lastError;
};

/// The base name, or the first of "base(1)", "base(2)" … that none of the other sheets bears, whatever the case.
QString unusedSheetName(const QStringList& others, const QString& base);

/// The driver of the office package that the settings prefer, or of the other when that one is missing and the user
/// agrees. Null, after a message, when there is none.
std::unique_ptr<TSpreadSheet> GetSpreadSheet();

} // namespace office
