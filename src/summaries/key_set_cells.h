#pragma once

#include "maintenance/key_set_cells.h"

namespace summaries {

using maintenance::keySetCaptions;
using maintenance::keySetCells;

} // namespace summaries
