/*
 * Reads, cuts and measures a facility path by level, with the level's depth as the index of its
 * code.
 */
#include "core/trees/network_key.h"

#include <array>

int NetworkKey::code(NetworkLevel level) const
{
    return std::array{0, obl, ngr, ter, nlpu, podr}[depthOf(level)];
}

NetworkKey NetworkKey::upTo(NetworkLevel level) const
{
    // {5, 3, 2, 7, 1} cut at Territory gives {5, 3, 2, 0, 0}; cut at Root it gives all zeros.
    const auto kept = [&](NetworkLevel own) { return own <= level ? code(own) : 0; };
    return {kept(NetworkLevel::Region), kept(NetworkLevel::Group), kept(NetworkLevel::Territory),
            kept(NetworkLevel::Facility), kept(NetworkLevel::Subdivision)};
}

NetworkLevel NetworkKey::level() const
{
    int depth = 0;
    // A code after a gap does not count: {5, 0, 2, 0, 0} is at Region.
    while (depth + 1 < NetworkLevelCount && code(NetworkLevel(depth + 1)) != 0)
        ++depth;
    return NetworkLevel(depth);
}
