#pragma once

#include "core/trees/network.h"
#include "directories/frame/directory.h"

namespace directories {

// The whole network as one list with a row for each node. Whatever reads throws DatabaseError.

Directory flatNetworkDirectory();
/// Its code fields, from the region down. The name of a level is in its code field with "_N" added.
const QStringList& flatKeyFields();

/// Reads the rows of one node and its descendants again and leaves all others alone; a node that is gone loses them.
void rereadBranch(MemTable& flat, NetworkLevel level, const NetworkKey& key);

/// The names alone, to be printed as an indented structure.
Directory structureDirectory();
/// Its rows: the name of a region, group, territory or facility is left out where the row above has the same.
void readStructure(MemTable& rows);

/// A copy of the network without one node and its descendants, and with another; either may be missing. A node that
/// is replaced by one of the same key keeps its descendants.
Network replaceNode(const Network& network, const std::optional<LPZ_Tree_Node>& removed,
                    const std::optional<LPZ_Tree_Node>& added, const NetworkOptions& options);

} // namespace directories
