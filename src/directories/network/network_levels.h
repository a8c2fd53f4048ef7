#pragma once

#include "core/trees/network_key.h"
#include "directories/frame/directory.h"

#include <array>

namespace directories {

/// The levels that have a directory, from the top.
inline constexpr std::array<NetworkLevel, NetworkLevelCount - 1> NetworkLevels{
    NetworkLevel::Region, NetworkLevel::Group, NetworkLevel::Territory, NetworkLevel::Facility,
    NetworkLevel::Subdivision};

constexpr NetworkLevel levelAbove(NetworkLevel level)
{
    return NetworkLevel(depthOf(level) - 1);
}

// Where a level is stored. The root is stored nowhere.

QString levelTable(NetworkLevel level);
QString codeField(NetworkLevel level);
QString nameField(NetworkLevel level);
/// The field in which the lists of the levels below show this level's name.
QString joinedNameField(NetworkLevel level);
/// The code fields from the region down to the level.
QStringList keyFields(NetworkLevel level);

/// The codes from the region down to the level.
QVariantList codesOf(const NetworkKey& key, NetworkLevel level);
/// The key in these fields, which run from the region down; `value` reads a field.
NetworkKey readKey(const QStringList& fields, const std::function<QVariant(const QString&)>& value);
NetworkKey keyOf(const DirectoryRecord& record, NetworkLevel level);
NetworkKey oldKeyOf(const DirectoryRecord& record, NetworkLevel level);

/// "OBL = :OBL and NGR = :NGR", and the parameters for it.
QString pathCondition(const QStringList& fields, const QString& alias = {});
Parameters pathParameters(const QStringList& fields, const NetworkKey& key);

// These two throw DatabaseError.

/// One above the highest code of the level under this parent.
int nextCode(NetworkLevel level, const NetworkKey& parent);
bool hasChildren(NetworkLevel level, const NetworkKey& key);

} // namespace directories
