#pragma once

#include "office/ui/preview_window.h"

class QComboBox;

namespace entry {

class ChartPrintLayout;
class TDBChartTuner;

/// "Друк графіка": the chart on one page, with the choice of printer, page, orientation, margins, detail and
/// proportions; paper shows what the preview shows.
class TChartPrintPreview : public office::PreviewWindow
{
    Q_OBJECT

public:
    TChartPrintPreview(const TDBChartTuner& tuner, QWidget* parent);
    ~TChartPrintPreview() override;

    /// Prints to the chosen printer; a PDF file is asked for. False when the user cancelled.
    bool printChart();

private:
    void makeBar();
    void changePage(const std::function<void(QPageLayout&)>& change);

    ChartPrintLayout* m_layout;
    QComboBox* m_printers = nullptr;
};

} // namespace entry
