/*
 * Changes many report tables or columns at once and works out their orientation and column widths.
 * editTables and editColumns apply the same values to all the chosen rows in one transaction, and
 * an error ends the whole edit before its commit. The orientation and width functions prepare
 * parameters for each table and share a runner that carries on past a failed table, commits the
 * rest and returns the failures, which reportFailures can show.
 */
#include "directories/structure/bulk_edits.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/messages.h"
#include "directories/frame/directory.h"
#include "platform/workbook/text_measure.h"

namespace directories {

namespace {

// Field names become part of the SQL text, so each must be a plain identifier, while the values go
// in as parameters of the same name. The map is sorted by key: LEN and KZPT give "KZPT = :KZPT,
// LEN = :LEN".
QString assignments(const QVariantMap& values)
{
    QStringList terms;
    for (const QString& field : values.keys()) {
        if (!isIdentifier(field))
            throw InvalidName(field);
        terms << field + " = :" + field;
    }
    return terms.join(", ");
}

/// Runs the statement for each set of parameters; a set's "tabl" names it in the failures.
QStringList updateEachTable(const QString& sql, const std::vector<Parameters>& tables)
{
    QStringList failures;
    Transaction transaction(GetDatabase());
    Statement update(transaction, sql);
    for (const Parameters& table : tables) {
        // The error is caught for each table, so one failure neither stops the loop nor prevents
        // the commit after it.
        try {
            update.execute(table);
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            failures << table["tabl"].toString() + ": " + error.message();
        }
    }
    commitDirectoryChange(transaction);
    return failures;
}

// A blank font name or a size that is not positive falls back to the defaults below, so the
// measure has a usable font.
bool needsLandscape(const DirectoryRecord& table)
{
    constexpr double paperWidthCm = 21;
    const QString font = table.isBlank("FONTNAME") ? QStringLiteral("Arial Cyr") : table.text("FONTNAME");
    const int size = table.integer("FONTSIZE") > 0 ? table.integer("FONTSIZE") : 8;
    // With DLSHSTRP 6, DLP 40 and 10 columns of LEN 8 the width is 6 + 40 + 80 = 126. Margins of 2
    // and 1 cm leave 18 cm to compare it with, and an exact fit already counts as landscape.
    const double width = table.number("DLSHSTRP") + table.number("DLP") + table.number("KGRAF") * table.number("LEN");
    return width >= CmToPt(font, size, paperWidthCm - table.number("LMARGIN") - table.number("RMARGIN"));
}

} // namespace

void editTables(const std::vector<DirectoryRecord>& tables, const QVariantMap& values)
{
    Transaction transaction(GetDatabase());
    Statement update(transaction, "update STABLES set " + assignments(values) + " where TABL = :TABL");
    Statement fitScale(transaction, "update STABLES set KZPT = LEN where TABL = :TABL and KZPT > LEN");
    // The new values are bound once; in the loop only TABL changes.
    update.bind(values);
    for (const DirectoryRecord& table : tables) {
        update.bind("TABL", table.value("TABL")).execute();
        // Keeps KZPT from exceeding LEN, whichever of the two was edited. It must follow the
        // update to see the new values: LEN set to 6 beside a KZPT of 8 brings KZPT down to 6.
        if (values.contains("LEN") || values.contains("KZPT"))
            fitScale.bind("TABL", table.value("TABL")).execute();
    }
    commitDirectoryChange(transaction);
}

void editColumns(const std::vector<DirectoryRecord>& columns, const QVariantMap& values)
{
    Transaction transaction(GetDatabase());
    // Each value has its own statement because XLPREC must skip column 0, while the other values
    // are written to that column too.
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const QVariantMap one{{value.key(), value.value()}};
        Statement update(transaction, "update SCOL set " + assignments(one) + " where TABL = :TABL and COL = :COL"
                                          + (value.key() == "XLPREC" ? " and COL <> 0" : ""));
        update.bind(one);
        for (const DirectoryRecord& column : columns)
            update.execute({{"TABL", column.value("TABL")}, {"COL", column.value("COL")}});
    }
    commitDirectoryChange(transaction);
}

QStringList calculateOrientation(const std::vector<DirectoryRecord>& tables)
{
    std::vector<Parameters> rows;
    for (const DirectoryRecord& table : tables) {
        rows.push_back(
            {{"orient", int(needsLandscape(table))}, {"shifr", table.value("SHIFR")}, {"tabl", table.value("TABL")}});
    }
    return updateEachTable("update stables set orient = :orient where shifr = :shifr and tabl = :tabl", rows);
}

QStringList setColumnWidths(const ReportForms& forms, WidthKind kind, std::optional<double> fixedWidth)
{
    // The names must match the placeholders in the statement, and updateEachTable also reads
    // "tabl" to name a failed table.
    std::vector<Parameters> rows;
    for (const ReportForm& form : forms) {
        for (const ReportTable& table : form.tables)
            rows.push_back({{"width", fixedWidth.value_or(0)}, {"shifr", form.shifr}, {"tabl", table.tabl}});
    }
    // Without a fixed width each table takes the largest LEN stored under its code, or 0 when
    // there is none. The statement then has no :width, so the 0 put into the rows above is not
    // what gets stored.
    const QString width = fixedWidth ? ":width" : "coalesce((select max(len) from stables t where t.tabl = c.tabl), 0)";
    return updateEachTable(QString("update scol c set %1 = %2 where shifr = :shifr and tabl = :tabl and col != 0")
                               .arg(kind == WidthKind::Display ? "widthd" : "widthp", width),
                           rows);
}

// An empty list shows nothing. Of seven failures the first five are listed and followed by an
// ellipsis; exactly five are listed without one.
void reportFailures(const QString& heading, const QStringList& failures)
{
    constexpr int mostShown = 5;
    if (!failures.isEmpty())
        ShowErr(heading + "\r\n" + failures.mid(0, mostShown).join("\r\n")
                + (failures.size() > mostShown ? "\r\n…" : ""));
}

} // namespace directories
