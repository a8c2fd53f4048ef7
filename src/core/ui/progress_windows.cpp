/*
 * Draws panels over the middle of a window while the program is busy. FloatingPanel centres itself
 * and paints without the event loop, and watches its window's resizes through an event filter.
 * TWaitForm presents itself on construction and holds the wait cursor until it is destroyed, while
 * TProgress stays hidden until display() has filled its gauges.
 */
#include "core/ui/progress_windows.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QString pleaseWait()
{
    return QObject::tr("Зачекайте, будь ласка");
}

QLabel* centredLabel(const QString& text)
{
    auto* label = new QLabel(text);
    // Keeps a text with < or & in it from being read as HTML.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

FloatingPanel::FloatingPanel(QWidget* window, int width)
    : QFrame(window, window ? Qt::Widget : Qt::ToolTip)
    , m_width(width)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setLayout(new QVBoxLayout);
    // A child hidden explicitly is not shown along with its parent, so the panel waits for
    // present().
    hide();
    if (window)
        window->installEventFilter(this);
}

void FloatingPanel::present()
{
    centre();
    show();
    raise();
    // update() would merely queue the painting, and a busy program may not get to its queue for
    // long.
    repaint();
}

bool FloatingPanel::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        centre();
    return false;
}

void FloatingPanel::centre()
{
    const QRect area = parentWidget() ? parentWidget()->rect() : screen()->availableGeometry();
    const int width = std::min(m_width, area.width());
    // The texts wrap, so the height depends on the width and is asked for after narrowing: a panel
    // of 420 in a window of 300 is laid out for 300.
    QRect place(0, 0, width, heightForWidth(width));
    place.moveCenter(area.center());
    setGeometry(place);
}

TWaitForm::TWaitForm(QWidget* window)
    : FloatingPanel(window, 239)
{
    auto* animation = new QProgressBar;
    // An empty range makes the bar show endless motion instead of a share.
    animation->setRange(0, 0);
    animation->setFixedHeight(10);
    layout()->addWidget(centredLabel(pleaseWait()));
    layout()->addWidget(animation);
    // Override cursors form a stack, so this needs exactly one restore, made by the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    present();
}

TWaitForm::~TWaitForm()
{
    QApplication::restoreOverrideCursor();
}

// The gauges are added to the layout as the members are initialised, so the order of declaration
// puts the main one on top.
TProgress::TProgress(QWidget* window)
    : FloatingPanel(window, 420)
    , m_main(addGauge(1))
    , m_sub(addGauge(2))
{
}

TProgress::Gauge TProgress::addGauge(int number)
{
    const Gauge gauge{centredLabel({}), new QProgressBar};
    gauge.label->setObjectName(QString("Label%1").arg(number));
    gauge.bar->setObjectName(QString("Gauge%1").arg(number));
    QPalette colors = gauge.bar->palette();
    colors.setColor(QPalette::Highlight, QColor(0, 156, 213));
    gauge.bar->setPalette(colors);
    layout()->addWidget(gauge.label);
    layout()->addWidget(gauge.bar);
    return gauge;
}

void TProgress::display(const Progress& progress, const Progress& subProgress)
{
    const auto set = [](const Gauge& gauge, const Progress& state, const QString& text) {
        gauge.label->setText(text);
        gauge.label->setVisible(!text.isEmpty());
        // A text without a total still shows the bar, which then moves endlessly because its range
        // is 0 to 0.
        gauge.bar->setVisible(!text.isEmpty() || state.total > 0);
        gauge.bar->setRange(0, state.total);
        // QProgressBar ignores a value beyond its range, so 12 of 10 is capped to 10 instead of
        // leaving the old value.
        gauge.bar->setValue(std::min(state.done, state.total));
    };
    set(m_main, progress, progress.text.isEmpty() ? pleaseWait() : progress.text);
    set(m_sub, subProgress, subProgress.text);
    present();
}
