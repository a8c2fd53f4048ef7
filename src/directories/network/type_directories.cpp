/*
 * Describes the directories of facility types and subdivision types, which have the same shape: a
 * code and a name, both required. A common builder makes them, and each caller then sets what
 * differs. The lookup and the next code are derived from the finished description, so they follow
 * its table and fields.
 */
#include "directories/network/type_directories.h"

#include "core/database/connection.h"
#include "directories/frame/directory_print.h"

namespace directories {

namespace {

struct RequiredField
{
    QString name;
    QString message;
};

Directory typesDirectory(const QString& table, const QString& title, const RequiredField& code,
                         const RequiredField& name)
{
    return {
        .table = table,
        .select = QString("select %1, %2 from %3 order by 1").arg(code.name, name.name, table),
        .keyFields = {code.name},
        .columns = withPrintWidths({{code.name, QObject::tr("Код"), 80}, {name.name, QObject::tr("Назва"), 760}}),
        .check = [code, name](DirectoryRecord& type) -> std::optional<Refusal> {
            // The code comes first, so its message is the one shown when both fields are blank.
            // The lambda holds copies, as the callers pass temporaries.
            for (const RequiredField& field : {code, name}) {
                if (type.isBlank(field.name))
                    return Refusal{field.message, field.name};
            }
            return {};
        },
        .codeField = code.name,
        .title = title,
        .sheet = {.fit = narrowedColumns({{1, 2, 2}, {2, 2, 2}})},
    };
}

} // namespace

Directory facilityTypesDirectory()
{
    Directory types = typesDirectory("STYPLPU", QObject::tr("Довідник типів ЛПЗ"),
                                     {"TYPLPU", QObject::tr("Потрібно ввести код типу ЛПЗ!")},
                                     {"NAMETYP", QObject::tr("Потрібно ввести назву типу ЛПЗ!")});
    types.uniqueFields = 1;
    return types;
}

Directory subdivisionTypesDirectory()
{
    Directory types = typesDirectory("SPODRTYPE", QObject::tr("Довідник типу підрозділа"),
                                     {"PODRTYPE", QObject::tr("Потрібно ввести код типу підрозділа!")},
                                     {"NAME", QObject::tr("Потрібно ввести назву типу підрозділа!")});
    types.sheet.fullStopAfterTitle = false;
    return types;
}

Lookup typeLookup(const Directory& types)
{
    QList<GridColumn> columns = types.columns;
    // Narrows only this copy; the directory keeps its own width. The name must stay the last
    // column, as the lookup's name field is taken from there too.
    columns.last().width = 400;
    return {.select = types.select, .keyField = types.codeField, .nameField = columns.last().field, .columns = columns};
}

qint64 nextTypeCode(const Directory& types)
{
    // An empty table gives 1, and the codes 1 and 4 give 5.
    return GetReadTransaction()
        .value(QString("select coalesce(max(%1), 0) + 1 from %2").arg(types.codeField, types.table))
        .toLongLong();
}

bool isSubdivisionTypeUsed(int type)
{
    // One matching row is enough, so the query stops at the first.
    return GetReadTransaction()
        .value("select first 1 1 from SPODRAZD where PODRTYPE = :PODRTYPE", {{"PODRTYPE", type}})
        .isValid();
}

} // namespace directories
