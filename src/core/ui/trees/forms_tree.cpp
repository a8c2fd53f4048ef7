/*
 * Turns report forms into an outline of root, forms and tables, and nodes back into forms. A
 * node's row under its parent is its index in m_forms or in the form's tables, so setForms()
 * replaces the forms, the code index and the outline together. Ticks pass from one filling to the
 * next by codes, since node numbers may change.
 */
#include "core/ui/trees/forms_tree.h"

#include "core/trees/master_trees.h"
#include "core/trees/tree_settings.h"

#include <QSet>

namespace {

constexpr int FormDepth = 1;
constexpr int TableDepth = 2;

} // namespace

FormsTree::FormsTree(FormKind kind, QWidget* parent)
    : CheckTree(parent)
    , m_kind(kind)
{
    setObjectName(kind == FormKind::Report ? "tvForms" : "tvPok");
}

void FormsTree::setForms(ReportForms forms)
{
    Outline fresh;
    QHash<Codes, int> nodes;
    // Without forms there is not even a root, and the tree is empty.
    if (!forms.empty())
        nodes.insert({}, fresh.add(Outline::None, m_kind == FormKind::Report ? tr("Форми") : tr("Показники")));
    for (const ReportForm& form : forms) {
        const int formNode = fresh.add(Outline::Root, form.caption);
        nodes.insert({form.shifr, {}}, formNode);
        for (const ReportTable& table : form.tables)
            nodes.insert({form.shifr, table.tabl}, fresh.add(formNode, table.caption));
    }

    // Entry i is the new node for old node i, or None when its codes are gone. codesAt() needs the
    // old m_forms with the old outline, so this must run before either is replaced.
    std::vector<int> counterparts;
    for (int old = 0; old < outline().size(); ++old)
        counterparts.push_back(nodes.value(codesAt(old), Outline::None));
    m_forms = std::move(forms);
    m_nodeByCodes = std::move(nodes);
    setOutline(std::move(fresh), counterparts);
}

void FormsTree::copyFromMaster(const TFormsTreeProps& filter)
{
    setForms(copyForms(masterTrees().forms(m_kind), filter, formsTreeOrder()));
}

void FormsTree::UpdateNodeStatus(const QString& tableCode)
{
    for (const ReportForm& master : masterTrees().forms(m_kind)) {
        const auto table = std::ranges::find(master.tables, tableCode, &ReportTable::tabl);
        const int node = find(master.shifr, tableCode);
        // The filter is not applied again: a table that has just become empty changes colour here,
        // but stays until the next refill.
        if (table != master.tables.end() && node != Outline::None)
            m_forms[outline().row(outline().parent(node))].tables[outline().row(node)].status = table->status;
    }
    viewport()->update();
}

int FormsTree::find(const QString& form, const QString& table) const
{
    return m_nodeByCodes.value({form, table}, Outline::None);
}

const ReportForm* FormsTree::formAt(int node) const
{
    if (node <= Outline::Root)
        return nullptr;
    // The pointer reaches into m_forms and is good until the next setForms(). For the second table
    // of the third form the parent's row is 2 and its own is 1, which leads to
    // m_forms[2].tables[1].
    return &m_forms[outline().row(outline().depth(node) == FormDepth ? node : outline().parent(node))];
}

const ReportTable* FormsTree::tableAt(int node) const
{
    if (node == Outline::None || outline().depth(node) != TableDepth)
        return nullptr;
    return &formAt(node)->tables[outline().row(node)];
}

ReportForms FormsTree::formsWith(const std::vector<int>& nodes) const
{
    ReportForms chosen;
    for (const int node : nodes) {
        const ReportTable* table = tableAt(node);
        if (!table)
            continue;
        const ReportForm& form = *formAt(node);
        // Comparing with the last form is enough while the nodes come in tree order, where a
        // form's tables are adjacent. Form nodes and the root add nothing themselves, so a current
        // form without boxes gives an empty result.
        if (chosen.empty() || chosen.back().shifr != form.shifr)
            chosen.push_back({form.shifr, form.name, form.caption});
        chosen.back().tables.push_back(*table);
    }
    return chosen;
}

QStringList FormsTree::checkedTables() const
{
    QStringList codes;
    for (const int node : checkedNodes()) {
        if (const ReportTable* table = tableAt(node))
            codes << table->tabl;
    }
    return codes;
}

void FormsTree::checkTables(const QStringList& codes)
{
    const QSet<QString> wanted(codes.begin(), codes.end());
    std::vector<int> nodes = outline().nodesAtDepth(TableDepth);
    // Tables are matched by their own code alone, so a code that occurs under several forms is
    // ticked in each.
    std::erase_if(nodes, [&](int node) { return !wanted.contains(tableAt(node)->tabl); });
    checkOnly(nodes);
}

QColor FormsTree::textColor(int node) const
{
    const ReportTable* table = tableAt(node);
    if (!table || table->status == TableStatus::HasData)
        return {};
    return table->status == TableStatus::Empty ? QColor(0, 128, 0) : QColor(255, 0, 0);
}

FormsTree::Codes FormsTree::codesAt(int node) const
{
    const ReportForm* form = formAt(node);
    const ReportTable* table = tableAt(node);
    return {form ? form->shifr : QString(), table ? table->tabl : QString()};
}
