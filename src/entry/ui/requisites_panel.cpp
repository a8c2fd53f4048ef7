/*
 * Builds the panel that shows the selection as combo boxes and holds the switches for typing. The
 * constructor stacks two rows: makeSelectors ties the boxes to the selection panel and its trees,
 * and makeSwitches offers the actions and the Enter direction of the table page. The panel keeps
 * no state of its own. The actions of the page must exist before it is built, and the selection
 * must outlive it.
 */
#include "entry/ui/requisites_panel.h"

#include "core/ui/actions.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/selection_panel.h"
#include "core/ui/trees/table_combos.h"
#include "entry/ui/table_page.h"
#include "platform/widgets/grid/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace entry {
namespace {

QToolButton* makeIconButton(QAction* action)
{
    QToolButton* button = makeButton(action);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A click leaves the keyboard focus where it was, so the user can go on typing.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QGroupBox* makeGroup(const QString& title, const QList<QWidget*>& members)
{
    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(6, 2, 6, 2);
    for (QWidget* member : members)
        row->addWidget(member);
    return group;
}

// The buttons exclude each other because makeGroup gives them one parent.
QRadioButton* makeEnterChoice(const char* name, const QString& caption, Grid* grid, Grid::EnterMove move)
{
    auto* choice = new QRadioButton(caption);
    choice->setObjectName(name);
    // Set before the connection, so the grid is not told of this first choice: the mark on Right
    // relies on the grid starting that way.
    choice->setChecked(move == Grid::EnterMove::Right);
    // Switching over fires `toggled` twice, for the button released and for the one chosen; only
    // the latter may set the move.
    QObject::connect(choice, &QRadioButton::toggled, grid, [grid, move](bool chosen) {
        if (chosen)
            grid->setEnterMove(move);
    });
    return choice;
}

} // namespace

RequisitesPanel::RequisitesPanel(SelectionPanel& selection, TablePage& page, const Actions& actions, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("Panel4");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(makeSelectors(selection, actions));
    layout->addLayout(makeSwitches(page));
    setPopupMenu(this, {page.EditAct, page.SaveChangesAct, nullptr, page.ConGAct, page.ConVAct});
}

QLayout* RequisitesPanel::makeSelectors(SelectionPanel& selection, const Actions& actions)
{
    auto* cells = new QGridLayout;
    cells->setVerticalSpacing(3);
    cells->setHorizontalSpacing(6);
    // A logical column takes two grid columns, caption and controls: column 1 fills grid columns 2
    // and 3. The first control of a line gets the spare width, and the buttons after it keep their
    // size.
    const auto add = [cells](int row, int column, const QString& caption, const QList<QWidget*>& controls) {
        auto* line = new QHBoxLayout;
        line->setSpacing(3);
        for (QWidget* control : controls)
            line->addWidget(control, control == controls.first() ? 1 : 0);
        cells->addWidget(new QLabel(caption), row, 2 * column);
        cells->addLayout(line, row, 2 * column + 1);
        cells->setColumnStretch(2 * column + 1, column == 0 ? 3 : 2);
    };

    auto* tables = new TableCombos(selection, this);
    selection.yearPane()->setParent(this);
    // Without keyboard tracking the year is reported when typing ends. Otherwise a half-typed year
    // could already change the selection.
    selection.yearEdit().setKeyboardTracking(false);
    add(0, 0, tr("Форма"), {tables->cbForms});
    add(1, 0, tr("Таблиця"),
        {tables->cbTables, makeIconButton(actions.previousTable), makeIconButton(actions.nextTable)});
    add(2, 0, tr("Розріз"), {tables->cbRoz, selection.yearPane()});
    selection.yearPane()->layout()->setContentsMargins(4, 0, 0, 0);

    auto* places = new NetworkCombos(this);
    places->follow(selection.networkTree());
    // The action belongs to this panel but holds a reference to the selection.
    QAction* toRoot = makeAction(this, {"SelectRootAct", tr("Корінь дерева ЛПЗ"), "go-home"},
                                 [&selection] { selection.networkTree().FocusLPZ_Tree({}); });
    // Level 0 has no box, so place 0 stands for level 1. The boxes run down three rows and then on
    // to the next column: place 4 goes to row 4 % 3 = 1, column 1 + 4 / 3 = 2.
    for (int place = 0; place < NetworkLevelCount - 1; ++place) {
        const auto level = NetworkLevel(place + 1);
        QList<QWidget*> controls{places->box(level)};
        if (level == NetworkLevel::Region)
            controls << makeIconButton(toRoot);
        add(place % 3, 1 + place / 3, NetworkCombos::caption(level), controls);
    }
    // This is the cell that place 5 would take, so it is free as long as the loop lays out no more
    // than five boxes.
    cells->addWidget(makeButton(actions.addToFavorites), 2, 4, 1, 2, Qt::AlignRight);
    return cells;
}

QLayout* RequisitesPanel::makeSwitches(TablePage& page)
{
    using enum Grid::EnterMove;
    // The same page actions serve the popup menu of the panel, so the boxes below hold no separate
    // state.
    QGroupBox* moves =
        makeGroup(tr("Перехід по Enter"), {makeEnterChoice("rbEnterRight", tr("Зліва-направо"), page.grid(), Right),
                                           makeEnterChoice("rbEnterDown", tr("Зверху-вниз"), page.grid(), Down),
                                           makeEnterChoice("rbEnterStay", tr("На місці"), page.grid(), Stay)});
    moves->setToolTip(tr("Напрямок переходу до іншої клітинки, після натиснуння клавіші Enter"));

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(moves);
    row->addWidget(makeGroup(tr("Контроль"), {makeCheckBox(page.ConGAct), makeCheckBox(page.ConVAct)}));
    row->addStretch();

    auto* editing = new QHBoxLayout;
    editing->addWidget(makeCheckBox(page.EditAct));
    editing->addWidget(makeButton(page.SaveChangesAct));
    row->addLayout(editing);
    row->setAlignment(editing, Qt::AlignBottom);
    return row;
}

} // namespace entry
