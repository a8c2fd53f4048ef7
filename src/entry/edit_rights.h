#pragma once

#include "core/trees/network_key.h"

namespace entry {

/// Whether the logged-on user may change the figures of that very node; a node on his list opens none below it.
bool mayEdit(const NetworkKey& node);

} // namespace entry
