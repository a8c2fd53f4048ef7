/*
 * Runs the page that draws one value column of the selected table as lines, bars, a pie or a map.
 * A choice in the lists or the facility tree goes to the chart tuner, which reads the series, or,
 * while the map kind is chosen, to ShowMapForSelection(). m_shown remembers the keys last taken
 * over, so that refresh() can tell whether anything that matters to the drawing has moved. Between
 * enter() and leave() the page borrows the ticks of the facility tree, and m_isActive and
 * m_filling keep its own changes there from being taken for the user's.
 */
#include "entry/ui/chart_page.h"

#include "core/database/queries.h"
#include "core/errors.h"
#include "core/grid/report_columns.h"
#include "core/messages.h"
#include "core/report/table_facts.h"
#include "core/ui/page_panels.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/map/map_chart.h"
#include "entry/ui/chart_print_preview.h"
#include "entry/ui/chart_props.h"
#include "entry/ui/chart_tuner.h"
#include "entry/ui/chart_view.h"
#include "entry/ui/map_view.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QImageWriter>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStackedWidget>

namespace entry {
namespace {

/// Three-state ticks on the levels that a data level names: the level above the points and the points' own, and
/// below facilities their sub-divisions too, which tick along but are no points.
class DataLevelPolicy : public ThreeStatePolicy
{
public:
    explicit DataLevelPolicy(TDataLevel level)
        : m_depth(int(level))
    {
    }

    bool hasBox(const Outline& outline, int node) const override
    {
        // With m_depth 1, for example, the nodes at depths 1 and 2 get boxes and the root at 0
        // gets none.
        const int depth = outline.depth(node);
        return depth == m_depth || depth == m_depth + 1
               || (m_depth == int(TDataLevel::dlClinic) && depth == depthOf(NetworkLevel::Subdivision));
    }

private:
    int m_depth;
};

// A name's position is cast to TDataLevel, so the order must follow that enum. changeKind() also
// compares the number of names with the list to see whether the map has replaced them.
QStringList chartLevels()
{
    return {QObject::tr("Область"), QObject::tr("Група"), QObject::tr("Територія"), QObject::tr("ЛПЗ")};
}

} // namespace

ChartPage::ChartPage(SelectionPanel& panel, QWidget* parent)
    : Page(parent)
    , m_panel(panel)
{
    // The order matters: the tuner takes the widgets that layOut() creates, and makeActions()
    // hangs its menu on the tuner's view.
    layOut();
    FDBChartTuner = std::make_unique<TDBChartTuner>(m_panel.networkTree(), *tvRows, *cbColumns, *pnlChart, true);
    makeActions();
    makeMapActions();

    {
        const QSignalBlocker quiet(cbSrc);
        cbSrc->addItems(chartLevels());
    }
    // The signal activated comes only from the user's choice, so filling these lists or setting
    // their index in code starts no reading.
    connect(cbSrc, &QComboBox::activated, this, [this] { runGuarded([this] { changeLevel(); }); });
    connect(cbColumns, &QComboBox::activated, this, [this] { runGuarded([this] { changeColumn(); }); });
    connect(cbSeriesType, &QComboBox::activated, this, [this] { runGuarded([this] { changeKind(); }); });
    connect(tvRows, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { runGuarded([&] { rowChanged(item); }); });
    connect(tvRows, &QListWidget::currentRowChanged, this, [this] {
        if (m_isActive && !isChartKind() && !m_filling)
            runGuarded([this] { ShowMapForSelection(); });
    });
    connect(&m_panel.networkTree(), &CheckTree::checksChanged, this, [this] {
        if (m_isActive && isChartKind() && !m_filling)
            runGuarded([this] { FDBChartTuner->RefreshAllSeries(); });
    });
    connect(&FDBChartTuner->view(), &ChartView::doubleClicked, ChartPropsAct, &QAction::trigger);
    FDBChartTuner->SetDataLevel(FChartSrc, cbSrc->currentText());
    // A narrow list shows its whole text on the mouse.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        for (QComboBox* combo : {cbSrc, cbColumns, cbSeriesType})
            combo->setToolTip(combo->currentText());
    });
}

ChartPage::~ChartPage()
{
    keepMapSettings();
    FDBChartTuner->FreeSeries();
}

TSeriesType ChartPage::kind() const
{
    // A list without a choice has the index -1, which counts here as the first kind.
    return TSeriesType(std::max(cbSeriesType->currentIndex(), 0));
}

bool ChartPage::eventFilter(QObject* watched, QEvent* event)
{
    // layOut() installs this filter before the tuner exists, hence the test for it; fitMapPanel()
    // does the like for the map itself.
    if (watched == pnlChart && event->type() == QEvent::Resize && FDBChartTuner)
        FDBChartTuner->layOut();
    if (watched == pnlMapWrapper && event->type() == QEvent::Resize)
        fitMapPanel();
    return Page::eventFilter(watched, event);
}

void ChartPage::enter()
{
    NetworkTree& network = m_panel.networkTree();
    // The ticks are noted as keys before applyFacilityBoxes() puts another policy on the tree.
    m_keptPlaces.clear();
    for (const int node : network.checkedNodes())
        m_keptPlaces.push_back(network.network()[node].key);
    m_isActive = true;
    // leave() has put another policy in the tree, so the level is forgotten; otherwise
    // applyFacilityBoxes() would return early when the level is the same as on the last visit.
    m_boxedLevel.reset();
    applyFacilityBoxes();
    network.setChecksVisible(isChartKind());
    createMap();
    RefreshGraphPage(true);
    updateRedrawTimer();
}

void ChartPage::leave()
{
    m_isActive = false;
    NetworkTree& network = m_panel.networkTree();
    const QScopedValueRollback filling(m_filling, true);
    network.setChecksVisible(false);
    // The independent policy must be back before the kept places are ticked, so that they are
    // ticked under its rules and not under those of the data level.
    network.setPolicy(std::make_unique<IndependentPolicy>());
    network.checkKeys(m_keptPlaces);
    m_boxedLevel.reset();
    updateRedrawTimer();
}

void ChartPage::refresh(bool force)
{
    const ReportKeys& keys = sharedKeys();
    const bool changed = keys.KeyForm != m_shown.KeyForm || keys.KeyTabl != m_shown.KeyTabl
                         || keys.KeyOgod != m_shown.KeyOgod || keys.KeyRoz != m_shown.KeyRoz;
    // The map shows the place chosen in the facility tree.
    const bool moved = keys.KeyObl != m_shown.KeyObl || keys.KeyNgr != m_shown.KeyNgr || keys.KeyTer != m_shown.KeyTer
                       || keys.KeyNlpu != m_shown.KeyNlpu;
    // A chart takes its points from the ticks, so a move of the current place alone leaves it as
    // it is; only the map is drawn again for that.
    if (changed || force || (moved && !isChartKind()))
        RefreshGraphPage(force);
}

void ChartPage::RefreshGraphPage(bool force)
{
    const ReportKeys& keys = sharedKeys();
    // Compared before m_shown takes over the new keys; after that the two would always be equal.
    const bool newTable = force || keys.KeyTabl != m_shown.KeyTabl;
    m_shown = keys;
    // A table without a data table leaves the lists and the chart as they were.
    if (keys.KeyTabl.isEmpty() || !TableExists(keys.KeyTabl))
        return;
    FillChartRows(newTable);
    if (!isChartKind()) {
        ShowMapForSelection();
        return;
    }
    // The series of the table before must not be read for the rows and the column of this one.
    if (newTable)
        FDBChartTuner->FreeSeries();
    FDBChartTuner->readOnceAfter([&] {
        FDBChartTuner->SetRequisites(keys.KeyOgod, keys.KeyRoz);
        FDBChartTuner->SetTable(keys.KeyForm, keys.KeyTabl, keys.KeyTablName);
    });
}

void ChartPage::FillChartRows(bool newTable)
{
    const QString& table = m_shown.KeyTabl;
    const TableFacts facts = loadTableFacts(table);
    const int year = m_shown.KeyOgod.toInt();

    // The position is noted before clear() loses it. The captions are made anew even for the same
    // table, because they depend on the year.
    const int column = cbColumns->currentIndex();
    cbColumns->clear();
    for (const QString& field : facts.valueColumns) {
        QString caption = GetColName(facts, field, year);
        // The levels of a heading run on as one caption.
        caption.replace(u'|', u' ');
        // Together with the line above, "Total|- women" becomes "Total women", and a word broken
        // as "hos- pital" is joined to "hospital".
        caption.remove(QStringLiteral("- "));
        cbColumns->addItem(caption.simplified());
    }
    // The same table keeps its column by position, unless the list has become shorter: position 5
    // in a list of 4 falls back to the first.
    cbColumns->setCurrentIndex(newTable || column >= cbColumns->count() ? 0 : column);
    if (!newTable && tvRows->count() > 0)
        return;

    const QSignalBlocker quiet(tvRows);
    tvRows->clear();
    QList<LayoutRow> rows = facts.layout.rows();
    // Rows with equal codes keep their order in the layout.
    std::ranges::stable_sort(rows, [](const LayoutRow& a, const LayoutRow& b) { return a.code < b.code; });
    for (const LayoutRow& row : rows) {
        auto* item = new QListWidgetItem(QString("%1 - %2").arg(row.shstr1, row.naim), tvRows);
        item->setData(TDBChartTuner::RowCodeRole, row.code.value());
        // The item is in the list as soon as it is constructed, so the count is 1 for the first
        // row alone, which starts ticked.
        item->setData(TDBChartTuner::TickedRole, tvRows->count() == 1);
    }
    // The blocker inside showRowBoxes() restores the state it found, so the list stays quiet for
    // setCurrentRow() below too. The caller draws once the lists are complete.
    showRowBoxes(kind() == TSeriesType::stLine || kind() == TSeriesType::stBar);
    if (tvRows->count() > 0)
        tvRows->setCurrentRow(0);
}

void ChartPage::showRowBoxes(bool shown)
{
    // Both the flags and the check state report a change of the item. Unblocked, rowChanged()
    // would read a box that is not set yet, or just removed, as unticked and overwrite TickedRole,
    // which has to carry the ticks through the kinds without boxes.
    const QSignalBlocker quiet(tvRows);
    for (int row = 0; row < tvRows->count(); ++row) {
        QListWidgetItem* item = tvRows->item(row);
        if (shown) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(item->data(TDBChartTuner::TickedRole).toBool() ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

void ChartPage::applyFacilityBoxes()
{
    const auto level = TDataLevel(std::max(cbSrc->currentIndex(), 0));
    if (m_boxedLevel == level)
        return;
    // A new policy may change ticks; the flag keeps the handler of checksChanged from reading the
    // series for that.
    const QScopedValueRollback filling(m_filling, true);
    m_boxedLevel = level;
    m_panel.networkTree().setPolicy(std::make_unique<DataLevelPolicy>(level));
}

void ChartPage::changeKind()
{
    // Lets waiting events, such as repaints, be handled before the slow reading. They may run
    // other handlers, so the kind is asked only afterwards.
    QApplication::processEvents();
    if (!isChartKind()) {
        showMapKind();
        return;
    }
    m_panel.networkTree().setChecksVisible(true);
    showRowBoxes(kind() != TSeriesType::stPie);
    cbSrc->setEnabled(true);
    lblSrc->setEnabled(true);
    // After the map the list holds its two entries instead of the four levels of the charts.
    if (cbSrc->count() != int(chartLevels().size())) {
        const QSignalBlocker quiet(cbSrc);
        cbSrc->clear();
        cbSrc->addItems(chartLevels());
    }
    // Restores the level that the charts had before the map used this list; changeLevel() below
    // reads it from here.
    cbSrc->setCurrentIndex(int(FChartSrc));
    m_drawing->setCurrentWidget(pnlChart);
    updateRedrawTimer();
    // Each step would read every series again; on a large network each reading takes seconds.
    FDBChartTuner->readOnceAfter([this] {
        // All of the settings are passed again, since RefreshGraphPage() does not reach the tuner
        // while the map shows, and the table, year or section may have changed meanwhile.
        changeLevel();
        FDBChartTuner->SetSeriesType(kind());
        FDBChartTuner->SetRequisites(m_shown.KeyOgod, m_shown.KeyRoz);
        FDBChartTuner->SetTable(m_shown.KeyForm, m_shown.KeyTabl, m_shown.KeyTablName);
    });
}

void ChartPage::changeLevel()
{
    // Under the map the list holds the map's own levels, which must not get into FChartSrc.
    if (!isChartKind())
        return;
    applyFacilityBoxes();
    const auto level = TDataLevel(std::max(cbSrc->currentIndex(), 0));
    if (isChartKind())
        FChartSrc = level;
    FDBChartTuner->SetDataLevel(level, cbSrc->currentText());
}

void ChartPage::changeColumn()
{
    if (isChartKind())
        FDBChartTuner->RefreshAllSeries();
    else
        ShowMapForSelection();
}

void ChartPage::rowChanged(QListWidgetItem* item)
{
    const bool checked = item->checkState() == Qt::Checked;
    if (item->data(TDBChartTuner::TickedRole).toBool() == checked)
        return;
    // This setData() reports a change of the item and so calls rowChanged() again; there the role
    // already equals the box, and the inner call returns. The series is thus switched once for
    // each tick.
    item->setData(TDBChartTuner::TickedRole, checked);
    if (isChartKind())
        FDBChartTuner->ActivateSeries(tvRows->row(item), checked);
}

void ChartPage::showProperties()
{
    if (FDBChartTuner->picture().series.empty())
        return;
    TChartProps dialog(*FDBChartTuner, window());
    dialog.exec();
}

void ChartPage::saveImage()
{
    const std::optional<QString> name =
        chooseFileToSave(tr("Збереження зображення..."), {}, tr("jpg-формат") + " (*.jpg)", "jpg");
    if (!name)
        return;
    // Drawn anew at the size for the chosen orientation, not copied from the screen, so the
    // window's size does not matter.
    const QImage picture = FDBChartTuner->view().image(pictureSize(FDBChartTuner->look().Orientation));
    QImageWriter writer(*name, "jpg");
    if (!writer.write(picture))
        ShowErr(tr("Не вдалося зберегти зображення: %1").arg(*name) + "\r\n" + writer.errorString());
}

void ChartPage::printChart()
{
    TChartPrintPreview preview(*FDBChartTuner, window());
    preview.exec();
}

} // namespace entry
