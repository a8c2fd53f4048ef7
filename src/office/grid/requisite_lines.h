#pragma once

#include "office/grid_output.h"

#include <QStringList>

namespace office {

/// The lines that say whose figures a table holds. The table's own header lines come from the main connection.
QStringList requisiteLines(const Requisites& wanted, const ReportKeys& keys);

} // namespace office
