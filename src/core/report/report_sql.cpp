/*
 * Composes the SELECT statements that fill a report: its rows with figures, the difference of two
 * keys, an empty layout, and the layouts of several tables at once. rowSource() chooses where the
 * rows come from, keyLabels() supplies codes and names, and the public functions join these pieces
 * with the data table. Text and parameters travel together, and a parameter's name has to be the
 * same in both. The selects for a report list their columns in one common order, which one sort
 * relies on by number.
 */
#include "core/report/report_sql.h"

#include "core/database/table_code.h"
#include "core/report/key_sql.h"
#include "core/report/table_facts.h"
#include "core/settings.h"

#include <QStringList>

namespace {

/// Where the rows of a layout come from. The row directory always has the alias "s".
struct RowSource
{
    QString tables;
    // Names the parameters with a colon, exactly as they are keyed in `parameters`;
    // layoutsSelect() renames both together.
    QString condition;
    /// The code under which the data table stores the row, and the code as shown.
    QString stored;
    QString shown;
    QString order;
    Parameters parameters;
};

// Builds an SQL expression that turns a caption row's code into its row number in the short
// layout. Rows outside the list fall through the CASE to null, and so match no data row when
// joined.
QString GetStrCodeForShortModeCond(const ShortLayout& layout)
{
    // A CASE without any WHEN is not valid SQL, so an empty list gives a typed null instead.
    if (layout.captionRows.isEmpty())
        return "cast(null as integer)";

    QString expression = "case s.shstr";
    for (qsizetype position = 0; position < layout.captionRows.size(); ++position) {
        const RowCode code = layout.captionRows[position];
        // A fractional code is cast to float in the SQL, while a whole one is written as a plain
        // number.
        const QString literal = code.whole() ? code.toString() : "cast(" + code.toString() + " as float)";
        expression += QString(" when %1 then %2").arg(literal).arg(shortModeRowNumber(layout.firstRow, position));
    }
    return expression + " end";
}

enum class UnnamedRows { Omitted, Kept };

// Three cases: a data form takes its rows from the row directory, an indicator form with a short
// layout takes captions from there and computes the numbers, and any other indicator form follows
// PMAKET.
RowSource rowSource(const TableFacts& table, UnnamedRows unnamed = UnnamedRows::Omitted)
{
    if (!table.isIndicator()) {
        const QString shown = QString("ConvertStr(s.shstr, '        ', %1)").arg(int(table.recoded));
        return {"sras s", "s.nzap = :nzap", "s.shstr", shown, "s.shstr", {{"nzap", table.rowDirectory}}};
    }
    if (table.shortLayout) {
        const QString number = GetStrCodeForShortModeCond(*table.shortLayout);
        return {"sras s", "s.nzap = :nzap", number, number, "s.shstr", {{"nzap", table.shortLayout->captionTable}}};
    }

    // A caption row is written the way its own table shows it, so that table's recoding applies.
    const QString tables = "pmaket pm left join sras s on s.nzap = coalesce(pm.nzap, pm.tabl) and s.shstr = "
                           "UnConvertStr(pm.shstr, (select max(st.prkodir) from stables st "
                           "where st.tabl = coalesce(pm.nzap, pm.tabl)))";
    // The left join gives nulls in "s" where a layout row has no caption; this term drops those
    // rows again.
    const QString named = unnamed == UnnamedRows::Omitted ? " and s.shstr is not null" : "";
    return {tables, "pm.tabl = :tabl" + named, "pm.strtab", "pm.strtab", "pm.strtab", {{"tabl", table.table}}};
}

/// The thirteen columns of codes and names, and the joins that supply the names.
struct KeyLabels
{
    QString columns;
    QString joins;
};

/// `code` turns the name of a key column into the expression of its value.
KeyLabels keyLabels(const QString& code)
{
    // With "t.%1" the result is "t.ogod", read from the data; with "cast(:%1 as integer)" it is a
    // parameter, which has a value even when no data row exists.
    const QString ogod = code.arg("ogod"), roz = code.arg("roz"), obl = code.arg("obl"), ngr = code.arg("ngr"),
                  ter = code.arg("ter"), nlpu = code.arg("nlpu"), npodrazd = code.arg("npodrazd");
    // The joins are outer ones, so a code with no entry in its directory, such as a 0 for an upper
    // level, leaves the name null and does not lose the row.
    return {QString("%1 ogod, %2 roz, r.nazraz rozn, %3 obl, o.nazv obln, %4 ngr, g.nazv grn, %5 ter, e.nazv tern, "
                    "%6 nlpu, l.nazv lpun, %7 npodrazd, d.name npodrazdn")
                .arg(ogod, roz, obl, ngr, ter, nlpu, npodrazd),
            QString("\nleft join spraz r on r.shifr = :rozform and r.nomraz = %1"
                    "\nleft join sobl o on o.obl = %2"
                    "\nleft join sgrup g on g.obl = %2 and g.ngr = %3"
                    "\nleft join ster e on e.obl = %2 and e.ngr = %3 and e.ter = %4"
                    "\nleft join slpu l on l.obl = %2 and l.ngr = %3 and l.ter = %4 and l.nlpu = %5"
                    "\nleft join spodrazd d on d.obl = %2 and d.ngr = %3 and d.ter = %4 and d.nlpu = %5 "
                    "and d.podrazd = %6")
                .arg(roz, obl, ngr, ter, nlpu, npodrazd)};
}

KeyLabels requestedKeyLabels()
{
    return keyLabels("cast(:%1 as integer)");
}

Parameters parametersFor(const TableFacts& table, const RowSource& source, const ReportKey& key)
{
    Parameters parameters = keyParameters(key);
    parameters.insert(source.parameters);
    // The sections of an indicator form are those of its data form.
    parameters.insert("rozform", table.isIndicator() ? QString(table.form).replace(u'P', u'F') : table.form);
    return parameters;
}

// After the thirteen key columns come these seven, which makes ShowFirst column 20.
// GenerateSelectSQL() sorts by that number, so adding or moving a column before it breaks the
// order.
QString rowColumns(const QString& shown, const QString& showFirst)
{
    const QString blanks = u'\'' + QString(22, u' ') + u'\'';
    return QString(",\ns.shstr shstr, %1 shstr1, s.naim naim, %2 lpart, %2 rpart, %2 dif, %3 ShowFirst")
        .arg(shown, blanks, showFirst);
}

/// `expression` gives the value of the column whose name replaces "%1".
QString valueColumns(const QStringList& names, const QString& expression)
{
    QString columns;
    // Every "%1" in the expression is replaced, so one with two tables works too: for P1,
    // "coalesce(t1.P1, 0) - coalesce(t2.P1, 0) P1".
    for (const QString& name : names)
        columns += ",\n" + expression.arg(name) + u' ' + name;
    return columns;
}

// The key is compared in the ON clause, not in WHERE, so that under a left join a layout row
// without data survives. The suffix keeps the parameters of two joined keys apart.
QString keyJoin(const TableFacts& table, const RowSource& source, const QString& alias, const QString& suffix)
{
    return QString("join %1 %2 on %2.shstr = %3 and %4")
        .arg(TableCode(table.table).text(), alias, source.stored, keyCondition(alias, suffix));
}

// Both the caller's order and the user's setting have to ask for flagged rows.
bool flaggedFirst(RowOrder order)
{
    return order == RowOrder::FlaggedFirst && get_program_settings().UseFirstRow;
}

/// The engine sorts every text at its declared length, which for a whole country is gigabytes on the disk. So the
/// figures are sorted first and the names joined after; outer joins keep the order of their left side.
ReportQuery allKeysQuery(const TableFacts& table, RowOrder order)
{
    const RowSource source = rowSource(table);
    // The codes come from the data rows, as the result spans all keys and none is requested.
    const KeyLabels labels = keyLabels("t.%1");

    // The group is no sort key: the territories of a region are listed by their codes alone.
    const QString sorted =
        QString("select t.*, %1 shown_code, s.rdb$db_key row_key from %2\njoin %3 t on t.shstr = cast(%4 as float)"
                "\nwhere %5\norder by t.ogod, t.roz, t.obl, t.ter, t.nlpu, t.npodrazd, %6%7")
            .arg(source.shown, source.tables, TableCode(table.table).text(), source.stored, source.condition,
                 flaggedFirst(order) ? "coalesce(s.ShowFirst, 0) desc, " : "", source.order);
    const QString sql = "select " + labels.columns + rowColumns("t.shown_code", "coalesce(s.ShowFirst, 0)")
                        + valueColumns(table.valueColumns, "t.%1") + "\nfrom (" + sorted
                        + ") t\nleft join sras s on s.rdb$db_key = t.row_key" + labels.joins;
    return {sql, parametersFor(table, source, {})};
}

} // namespace

ReportQuery GenerateSelectSQL(const TableFacts& table, const ReportKey& key, ReportRows rows, RowOrder order)
{
    if (rows == ReportRows::AllKeys)
        return allKeysQuery(table, order);

    // Layout rows without a caption are kept here, unlike in the other queries. For WholeLayout
    // the data is joined with a left join and missing figures become 0; otherwise the inner join
    // leaves only rows that have data.
    const RowSource source = rowSource(table, UnnamedRows::Kept);
    const KeyLabels labels = requestedKeyLabels();

    const QString sql = "select " + labels.columns + rowColumns(source.shown, "coalesce(s.ShowFirst, 0)")
                        + valueColumns(table.valueColumns, "coalesce(t.%1, 0)") + "\nfrom " + source.tables
                        + (rows == ReportRows::WholeLayout ? "\nleft " : "\n") + keyJoin(table, source, "t", {})
                        + labels.joins + "\nwhere " + source.condition + "\norder by "
                        + (flaggedFirst(order) ? "20 desc, " : "") + source.order;
    return {sql, parametersFor(table, source, key)};
}

// Subtracts the figures of `second` from those of `first`, row by row, while `result` supplies
// only the codes and names shown. A row missing on one side counts as 0: 12 against nothing gives
// 12, nothing against 5 gives -5.
ReportQuery GenerateDifSQL(const TableFacts& table, const ReportKey& first, const ReportKey& second,
                           const ReportKey& result)
{
    const bool indicator = table.isIndicator();
    const RowSource source = rowSource(table);
    const KeyLabels labels = requestedKeyLabels();

    const QString sql = (indicator ? "select first 1000 " : "select ") + labels.columns
                        + rowColumns(source.shown, indicator ? "0" : "coalesce(s.ShowFirst, 0)")
                        + valueColumns(table.valueColumns, "coalesce(t1.%1, 0) - coalesce(t2.%1, 0)") + "\nfrom "
                        + source.tables + "\nleft " + keyJoin(table, source, "t1", "1") + "\nleft "
                        + keyJoin(table, source, "t2", "2") + labels.joins + "\nwhere " + source.condition
                        + "\norder by " + source.order;

    // The three keys share one parameter set: `result` under the plain names, the others with the
    // suffixes "1" and "2" that keyJoin() wrote into the text.
    Parameters parameters = parametersFor(table, source, result);
    parameters.insert(keyParameters(first, "1"));
    parameters.insert(keyParameters(second, "2"));
    return {sql, parameters};
}

// Gives the layout with zeros and never reads the data table. The columns keep the order of the
// other queries, but the value columns are numbered from P1 to `kgraf`.
ReportQuery Generate_Empty_Select_SQL(const TableFacts& table, RowOrder order)
{
    const RowSource source = rowSource(table);
    // Only this case shows a code straight from PMAKET, which is cast to float.
    const bool mapped = table.isIndicator() && !table.shortLayout;

    QString sql = "select first 1000 0 ogod, 0 roz, '' rozn, 0 obl, '' obln, 0 ngr, '' grn, 0 ter, '' tern, "
                  "0 nlpu, '' lpun, 0 npodrazd, '' npodrazdn"
                  + rowColumns(mapped ? "cast(" + source.shown + " as float)" : source.shown, "0");
    for (int column = 1; column <= table.kgraf; ++column)
        sql += QString(", 0 P%1").arg(column);
    sql += "\nfrom " + source.tables + "\nwhere " + source.condition + "\norder by "
           + (flaggedFirst(order) ? "coalesce(s.ShowFirst, 0) desc, " : "") + source.order;
    // No key or section is named in this text, so the row source's own parameters are enough.
    return {sql, source.parameters};
}

// Makes the same distinctions as rowSource(), so a new kind of layout has to be added to both.
LayoutKind layoutKind(const TableFacts& table)
{
    if (!table.isIndicator())
        return LayoutKind::Directory;
    return table.shortLayout ? LayoutKind::ShortMode : LayoutKind::Mapped;
}

ReportQuery layoutsSelect(const QList<const TableFacts*>& tables)
{
    QStringList members;
    Parameters parameters;
    for (qsizetype place = 0; place < tables.size(); ++place) {
        const TableFacts& table = *tables[place];
        const RowSource source = rowSource(table);
        const bool mapped = layoutKind(table) == LayoutKind::Mapped;
        // Each member names its parameters with its place, so that they do not meet.
        QString condition = source.condition;
        // At place 1, ":nzap" becomes ":nzap1" in the text and in the set alike; without this, two
        // tables would share one value.
        for (auto parameter = source.parameters.cbegin(); parameter != source.parameters.cend(); ++parameter) {
            const QString name = parameter.key() + QString::number(place);
            condition.replace(u':' + parameter.key(), u':' + name);
            parameters.insert(name, parameter.value());
        }
        // Each member sorts and limits its own rows inside a derived table, so the limit of 1000
        // holds per table. The `tab` column is the table's place in the list, by which a caller
        // can tell the rows apart.
        members << QString("select * from (select first 1000 %1 tab, %2 ord, s.shstr shstr, %3 shstr1, s.naim naim "
                           "from %4 where %5 order by %2) d")
                       .arg(place)
                       .arg(source.order, mapped ? "cast(" + source.shown + " as float)" : source.shown, source.tables,
                            condition);
    }
    // An empty list gives an empty text and no parameters.
    return {members.join("\nunion all "), parameters};
}
