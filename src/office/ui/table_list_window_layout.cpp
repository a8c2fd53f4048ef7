/*
 * Builds the actions, menus and controls of the table list window and ties them to its stored
 * settings. makeActions has to run before layOut, which calls makeOptions to create the controls
 * and only then binds both actions and controls to the storage. Changes of the order, the placing
 * and the splitting lead to followPlacing or followSplitting, which keep the header list valid.
 * Object names matter here, since many storage keys are made from them.
 */
#include "core/commands.h"
#include "core/ui/actions.h"
#include "core/ui/command_menus.h"
#include "core/ui/grid/column_chooser.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/protocol_view.h"
#include "core/ui/splitter.h"
#include "core/ui/trees/network_actions.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/selection_panel.h"
#include "core/ui/trees/table_combos.h"
#include "office/ui/table_list_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

namespace office {
namespace {

// The first index is set before the caller connects anything, so building a box triggers no
// handler. An index of -1 leaves the box without a current item.
QComboBox* combo(const char* name, const QStringList& items, int current)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(current);
    return box;
}

QCheckBox* checkBox(const char* name, const QString& text, bool checked)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

} // namespace

void TPrintTableList::makeActions()
{
    PrintAct = makeAction(this, {"PrintAct", tr("Друк"), "document-print", "Ctrl+P"}, [this] { PrintActExecute(); });
    CancelPrintAct = makeAction(this, {"CancelPrintAct", tr("Скасувати"), "process-stop"});
    // It has no handler of its own: PrintActExecute hands it to the RunGuard, and outside a run
    // there is nothing to cancel.
    CancelPrintAct->setEnabled(false);
    // Shown nowhere: Esc closes the window, and during a run cancels it first.
    makeAction(this, {"ExitAct", tr("Вихід"), {}, "Esc"}, [this] { close(); });

    // The header modes on offer depend on the print order, so a new order rebuilds their list.
    const auto reorder = [this] { followPlacing(); };
    PrintByLPZAct = makeAction(
        this, {.name = "PrintByLPZAct", .text = tr("за ЛПЗ (форми, таблиці, розрізи)"), .checked = false}, reorder);
    PrintByLPZ_Roz_Act = makeAction(
        this, {.name = "PrintByLPZ_Roz_Act", .text = tr("за ЛПЗ (форми, розрізи, таблиці)"), .checked = false},
        reorder);
    PrintByTabelsAct =
        makeAction(this, {.name = "PrintByTabelsAct", .text = tr("за таблицями"), .checked = true}, reorder);
    makeExclusive({PrintByLPZAct, PrintByLPZ_Roz_Act, PrintByTabelsAct});

    // The grid takes both flags in one call, so either action passes the state of both.
    const auto retitle = [this] { m_preview->setTitleLines(NPPAct->isChecked(), ColCaptionsAct->isChecked()); };
    NPPAct = makeAction(this, {.name = "NPPAct", .text = tr("Нумерація стовпців"), .checked = true});
    ColCaptionsAct = makeAction(this, {.name = "ColCaptionsAct", .text = tr("Назви стовпців"), .checked = true});
    // The toggled signal also comes when code changes the state, so a value restored from the
    // storage reaches the grid like a click does.
    connect(NPPAct, &QAction::toggled, this, retitle);
    connect(ColCaptionsAct, &QAction::toggled, this, retitle);

    frame()->addToolBar(
        makeToolBar(this, {PrintAct, CancelPrintAct, nullptr, makeCommandAction(this, Command::PrintSetupStatAct)}));
}

void TPrintTableList::makeMenus()
{
    QAction* fit = makeAction(this, {"AutoFitAct", tr("Автопідбір ширини стовпців"), "zoom-fit-width"},
                              [this] { m_preview->resizeColumnsToContents(); });
    QAction* columns = makeAction(this, {"Columns", tr("Настройка списку стовпців"), "view-list-details"}, [this] {
        // The column chooser needs a filled grid. While the preview is hidden or has no rows, the
        // action does nothing.
        if (m_preview->isVisible() && m_preview->content().rowCount() > 0)
            TEditColumns::show_form(*m_preview);
    });
    QMenu* order = makeMenu(this, tr("Порядок друку"), {PrintByLPZAct, PrintByLPZ_Roz_Act, PrintByTabelsAct});
    setUpReportWindow(*this, Command::PrintTableListAct,
                      {makeMenu(this, tr("Друк"),
                                {PrintAct, CancelPrintAct, nullptr, order->menuAction(),
                                 makeCommandAction(this, Command::PrintSetupStatAct)}),
                       makeMenu(this, tr("Вид"),
                                {m_selection->ShowEmptyAct, NPPAct, ColCaptionsAct, fit, columns, nullptr,
                                 m_selection->ConfigLPUTreeAct, m_selection->ConfigRozTreeAction,
                                 m_selection->ConfigTableTreeAction})});
    // The action belongs to the selection panel; only its text is changed for this window.
    m_selection->SelZeroRozAct->setText(tr("Позначити 0-й розріз"));
}

void TPrintTableList::layOut()
{
    auto* previewBox = new QGroupBox(tr("Таблиця"));
    (new QVBoxLayout(previewBox))->addWidget(m_preview);
    QSplitter* right = makeSplitter(Qt::Vertical, previewBox, 1, m_protocol, 1);

    auto* rightSide = new QWidget;
    auto* column = new QVBoxLayout(rightSide);
    column->setContentsMargins({});
    // This call creates the combo boxes and check boxes that are bound below, so it must stay
    // ahead of the bindings.
    column->addWidget(makeOptions());
    column->addWidget(right, 1);

    QSplitter* sides = makeSplitter(Qt::Horizontal, m_selection, 1, rightSide, 3);
    // The forms and the network share the panel with the sections, which a splitter leaves 100 pixels at least.
    m_selection->sectionsPane()->setMinimumHeight(100);
    frame()->setCentralWidget(sides);
    m_selection->formsTree().setFocus();
    resize(1280, 720);

    WindowStorage& storage = storeIn("TPrintTableList", "PrintTableList");
    // These strings are the keys under which the sizes are stored, so changing one loses touch
    // with the value saved under it.
    storage.bind("Panel1.Width", sides);
    storage.bind("Panel5.Height", m_selection->splitter());
    storage.bind("Preview.Height", right);
    // The key is made from the object name, as in "NPPAct.Checked". Renaming an action therefore
    // changes its key as well.
    for (QAction* action : {ColCaptionsAct, NPPAct, PrintByLPZAct, PrintByLPZ_Roz_Act, PrintByTabelsAct})
        storage.bind(action->objectName() + ".Checked", action);
    // Only the tick is bound. The number of pages beside it comes from printSettings() each time
    // the window is shown.
    storage.bind("cbFitToPageWide.Checked", cbFitToPageWide);
    storage.bind("cbSplitTbl.Checked", cbSplitTbl);
    for (QComboBox* box : {cbDataPlacing, cbFormsMode, cbLPZMode, cbOgodMode, cbRozMode, cbTablMode})
        storage.bind(box->objectName() + ".ItemIndex", box);
    // The list's items stand in the order of the modes' numbers.
    storage.bind(
        "cbHeaderMode.ItemIndex", [this] { return QString::number(cbHeaderMode->currentData().toInt()); },
        [this](const QString& stored) {
            // The list is first rebuilt for the present placing and order, so the search runs over
            // the modes that are really offered. If the stored text is "3" and mode 3 is not among
            // them, findData gives -1 and the mode kept by followPlacing stays.
            followPlacing();
            if (const int item = cbHeaderMode->findData(stored.toInt()); item >= 0)
                cbHeaderMode->setCurrentIndex(item);
            // Splitting has the last word: when it is on, ForAll replaces the restored mode and
            // the list is locked.
            followSplitting();
        });
}

/// Combo boxes that put the trees on a table, a section or a place.
QGridLayout* TPrintTableList::makePositioning(QWidget* parent)
{
    auto* tables = new TableCombos(*m_selection, parent);
    auto* places = new NetworkCombos(parent);
    places->follow(m_selection->networkTree());
    const QStringList names{"Obl1", "Ngr1", "Ter1", "Nlpu1", "Npodrazd1"};
    tables->cbRoz->setObjectName("Roz1");

    QList<std::pair<QString, QComboBox*>> labelled{
        {tr("Форма:"), tables->cbForms}, {tr("Таблиця:"), tables->cbTables}, {tr("Розріз:"), tables->cbRoz}};
    // Level 0 gets no box, so depth starts at 1 and the name is found at depth - 1. The list of
    // names must cover every level from 1 on.
    for (int depth = 1; depth < NetworkLevelCount; ++depth) {
        QComboBox* box = places->box(NetworkLevel(depth));
        box->setObjectName(names[depth - 1]);
        labelled.append({NetworkCombos::caption(NetworkLevel(depth)) + ':', box});
    }
    // Three to a column, as in the data-entry window: the tables' boxes in the first, the network's in the others. The
    // form's and the table's names are the longest, so their column gets the most of the width.
    constexpr int perColumn = 3;
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    for (int i = 0; i < labelled.size(); ++i) {
        auto* label = new QLabel(labelled[i].first);
        label->setBuddy(labelled[i].second);
        // The width is reckoned from eight characters, not from the longest item, so long names of
        // forms and tables cannot force the window wider.
        labelled[i].second->setMinimumContentsLength(8);
        labelled[i].second->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Each group of three takes two grid columns, one for labels and one for boxes. Item 4,
        // for example, stands in row 1, with its label in column 2 and its box in column 3.
        grid->addWidget(label, i % perColumn, 2 * (i / perColumn));
        grid->addWidget(labelled[i].second, i % perColumn, 2 * (i / perColumn) + 1);
    }
    // Only the odd columns, which hold the boxes, are stretched; the labels keep their natural
    // width.
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(3, 3);
    grid->setColumnStretch(5, 3);
    return grid;
}

QWidget* TPrintTableList::makeOptions()
{
    // options() casts the position in this list to RequisiteMode, so the texts must not be
    // reordered alone. The starting index 2 is "Для всіх".
    const QStringList modes{tr("Ніколи"), tr("Вперше"), tr("Для всіх"), tr("При зміні")};
    cbFormsMode = combo("cbFormsMode", modes, 2);
    cbTablMode = combo("cbTablMode", modes, 2);
    cbOgodMode = combo("cbOgodMode", modes, 2);
    cbRozMode = combo("cbRozMode", modes, 2);
    cbLPZMode = combo("cbLPZMode", modes, 2);
    // It stays empty until followPlacing fills it with the modes that suit the placing and the
    // order.
    cbHeaderMode = combo("cbHeaderMode", {}, -1);
    cbHeaderMode->view()->setMinimumWidth(130);
    cbDataPlacing = combo("cbDataPlacing", {tr("На окремих листах"), tr("На одному листі")}, 1);
    cbDataPlacing->view()->setMinimumWidth(110);
    // The box already has its first index here, so followPlacing is not called while cbSplitTbl,
    // which it reads, is still null.
    connect(cbDataPlacing, &QComboBox::currentIndexChanged, this, [this] { followPlacing(); });
    connect(cbHeaderMode, &QComboBox::currentIndexChanged, this,
            [this] { cbHeaderMode->setToolTip(cbHeaderMode->currentText()); });

    auto* modeBox = new QGroupBox(tr("Режим друку"));
    auto* modeRows = new QGridLayout(modeBox);
    const QList<std::pair<QString, QComboBox*>> labelled{
        {tr("Форма"), cbFormsMode},         {tr("Таблиця"), cbTablMode}, {tr("Рік"), cbOgodMode},
        {tr("Розріз"), cbRozMode},          {tr("ЛПЗ"), cbLPZMode},      {tr("Шапки таблиць"), cbHeaderMode},
        {tr("Розташування"), cbDataPlacing}};
    // Each setting takes one column, with its label in row 0 and its box in row 1.
    for (int i = 0; i < labelled.size(); ++i) {
        auto* label = new QLabel(labelled[i].first);
        label->setBuddy(labelled[i].second);
        modeRows->addWidget(label, 0, i);
        modeRows->addWidget(labelled[i].second, 1, i);
    }

    ZeroStrCB = checkBox("ZeroStrCB", tr("Друкувати пусті строки"), true);
    connect(ZeroStrCB, &QCheckBox::toggled, this, [this] {
        // Clearing the key makes sure that showPreview does not stop at its check for an unchanged
        // key.
        m_previewKey.clear();
        showPreview();
    });
    PrintEmptyTablesCheckBox = checkBox("PrintEmptyTablesCheckBox", tr("Друкувати пусті таблиці"), true);
    cbSplitTbl = checkBox("cbSplitTbl", tr("Розбити т-ці по ширині"), false);
    connect(cbSplitTbl, &QCheckBox::toggled, this, [this] { followSplitting(); });
    cbFitToPageWide = checkBox("cbFitToPageWide", tr("В ширину на"), true);
    seFitToPageWide = new QSpinBox;
    seFitToPageWide->setObjectName("seFitToPageWide");
    // A new spin box stands at 0, so this range moves it to 1 and reports a change. The handler
    // that ticks cbFitToPageWide is connected only later and does not see it.
    seFitToPageWide->setRange(1, 32767);
    connect(cbFitToPageWide, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            seFitToPageWide->setFocus();
    });
    // Changing the count implies that the fit is wanted. Ticking the box then sends the focus to
    // the count through the handler above. FormShow blocks the signals of the spin box, so loading
    // the stored count does not tick anything.
    connect(seFitToPageWide, &QSpinBox::valueChanged, this, [this] { cbFitToPageWide->setChecked(true); });

    CheckBox1 = checkBox("CheckBox1", tr("Дописувати в файл:"), false);
    JvComboEdit1 = new QLineEdit;
    JvComboEdit1->setObjectName("JvComboEdit1");
    // The path can be changed only through the file dialog, not by typing.
    JvComboEdit1->setReadOnly(true);
    QAction* choose =
        makeAction(this, {"ChooseFileAct", tr("Вибір файлу"), "document-open"}, [this] { chooseAppendedFile(); });
    JvComboEdit1->addAction(choose, QLineEdit::TrailingPosition);
    // The clicked signal comes from the user's click alone. When chooseAppendedFile unticks the
    // box itself, no second dialog is opened.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            chooseAppendedFile();
    });

    auto* checks = new QHBoxLayout;
    for (QWidget* widget :
         QWidgetList{ZeroStrCB, PrintEmptyTablesCheckBox, cbSplitTbl, cbFitToPageWide, seFitToPageWide})
        checks->addWidget(widget);
    checks->addWidget(new QLabel(tr("стор.")));
    checks->addStretch();
    auto* file = new QHBoxLayout;
    file->addWidget(CheckBox1);
    file->addWidget(JvComboEdit1, 1);

    auto* options = new QWidget;
    auto* rows = new QVBoxLayout(options);
    rows->setContentsMargins(4, 2, 6, 0);
    // The positioning boxes act on the selection panel's trees and on the network, not on the
    // print options below them.
    rows->addLayout(makePositioning(options));
    rows->addWidget(modeBox);
    rows->addLayout(checks);
    rows->addLayout(file);
    return options;
}

} // namespace office
