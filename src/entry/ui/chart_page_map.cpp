/*
 * Shows, saves and prints the map of the chart page. createMap() loads it once, at the first entry
 * to the page, and showMapKind() brings it to the front. ShowMapForSelection() then passes the
 * current keys, column and row to the regions of the map and has the view repainted. FMapChart may
 * exist without a view when the map file could not be opened, so methods that draw ask mapDrawn()
 * first. A timer repaints the view, but only while updateRedrawTimer() finds the map in front.
 */
#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/errors.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/table_facts.h"
#include "core/stored_color.h"
#include "core/ui/actions.h"
#include "core/ui/page_panels.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/map/map_chart.h"
#include "entry/ui/chart_page.h"
#include "entry/ui/chart_tuner.h"
#include "entry/ui/map_props.h"
#include "entry/ui/map_view.h"
#include "platform/files/file_io.h"

#include <QComboBox>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>
#include <utility>

namespace entry {

void ChartPage::makeMapActions()
{
    MapPropsAct =
        makeAction(this, {"MapPropsAct", tr("Параметри картограми"), "configure"}, [this] { showMapProperties(); });
    SaveMapImageAct = makeAction(this, {"SaveMapImageAct", tr("Зберегти зображення"), "document-save-as"},
                                 [this] { saveMapImage(); });
    actPrintMap = makeAction(this, {"actPrintMap", tr("Друк картограми"), "document-print"}, [this] { printMap(); });
    m_redraw = new QTimer(this);
    m_redraw->setObjectName("MapRedrawTimer");
    // Repaints twice a second once it runs; updateRedrawTimer() starts and stops it.
    m_redraw->setInterval(500);
    connect(m_redraw, &QTimer::timeout, this, [this] {
        if (m_mapView)
            m_mapView->update();
    });
    m_pictureRelease = new QTimer(this);
    m_pictureRelease->setSingleShot(true);
    // One minute, counted from the last picture.
    m_pictureRelease->setInterval(60'000);
    connect(m_pictureRelease, &QTimer::timeout, this, [this] { m_pictureTarget.reset(); });
}

QImage ChartPage::takeMapPicture(const QSize& size)
{
    if (!m_pictureTarget)
        m_pictureTarget = std::make_unique<MapPictureTarget>();
    // Starting a running timer sets it back: with pictures at 0 and 40 seconds the buffers go at
    // 100 seconds, not at 60. The caller must have checked mapDrawn(), as the chart is used below
    // without a test.
    m_pictureRelease->start();
    return mapPicture(*FMapChart, size, *m_pictureTarget);
}

void ChartPage::createMap()
{
    // Also true after a failed opening, so the file is tried once in the life of the page and the
    // notice stays.
    if (FMapChart)
        return;
    FMapChart = std::make_unique<map::TMapChart>();
    const QColor background = pnlMapWrapper->palette().color(QPalette::Window);
    QStringList problems =
        FMapChart->Init(resolvePath(GetAppDir() + "Map/Map.txt"), map::ColorToGL(storedColor(background)));
    if (!FMapChart->FRegions.fileOpened()) {
        // The charts need no map: without its file the map has nothing to draw, and says so in its own place.
        m_mapNotice->setText(problems.value(0));
        m_mapNotice->show();
        return;
    }
    // Held back until showMapKind(), so that somebody who uses only the charts is not disturbed by
    // them.
    m_mapProblems = problems;

    m_mapView = new MapView(*FMapChart, pnlMapWrapper);
    m_mapView->setToolTip(tr("Shift і перетягування мишею повертають карту, Ctrl і перетягування змінюють масштаб"));
    setPopupMenu(m_mapView, {MapPropsAct, SaveMapImageAct, actPrintMap});
    connect(m_mapView, &MapView::doubleClicked, MapPropsAct, &QAction::trigger);
    // Needs m_mapView to be set, or mapDrawn() would make it return at once.
    fitMapPanel();
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    m_mapView->show();
}

void ChartPage::showMapKind()
{
    NetworkTree& network = m_panel.networkTree();
    {
        const QScopedValueRollback filling(m_filling, true);
        network.setChecksVisible(false);
    }
    m_drawing->setCurrentWidget(pnlMapWrapper);
    {
        const QSignalBlocker quiet(cbSrc);
        // These entries only display the level that ShowMapForSelection() finds; the list is
        // disabled below, so the user cannot choose from it.
        cbSrc->clear();
        cbSrc->addItems({tr("Область"), tr("Райони і міста")});
    }
    // Told once, when the map is first chosen: the charts do without it.
    for (const QString& problem : std::exchange(m_mapProblems, {}))
        ShowErr(problem);
    ShowMapForSelection();
    showRowBoxes(false);
    cbSrc->setEnabled(false);
    lblSrc->setEnabled(false);
    updateRedrawTimer();
}

// Works from the shared keys and the current column and row, and quietly does nothing while one of
// these or the map is lacking. It must run only in the map kind, when cbSrc holds the map's two
// levels, because it sets the index of that list.
void ChartPage::ShowMapForSelection()
{
    QListWidgetItem* row = tvRows->currentItem();
    if (!mapDrawn() || cbColumns->currentIndex() < 0 || !row)
        return;
    // FillChartRows() stored the code as a plain number; it is turned back into a RowCode below.
    const QVariant code = row->data(TDBChartTuner::RowCodeRole);
    if (!code.isValid()) {
        ShowErr(tr("Node Data is nil!"));
        return;
    }
    const ReportKeys& keys = sharedKeys();
    if (keys.KeyTabl.isEmpty() || !TableExists(keys.KeyTabl))
        return;
    // The field name comes from the position in the list of columns: the first, index 0, gives
    // "P1", the third gives "P3". The list must therefore keep the order of the columns.
    const map::MapSelection selection{keys.KeyOgod,
                                      keys.KeyRoz,
                                      keys.KeyObl,
                                      keys.KeyNgr,
                                      keys.KeyTer,
                                      keys.KeyNlpu,
                                      keys.KeyTabl,
                                      "P" + QString::number(cbColumns->currentIndex() + 1),
                                      RowCode(code.toDouble())};
    // A chart leaves the shown place behind as the current one moves; the map has now been asked for this one, and
    // the next move to any other is to be drawn.
    m_shown.KeyObl = keys.KeyObl;
    m_shown.KeyNgr = keys.KeyNgr;
    m_shown.KeyTer = keys.KeyTer;
    m_shown.KeyNlpu = keys.KeyNlpu;
    const auto level = FMapChart->FRegions.SetRequisites(selection, GetTransaction());
    // Without a level for the chosen place, the caption and the list of levels stay as they were
    // and the user is told what to choose.
    if (!level) {
        ShowInf(tr("Необхідно обрати Україну або область."));
        return;
    }
    {
        const QSignalBlocker quiet(cbSrc);
        cbSrc->setCurrentIndex(int(*level));
    }
    FMapChart->FMapCaption = {keys.KeyTablName, cbColumns->currentText(), row->text()};
    m_mapView->update();
}

void ChartPage::fitMapPanel()
{
    // Resizes arrive before the map is made, and also when its file could not be opened. The
    // properties dialog calls this method too, as the orientation decides the shape of the page.
    if (!mapDrawn())
        return;
    UpdatePanels(pnlMapWrapper, m_mapView, FMapChart->FOrientation);
    m_mapView->update();
}

void ChartPage::updateRedrawTimer()
{
    // To be called after each change of one of these three conditions; the view is told the same
    // answer as the timer.
    const bool shown = m_isActive && !isChartKind() && m_mapView;
    if (m_mapView)
        m_mapView->setActive(shown);
    if (shown)
        m_redraw->start();
    else
        m_redraw->stop();
}

void ChartPage::showMapProperties()
{
    if (!mapDrawn())
        return;
    TfrmMapProps dialog(
        *FMapChart, *m_mapView, [this] { fitMapPanel(); }, window());
    dialog.exec();
}

void ChartPage::saveMapImage()
{
    if (!mapDrawn())
        return;
    const std::optional<QString> name = chooseFileToSave(tr("Збереження"), "MapChart.jpg", "*.jpg (*.jpg)", "jpg");
    if (name) {
        // Stays false when the drawing throws as well as when the writer refuses, so both end in
        // the same message, with the details in the log.
        bool saved = false;
        try {
            const QImage picture = takeMapPicture(pictureSize(FMapChart->FOrientation));
            QImageWriter writer(*name, "jpg");
            saved = writer.write(picture);
            if (!saved)
                LogStr(writer.errorString());
        } catch (const std::exception& error) {
            LogStr(QString::fromStdString(error.what()));
        }
        if (!saved)
            ShowErr(tr("Помилка при збереженні файлу картограми!"));
    }
    m_mapView->update();
}

void ChartPage::printMap()
{
    if (!mapDrawn())
        return;
    // No repaint is started by the timer while the dialog is open or the picture is made. A return
    // or a cancelled dialog leaves only the lambda, so the lines after it still set the timer
    // going again.
    m_redraw->stop();
    runGuarded([this] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(FMapChart->FOrientation);
        QPrintDialog dialog(&printer, window());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Puts the origin at the corner of the paper instead of inside the margins, to match the
        // full page rectangle used below.
        printer.setFullPage(true);
        // A PDF file answers 1200 dots an inch: a picture of half such a page would take over 400 MiB.
        if (printer.resolution() > 600)
            printer.setResolution(600);
        // Must follow the limit on the resolution, which decides the number of dots. An upright A4
        // page at 600 dots has about 4960 by 7016, so the picture gets about 2480 by 3508.
        const QSize page = printer.pageLayout().fullRectPixels(printer.resolution()).size();
        // Unscaled: the picture covers the page's top-left quarter.
        const QImage picture = takeMapPicture(page / 2);
        QPainter painter;
        // begin() is called by itself, not through the constructor, so that its result can be
        // tested.
        if (!painter.begin(&printer))
            throw std::runtime_error(tr("Не вдається почати друк.").toStdString());
        painter.drawImage(QPoint(0, 0), picture);
        // Some failures show only when the job is closed, hence the test of both end() and the
        // printer's state.
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            throw std::runtime_error(tr("Не вдається почати друк.").toStdString());
    });
    m_mapView->update();
    updateRedrawTimer();
}

// Called from the destructor, which no exception may leave, so a failed write is only logged.
// Without a map there is nothing to keep.
void ChartPage::keepMapSettings() noexcept
{
    if (!FMapChart)
        return;
    try {
        FMapChart->WriteProperties();
        FMapChart->FRegions.saveCaptionOffsets();
    } catch (const std::exception& error) {
        LogStr(QString("The map settings were not kept: ") + error.what());
    }
}

} // namespace entry
