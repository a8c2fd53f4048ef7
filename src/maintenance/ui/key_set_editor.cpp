#include "maintenance/ui/key_set_editor.h"

#include "core/ui/focus_tint.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/selection_panel.h"
#include "core/ui/trees/table_combos.h"
#include "platform/widgets/narrow_combo_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

namespace maintenance {
namespace {

constexpr int yearRow = 1;
constexpr int sectionRow = 2;

} // namespace

KeySetEditor::KeySetEditor(SelectionPanel& panel, const QString& suffix, QWidget* parent)
    : QObject(parent)
    , m_panel(panel)
    , m_year(new QSpinBox(parent))
    , m_section(new NarrowComboBox(parent))
    , m_takeSection(
          makeTakeButton("SelectRoz" + suffix, tr("Взяти розріз, вибраний у дереві"), &KeySetEditor::takeSection))
    , m_place(new NetworkCombos(parent))
    , m_takePlace(
          makeTakeButton("SelectLPU" + suffix, tr("Взяти вузол, вибраний у дереві ЛПЗ"), &KeySetEditor::takePlace))
{
    auto* tint = new FocusTint(this);
    m_year->setObjectName("Ogod" + suffix);
    m_year->setRange(panel.yearEdit().minimum(), panel.yearEdit().maximum());
    m_year->setValue(panel.year());
    m_year->setAlignment(Qt::AlignRight);
    m_year->installEventFilter(tint);
    m_section->setObjectName("Roz" + suffix);
    m_section->installEventFilter(tint);
    const QStringList names = {"Obl", "Ngr", "Ter", "Nlpu", "Npodrazd"};
    for (int depth = 1; depth < NetworkLevelCount; ++depth) {
        m_place->box(NetworkLevel(depth))->setObjectName(names[depth - 1] + suffix);
        m_place->box(NetworkLevel(depth))->installEventFilter(tint);
    }

    NetworkTree& network = panel.networkTree();
    m_place->setNetwork(network.sharedNetwork());
    connect(&network, &NetworkTree::networkChanged, this, [&] { m_place->setNetwork(network.sharedNetwork()); });
    connect(m_place, &NetworkCombos::chosen, &network, &NetworkTree::FocusLPZ_Tree);
    connect(m_place, &NetworkCombos::chosen, this, &KeySetEditor::changed);
    connect(m_year, &QSpinBox::valueChanged, this, &KeySetEditor::changed);
    connect(m_section, &QComboBox::activated, this, [this] {
        SectionsTree& tree = m_panel.sectionsTree();
        tree.setCurrentNode(tree.find(m_form, m_section->currentData().toInt()));
        emit changed();
    });
}

void KeySetEditor::addCaptions(QGridLayout& grid)
{
    grid.addWidget(new QLabel(tr("Рік")), yearRow, 0);
    grid.addWidget(new QLabel(tr("Розріз")), sectionRow, 0);
    for (int depth = 1; depth < NetworkLevelCount; ++depth)
        grid.addWidget(new QLabel(NetworkCombos::caption(NetworkLevel(depth))), sectionRow + depth, 0);
}

void KeySetEditor::addTo(QGridLayout& grid, int column) const
{
    grid.addWidget(m_year, yearRow, column, Qt::AlignLeft);
    grid.addWidget(m_section, sectionRow, column);
    grid.addWidget(m_takeSection, sectionRow, column + 1);
    for (int depth = 1; depth < NetworkLevelCount; ++depth)
        grid.addWidget(m_place->box(NetworkLevel(depth)), sectionRow + depth, column);
    grid.addWidget(m_takePlace, sectionRow + 1, column + 1, NetworkLevelCount - 1, 1);
    grid.setColumnStretch(column, 1);
}

TTablInfo KeySetEditor::keys() const
{
    return GetCbKeys(m_year->value(), *m_section, *m_place);
}

void KeySetEditor::listSections(const QString& form)
{
    m_form = form;
    FillRozCB(*m_section, form);
    // Filling turns the box on again.
    m_section->setEnabled(m_editable && m_section->count() > 0);
    m_takeSection->setEnabled(m_section->isEnabled());
}

void KeySetEditor::takeSection()
{
    const SectionsTree& tree = m_panel.sectionsTree();
    if (const Section* section = tree.sectionAt(tree.currentNode()))
        m_section->setCurrentIndex(m_section->findData(section->roz));
}

void KeySetEditor::takePlace()
{
    m_place->UpdateLPZ_Filters(m_panel.networkTree().currentKey());
}

QToolButton* KeySetEditor::makeTakeButton(const QString& name, const QString& hint, void (KeySetEditor::*take)())
{
    auto* button = new QToolButton(static_cast<QWidget*>(parent()));
    button->setObjectName(name);
    button->setText(tr("Вибір"));
    button->setToolTip(hint);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(button, &QToolButton::clicked, this, [this, take] {
        (this->*take)();
        emit changed();
    });
    return button;
}

void KeySetEditor::setEditable(bool editable)
{
    m_editable = editable;
    m_year->setEnabled(editable);
    m_takePlace->setEnabled(editable);
    // A box without items stays off, as the boxes keep it.
    m_section->setEnabled(editable && m_section->count() > 0);
    m_takeSection->setEnabled(editable && m_section->count() > 0);
    for (int depth = 1; depth <= 5; ++depth) {
        QComboBox* box = m_place->box(NetworkLevel(depth));
        box->setEnabled(editable && box->count() > 0);
    }
}

} // namespace maintenance
