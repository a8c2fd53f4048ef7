#include "maintenance/ui/key_set_window.h"

#include "core/errors.h"
#include "core/settings.h"
#include "core/ui/actions.h"
#include "core/ui/command_menus.h"
#include "core/ui/protocol_view.h"
#include "core/ui/splitter.h"
#include "core/ui/trees/selection_panel.h"
#include "core/ui/trees/table_combos.h"
#include "maintenance/ui/key_set_editor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QSplitter>

namespace maintenance {
namespace {

constexpr int leastSectionsHeight = 100;

QLabel* heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

KeySetWindow::KeySetWindow(Command command, const QList<KeySetSpec>& keySets, const QString& protocolTitle,
                           const QStringList& protocolCaptions, QWidget* parent, std::set<RefreshMessage> unheard)
    : TfrmModal(parent)
    , m_selection(
          new SelectionPanel(this, {.tableChecks = false, .networkChecks = false, .unheard = std::move(unheard)}))
    , m_choices(new QWidget(this))
    , m_tableCombos(new TableCombos(*m_selection, m_choices))
    , m_protocol(new ProtocolPanel(protocolTitle, protocolCaptions, this))
    , m_keySets(makeKeySets(keySets))
{
    setUpReportWindow(*this, command,
                      {makeMenu(this, tr("Вид"),
                                {m_selection->ShowEmptyAct, nullptr, m_selection->ConfigTableTreeAction,
                                 m_selection->ConfigRozTreeAction, m_selection->ConfigLPUTreeAct}),
                       makeMenu(this, tr("Друк"), {makeCommandAction(this, Command::PrintSetupAct)})});
    m_tableCombos->cbRoz->hide();
    m_selection->yearPane()->hide();
    m_selection->sectionsPane()->setMinimumHeight(leastSectionsHeight);
    for (FormsTree* tree : m_selection->formsPane()->trees())
        tree->setChecksVisible(true);

    // The shared year is that of the first key set.
    connect(&m_editors.front()->yearEdit(), &QSpinBox::valueChanged, &m_selection->yearEdit(), &QSpinBox::setValue);
    connect(m_selection, &SelectionPanel::currentChanged, this, [this](SelectionPanel::Part part) {
        if (part == SelectionPanel::Part::Table || part == SelectionPanel::Part::All)
            followPanel();
    });
    connect(m_selection, &SelectionPanel::refreshed, this, [this](RefreshMessage message) {
        if (message == WM_RELOAD_CONFIG)
            takeYear();
    });
}

QLayout* KeySetWindow::makeKeySets(const QList<KeySetSpec>& keySets)
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(4);
    KeySetEditor::addCaptions(*grid);
    for (const KeySetSpec& spec : keySets) {
        const int column = 2 + 3 * int(m_editors.size());
        grid->addWidget(heading(spec.sign), 0, column - 1);
        grid->addWidget(heading(spec.caption), 0, column, 1, 2);
        auto* editor = m_editors.emplace_back(new KeySetEditor(*m_selection, spec.suffix, m_choices));
        editor->addTo(*grid, column);
        connect(editor, &KeySetEditor::changed, this, &KeySetWindow::announceChoice);
    }
    return grid;
}

WindowStorage& KeySetWindow::layOut(QWidget* view, QWidget* option, const QString& storageFile,
                                    const QString& storageSection)
{
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(new QLabel(tr("Форма")));
    tableRow->addWidget(m_tableCombos->cbForms, 1);
    tableRow->addWidget(new QLabel(tr("Таблиця")));
    tableRow->addWidget(m_tableCombos->cbTables, 1);
    if (option)
        tableRow->addWidget(option);
    auto* choices = new QVBoxLayout(m_choices);
    choices->setContentsMargins(4, 2, 6, 0);
    choices->addLayout(tableRow);
    choices->addLayout(m_keySets);

    QWidget* work = view ? makeSplitter(Qt::Vertical, view, 2, m_protocol, 1) : static_cast<QWidget*>(m_protocol);
    auto* right = new QWidget;
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins({});
    column->addWidget(m_choices);
    column->addWidget(work, 1);
    QSplitter* sides = makeSplitter(Qt::Horizontal, m_selection, 1, right, 3);
    frame()->setCentralWidget(sides);
    if (option)
        setTabOrder(m_tableCombos->cbTables, option);
    m_selection->formsTree().setFocus();
    resize(1320, 720);

    WindowStorage& storage = storeIn(storageFile, storageSection);
    storage.bind("ShowEmptyAct.Checked", m_selection->ShowEmptyAct);
    storage.bind("AttributPanel.Width", sides);
    storage.bind("FormPanel.Height", m_selection->splitter());
    if (auto* splitter = qobject_cast<QSplitter*>(work))
        storage.bind("pcTabl.Height", splitter);
    return storage;
}

void KeySetWindow::announceChoice()
{
    if (m_announces && !isRunning())
        runGuarded([this] { choiceChanged(); });
}

void KeySetWindow::FormShow()
{
    const bool firstShow = std::exchange(m_firstShow, false);
    for (KeySetEditor* editor : m_editors) {
        if (firstShow)
            editor->takePlace();
        if (get_program_settings().SameKeys)
            editor->takeSection();
    }
    if (get_program_settings().SameKeys)
        takeYear();
    m_announces = true;
    announceChoice();
}

void KeySetWindow::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_announces = false;
    TfrmModal::hideEvent(event);
}

QString KeySetWindow::currentForm() const
{
    const FormsTree& tree = m_selection->formsTree();
    const ReportForm* form = tree.formAt(tree.currentNode());
    return form ? form->shifr : QString();
}

QString KeySetWindow::currentTable() const
{
    const FormsTree& tree = m_selection->formsTree();
    const ReportTable* table = tree.tableAt(tree.currentNode());
    return table ? table->tabl : QString();
}

TTablInfo KeySetWindow::keySet(int index) const
{
    return m_editors[index]->keys();
}

ProtocolModel& KeySetWindow::protocol() const
{
    return m_protocol->protocol();
}

void KeySetWindow::followPanel()
{
    offerTableBoxes();
    for (KeySetEditor* editor : m_editors)
        editor->listSections(currentForm());
    announceChoice();
}

void KeySetWindow::offerTableBoxes()
{
    FormsTree& tree = m_selection->formsTree();
    const ReportForm* current = tree.formAt(tree.currentNode());
    tree.changeChecks([&](CheckStates& states) {
        for (int node = 0; node < tree.outline().size(); ++node) {
            if (!current || tree.formAt(node) != current)
                states[node] = CheckStates::NoBox;
            else if (states[node] == CheckStates::NoBox)
                states[node] = ThreeStatePolicy::Unchecked;
        }
    });
    tree.doItemsLayout();
}

void KeySetWindow::takeYear()
{
    const QScopedValueRollback quiet(m_announces, false);
    const int year = m_selection->year();
    for (KeySetEditor* editor : m_editors)
        editor->yearEdit().setValue(year);
}

} // namespace maintenance
