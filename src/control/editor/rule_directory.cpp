/*
 * Builds the directories in which rules of one kind are edited or listed, all driven by the kind's
 * RuleKindInfo. The editing directory settles codes and words its own message about duplicates,
 * while the per-table one is only a query with columns. Both share the sort order and the column
 * builders. Records become Rule objects through ruleOf, which the duplicate message relies on.
 */
#include "control/editor/rule_directory.h"

#include "directories/frame/lookups.h"
#include "office/print_settings.h"
#include "platform/workbook/sheet.h"

#include <QObject>

namespace control {

using directories::Directory;
using directories::DirectoryRecord;

namespace {

// Sorts by every field of the kind, also those without an editing column. Fields A and B of a kind
// without a form give " order by TABL, A, B"; the leading space lets it follow the table name
// directly.
QString orderOf(const RuleKindInfo& info)
{
    QStringList fields{info.hasForm ? "SHIFR, TABL" : "TABL"};
    for (const RuleField& field : info.fields)
        fields << field.name;
    return " order by " + fields.join(", ");
}

// Read-only because settleCodes derives the form from the table code.
GridColumn formColumn()
{
    return {.field = "SHIFR",
            .title = QObject::tr("Форма"),
            .width = 64,
            .printWidth = 150,
            .readOnly = true,
            .filterValues = directories::formCodes};
}

GridColumn tableColumn()
{
    return {.field = "TABL",
            .title = QObject::tr("Таблиця"),
            .width = 96,
            .printWidth = 180,
            .filterValues = directories::tableCodes};
}

GridColumn columnOf(const RuleField& field)
{
    return {.field = field.name, .title = field.caption, .width = field.width, .printWidth = field.printWidth};
}

QList<GridColumn> editingColumns(const RuleKindInfo& info)
{
    QList<GridColumn> columns;
    if (info.hasForm)
        columns << formColumn();
    columns << tableColumn();
    // A field without an editName gets no column here, though perTableDirectory does show it.
    for (const RuleField& field : info.fields) {
        if (!field.editName.isEmpty())
            columns << columnOf(field);
    }
    return columns << GridColumn{"LPU_TYPE_FILTER", QObject::tr("Типи ЛПЗ"), 150}
                   << GridColumn{"PODR_TYPE_FILTER", QObject::tr("Типи підрозділів"), 150}
                   << GridColumn{"COMMENT", QObject::tr("Коментар"), 200};
}

// An empty list of rows or columns means that the rule holds for all of them, so it gets its own
// wording.
QString duplicateMessage(const Rule& rule)
{
    switch (rule.kind) {
    case RuleKind::Horizontal:
        if (rule["STROK"].isEmpty())
            return QObject::tr("Умова %1 для всіх рядків вже існує.").arg(rule["USLG"]);
        return QObject::tr("Умова %1 для рядків %2 вже існує.").arg(rule["USLG"], rule["STROK"]);
    case RuleKind::Vertical: {
        // Joined as the user reads it: "5", "=" and "1+2" give "5=1+2".
        const QString condition = rule["STR"] + rule["ZNSRAV"] + rule["USLV"];
        if (rule["GRAF"].isEmpty())
            return QObject::tr("Умова %1 для всіх граф вже існує.").arg(condition);
        return QObject::tr("Умова %1 для граф %2 вже існує.").arg(condition, rule["GRAF"]);
    }
    case RuleKind::BetweenTables:
    case RuleKind::BetweenForms:
        return QObject::tr("Умова %1 вже існує.").arg(rule["LVIR"] + rule["ZNSRAV"] + rule["PVIR"]);
    case RuleKind::BetweenYears:
        break;
    }
    return QObject::tr("Така умова вже існує!");
}

/// The checks find a rule by the exact code of its table, and the directory by that table's form.
std::optional<directories::Refusal> settleCodes(const RuleKindInfo& info, DirectoryRecord& rule)
{
    // The code is put in upper case first, so that the form is looked up by the same text that is
    // stored.
    rule.set("TABL", rule.text("TABL").toUpper());
    if (const QString form = directories::formOfTable(rule.text("TABL")); info.hasForm && !form.isEmpty())
        rule.set("SHIFR", form);
    // An empty result refuses nothing; this check only adjusts the record.
    return {};
}

} // namespace

Directory ruleDirectory(RuleKind kind)
{
    const RuleKindInfo& info = describe(kind);
    // The lambdas keep a reference to info, so describe must return an object that outlives the
    // directory.
    const auto fitSheet = [&info](Sheet& sheet) {
        sheet.setName(info.title());
        office::printSettings().pageFit().narrow(sheet, info.narrowing);
    };
    return {
        .table = info.table,
        .select = "select * from " + info.table + orderOf(info),
        .columns = editingColumns(info),
        .trimsTexts = true,
        .check = [&info](DirectoryRecord& rule) { return settleCodes(info, rule); },
        .uniqueFields = Directory::AllFields,
        .duplicateMessage = [kind](const DirectoryRecord& rule) { return duplicateMessage(ruleOf(kind, rule)); },
        .title = info.listTitle(),
        .sheet = {.fit = fitSheet},
    };
}

Directory perTableDirectory(RuleKind kind)
{
    const RuleKindInfo& info = describe(kind);
    QList<GridColumn> columns{formColumn(), tableColumn()};
    for (const RuleField& field : info.fields)
        columns << columnOf(field);
    // With sorting off, the list keeps the order of the query, table by table.
    for (GridColumn& column : columns)
        column.sortable = false;

    // Kinds that store no form get it from stables. The max makes the subquery yield one value
    // even if several rows match, and null if none does. Where the form is stored, r.* already
    // brings it.
    const QString form = info.hasForm ? "" : "(select max(shifr) from stables where tabl = upper(r.tabl)) shifr, ";
    return {
        .select = "select " + form + "r.* from " + info.table + " r" + orderOf(info),
        .columns = columns,
        .title = info.listTitle(),
    };
}

Rule ruleOf(RuleKind kind, const DirectoryRecord& record)
{
    Rule rule{kind, {}};
    // Names are put in upper case to match keys such as "TABL", whatever case the database
    // reports.
    for (const Field& field : record.fields())
        rule.fields.insert(field.name.toUpper(), record.text(field.name));
    return rule;
}

} // namespace control
