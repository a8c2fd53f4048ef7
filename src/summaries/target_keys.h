#pragma once

#include "core/report/shared_keys.h"
#include "core/trees/selection.h"

namespace summaries {

/// The codes and captions of the key set that a run is forming.
ReportKeys targetKeys(const ReportForm& form, const ReportTable& table, int year, const Section& section,
                      const NetworkPlace& place);

} // namespace summaries
