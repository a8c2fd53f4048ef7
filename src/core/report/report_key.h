#pragma once

#include <QHashFunctions>

#include <compare>
#include <functional>

/// The seven codes that address one set of rows in a report data table: year, section and the
/// path through the facility network, with 0 below the level that the rows belong to.
struct ReportKey
{
    int ogod = 0;
    int roz = 0;
    int obl = 0;
    int ngr = 0;
    int ter = 0;
    int nlpu = 0;
    int npodrazd = 0;

    /// Orders keys as the index of a data table does.
    friend auto operator<=>(const ReportKey&, const ReportKey&) = default;
};

inline size_t qHash(const ReportKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.ogod, key.roz, key.obl, key.ngr, key.ter, key.nlpu, key.npodrazd);
}

template <>
struct std::hash<ReportKey>
{
    size_t operator()(const ReportKey& key) const { return qHash(key); }
};
