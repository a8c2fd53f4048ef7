/*
 * Parses the type lists that limit a rule to certain facilities or sub-divisions, decides whether
 * a network node falls under them, and checks them before a rule is saved. TypeList keeps the
 * items as text, so that a malformed list can still be held and reported. TypeFilter picks the
 * list that fits the node's level. The check tests the format of both lists before it reads any
 * directory, because the search for unknown codes relies on integer items.
 */
#include "control/rules/type_list.h"

#include "core/messages.h"
#include "platform/firebird/transaction.h"

#include <QObject>
#include <QRegularExpression>

#include <algorithm>

namespace control {

TypeList::TypeList(const QString& text)
    : m_excludes(text.startsWith(u'#'))
{
    // The comma alternative takes the spaces around it, so "1 , 3" has one separator. "1,,3"
    // leaves an empty item, which isWellFormed() refuses.
    static const QRegularExpression separator(QStringLiteral(R"(\s*,\s*|\s+)"));
    const QString items = text.mid(m_excludes).trimmed();
    // Splitting an empty string would give one empty item, and the list would then count as set.
    if (!items.isEmpty())
        m_items = items.split(separator);
}

bool TypeList::isWellFormed() const
{
    const auto isInteger = [](const QString& item) {
        bool ok = false;
        item.toInt(&ok);
        return ok;
    };
    // An empty text is well formed, a "#" with nothing after it is not.
    return m_items.isEmpty() ? !m_excludes : std::ranges::all_of(m_items, isInteger);
}

bool TypeList::accepts(int type) const
{
    // For type 3, "1,3" gives true != false and accepts, while "#1,3" gives true != true and
    // refuses.
    return m_items.contains(QString::number(type)) != m_excludes;
}

bool TypeFilter::TypeFilterAccepts(const NetworkKey& node, int type) const
{
    // Has to come first, since a list that is not set accepts nothing.
    if (!facilities.isSet() && !subdivisions.isSet())
        return true;
    // With only the facility list set, nodes with a podr are refused, because they are put to the
    // unset list.
    return node.nlpu != 0 && (node.podr != 0 ? subdivisions : facilities).accepts(type);
}

bool TLPUTypeListCheck::checkLPUTypeListFormat(const QString& list, TypeListKind kind)
{
    if (TypeList(list).isWellFormed())
        return true;

    ShowErr(kind == TypeListKind::Facility ? QObject::tr("Не вірний формат списку типів ЛПЗ!")
                                           : QObject::tr("Не вірний формат списку типів Підрозділів!"));
    return false;
}

bool TLPUTypeListCheck::checkLPUTypesInListExists(Transaction& transaction, const QString& list, TypeListKind kind,
                                                  const Confirm& keepUnknown)
{
    // The "#" is not part of the items, so excluded codes are looked up as well.
    QStringList missing = TypeList(list).items();
    if (missing.isEmpty())
        return true;

    const bool facility = kind == TypeListKind::Facility;
    const QStringList known =
        transaction.texts(facility ? "select TYPLPU from STYPLPU" : "select PODRTYPE from SPODRTYPE");
    // Going through the integer makes "03" match a stored 3.
    missing.removeIf([&known](const QString& item) { return known.contains(QString::number(item.toInt())); });
    if (missing.isEmpty())
        return true;

    const QString warning = facility ? QObject::tr("В списку типів ЛПЗ, є коди які відсутні в довіднику!")
                                     : QObject::tr("В списку типів підрозділів, є коди які відсутні в довіднику!");
    return keepUnknown(warning + u'\n' + QObject::tr("Коди: %1.").arg(missing.join(u", ")) + u'\n'
                       + QObject::tr("Продовжити все одно?"));
}

// Stops at the first refusal, so the user gets one message at a time and the caller learns which
// field to focus.
std::optional<TypeListKind> TLPUTypeListCheck::checkLPUTypeList(Transaction& transaction, const QString& facilityTypes,
                                                                const QString& subdivisionTypes,
                                                                const Confirm& keepUnknown)
{
    if (!checkLPUTypeListFormat(facilityTypes, TypeListKind::Facility))
        return TypeListKind::Facility;
    if (!checkLPUTypeListFormat(subdivisionTypes, TypeListKind::Subdivision))
        return TypeListKind::Subdivision;
    if (!checkLPUTypesInListExists(transaction, facilityTypes, TypeListKind::Facility, keepUnknown))
        return TypeListKind::Facility;
    if (!checkLPUTypesInListExists(transaction, subdivisionTypes, TypeListKind::Subdivision, keepUnknown))
        return TypeListKind::Subdivision;
    return std::nullopt;
}

QString getLevelsInfo(const QString& lpuTypeFilter, const QString& podrTypeFilter)
{
    if (lpuTypeFilter.isEmpty())
        return podrTypeFilter.isEmpty() ? QObject::tr("Для всіх") : QObject::tr("Підрозділ");
    return podrTypeFilter.isEmpty() ? QObject::tr("ЛПЗ") : QObject::tr("ЛПЗ, Підрозділ");
}

} // namespace control
