#pragma once

#include "directories/frame/directory.h"

namespace directories {

/// A layout row has the columns P1 to P14.
constexpr int LayoutColumnCount = 14;

QString layoutField(int column);

/// PMAKET: which indicator stands in which column of which row.
Directory layoutsDirectory();
/// SPPOK: the numerator, denominator and multiplier of each indicator.
Directory indicatorsDirectory();

/// The group whose indicators a layout row names: its own, or else the data form of its table's form. Empty when
/// there is neither. Throws DatabaseError.
QString indicatorGroup(const QString& ownGroup, const QString& table);

} // namespace directories
