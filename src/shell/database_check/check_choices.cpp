/*
 * Makes the default choices once, at the first call, for all callers.
 */
#include "shell/database_check/check_choices.h"

namespace shell {

CheckChoices::CheckChoices()
{
    m_boxes.fill(true);
    m_boxes[WithIndicatorTables] = false;
}

CheckChoices& checkChoices()
{
    static CheckChoices choices;
    return choices;
}

} // namespace shell
