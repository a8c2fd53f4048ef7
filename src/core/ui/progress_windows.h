#pragma once

#include "core/run_control.h"

#include <QFrame>

class QLabel;
class QProgressBar;

/// A panel that floats over the middle of its window, or of the screen when it has none. It never takes the focus
/// and never covers a message box.
class FloatingPanel : public QFrame
{
protected:
    FloatingPanel(QWidget* window, int width);

    /// Shows and paints the panel at once, without waiting for the event loop.
    void present();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();

    int m_width;
};

/// "Зачекайте, будь ласка" and the hourglass, for as long as the object lives. The window must outlive it.
class TWaitForm : public FloatingPanel
{
public:
    explicit TWaitForm(QWidget* window);
    ~TWaitForm() override;
};

/// One gauge, or two, with their texts. It appears at the first display(). The window must outlive it.
class TProgress : public FloatingPanel
{
public:
    explicit TProgress(QWidget* window);

    /// The second gauge is shown when it has a text or a total.
    void display(const Progress& progress, const Progress& subProgress = {});

private:
    struct Gauge
    {
        QLabel* label;
        QProgressBar* bar;
    };

    Gauge addGauge(int number);

    Gauge m_main;
    Gauge m_sub;
};
