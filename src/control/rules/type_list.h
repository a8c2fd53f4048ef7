#pragma once

#include "core/run_control.h"
#include "core/trees/network_key.h"

#include <QStringList>

#include <optional>

class Transaction;

namespace control {

enum class TypeListKind { Facility, Subdivision };

/// A list of facility or sub-division types such as "1,3,12"; with a leading "#", all other types.
class TypeList
{
public:
    explicit TypeList(const QString& text = {});

    bool isSet() const { return m_excludes || !m_items.isEmpty(); }
    bool isWellFormed() const;
    const QStringList& items() const { return m_items; }
    /// False when the list is not set.
    bool accepts(int type) const;

private:
    bool m_excludes = false;
    QStringList m_items;
};

/// The two type lists of a rule.
struct TypeFilter
{
    TypeList facilities;
    TypeList subdivisions;

    /// Whether the rule applies to a node of this type. With a list set, it never does above the facilities.
    bool TypeFilterAccepts(const NetworkKey& node, int type) const;
};

/// Tests the type lists of a rule before it is saved. A malformed list is shown to the user; codes that the
/// directory lacks are put to `keepUnknown`, which names them and asks whether to go on.
class TLPUTypeListCheck
{
public:
    static bool checkLPUTypeListFormat(const QString& list, TypeListKind kind);
    /// Codes that the directory lacks pass when `keepUnknown` says so. Throws on a database error.
    static bool checkLPUTypesInListExists(Transaction& transaction, const QString& list, TypeListKind kind,
                                          const Confirm& keepUnknown);
    /// The list that was refused; nothing when both are accepted.
    static std::optional<TypeListKind> checkLPUTypeList(Transaction& transaction, const QString& facilityTypes,
                                                        const QString& subdivisionTypes, const Confirm& keepUnknown);
};

/// Names the levels of the network that a rule with these lists applies to.
QString getLevelsInfo(const QString& lpuTypeFilter, const QString& podrTypeFilter);

} // namespace control
