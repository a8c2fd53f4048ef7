/*
 * Shows refusals, asks the settings for the right to edit, and commits directory changes.
 */
#include "directories/frame/directory.h"

#include "core/messages.h"
#include "core/report/table_cache.h"
#include "core/settings.h"
#include "platform/firebird/transaction.h"

namespace directories {

void Refusal::show() const
{
    if (kind == Failure)
        ShowErr(message);
    else
        ShowWarn(message);
}

bool checkEditRight()
{
    const bool allowed = get_program_settings().EditDov;
    if (!allowed)
        ShowInf(QObject::tr("Не має прав для редагування!"));
    return allowed;
}

void commitDirectoryChange(Transaction& transaction)
{
    transaction.commit();
    // Cleared only after the commit, because a cache emptied earlier could be filled again with
    // the old rows.
    DataTableCache().Clear();
}

} // namespace directories
