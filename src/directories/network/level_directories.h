#pragma once

#include "core/trees/network_key.h"
#include "directories/frame/directory.h"

namespace directories {

/// The nodes of one level under one parent, whose codes are the parameters of the select; see pathParameters().
Directory levelDirectory(NetworkLevel level);

/// What a facility's dialog says of a type that the directory lacks.
QString unknownFacilityTypeText();

} // namespace directories
