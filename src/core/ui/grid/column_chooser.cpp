/*
 * Lets the user choose a grid's columns, with the grid itself as the only record of what is
 * visible. A tick in the tree, a click on a group box or on the freezing box changes the grid
 * first, and showGridState() then reads the grid back into all the controls. That keeps the tree,
 * the three-state group boxes and the freezing box in agreement whichever of them was used. The
 * tree is filled once, and m_fields links its nodes to the grid's fields by position.
 */
#include "core/ui/grid/column_chooser.h"

#include "core/ui/grid/report_grid.h"
#include "platform/widgets/check_tree.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>

using enum ReportColumnKind;

void TEditColumns::show_form(ReportGrid& grid)
{
    TEditColumns(grid).exec();
}

TEditColumns::TEditColumns(ReportGrid& grid)
    : TfrmModal(grid.window())
    , m_grid(grid)
    , tvCaptions(new CheckTree(this))
    , cbFrozenCols(new QCheckBox(tr("Фіксовані стовпці: Коди реквізитів, \"№ п/п\", \"Найменування\""), this))
    , cbShowKeys(makeGroupBox("cbShowKeys", tr("Коди реквізитів"), KeyCode))
    , cbShowKeyNames(makeGroupBox("cbShowKeyNames", tr("Назви реквізитів"), KeyName))
    , cbShowData(makeGroupBox("cbShowData", tr("Дані"), Value))
{
    layOut();
    fillTree();
    showGridState();
    connect(tvCaptions, &CheckTree::checksChanged, this, &TEditColumns::takeTicks);
    connect(cbFrozenCols, &QCheckBox::clicked, this, &TEditColumns::setFrozen);
}

void TEditColumns::layOut()
{
    setWindowTitle(tr("Настройка списку стовпців"));
    tvCaptions->setObjectName("tvCaptions");
    tvCaptions->setRootIsDecorated(false);
    cbFrozenCols->setObjectName("cbFrozenCols");

    auto* group = new QGroupBox(tr("Показувати стовпці"));
    auto* boxes = new QHBoxLayout(group);
    for (QCheckBox* box : {cbShowKeys, cbShowKeyNames, cbShowData})
        boxes->addWidget(box);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tvCaptions);
    layout->addWidget(cbFrozenCols);
    layout->addWidget(group);
    resize(420, 560);
}

QCheckBox* TEditColumns::makeGroupBox(const QString& name, const QString& caption, ReportColumnKind kind)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    // The new state comes from the grid and not from the box's own tick: a group that is partly or
    // wholly hidden is shown in full, and only a full one is hidden. clicked() is not emitted by
    // setCheckState(), so refreshing the box does not come back here.
    connect(box, &QCheckBox::clicked, this,
            [this, kind] { setFieldsVisible(fieldsOf(kind), groupState(kind) != Qt::Checked); });
    return box;
}

void TEditColumns::fillTree()
{
    Outline outline;
    outline.add(Outline::None, {});
    for (const GridColumn& column : m_grid.columns()) {
        const ReportColumnKind kind = reportColumnKind(column.field);
        // Columns of these kinds are not listed, so ticks and group boxes leave them as they are.
        if (kind == Internal || kind == Difference)
            continue;
        // Value columns are labelled by their field without its first character, so a field X12
        // would read "ст. 12". Each node added here needs its entry in m_fields: node i + 1 stands
        // for m_fields[i], after the root.
        outline.add(Outline::Root, kind == Value ? tr("ст. ") + column.field.mid(1) : TruncCaption(column.title));
        m_fields.append(column.field);
    }
    tvCaptions->setPolicy(std::make_unique<ThreeStatePolicy>());
    tvCaptions->setOutline(std::move(outline));
    tvCaptions->setRootIndex(tvCaptions->indexOf(Outline::Root));
    if (!m_fields.isEmpty())
        tvCaptions->setCurrentNode(1);
}

QStringList TEditColumns::fieldsOf(ReportColumnKind kind) const
{
    QStringList fields = m_fields;
    fields.removeIf([kind](const QString& field) { return reportColumnKind(field) != kind; });
    return fields;
}

/// Many installations have no sub-divisions, so their two columns do not count.
Qt::CheckState TEditColumns::groupState(ReportColumnKind kind) const
{
    int all = 0;
    int visible = 0;
    for (const GridColumn& column : m_grid.columns()) {
        if (reportColumnKind(column.field) == kind && !column.field.startsWith("NPODRAZD", Qt::CaseInsensitive)) {
            ++all;
            visible += column.visible;
        }
    }
    // Of five counted columns, five visible give a tick, three a partial mark and none an empty
    // box. Zero is tested first, so a kind without any column reads as unchecked and not as full.
    return visible == 0 ? Qt::Unchecked : visible == all ? Qt::Checked : Qt::PartiallyChecked;
}

void TEditColumns::showGridState()
{
    std::vector<int> ticked;
    // Each listed field must still be a column of the grid, as the index found is used unchecked.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_grid.columns()[m_grid.columnIndex(m_fields[i])].visible)
            ticked.push_back(i + 1);
    // Keeps checkOnly() from reaching takeTicks(), which would change the grid and call this
    // method again.
    const QSignalBlocker quiet(tvCaptions);
    tvCaptions->checkOnly(ticked);

    cbFrozenCols->setChecked(m_grid.isFrozen());
    cbShowKeys->setCheckState(groupState(KeyCode));
    cbShowKeyNames->setCheckState(groupState(KeyName));
    cbShowData->setCheckState(groupState(Value));
}

void TEditColumns::takeTicks()
{
    QStringList shown;
    QStringList hidden;
    for (int i = 0; i < m_fields.size(); ++i)
        (tvCaptions->isChecked(i + 1) ? shown : hidden).append(m_fields[i]);
    // Showing comes before hiding. When one value column replaces the only visible one, the
    // reverse order would find no value column for a moment and drop the freezing.
    m_grid.setFieldsVisible(shown, true);
    setFieldsVisible(hidden, false);
}

void TEditColumns::setFieldsVisible(const QStringList& fields, bool visible)
{
    m_grid.setFieldsVisible(fields, visible);
    // Freezing makes no sense when nothing is left to scroll.
    if (groupState(Value) == Qt::Unchecked)
        m_grid.setFrozen(false);
    showGridState();
}

void TEditColumns::setFrozen(bool frozen)
{
    // Shows all value columns, hidden ones included, so that there is something to scroll beside
    // the frozen part.
    if (frozen)
        m_grid.setFieldsVisible(fieldsOf(Value), true);
    m_grid.setFrozen(frozen);
    showGridState();
}

void TEditColumns::FormClose()
{
    // Changes are already in the grid, so closing has only to store them; there is no way to take
    // them back.
    m_grid.saveLayout();
}
