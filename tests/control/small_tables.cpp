/*
 * Fills the form F30 with small tables by writing the catalogue entries first, creating the data
 * table from them, and only then inserting figures.
 */
#include "control/small_tables.h"

#include "core/report/data_table.h"
#include "core/report/key_sql.h"

SmallTables::SmallTables()
{
    sql("insert into sforms values ('F30', 'Проба')");
    addTable("F301000", 3, 2, false, {"1", "2", "2.5", "3", "4"});
    // Codes are stored without their point, which keeps rows 5.1 and 5.10 apart as 501 and 510; as
    // plain numbers they would be equal.
    addTable("F302000", 2, 0, true, {"100", "500", "501", "510"});
    addTable("F303000", 10, 0, false, {"1", "2"});

    for (const char* row : {"1, 10, 3, 4", "2, 3, -4, 0.25", "2.5, 1, 1, 1", "4, 5, 6, 7"})
        addRow("F301000", key, row);
    for (const char* row : {"100, 1, 2", "500, 10, 20", "501, 100, null", "510, 1000, 0"})
        addRow("F302000", key, row);
    addRow("F301000", {2025, 0, 1, 1, 1, 10101, 0}, "1, 8, 3, 0");
    addRow("F301000", {2026, 1, 1, 1, 1, 10101, 0}, "1, 70, 0, 0");
}

void SmallTables::addTable(const QString& code, int columns, int decimals, bool recoded, const QStringList& rows)
{
    sql("insert into stables (shifr, tabl, nazv, kgraf, len, kzpt, prkodir) "
        "values (:form, :code, 'Таблиця', :columns, 12, :decimals, :recoded)",
        {{"form", code.left(3)},
         {"code", code},
         {"columns", columns},
         {"decimals", decimals},
         {"recoded", int(recoded)}});
    for (const QString& row : rows)
        sql("insert into sras (nzap, shstr, naim) values (:code, :row, 'Рядок')",
            {{"code", code}, {"row", row.toFloat()}});
    CreateDataTable(code);
}

void SmallTables::addRow(const QString& table, const ReportKey& key, const QString& values)
{
    // The insert names no columns, so the seven key values must come first and `values` must give
    // the row code and a figure for each column, in table order.
    sql(QString("insert into %1 values (:ogod, :roz, :obl, :ngr, :ter, :nlpu, :npodrazd, %2)").arg(table, values),
        keyParameters(key));
}
