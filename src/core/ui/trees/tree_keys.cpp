/*
 * Copies what is selected in up to three trees, and the year, into the shared report keys, one
 * reader per control. Each write goes through store(), which first moves the key's old value to
 * previousKeys(), so the two sets together show what has changed since the call before. The
 * readers run in a fixed order, forms before sections, because the sections reader may use the
 * form key just stored.
 */
#include "core/ui/trees/tree_keys.h"

#include "core/report/shared_keys.h"
#include "core/ui/trees/forms_tree.h"
#include "core/ui/trees/network_tree.h"
#include "core/ui/trees/sections_tree.h"

#include <QSpinBox>

namespace {

// The member pointer picks the same field in both sets. std::exchange hands back the old value
// while writing the new one, so storing an equal value twice leaves both sets equal.
void store(QString ReportKeys::*key, const QString& value)
{
    previousKeys().*key = std::exchange(sharedKeys().*key, value);
}

void readForms(const FormsTree& tree)
{
    const ReportForm* form = tree.formAt(tree.currentNode());
    const ReportTable* table = tree.tableAt(tree.currentNode());
    store(&ReportKeys::KeyForm, form ? form->shifr : QString());
    store(&ReportKeys::KeyFormName, form ? form->caption : QString());
    store(&ReportKeys::KeyTabl, table ? table->tabl : QString());
    store(&ReportKeys::KeyTablName, table ? table->caption : QString());
}

void readSections(const SectionsTree& tree)
{
    const int node = tree.currentNode();
    if (node == Outline::None) {
        // A form without sections is read in its section 0; in a tree that has sections none is chosen.
        const bool noSections = tree.outline().isEmpty();
        // KeyForm already holds the new form here when the forms tree was passed too, as GetKeys
        // calls readForms first.
        store(&ReportKeys::KeyRozForm, noSections ? sharedKeys().KeyForm : QString());
        store(&ReportKeys::KeyRoz, noSections ? QStringLiteral("0") : QString());
        store(&ReportKeys::KeyRozName, {});
        return;
    }
    const FormSections* form = tree.formAt(node);
    const Section* section = tree.sectionAt(node);
    store(&ReportKeys::KeyRozForm, form ? form->shifr : QString());
    store(&ReportKeys::KeyRoz, section ? QString::number(section->roz) : QString());
    store(&ReportKeys::KeyRozName, tree.outline().caption(node));
}

void readNetwork(const NetworkTree& tree)
{
    static constexpr struct
    {
        NetworkLevel level;
        QString ReportKeys::*code;
        QString ReportKeys::*name;
    } levels[] = {
        {NetworkLevel::Region, &ReportKeys::KeyObl, &ReportKeys::KeyOblName},
        {NetworkLevel::Group, &ReportKeys::KeyNgr, &ReportKeys::KeyNgrName},
        {NetworkLevel::Territory, &ReportKeys::KeyTer, &ReportKeys::KeyTerName},
        {NetworkLevel::Facility, &ReportKeys::KeyNlpu, &ReportKeys::KeyNlpuName},
        {NetworkLevel::Subdivision, &ReportKeys::KeyNpodrazd, &ReportKeys::KeyNpodrazdName},
    };

    // Unlike the other two readers, which store empty strings when nothing is current, this one
    // leaves the network keys and their previous values as they were.
    if (tree.currentNode() == Outline::None)
        return;
    const NetworkPlace place = tree.network().place(tree.currentNode());
    for (const auto& [level, code, name] : levels) {
        store(code, QString::number(place.key.code(level)));
        store(name, place.captionAt(level));
    }
}

} // namespace

void GetKeys(const FormsTree* forms, const SectionsTree* sections, const NetworkTree* network, const QSpinBox* year)
{
    if (forms)
        readForms(*forms);
    if (sections)
        readSections(*sections);
    if (network)
        readNetwork(*network);
    if (year)
        store(&ReportKeys::KeyOgod, QString::number(year->value()));
}
