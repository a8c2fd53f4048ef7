#pragma once

#include "core/report/report_key.h"

#include <QHashFunctions>

#include <compare>

/// The value is the depth in a facility tree.
enum class NetworkLevel { Root, Region, Group, Territory, Facility, Subdivision };

constexpr int depthOf(NetworkLevel level)
{
    return static_cast<int>(level);
}

constexpr int NetworkLevelCount = depthOf(NetworkLevel::Subdivision) + 1;

/// The path to a node of the facility network, with 0 below the node's level. The root is all zeros.
struct NetworkKey
{
    int obl = 0;
    int ngr = 0;
    int ter = 0;
    int nlpu = 0;
    int podr = 0;

    static NetworkKey of(const ReportKey& key) { return {key.obl, key.ngr, key.ter, key.nlpu, key.npodrazd}; }
    ReportKey reportKey(int year, int section) const { return {year, section, obl, ngr, ter, nlpu, podr}; }

    /// The code of one level; 0 for the root.
    int code(NetworkLevel level) const;
    /// The path cut off below the level: the key of the ancestor there.
    NetworkKey upTo(NetworkLevel level) const;
    /// The last level before the first zero code.
    NetworkLevel level() const;

    friend auto operator<=>(const NetworkKey&, const NetworkKey&) = default;
};

inline size_t qHash(const NetworkKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.obl, key.ngr, key.ter, key.nlpu, key.podr);
}
