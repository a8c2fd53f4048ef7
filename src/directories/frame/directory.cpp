#include "directories/frame/directory.h"

#include "core/messages.h"
#include "core/settings.h"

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

} // namespace directories
