/*
 * Edits two table filters side by side in a modal dialog, with one tree of forms for each. The
 * constructor fills both trees and ticks them from the filters; accept() turns the ticks back into
 * filters and asks for confirmation when a tree has nothing chosen. The filters are held by
 * reference, so they must outlive the dialog, which show_for_edit() runs to its end before it
 * returns.
 */
#include "shell/ui/form_filter.h"

#include "core/database/queries.h"
#include "core/messages.h"
#include "core/trees/master_trees.h"
#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"
#include "core/ui/actions.h"
#include "core/ui/dialog_channel.h"
#include "core/ui/trees/forms_tree.h"

#include <QDialogButtonBox>
#include <QSplitter>
#include <QVBoxLayout>

namespace shell {
namespace {

void ListToTree(const TableFilter& filter, FormsTree& tree)
{
    // A ticked root stands for a filter that is off, so a disabled filter clicks the root instead
    // of ticking codes.
    if (filter.enabled)
        tree.checkTables(filter.codes());
    else if (!tree.forms().empty())
        tree.click(Outline::Root);
}

void TreeToList(const FormsTree& tree, TableFilter& filter)
{
    // Without forms there are no ticks to read, and the filter keeps its entries instead of losing
    // them to an empty list.
    if (tree.forms().empty())
        return;
    // Assigning a fresh filter drops the old entries, so the loop does not append to them.
    filter = {.enabled = !tree.isChecked(Outline::Root)};
    for (const QString& code : tree.checkedTables())
        filter.entries << quotedTableCode(code);
}

} // namespace

void TFormFilter::show_for_edit(TableFilter& forms, TableFilter& indicators)
{
    TFormFilter(forms, indicators, frontWindow()).exec();
}

TFormFilter::TFormFilter(TableFilter& forms, TableFilter& indicators, QWidget* parent)
    : TfrmModal(parent)
    , m_forms(forms)
    , m_indicators(indicators)
    , m_formsTree(new FormsTree(FormKind::Report))
    , m_indicatorsTree(new FormsTree(FormKind::Indicator))
{
    setWindowTitle(tr("Фільтр форм і показників"));
    layOut();
    storeIn("FormParams", "FormFilter");
    // The trees need their forms before ListToTree() runs, since it ticks nodes that must already
    // exist.
    UpdateTrees();
    ListToTree(m_forms, *m_formsTree);
    ListToTree(m_indicators, *m_indicatorsTree);
}

void TFormFilter::layOut()
{
    auto* trees = new QSplitter;
    trees->setChildrenCollapsible(false);
    trees->addWidget(m_formsTree);
    trees->addWidget(m_indicatorsTree);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(trees, 1);
    layout->addWidget(makeOkCancel(this, tr("ОК")));
    resize(900, 520);
    m_formsTree->setFocus();
}

void TFormFilter::UpdateTrees()
{
    const TTablesState states;
    for (FormsTree* tree : {m_formsTree, m_indicatorsTree}) {
        tree->setPolicy(std::make_unique<ThreeStatePolicy>());
        tree->setForms(copyForms(FillFormPokTrVw(tree->kind(), states), {}, formsTreeOrder()));
        tree->ExpandFirstNode();
    }
}

void TFormFilter::accept()
{
    TreeToList(*m_formsTree, m_forms);
    TreeToList(*m_indicatorsTree, m_indicators);
    // Cancel at the warning skips the base call, so the dialog stays open for another choice.
    if (confirmEmptyChoice())
        TfrmModal::accept();
}

bool TFormFilter::confirmEmptyChoice() const
{
    // A tree without forms still stands for its root, which is ticked unless the filter is on.
    const auto noneChosen = [](const FormsTree& tree, const TableFilter& filter) {
        return tree.forms().empty() ? filter.enabled : tree.checkedNodes().empty();
    };
    const bool noForms = noneChosen(*m_formsTree, m_forms);
    const bool noIndicators = noneChosen(*m_indicatorsTree, m_indicators);
    if (!noForms && !noIndicators)
        return true;
    // With indicators ticked but no forms, noIndicators is false and the first text is chosen; the
    // third is left for two empty choices.
    const QString warning = !noIndicators ? tr("Не вибрано жодної статистичної таблиці!")
                            : !noForms    ? tr("Не вибрано жодної таблиці показників!")
                                          : tr("Не вибрано жодної таблиці!");
    return Msg_Dlg(warning + u'\n' + tr("Продовжити?"), MessageKind::Warning, {Answer::Ok, Answer::Cancel}, Answer::Ok)
           == Answer::Ok;
}

} // namespace shell
