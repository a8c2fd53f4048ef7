/*
 * Mirrors the panel's current form, table and section in three combo boxes and sends the user's
 * choices back. A choice moves a node in the panel, the panel answers with currentChanged(), and
 * UpdateFormTablCB() then sets the boxes from the trees, so that the trees remain the one source
 * of the state. Two free functions serve windows with combo boxes of their own: FillRozCB() lists
 * the sections straight from the master tree, and GetCbKeys() turns the choices into text keys.
 */
#include "core/ui/trees/table_combos.h"

#include "core/trees/master_trees.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/selection_panel.h"
#include "platform/widgets/narrow_combo_box.h"

#include <QFormLayout>

namespace {

// Under this property FillRozCB() notes on the box which form's sections it lists.
constexpr char ListedFormProperty[] = "listedForm";

QComboBox* makeBox(const char* name, QWidget* parent)
{
    auto* box = new NarrowComboBox(parent);
    box->setObjectName(name);
    return box;
}

template <typename Item, typename Code>
void fill(QComboBox& combo, const std::vector<Item>& items, Code Item::*code, const QVariant& chosen)
{
    // The boxes follow every move in the trees, and mostly list the same items again.
    bool listed = combo.count() == int(items.size());
    // Compares caption and data item by item and stops at the first difference. Equal length is
    // not enough: two forms may have three tables each, but different ones.
    for (int index = 0; listed && index < combo.count(); ++index)
        listed = combo.itemText(index) == items[index].caption
                 && combo.itemData(index) == QVariant::fromValue(items[index].*code);
    if (!listed) {
        combo.clear();
        for (const Item& item : items)
            combo.addItem(item.caption, item.*code);
    }
    // A code that is not listed, or an invalid QVariant, makes findData() return -1, and the box
    // then shows no choice.
    combo.setCurrentIndex(combo.findData(chosen));
    combo.setEnabled(!items.empty());
}

} // namespace

TableCombos::TableCombos(SelectionPanel& panel, QWidget* parent)
    : QObject(parent)
    , cbForms(makeBox("cbForms", parent))
    , cbTables(makeBox("cbTables", parent))
    , cbRoz(makeBox("cbRoz", parent))
    , m_panel(panel)
{
    UpdateFormTablCB();
    connect(&panel, &SelectionPanel::currentChanged, this, &TableCombos::UpdateFormTablCB);
    // The signal activated() comes only from the user, not from setCurrentIndex(), so the updates
    // in fill() do not run back into the panel.
    connect(cbForms, &QComboBox::activated, this, [this] { m_panel.positionOn(cbForms->currentData().toString()); });
    connect(cbTables, &QComboBox::activated, this,
            [this] { m_panel.positionOn(cbForms->currentData().toString(), cbTables->currentData().toString()); });
    connect(cbRoz, &QComboBox::activated, this, [this] {
        SectionsTree& tree = m_panel.sectionsTree();
        const int node = tree.find(cbForms->currentData().toString(), cbRoz->currentData().toInt());
        // Nothing is read in a section that the tree does not hold, so the box goes back to the one that is.
        if (node == Outline::None)
            return UpdateFormTablCB();
        tree.setCurrentNode(node);
    });
}

void TableCombos::addTo(QFormLayout& layout) const
{
    layout.addRow(tr("Форма"), cbForms);
    layout.addRow(tr("Таблиця"), cbTables);
    layout.addRow(tr("Розріз"), cbRoz);
}

void TableCombos::UpdateFormTablCB()
{
    const FormsTree& forms = m_panel.formsTree();
    const ReportForm* current = forms.formAt(forms.currentNode());
    // While no form is current an empty one stands in: the forms are still listed, without a
    // choice, and the table box is empty and disabled.
    const ReportForm form = current ? *current : ReportForm();
    const ReportTable* table = forms.tableAt(forms.currentNode());
    fill(*cbForms, forms.forms(), &ReportForm::shifr, form.shifr);
    fill(*cbTables, form.tables, &ReportTable::tabl, table ? table->tabl : QVariant());

    const SectionsTree& sections = m_panel.sectionsTree();
    const FormSections* listed = sections.formAt(sections.find(form.shifr));
    if (!listed) {
        // A tree of the ticked forms lacks a form that is not ticked: the box still lists its sections and shows the
        // first, as the tree would once the form is ticked.
        const FormSections* master = masterTrees().sectionsOf(form.shifr);
        return fill(*cbRoz, master ? master->sections : std::vector<Section>(), &Section::roz,
                    master ? master->firstSection() : QVariant());
    }
    const Section* section = sections.sectionAt(sections.currentNode());
    // The tree may list several ticked forms, and the current section may belong to another than
    // the one in cbForms; the box then shows no choice. Comparing addresses is enough, as both
    // pointers lead into the same list of the tree.
    const bool ofThisForm = section && sections.formAt(sections.currentNode()) == listed;
    fill(*cbRoz, listed->sections, &Section::roz, ofThisForm ? section->roz : QVariant());
}

void FillRozCB(QComboBox& combo, const QString& form)
{
    const FormSections* master = masterTrees().sectionsOf(form);
    const FormSections listed = master ? *master : FormSections();
    // Read before fill(), which may clear the box.
    const QVariant before = combo.currentData();
    // The form has to match as well as the number. If section 3 of form A is chosen and form B
    // also has a section 3, a switch to B still goes to B's first section. On the first call the
    // property is unset and matches no form.
    const bool stays = combo.property(ListedFormProperty) == listed.shifr && before.isValid()
                       && std::ranges::count(listed.sections, before.toInt(), &Section::roz) > 0;
    fill(combo, listed.sections, &Section::roz, stays ? before : listed.firstSection());
    combo.setProperty(ListedFormProperty, listed.shifr);
}

// A box without a choice has an invalid QVariant as its data, for which toInt() gives 0; that is
// where the "0" comes from. The codes and captions of the place are taken from one NetworkPlace,
// so they belong together.
TTablInfo GetCbKeys(int year, const QComboBox& sections, const NetworkCombos& network)
{
    const NetworkPlace& place = network.place();
    return {
        .ogod = QString::number(year),
        .roz = QString::number(sections.currentData().toInt()),
        .obl = QString::number(place.key.obl),
        .ngr = QString::number(place.key.ngr),
        .ter = QString::number(place.key.ter),
        .nlpu = QString::number(place.key.nlpu),
        .npodrazd = QString::number(place.key.podr),
        .rozn = sections.currentText(),
        .obln = place.captionAt(NetworkLevel::Region),
        .grn = place.captionAt(NetworkLevel::Group),
        .tern = place.captionAt(NetworkLevel::Territory),
        .lpun = place.captionAt(NetworkLevel::Facility),
        .podrazdn = place.captionAt(NetworkLevel::Subdivision),
    };
}
