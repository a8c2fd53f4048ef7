/*
 * Pairs the chosen sections with the chosen nodes to give the groups that a run visits, and words
 * each group for the protocol.
 */
#include "exchange/data/key_groups.h"

#include <QObject>

#include <algorithm>

namespace exchange {

QString KeyGroup::line() const
{
    const auto node = [this](NetworkLevel level) {
        return place->captionAt(level) + " (" + QString::number(place->key.code(level)) + u')';
    };
    return QObject::tr("Рік: %1 Розріз: %2 Обл.: %3 Гр.: %4 Тер.: %5 ЛПЗ: %6 Підрозділ: %7 ")
        .arg(QString::number(key.ogod), QString::number(key.roz), node(NetworkLevel::Region), node(NetworkLevel::Group),
             node(NetworkLevel::Territory), node(NetworkLevel::Facility), node(NetworkLevel::Subdivision));
}

std::vector<Section> sectionsToExchange(const SelectedForm& form)
{
    return form.sections.empty() ? std::vector<Section>(1) : form.sections;
}

KeyGroups keyGroupsOf(const Selection& selection, const SelectedForm& form, KeyMode mode)
{
    KeyGroups groups;
    for (const Section& section : sectionsToExchange(form)) {
        // The groups keep addresses of elements of selection.nodes, so the selection must outlive
        // them with its nodes unchanged. Two sections and three nodes give six groups, the first
        // section's three in front until the sort.
        for (const NetworkPlace& place : selection.nodes)
            groups.push_back({place.key.reportKey(selection.year, section.roz), &place});
    }
    if (mode == KeyMode::Present)
        std::ranges::sort(groups, {}, &KeyGroup::key);
    return groups;
}

} // namespace exchange
