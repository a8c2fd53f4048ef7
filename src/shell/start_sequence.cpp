#include "shell/start_sequence.h"

#include "core/database/database_parameters.h"
#include "core/database/log_on.h"
#include "core/navigation.h"
#include "core/trees/master_trees.h"

namespace shell {

bool prepareForWork()
{
    navigation().setAllowed(Command::EditUsers, mayManageUsers());
    ReadConfigGBack();
    masterTrees().UpdateMainTrees();
    return true;
}

} // namespace shell
