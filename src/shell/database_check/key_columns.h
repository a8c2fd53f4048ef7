#pragma once

#include <QStringList>

namespace shell {

/// The key columns of a data table in their order: the seven codes of a report key and SHSTR. The check of the data
/// tables reads the rows by them, and its clean-up deletes by them.
inline const QStringList keyColumns{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD", "SHSTR"};
enum KeyColumn { Year, Section, Region, Group, Territory, Facility, SubDivision, Row, KeyColumnCount };
constexpr int CodeCount = SubDivision + 1;

} // namespace shell
