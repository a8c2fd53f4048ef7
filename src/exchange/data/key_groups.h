#pragma once

#include "core/report/report_key.h"
#include "core/trees/selection.h"

#include <vector>

namespace exchange {

/// Which of the chosen key groups a run visits.
enum class KeyMode {
    /// "Задані": all, in the order of the trees; one without rows is reported.
    Given,
    /// "Присутні": those that have rows, in the order of their codes.
    Present,
};

/// One year, section and node of the network. It points into the selection that it came from.
struct KeyGroup
{
    ReportKey key;
    const NetworkPlace* place;

    /// Names the group in the protocol.
    QString line() const;
};

using KeyGroups = std::vector<KeyGroup>;

/// The form's chosen sections; a nameless section 0 when it has none or none is chosen.
std::vector<Section> sectionsToExchange(const SelectedForm& form);

/// Every chosen node for each of those sections, in the order of the mode.
KeyGroups keyGroupsOf(const Selection& selection, const SelectedForm& form, KeyMode mode);

} // namespace exchange
