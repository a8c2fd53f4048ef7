/*
 * Keeps a list of forms with their sections and an outline that mirrors it: a root, the forms
 * below it and the sections below those. Rows in the outline equal positions in m_forms, and the
 * lookups in both directions rest on that. SetStateTvRoz() builds the wanted list from the master
 * tree, and setForms() swaps list and outline together, matching old nodes to new ones by form
 * code and section number.
 */
#include "core/ui/trees/sections_tree.h"

#include "core/report/shared_keys.h"
#include "core/trees/master_trees.h"
#include "core/trees/tree_settings.h"

#include <algorithm>

namespace {

constexpr int FormDepth = 1;
constexpr int SectionDepth = 2;

// Searches the outline and the forms it is given, not the members, so that setForms() can look
// into a new outline before it is installed. The two must match row for row.
int findNode(const Outline& outline, const std::vector<FormSections>& forms, const QString& shifr,
             std::optional<int> section)
{
    const auto form = std::ranges::find(forms, shifr, &FormSections::shifr);
    if (form == forms.end())
        return Outline::None;
    const int formNode = outline.children(Outline::Root)[form - forms.begin()];
    if (!section)
        return formNode;
    const auto found = std::ranges::find(form->sections, *section, &Section::roz);
    return found == form->sections.end() ? Outline::None : outline.children(formNode)[found - form->sections.begin()];
}

} // namespace

SectionsTree::SectionsTree(QWidget* parent)
    : CheckTree(parent)
{
}

void SectionsTree::SetStateTvRoz(const ReportForms& forms)
{
    std::vector<FormSections> shown;
    std::vector<const FormSections*> added;
    for (const ReportForm& form : forms) {
        const FormSections* master = masterTrees().sectionsOf(form.shifr);
        // Several forms may lead to the same master entry. It is listed once, captioned with the
        // name of the first of them.
        if (!master || std::ranges::count(shown, master->shifr, &FormSections::shifr) > 0)
            continue;
        shown.push_back({master->shifr, sectionsFormCaption(form.name, master->shifr), master->sections});
        // Has to be asked before setForms(), while the tree still holds the old forms; afterwards
        // none would look new.
        if (find(master->shifr) == Outline::None)
            added.push_back(master);
    }
    sortSections(shown, sectionsTreeOrder());
    const bool wasOnForm = formAt(currentNode()) != nullptr;
    setForms(std::move(shown));

    std::vector<int> firstSections;
    for (const FormSections* form : added) {
        firstSections.push_back(find(form->shifr, form->firstSection()));
        expand(indexOf(find(form->shifr)));
    }
    if (!firstSections.empty()) {
        check(firstSections);
        // With new forms A and B, in the caller's order, the first sections of both are ticked and
        // that of B becomes current, wherever the sorting has put it.
        setCurrentNode(firstSections.back());
    } else if (wasOnForm && currentNode() == Outline::Root) {
        positionOnFirstSection(m_forms.front().shifr);
    }
}

void SectionsTree::positionOnFirstSection(const QString& form)
{
    if (const FormSections* sections = formAt(find(form)))
        setCurrentNode(find(form, sections->firstSection()));
}

void SectionsTree::SetZeroCutChecked()
{
    std::vector<int> nodes = outline().nodesAtDepth(SectionDepth);
    std::erase_if(nodes, [this](int node) { return sectionAt(node)->roz != 0; });
    checkOnly(nodes);
}

int SectionsTree::find(const QString& form, std::optional<int> section) const
{
    return findNode(outline(), m_forms, GetRozFormShifr(form), section);
}

const FormSections* SectionsTree::formAt(int node) const
{
    if (node <= Outline::Root)
        return nullptr;
    // A section node goes through its parent, whose row under the root is the index in m_forms.
    return &m_forms[outline().row(outline().depth(node) == FormDepth ? node : outline().parent(node))];
}

const Section* SectionsTree::sectionAt(int node) const
{
    if (node == Outline::None || outline().depth(node) != SectionDepth)
        return nullptr;
    return &formAt(node)->sections[outline().row(node)];
}

std::vector<Section> SectionsTree::chosenSections(const QString& form) const
{
    std::vector<Section> sections;
    const int formNode = find(form);
    if (formNode == Outline::None)
        return sections;
    for (const int node : outline().children(formNode)) {
        if (isChosen(node))
            sections.push_back(*sectionAt(node));
    }
    return sections;
}

void SectionsTree::setForms(std::vector<FormSections> forms)
{
    Outline fresh;
    if (!forms.empty())
        fresh.add(Outline::None, tr("Розрізи"));
    for (const FormSections& form : forms) {
        const int formNode = fresh.add(Outline::Root, form.caption);
        for (const Section& section : form.sections)
            fresh.add(formNode, section.caption);
    }

    // Holds, at the index of each old node, the new node that stands for the same thing, or None.
    // If form A had sections 0 and 1 and now has 1 and 2, the old node of section 0 gets None and
    // that of section 1 gets the new node of section 1, although its row has changed from 1 to 0.
    std::vector<int> counterparts{fresh.isEmpty() ? Outline::None : Outline::Root};
    for (int old = 1; old < outline().size(); ++old) {
        std::optional<int> number;
        if (const Section* section = sectionAt(old))
            number = section->roz;
        counterparts.push_back(findNode(fresh, forms, formAt(old)->shifr, number));
    }
    // Not earlier: formAt() and sectionAt() in the loop read the old list together with the old
    // outline.
    m_forms = std::move(forms);
    setOutline(std::move(fresh), counterparts);
}
