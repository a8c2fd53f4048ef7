#pragma once

#include "core/report/row_code.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Transaction;

/// The widths of a column in digit widths; nothing where the directory gives none.
struct DirectoryWidths
{
    std::optional<double> display;
    std::optional<double> print;
};

/// A value column as the column directory (SCOL) describes it.
struct ColumnFacts
{
    /// May hold a year expression in braces; empty when the column has no name.
    QString caption;
    DirectoryWidths widths;
    std::optional<int> decimals;
};

/// The printed page of a table, as stored. Margins are in centimetres.
struct PageFacts
{
    /// 0 portrait, 1 landscape.
    std::optional<int> orientation;
    std::optional<double> topMargin;
    std::optional<double> bottomMargin;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<QString> fontName;
    std::optional<int> fontSize;
    /// The header lines that are not empty.
    QStringList headers;
};

/// One row of a table's layout.
struct LayoutRow
{
    /// The SHSTR under which the data table stores the row; for an indicator table, its row number.
    RowCode code;
    /// The code in the row directory that names it; differs from `code` only in indicator tables.
    RowCode shstr;
    /// The code as shown, trimmed; a whole row of a recoding table reads "5.0".
    QString shstr1;
    QString naim;
};

/// The rows of a table in directory order, with hashed look-ups that give a row's position.
class RowLayout
{
public:
    void append(LayoutRow row);

    const QList<LayoutRow>& rows() const { return m_rows; }
    std::optional<int> find(RowCode code) const;
    std::optional<int> findShown(const QString& shstr1) const;

private:
    QList<LayoutRow> m_rows;
    QHash<RowCode, int> m_byCode;
    QHash<QString, int> m_byShown;
};

/// The layout of an indicator table in short mode: every row of one caption table, numbered by
/// shortModeRowNumber().
struct ShortLayout
{
    QString captionTable;
    int firstRow = 0;
    QList<RowCode> captionRows;
};

/// The row number of the caption row at `position`, counted from 0. Rows go in tens, or one by one when the first
/// is below 10.
constexpr int shortModeRowNumber(int firstRow, qsizetype position)
{
    return firstRow + (firstRow > 9 ? 10 : 1) * static_cast<int>(position);
}

/// Everything the directories and the database say about one report table: a snapshot, to be read
/// once and kept while the table is worked on.
struct TableFacts
{
    /// Reads a table's facts; the code may be in any letter case. A code that names no table gives
    /// facts that are neither `described` nor `exists`. Throws on a database error.
    static TableFacts read(Transaction& transaction, const QString& table);
    /// Whether readAll() reads the row layouts, which a print of a form, for one, does not need: it takes the rows
    /// from its selects.
    enum class Layouts { Read, Left };
    /// The facts of several tables, each as read() gives it but for the layout that `layouts` may leave empty, in a
    /// few statements whatever their number: a print of a form reads all its tables at once. In the order of
    /// `tables`.
    static std::vector<TableFacts> readAll(Transaction& transaction, const QStringList& tables,
                                           Layouts layouts = Layouts::Read);

    /// The table code in upper case.
    QString table;

    /// STABLES has a row for it; otherwise the description below keeps its defaults.
    bool described = false;
    QString form;
    QString name;
    /// The number of value columns as described, their precision and their scale. A table that STABLES lacks reads
    /// as 15 and 2.
    int kgraf = 0;
    int len = 15;
    int kzpt = 0;
    /// PRKODIR: a row shown as a.b is stored as a * 100 + b.
    bool recoded = false;
    /// PRVGR: every column of an indicator table is computed for one year.
    bool oneYear = false;
    /// The table whose SRAS rows name the rows of a table of entered data.
    QString rowDirectory;
    DirectoryWidths rowCodeWidths;
    DirectoryWidths rowNameWidths;
    PageFacts page;

    /// The heading over the row names, when the table has one of its own.
    std::optional<QString> rowNameCaption;
    /// The described value columns by their number.
    QMap<int, ColumnFacts> columns;

    /// The data table is in the database, and these are its value columns in their order.
    bool exists = false;
    QStringList valueColumns;

    std::optional<ShortLayout> shortLayout;
    /// At most the first 1,000 rows; TShStrChecker lists all.
    RowLayout layout;

    /// Any table but one of entered data ("F") takes its rows from PMAKET.
    bool isIndicator() const { return !table.startsWith(u'F'); }

    /// The displayed form of a stored row code: 1203 is "12.3", 1200 is "12" or, with `appendDot`,
    /// "12.0". Throws RowCodeError for a fraction in a recoding table.
    QString ConvertRow(RowCode code, bool appendDot) const;
    /// The stored form of a displayed code: "12.3" is 1203, while "12" stays 12. Throws
    /// RowCodeError for a text that is no row code.
    RowCode UnconvertRow(QStringView dotRow) const;
};

/// The facts of a table from the main connection, for windows. A database error is shown and gives
/// the facts of an unknown table.
TableFacts loadTableFacts(const QString& table);

/// The short-mode layout of a "P" table whose only PMAKET row names a caption table and no row of
/// it; nothing for any other table. Throws on a database error.
std::optional<ShortLayout> readShortLayout(Transaction& transaction, const QString& table);

/// The codes that SRAS holds under a table's code, in ascending order. Throws on a database error.
QList<RowCode> readDirectoryRows(Transaction& transaction, const QString& directory);
