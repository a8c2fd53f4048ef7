/*
 * Declares the chart dialog, whose controls are created by the page builders, filled from the
 * tuner and read back through signal handlers. The methods fall into two groups, one that lays out
 * the controls and one that moves values.
 */
#pragma once

#include "entry/ui/chart_tuner.h"
#include "entry/ui/live_edit_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace entry {

/// "Параметри графіка": the looks of the data-entry window's chart, changed on the chart itself as the user types.
/// OK writes the settings file; any other way out puts the chart back as it was.
class TChartProps : public LiveEditDialog
{
    Q_OBJECT

public:
    /// The tuner is the window's, not owned.
    TChartProps(TDBChartTuner& tuner, QWidget* parent);

private:
    // chart_props_layout.cpp
    void layOut();
    QWidget* makeViewPage();
    QWidget* makeAxesPage();
    QWidget* makeLegendPage();
    QWidget* makeMarksPage();
    // Connects typed values, rounded to whole numbers, to a setter of the tuner. With clamps off
    // the value skips clampShown() and is only rounded.
    LimitedSpinBox* spin(const char* name, double lower, double upper, void (TDBChartTuner::*set)(int),
                         bool clamps = true);
    // font is the field whose value the font dialog starts from, and set has to be the setter of
    // the same field.
    QPushButton* fontButton(const char* name, ChartFont ChartSettings::*font,
                            void (TDBChartTuner::*set)(const ChartFont&));

    // chart_props.cpp
    void takeSnapshot() override;
    void fill() override;
    void keep() override;
    void restore() override;
    void showSeriesColor();
    void showBackground();
    void chooseSeriesColor();
    void chooseBackgroundColor(ColorSwatch* swatch, int ChartSettings::*color, void (TDBChartTuner::*set)(int));
    void chooseBackgroundPicture();
    void takeMax(double value);
    void takeMin(double value);

    TDBChartTuner& FEditDBChartTuner;
    // A copy of its own, so that live edits to the tuner do not reach it; restore() hands it back.
    ChartSnapshot FSavedDBChartTuner;
    // Where the series colour dialog starts: the last colour chosen for a series, black at first,
    // and not the colour of the selected one.
    QColor m_lastColor = Qt::black;
    /// The shown series by their place in cbSeriesColor.
    std::vector<int> m_series;

    // The controls are null until layOut() has created them. The constructor runs it, so fill()
    // and the handlers do without null checks.
    LimitedSpinBox* seRotation = nullptr;
    LimitedSpinBox* seElevation = nullptr;
    LimitedSpinBox* seZoom = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    LimitedSpinBox* seTMargin = nullptr;
    LimitedSpinBox* seLMargin = nullptr;
    LimitedSpinBox* seRMargin = nullptr;
    LimitedSpinBox* seBMargin = nullptr;
    LimitedSpinBox* seSpacing = nullptr;
    QPlainTextEdit* memChartCaption = nullptr;
    QComboBox* cbSeriesColor = nullptr;
    ColorSwatch* pnlSeriesColor = nullptr;
    LimitedSpinBox* seLineWidth = nullptr;
    QRadioButton* rbBgColor = nullptr;
    QRadioButton* rbBgImageFileName = nullptr;
    QRadioButton* rbGradient = nullptr;
    ColorSwatch* pnlBgColor = nullptr;
    QLineEdit* cedBgImageFileName = nullptr;
    ColorSwatch* pnlGradientStartColor = nullptr;
    ColorSwatch* pnlGradientEndColor = nullptr;
    QLineEdit* edXCaption = nullptr;
    QLineEdit* edYCaption = nullptr;
    LimitedSpinBox* seBottomAxisLabelsAngle = nullptr;
    LimitedSpinBox* seLeftAxisLabelsAngle = nullptr;
    LimitedSpinBox* seMax = nullptr;
    LimitedSpinBox* seMin = nullptr;
    LimitedSpinBox* seYDetalization = nullptr;
    LimitedSpinBox* seGridWidth = nullptr;
    QCheckBox* cbShowLegend = nullptr;
    QComboBox* cbLegendAlignment = nullptr;
    LimitedSpinBox* seLegendOffset = nullptr;
    QCheckBox* cbShowMarks = nullptr;
    QCheckBox* cbMarksBg = nullptr;
};

} // namespace entry
