#pragma once

#include "core/trees/network_key.h"

#include <QString>

#include <span>
#include <vector>

class Transaction;

namespace summaries {

/// A facility or, with the facility code 0, a region, group or territory.
struct FacilityRow
{
    NetworkKey key;
    QString O_N = {};
    QString G_N = {};
    QString T_N = {};
    QString L_N = {};

    bool isFacility() const { return key.nlpu != 0; }
    /// A facility's code is its type × 100 + its number; the directory's own type field plays no part in form 47.
    bool hasType() const { return key.nlpu > 99; }
    int tl() const { return hasType() ? key.nlpu / 100 : 0; }
};

/// The network without its sub-divisions, as the algorithms of form 47 see it.
class FacilityList
{
public:
    FacilityList() = default;
    /// Throws DatabaseError.
    explicit FacilityList(Transaction& transaction);

    /// The row of a region, group or territory and all rows below it; for the root, every row.
    std::span<const FacilityRow> within(const NetworkKey& area) const;
    std::vector<FacilityRow> withoutType() const;

private:
    /// In the order of their keys.
    std::vector<FacilityRow> m_rows;
};

} // namespace summaries
