/*
 * Lets facilities be ticked in a tree and gives them back as key lines, with a flag that says
 * whether they restrict anything. FormShow() turns the caller's list into ticks, and accept()
 * turns ticks into the list. The list is held by reference and written only in accept(), so the
 * caller's object must outlive the window.
 */
#include "shell/ui/users/lpz_edit_for_user.h"

#include "core/messages.h"
#include "core/ui/actions.h"
#include "core/ui/dialog_channel.h"
#include "core/ui/trees/network_actions.h"
#include "core/ui/trees/network_tree.h"
#include "shell/user_rules.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QKeyEvent>

namespace shell {

bool TLPZEditForUser::show_for_edit(QStringList& list, bool applies, QWidget* parent)
{
    TLPZEditForUser window(list, applies, parent ? parent : frontWindow());
    window.exec();
    // accept() alone changes the flag, so after a cancel this is the value passed in.
    return window.m_applies;
}

TLPZEditForUser::TLPZEditForUser(QStringList& list, bool applies, QWidget* parent)
    : TfrmModal(parent)
    , m_list(list)
    , m_applies(applies)
    , m_tree(new NetworkTree)
{
    setObjectName("LPZEditForUser");
    setWindowTitle(tr("Фільтр редагування ЛПЗ"));
    m_tree->setObjectName("LPZTree");
    m_tree->setPolicy(std::make_unique<IndependentPolicy>());
    m_tree->FillLPZ_Tree(NetworkTree::Extent::Whole);
    m_tree->ExpandFirstNode();
    // Ctrl+Space takes the subtree along and Shift+Space the siblings, as in every facility tree; Alt+Space ticks
    // the whole level of the current node.
    m_tree->installEventFilter(this);
    auto* actions = new NetworkActions(*m_tree);
    // A right of editing is given by whole nodes: the menu offers the levels down to the facilities and nothing that
    // picks by type or counts.
    ActionList entries = actions->list();
    // The list may hold null entries; they stay, and the name is read only after the null test.
    entries.removeIf([actions](const QAction* action) {
        return action == actions->SelectLPUByTypeAct || action == actions->SelectPodrByTypeAct
               || action == actions->ShowCheckedLPUNodsInfoAct
               || (action && action->objectName().endsWith(QLatin1String("PodrAct")));
    });
    setPopupMenu(m_tree, entries);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addWidget(makeOkCancel(this, tr("ОК"), tr("Скасувати")));
    resize(520, 600);
    storeIn("FormParams", "LPZEditForUser");
}

bool TLPZEditForUser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With no current node there is no level to take. Returning true keeps the tree from
        // handling the same key press as well.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::AltModifier && m_tree->currentNode() >= 0) {
            const Network& network = m_tree->network();
            m_tree->check(network.nodesAt(network[m_tree->currentNode()].level));
            return true;
        }
    }
    return TfrmModal::eventFilter(watched, event);
}

void TLPZEditForUser::FormShow()
{
    const Network& network = m_tree->network();
    // An empty network has no root to click, so it takes this branch too and ends with nothing
    // ticked.
    if (m_applies || network.size() == 0) {
        const QSet<QString> listed(m_list.begin(), m_list.end());
        std::vector<int> nodes;
        for (int node = 0; node < network.size(); ++node) {
            if (listed.contains(facilityKeyLine(network[node].key)))
                nodes.push_back(node);
        }
        m_tree->checkOnly(nodes);
    } else {
        // No restriction is shown as everything ticked. The ticks are cleared first so that the
        // Ctrl click, which takes the subtree along, starts from an unticked root.
        m_tree->checkOnly({});
        m_tree->setCurrentNode(Outline::Root);
        m_tree->click(Outline::Root, Qt::ControlModifier);
    }
    m_tree->setFocus();
}

void TLPZEditForUser::accept()
{
    const Network& network = m_tree->network();
    QStringList list;
    for (const int node : m_tree->checkedNodes())
        list << facilityKeyLine(network[node].key);
    // An empty choice has to be confirmed; any answer but OK leaves the window open and the
    // caller's list unchanged.
    if (list.isEmpty()
        && Msg_Dlg(tr("Не вибрано жодного ЛПЗ!") + "\n" + tr("Продовжити?"), MessageKind::Question,
                   {Answer::Ok, Answer::Cancel}, Answer::Ok)
               != Answer::Ok)
        return;
    m_list = list;
    // With 40 nodes, 39 ticked give true and 40 give false. A confirmed empty list gives true as
    // well, as 0 is less than 40.
    m_applies = list.size() < network.size();
    TfrmModal::accept();
}

} // namespace shell
