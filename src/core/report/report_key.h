#pragma once

#include <QHashFunctions>

#include <compare>
#include <functional>

/// The seven codes that address one set of rows in a report data table: year, section and the
/// path through the facility network, with 0 below the level that the rows belong to.
struct ReportKey
{
    /// The year the figures are for.
    int ogod = 0;
    /// The section: its number (NOMRAZ) among the form's sections in SPRAZ; a form without sections has only 0.
    int roz = 0;
    /// The region's code; 0 for the country.
    int obl = 0;
    /// The group's code within the region.
    int ngr = 0;
    /// The territory's code within the group.
    int ter = 0;
    /// The facility's code within the territory.
    int nlpu = 0;
    /// The subdivision's code within the facility.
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
