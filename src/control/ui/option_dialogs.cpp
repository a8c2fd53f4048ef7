/*
 * Holds two small modal dialogs that are built from the rule descriptors. The first offers a check
 * box for each kind of rule and hands the ticked kinds to its caller through kinds(). The second
 * shows the stored filter scope of two kinds as radio buttons and writes both back on accept(), so
 * cancelling leaves the stored options as they were.
 */
#include "control/ui/option_dialogs.h"

#include "control/editor/rule_scope.h"
#include "core/ui/actions.h"
#include "core/version.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace control {

TdlgSyntaxCheckOptions::TdlgSyntaxCheckOptions(QWidget* parent)
    : TfrmModal(parent)
{
    setObjectName("dlgSyntaxCheckOptions");
    setWindowTitle(tr("Синтаксична перевірка"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // In a vertical layout a strut sets the least width, here 42 digits of the current font.
    layout->addStrut(fontMetrics().horizontalAdvance(u'0') * 42);
    layout->addWidget(new QLabel(tr("Перевірити алгоритми контролів")));

    // Indexed by the value of RuleKind, so the order must match the enum and a new kind needs a
    // name here.
    constexpr std::array names{"cbHC", "cbVC", "cbTBC", "cbFBC", "cbYBC"};
    for (const RuleKind kind : allRuleKinds) {
        const RuleKindInfo& info = describe(kind);
        auto* box = m_boxes[kind] = new QCheckBox(info.optionName.isEmpty() ? info.name : info.optionName);
        box->setObjectName(names[int(kind)]);
        box->setChecked(true);
        // Connected after the box is ticked, so that keepOneTicked() does not run while the boxes
        // are still being added.
        connect(box, &QCheckBox::toggled, this, &TdlgSyntaxCheckOptions::keepOneTicked);
        layout->addWidget(box);
    }
    layout->addWidget(makeOkCancel(this, tr("OK")));
}

std::vector<RuleKind> TdlgSyntaxCheckOptions::kinds() const
{
    // The map is sorted by kind, so the result is in the order of a run.
    std::vector<RuleKind> ticked;
    for (const auto& [kind, box] : m_boxes) {
        if (box->isChecked())
            ticked.push_back(kind);
    }
    return ticked;
}

void TdlgSyntaxCheckOptions::keepOneTicked()
{
    // The last ticked box is disabled and so cannot be cleared. Ticking a second one enables it
    // again.
    const bool onlyOne = kinds().size() == 1;
    for (const auto& [kind, box] : m_boxes)
        box->setEnabled(!(onlyOne && box->isChecked()));
}

TFilterOpt::TFilterOpt(QWidget* parent)
    : TfrmModal(parent)
{
    setObjectName("FilterOpt");
    setWindowTitle(windowCaption(tr("Параметри фільтрації")));
    auto* groups = new QHBoxLayout;
    groups->addWidget(makeGroup(RuleKind::BetweenForms));
    groups->addWidget(makeGroup(RuleKind::BetweenTables));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addStrut(fontMetrics().horizontalAdvance(u'0') * 70);
    layout->addLayout(groups);
    layout->addWidget(makeOkCancel(this, tr("OK")));
}

QWidget* TFilterOpt::makeGroup(RuleKind kind)
{
    auto* box = new QGroupBox(describe(kind).title());
    auto* layout = new QVBoxLayout(box);
    // The button group draws nothing: it keeps the choice exclusive and ties each button to its
    // RuleScope through the id. The box owns it.
    auto* group = m_groups[kind] = new QButtonGroup(box);
    const auto offer = [&](RuleScope scope, const char* name, const QString& text) {
        auto* button = new QRadioButton(text);
        button->setObjectName("rb" + describe(kind).filterOption + name);
        group->addButton(button, int(scope));
        layout->addWidget(button);
    };
    offer(RuleScope::Table, "Tabl", tr("Таблиця"));
    offer(RuleScope::TableOrRightSide, "TablPvir", tr("Таблиця і П-вираз"));
    offer(RuleScope::RightSide, "Pvir", tr("П-вираз"));
    // Relies on readScope() returning one of the three scopes offered above, as button() gives
    // null for any other id.
    group->button(int(readScope(kind)))->setChecked(true);
    return box;
}

void TFilterOpt::accept()
{
    std::map<RuleKind, RuleScope> scopes;
    // The constructor has checked one button in each group, so checkedId() is a real scope and not
    // -1.
    for (const auto& [kind, group] : m_groups)
        scopes[kind] = RuleScope(group->checkedId());
    writeScopes(scopes);
    TfrmModal::accept();
}

} // namespace control
