/*
 * Fetches the forms of one kind with a single left join and folds the joined rows, one for each
 * table, into forms that hold their tables.
 */
#include "exchange/directories/described_forms.h"

#include "core/database/connection.h"

namespace exchange {

ReportForms readDescribedForms(FormKind kind)
{
    const QString sql = "select f.SHIFR, f.NAZV, t.TABL, t.NAZV from SFORMS f left join STABLES t on t.SHIFR = f.SHIFR "
                        "where upper(f.SHIFR) starting with :letter order by 1, 3";
    const auto captionOf = [](const QString& code, const QString& name) { return name.isEmpty() ? code : name; };

    ReportForms forms;
    for (const Statement& row : GetReadTransaction().query(sql, {{"letter", kind == FormKind::Report ? "F" : "P"}})) {
        const QString form = row[0].toString().trimmed();
        const QString table = row[2].toString().trimmed();
        // A form with three tables comes as three rows. The order by code keeps them together, so
        // only the first opens a new form.
        if (forms.empty() || forms.back().shifr != form)
            forms.push_back({form, row[1].toString(), captionOf(form, row[1].toString())});
        if (!table.isEmpty())
            forms.back().tables.push_back({table, row[3].toString(), captionOf(table, row[3].toString())});
    }
    return forms;
}

} // namespace exchange
