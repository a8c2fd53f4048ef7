#pragma once

#include "directories/frame/directory.h"
#include "directories/frame/lookups.h"

namespace directories {

Directory facilityTypesDirectory();
Directory subdivisionTypesDirectory();

/// The types of one of these two, for a dialog's combo box.
Lookup typeLookup(const Directory& types);

// These two throw DatabaseError.

/// One above the directory's highest code.
qint64 nextTypeCode(const Directory& types);
bool isSubdivisionTypeUsed(int type);

} // namespace directories
