/*
 * Looks a form or table code up in the directories that refer to it and builds the text that
 * refuses the change. Each public check hands one helper its list of tables, fields and labels
 * with its own wording. The helper runs a query per entry and names those directories that have a
 * match.
 */
#include "directories/structure/directory_dependencies.h"

#include "core/database/connection.h"

namespace directories {

namespace {

struct Dependant
{
    const char* table;
    const char* field;
    QString label;
};

// Goes through all the dependants rather than stopping at the first, so the user sees the whole
// list at once.
bool isUsed(const QString& code, std::initializer_list<Dependant> dependants, const QString& text, QString& message)
{
    QStringList labels;
    for (const Dependant& dependant : dependants) {
        // Table and field names cannot be bound as parameters, so they go into the text; the code
        // is bound.
        const QString select = QString("select first 1 1 from %1 where %2 like :code");
        if (GetReadTransaction().hasRows(select.arg(dependant.table, dependant.field), {{"code", code}}))
            labels << dependant.label;
    }
    // `message` stays untouched when nothing matches. Both texts go in with one `arg` call, so a
    // "%2" inside a code is not replaced in its turn.
    if (!labels.isEmpty())
        message = text.arg(code, labels.join(", "));
    return !labels.isEmpty();
}

} // namespace

bool TDirectoryDependencies::isFormDirectoryDependenciesExists(const QString& formCode, QString& message)
{
    return isUsed(formCode,
                  {{"STABLES", "SHIFR", QObject::tr("довідник таблиць (STABLES)")},
                   {"SPRAZ", "SHIFR", QObject::tr("довідник розрізів (SPRAZ)")}},
                  QObject::tr("Неможливо видалити або змінити код форми %1!\r\n\r\n"
                              "В довідниках присутні рядки, які залежать від даної форми.\r\n\r\nДовідники: %2"),
                  message);
}

bool TDirectoryDependencies::isTableDirectoryDependenciesExists(const QString& tableCode, QString& message)
{
    return isUsed(tableCode,
                  {{"SCOL", "TABL", QObject::tr("довідник назв стовпців (SCOL)")},
                   {"SRAS", "NZAP", QObject::tr("довідник рядків (SRAS)")}},
                  QObject::tr("Неможливо видалити або змінити код таблиці %1!\r\n\r\n"
                              "В довідниках присутні рядки, які залежать від даної таблиці.\r\n\r\nДовідники: %2"),
                  message);
}

} // namespace directories
