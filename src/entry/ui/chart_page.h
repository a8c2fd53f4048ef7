#pragma once

#include "core/report/shared_keys.h"
#include "core/trees/network_key.h"
#include "entry/chart/chart_settings.h"
#include "entry/ui/page.h"

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QImage;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QSplitter;
class QTimer;

namespace entry {

class MapPictureTarget;
class MapView;
class TDBChartTuner;
namespace map {
class TMapChart;
}

/// "Графік": one value column of the selected table drawn over the network, a series for each ticked row and a
/// point for each ticked element of the data level. While it is in front the facility tree has boxes on the levels
/// that the data level names; the boxes and their ticks go when it is left.
class ChartPage : public Page
{
    Q_OBJECT

public:
    ChartPage(SelectionPanel& panel, QWidget* parent);
    ~ChartPage() override;

    void enter() override;
    void leave() override;
    void refresh(bool force) override;

    TDBChartTuner& tuner() const { return *FDBChartTuner; }

    QAction* ChartPropsAct = nullptr;
    QAction* SaveChartImageAct = nullptr;
    QAction* actPrintChart = nullptr;
    QAction* MapPropsAct = nullptr;
    QAction* SaveMapImageAct = nullptr;
    QAction* actPrintMap = nullptr;

    /// The cartogram, from the first showing of the page; null before.
    map::TMapChart* mapChart() const { return FMapChart.get(); }
    MapView* mapView() const { return m_mapView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // chart_page_layout.cpp
    void layOut();
    QWidget* makeChoices();
    void makeActions();

    // chart_page.cpp
    void RefreshGraphPage(bool force);
    void FillChartRows(bool newTable);
    void showRowBoxes(bool shown);
    void applyFacilityBoxes();
    void changeKind();
    void changeLevel();
    void changeColumn();
    void rowChanged(QListWidgetItem* item);
    TSeriesType kind() const;
    bool isChartKind() const { return kind() != TSeriesType::stMap; }
    void showProperties();
    void saveImage();
    void printChart();

    // chart_page_map.cpp
    void makeMapActions();
    void createMap();
    void showMapKind();
    void ShowMapForSelection();
    void fitMapPanel();
    void updateRedrawTimer();
    void showMapProperties();
    void saveMapImage();
    void printMap();
    /// The picture of the map at that size, in buffers kept a while for the next picture.
    QImage takeMapPicture(const QSize& size);
    void keepMapSettings() noexcept;
    /// Whether the map could be read and has its drawing surface.
    bool mapDrawn() const { return FMapChart && m_mapView; }

    SelectionPanel& m_panel;
    QListWidget* tvRows = nullptr;
    QLabel* lblSrc = nullptr;
    QComboBox* cbSrc = nullptr;
    QComboBox* cbColumns = nullptr;
    QComboBox* cbSeriesType = nullptr;
    QSplitter* m_splitter = nullptr;
    QStackedWidget* m_drawing = nullptr;
    QWidget* pnlChart = nullptr;
    QWidget* pnlMapWrapper = nullptr;
    MapView* m_mapView = nullptr;
    /// Stands in the map's place when its file cannot be opened.
    QLabel* m_mapNotice = nullptr;
    /// What went wrong in a map file that could be opened, told when the map is first chosen.
    QStringList m_mapProblems;
    QTimer* m_redraw = nullptr;
    std::unique_ptr<map::TMapChart> FMapChart;
    std::unique_ptr<MapPictureTarget> m_pictureTarget;
    /// Lets the buffers of the pictures go when no further picture follows soon.
    QTimer* m_pictureRelease = nullptr;
    std::unique_ptr<TDBChartTuner> FDBChartTuner;
    /// The chart's data level, kept while the map shows.
    TDataLevel FChartSrc = TDataLevel::dlRegion;
    /// The level whose boxes the facility tree shows.
    std::optional<TDataLevel> m_boxedLevel;
    /// The places ticked for the control page, given back when this page is left.
    std::vector<NetworkKey> m_keptPlaces;
    ReportKeys m_shown;
    bool m_isActive = false;
    bool m_filling = false;
};

} // namespace entry
