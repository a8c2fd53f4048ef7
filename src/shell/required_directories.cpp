/*
 * Checks that the database holds what certain windows need: a row for form F47, or the table
 * STYPLPU.
 */
#include "shell/required_directories.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/messages.h"

namespace shell {

bool requireForm47()
{
    try {
        // No row and a failed query both end in false, but each has its own box.
        if (GetReadTransaction().hasRows("select * from sforms where shifr='F47'"))
            return true;
        ShowErr(QObject::tr("Форма №47 відсутня в БД!"));
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        ShowErr(QObject::tr("Помилка при виконанні запиту:") + "\n " + error.sql());
    }
    return false;
}

bool requireFacilityTypes()
{
    if (TableExists("STYPLPU"))
        return true;
    ShowErr(QObject::tr("Довідник типів ЛПЗ відсутній в БД!"));
    return false;
}

} // namespace shell
