/*
 * Builds the query that lists the key sets of a data table with their names, and later draws from
 * its rows the texts for a filter. The aliases in the SELECT and the list of name fields have to
 * agree, since a column is found by its field name.
 */
#include "entry/existing_data.h"

#include "core/database/table_code.h"
#include "core/report/key_sql.h"
#include "core/report/shared_keys.h"
#include "platform/data/mem_table.h"

namespace entry {

ReportQuery GenerateExistingDataSQL(const QString& form, const QString& table)
{
    // Grouping in the inner select leaves one row for each key set before the names are looked up.
    // A name that is not found comes out null, and existingNames() skips it.
    const QString sql = R"(select k.ogod,
    k.roz, (select first 1 nazraz from spraz where shifr = :rozform and nomraz = k.roz) rozn,
    k.obl, (select first 1 nazv from sobl where obl = k.obl) obln,
    k.ngr, (select first 1 nazv from sgrup where obl = k.obl and ngr = k.ngr) grn,
    k.ter, (select first 1 nazv from ster where obl = k.obl and ngr = k.ngr and ter = k.ter) tern,
    k.nlpu, (select first 1 nazv from slpu
             where obl = k.obl and ngr = k.ngr and ter = k.ter and nlpu = k.nlpu) lpun,
    k.npodrazd, (select first 1 name from spodrazd
                 where obl = k.obl and ngr = k.ngr and ter = k.ter and nlpu = k.nlpu and podrazd = k.npodrazd) npodrazdn
from (select %2 from %1 group by %2) k
order by %2)";
    return {sql.arg(TableCode(table).text(), keyColumns), {{"rozform", GetRozFormShifr(form)}}};
}

const QStringList& existingNameFields()
{
    static const QStringList fields{"ROZN", "OBLN", "GRN", "TERN", "LPUN", "NPODRAZDN"};
    return fields;
}

QStringList existingNames(const MemTable& rows, const QString& nameField)
{
    const int field = rows.fieldIndex(nameField);
    QStringList names;
    for (const MemTable::Record& record : rows.allRecords()) {
        if (!record[field].isNull())
            names << cellText(record[field]);
    }
    // The first occurrence stays, so the names keep the order of the rows.
    names.removeDuplicates();
    return names;
}

} // namespace entry
