/*
 * Reads the directories on the shared read transaction and turns their rows into the network, the
 * report forms and the sections. Each reader runs a query with a fixed column order, converts the
 * rows by column number and takes the captions from the tree settings. The form and section
 * readers group rows by comparing each with the last form added, so they depend on the sorting in
 * their queries. FillFormPokTrVw() differs from the other readers in that it may also change the
 * database.
 */
#include "core/trees/tree_readers.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/report/data_table.h"
#include "core/report/shared_keys.h"
#include "core/trees/tree_settings.h"

#include <QSet>

namespace {

/// By depth: the name, the running number, the codes down to the level, and what else the level has.
constexpr const char* LevelQueries[NetworkLevelCount] = {
    nullptr,
    "select nazv, num, obl from sobl where obl <> -1",
    "select nazv, num, obl, ngr from sgrup",
    "select nazv, num, obl, ngr, ter from ster",
    "select nazv, num, obl, ngr, ter, nlpu, lpu_type, primary_level, secondary_level, tertiary_level from slpu",
    "select name, num, obl, ngr, ter, nlpu, podrazd, podrtype from spodrazd",
};

// Works for every level because the queries share their first columns: name, running number, then
// one code per level down to this one. A change to a column list in LevelQueries must be matched
// here.
LPZ_Tree_Node networkRow(const Statement& row, NetworkLevel level)
{
    // Codes start at column 2, so the last one is at depth + 1: column 2 for a region, column 5
    // for a facility.
    const int lastCode = depthOf(level) + 1;
    // Columns past the last code hold other data or do not exist, so the levels below get 0, as
    // NetworkKey requires.
    const auto code = [&](int column) { return column <= lastCode ? row[column].toInt() : 0; };
    LPZ_Tree_Node node{{code(2), code(3), code(4), code(5), code(6)}, level, row[0].toString(), row[1].toInt()};
    // The type follows the last code: column 6 for a facility, column 7 for a sub-division. The
    // three flags of a facility come right after it.
    if (level >= NetworkLevel::Facility)
        node.lpu_type = row[lastCode + 1].toInt();
    if (level == NetworkLevel::Facility) {
        node.primary_level = row[lastCode + 2].toBool();
        node.secondary_level = row[lastCode + 3].toBool();
        node.tertiary_level = row[lastCode + 4].toBool();
    }
    return node;
}

TableStatus statusOf(TTablesState::State state)
{
    if (state == TTablesState::Filled)
        return TableStatus::HasData;
    // Any state other than Filled and Empty counts as not created.
    return state == TTablesState::Empty ? TableStatus::Empty : TableStatus::NotCreated;
}

void createMissingDataTables(ReportForms& forms)
{
    bool created = false;
    for (ReportForm& form : forms) {
        for (ReportTable& table : form.tables) {
            // CreateDataTable() is tried only for tables marked as not created. When it reports
            // failure the status stays as it was, and the loop goes on with the next table.
            if (table.status == TableStatus::NotCreated && CreateDataTable(table.tabl)) {
                table.status = TableStatus::Empty;
                created = true;
            }
        }
    }
    // Called once after the loop and not for each table, and left out when nothing was created.
    if (created)
        SetRolePrivilege();
}

} // namespace

Network readNetwork(const NetworkOptions& options)
{
    Network::Rows rows;
    // Starts at 1, since the root has no directory and its query is null. Levels below
    // options.deepest are not read at all, and their lists stay empty.
    for (int depth = 1; depth <= depthOf(options.deepest); ++depth) {
        for (const Statement& row : GetReadTransaction().query(LevelQueries[depth]))
            rows[depth].push_back(networkRow(row, NetworkLevel(depth)));
    }
    return Network(std::move(rows), options);
}

ReportForms readReportForms(FormKind kind, const TTablesState& states, const std::optional<QStringList>& onlyTables)
{
    // A missing list and an empty one differ: without a list every table passes, while an empty
    // list lets none through. That is why the loop tests onlyTables and not whether this set is
    // empty.
    const QSet<QString> allowed = onlyTables ? QSet(onlyTables->begin(), onlyTables->end()) : QSet<QString>();
    const QString sql = "select f.shifr form_shifr, f.nazv f_nazv, t.tabl tabl_shifr, t.nazv t_nazv "
                        "from stables t, sforms f where t.shifr = f.shifr and t.shifr starting with :letter "
                        "order by 1, 3";

    ReportForms forms;
    for (const Statement& row : GetReadTransaction().query(sql, {{"letter", kind == FormKind::Report ? "F" : "P"}})) {
        const QString shifr = row[0].toString();
        const QString tabl = row[2].toString();
        if (onlyTables && !allowed.contains(tabl))
            continue;
        // The query sorts by form code, so a form's tables are consecutive and a look at the last
        // form is enough. The form is added only once a table has passed the filter, so none is
        // left without tables.
        if (forms.empty() || forms.back().shifr != shifr)
            forms.push_back({shifr, row[1].toString(), formCaption(row[1].toString(), shifr)});
        const QString name = row[3].toString();
        forms.back().tables.push_back({tabl, name, tableCaption(name, tabl), statusOf(states.GetState(tabl))});
    }
    return forms;
}

ReportForms FillFormPokTrVw(FormKind kind, const TTablesState& states, const std::optional<QStringList>& onlyTables)
{
    ReportForms forms = readReportForms(kind, states, onlyTables);
    const TDBProperties& connection = TDBProperties::GetInstance();
    // Indicator forms are returned as read, whatever the connection.
    if (kind == FormKind::Report && (connection.IsSysdba() || connection.IsLocalConnect()))
        createMissingDataTables(forms);
    return forms;
}

TableStatus readTableStatus(const QString& tableCode)
{
    const std::optional<TableCode> table = TableCode::parse(tableCode);
    // The order matters: only a code that parses is looked up, and only a table that exists is
    // asked whether it is empty. A code that does not parse reads as NotCreated.
    if (!table || !TableExists(table->text()))
        return TableStatus::NotCreated;
    return isDataTableEmpty(*table) ? TableStatus::Empty : TableStatus::HasData;
}

std::vector<FormSections> FillContextTrVw()
{
    const QString sql = "select r.shifr, f.nazv, r.nomraz, r.nazraz from spraz r join sforms f on f.shifr = r.shifr "
                        "where r.nazraz is not null and f.nazv is not null order by r.shifr, r.nomraz";

    std::vector<FormSections> forms;
    for (const Statement& row : GetReadTransaction().query(sql)) {
        // The code is converted before it is compared, because FormSections holds the converted
        // code and the caption shows it too.
        const QString shifr = GetRozFormShifr(row[0].toString());
        if (forms.empty() || forms.back().shifr != shifr)
            forms.push_back({shifr, sectionsFormCaption(row[1].toString(), shifr)});
        const int number = row[2].toInt();
        const QString name = row[3].toString();
        forms.back().sections.push_back({number, name, sectionCaption(name, number)});
    }
    return forms;
}
