/*
 * Moves values between the dialog's controls and the chart tuner. fill() copies the chart into the
 * controls, and the choose and take methods send the user's choices straight to the tuner, so the
 * chart changes at once. A snapshot lets restore() undo this, while keep() writes the settings
 * file. m_series ties the entries of the series list to the tuner's series and is rebuilt by
 * fill().
 */
#include "entry/ui/chart_props.h"

#include "core/messages.h"
#include "core/stored_color.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace entry {

void TChartProps::takeSnapshot()
{
    FSavedDBChartTuner = FEditDBChartTuner.snapshot();
}

void TChartProps::fill()
{
    const ChartSettings& look = FEditDBChartTuner.look();
    const ChartPicture& chart = FEditDBChartTuner.picture();
    seRotation->show(look.Rotation);
    seElevation->show(look.Elevation);
    seZoom->show(look.Zoom);
    rbPortrait->setChecked(look.Orientation == QPageLayout::Portrait);
    rbLandscape->setChecked(look.Orientation == QPageLayout::Landscape);
    cbShowLegend->setChecked(look.ShowLegend);
    cbLegendAlignment->setCurrentIndex(int(look.legendAlignment));
    seLMargin->show(look.LMargin);
    seRMargin->show(look.RMargin);
    seBMargin->show(look.BMargin);
    seTMargin->show(look.TMargin);
    seLegendOffset->show(look.LegendOffset);
    seSpacing->show(look.Spacing);
    memChartCaption->setPlainText(chart.caption);
    edXCaption->setText(chart.xCaption);
    edYCaption->setText(chart.yCaption);
    seBottomAxisLabelsAngle->show(look.BottomAxisLabelsAngle);
    seLeftAxisLabelsAngle->show(look.LeftAxisLabelsAngle);
    seMin->show(chart.axis.minimum());
    seMax->show(chart.axis.maximum());
    // The limits keep the two at least 1 apart: an axis of 0 to 100 gives seMin an upper limit of
    // 99 and seMax a lower limit of 1. With a minimum of -50 the lower limit is 0, not -49.
    seMin->setUpperLimit(chart.axis.maximum() - 1);
    seMax->setLowerLimit(std::max(0.0, chart.axis.minimum() + 1));
    seYDetalization->show(look.YDetalization);
    cbShowMarks->setChecked(look.ShowMarks);
    cbMarksBg->setChecked(look.MarksBg);
    seGridWidth->show(look.GridWidth);

    // Filled before the list, because clear() and the first addItem() can fire
    // currentIndexChanged, which runs showSeriesColor() on m_series.
    m_series = FEditDBChartTuner.GetSeriesList();
    cbSeriesColor->clear();
    for (const int index : m_series)
        cbSeriesColor->addItem(FEditDBChartTuner.series(index).title);
    pnlSeriesColor->setEnabled(!m_series.empty());
    seLineWidth->setEnabled(FEditDBChartTuner.SeriesType() == TSeriesType::stLine && !m_series.empty());
    showSeriesColor();
    showBackground();
}

void TChartProps::keep()
{
    FEditDBChartTuner.WriteIni();
}

void TChartProps::restore()
{
    FEditDBChartTuner.Assign(FSavedDBChartTuner);
}

void TChartProps::showSeriesColor()
{
    const int item = cbSeriesColor->currentIndex();
    if (item < 0 || item >= int(m_series.size())) {
        pnlSeriesColor->setColor(Qt::black);
        return;
    }
    // The list holds the active series only: with m_series {0, 3}, entry 1 means series 3.
    const ChartSeries& series = FEditDBChartTuner.series(m_series[size_t(item)]);
    pnlSeriesColor->setColor(series.color);
    if (FEditDBChartTuner.SeriesType() == TSeriesType::stLine)
        seLineWidth->show(series.lineWidth);
}

void TChartProps::showBackground()
{
    const ChartSettings& look = FEditDBChartTuner.look();
    pnlBgColor->setColor(shownColor(look.BgColor));
    pnlGradientStartColor->setColor(shownColor(look.BgGradientStartColor));
    pnlGradientEndColor->setColor(shownColor(look.BgGradientEndColor));
    cedBgImageFileName->setText(look.BgImageFileName);
    const std::array kinds{rbBgColor, rbBgImageFileName, rbGradient};
    // The places in the array are the BgType values; a number outside 0 to 2 is brought to the
    // nearer end so that it cannot index past the array.
    kinds[size_t(std::clamp(look.BgType, 0, 2))]->setChecked(true);
}

void TChartProps::chooseSeriesColor()
{
    const int item = cbSeriesColor->currentIndex();
    if (item < 0)
        return;
    if (const std::optional<QColor> color = askForColor(this, m_lastColor)) {
        m_lastColor = *color;
        FEditDBChartTuner.UpdateSeriesColor(m_series[size_t(item)], *color);
        showSeriesColor();
    }
}

// The look's field gives the colour the dialog starts from, and set has to be the setter of that
// same field, because nothing here ties the two together.
void TChartProps::chooseBackgroundColor(ColorSwatch* swatch, int ChartSettings::*color, void (TDBChartTuner::*set)(int))
{
    if (const std::optional<QColor> chosen = askForColor(this, shownColor(FEditDBChartTuner.look().*color))) {
        (FEditDBChartTuner.*set)(storedColor(*chosen));
        swatch->setColor(*chosen);
    }
}

void TChartProps::chooseBackgroundPicture()
{
    const std::optional<QString> name = chooseFileToOpen(
        tr("Зображення фону"), FEditDBChartTuner.look().BgImageFileName, tr("Файли зображень") + " (*.jpg *.bmp)");
    if (!name)
        return;
    FEditDBChartTuner.setBgImageFileName(*name);
    showBackground();
}

// A maximum below the minimum is left alone, since it may be a number half typed: with a minimum
// of 50, the 1 and 10 on the way to 100 are ignored.
void TChartProps::takeMax(double value)
{
    if (!isLoaded() || value < seMin->value())
        return;
    value = seMax->clampShown(value);
    if (FEditDBChartTuner.setMax(value))
        seMin->setUpperLimit(value - 1);
}

void TChartProps::takeMin(double value)
{
    if (!isLoaded() || value > seMax->value())
        return;
    value = seMin->clampShown(value);
    // The other box's limit moves only after the axis took the minimum; a refused value leaves it
    // as it was.
    if (FEditDBChartTuner.setMin(value))
        seMax->setLowerLimit(value + 1);
}

} // namespace entry
