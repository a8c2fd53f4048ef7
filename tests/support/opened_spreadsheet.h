#pragma once

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <map>
#include <vector>

/// A sheet as LibreOffice understood it. Rows and columns count from 1.
struct OpenedSheet
{
    struct Cell
    {
        /// As shown, in the English locale.
        QString text;
        /// A double, a QString or null; a date is its ISO text.
        QVariant value;
        bool isFormula = false;
        bool hasPicture = false;
        /// OpenDocument properties without their prefix: "font-weight", "color", "border", "border-left",
        /// "text-align", "wrap-option"…
        QMap<QString, QString> style;
    };

    QString name;
    std::map<std::pair<int, int>, Cell> cells;
    /// Such as "A1:B2", row by row.
    QStringList merges;
    /// In millimetres, from the first column.
    std::vector<double> columnWidths;
    /// In millimetres, by row number.
    std::map<int, double> rowHeights;
    /// Properties of the page: "print-orientation", "margin-left", "scale-to-X"…
    QMap<QString, QString> page;
    /// The numbers of the rows and columns that are repeated on every page.
    std::vector<int> titleRows;
    std::vector<int> titleColumns;

    Cell cell(int row, int column) const;
    /// The shown texts of a row, up to its last one.
    QStringList row(int row) const;
    /// Every row up to the last that has a text, its cells joined with "|".
    QStringList lines() const;
};

/// Has LibreOffice open a spreadsheet file, with a profile of this process's own. Takes a few seconds; throws when
/// the file cannot be opened.
std::vector<OpenedSheet> openSpreadsheet(const QString& path);

/// Has LibreOffice convert a document ("pdf", "xls"…) and returns the path of the result, which lies beside it.
QString convertDocument(const QString& path, const QString& extension);
