#pragma once

#include <QString>

#include <optional>

namespace directories {

// A facility's code is its type times 100 plus a number within the type; a code below 100 has no type. Whatever asks
// the database throws DatabaseError.

constexpr int CodesPerType = 100;

/// That rule in the user's words.
QString facilityCodeHelp();
/// "Тип ЛПЗ: 105; номер: 12", for a code as it is being typed.
QString describeFacilityCode(const QString& text);

bool facilityTypeExists(qint64 type);
/// The first code of the type that no facility of any territory has; nothing when all 99 are taken.
std::optional<qint64> getLPUNumber(qint64 type);
/// Gives each facility without a type the one that its code carries, where the directory has that type.
void fillMissingFacilityTypes();

} // namespace directories
