#pragma once

#include "directories/frame/directory.h"

namespace directories {

/// SFORMS, the report forms.
Directory formsDirectory();
/// SPRAZ, the sections of each form.
Directory sectionsDirectory();

} // namespace directories
