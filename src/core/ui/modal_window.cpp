/*
 * Runs the common life of a window: the constructor applies the fonts, showEvent() leads to
 * FormShow(), and done() asks FormCloseQuery(), calls FormClose() and saves the storage before
 * QDialog closes. While m_run is set by a RunGuard, a close becomes a cancel; while m_appearing is
 * set, it is put off to the event loop. The size of the tree font lives in the program settings,
 * so a change made in one window reaches another at its next show.
 */
#include "core/ui/modal_window.h"

#include "core/errors.h"
#include "core/settings.h"
#include "core/ui/actions.h"
#include "core/ui/grid/grid_settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int smallestTreeFont = 8;
constexpr int largestTreeFont = 14;
constexpr int widestUnscaledScreen = 1600;

void ShowFontAlert(QWidget* window, int size)
{
    const QString name = "FontAlert";
    // A repeated key press replaces the alert instead of stacking a second one. The timer below
    // has the label as its context, so deleting the label early also drops its timer.
    delete window->findChild<QLabel*>(name);
    auto* alert = new QLabel(
        QString("<b>%1</b><br>%2").arg(QObject::tr("Шрифт дерев"), QObject::tr("Розмір шрифту: %1").arg(size)), window,
        Qt::ToolTip | Qt::WindowTransparentForInput);
    alert->setObjectName(name);
    alert->setFrameShape(QFrame::Box);
    alert->setMargin(12);
    alert->adjustSize();
    alert->move(window->screen()->availableGeometry().bottomLeft() + QPoint(8, -alert->height() - 8));
    alert->show();
    QTimer::singleShot(2500, alert, &QObject::deleteLater);
}

} // namespace

TfrmModal::TfrmModal(QWidget* parent)
    : QDialog(parent)
    , IncreaseTreeViewsFontAct(
          makeTreeFontAction("IncreaseTreeViewsFontAct", tr("Збілшити шрифт дерев"), "zoom-in", Qt::Key_Plus, 1))
    , ReduceTreeViewsFontAct(
          makeTreeFontAction("ReduceTreeViewsFontAct", tr("Зменшити шрифт дерев"), "zoom-out", Qt::Key_Minus, -1))
{
    applyGridSettings();
    // At a width of exactly 1600 the font stays; on a wider screen 10 points become 12.
    if (get_program_settings().AutoScaleFont && screen()->geometry().width() > widestUnscaledScreen) {
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * 1.2);
        setFont(larger);
    }
}

QAction* TfrmModal::makeTreeFontAction(const QString& name, const QString& text, const QString& icon, Qt::Key key,
                                       int step)
{
    QAction* action = makeAction(this, {name, text, icon}, [this, step] { changeTreeFont(step); });
    // Under X11 a shortcut that names the numeric keypad never fires; this one takes the key from either place.
    action->setShortcut(Qt::CTRL | key);
    return action;
}

QMainWindow* TfrmModal::frame()
{
    if (!m_frame) {
        // Changing the flags hides a visible window, so the first call belongs before the show.
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                       | Qt::WindowCloseButtonHint);
        m_frame = new QMainWindow;
        m_frame->setWindowFlags(Qt::Widget);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(m_frame);
    }
    return m_frame;
}

WindowStorage& TfrmModal::storeIn(const QString& fileName, const QString& section)
{
    // A second call destroys the earlier storage, and with it the reference that was returned for
    // it.
    m_storage = std::make_unique<WindowStorage>(fileName, section);
    m_storage->bindPlacement(this);
    return *m_storage;
}

void TfrmModal::resizeWithinScreen(QSize size)
{
    // With 1920 by 1040 available, a request for 2000 by 900 gives 1914 by 900.
    resize(size.boundedTo(screen()->availableSize() - QSize(6, 30)));
}

void TfrmModal::ApplyTreeViewsFont()
{
    const int size = std::clamp(get_program_settings().TreeViewFontSize, smallestTreeFont, largestTreeFont);
    for (QTreeView* tree : findChildren<QTreeView*>()) {
        // findChildren() also descends into child dialogs, whose trees follow their own window.
        if (tree->window() == this) {
            QFont font = tree->font();
            font.setPointSize(size);
            tree->setFont(font);
        }
    }
}

void TfrmModal::changeTreeFont(int step)
{
    t_program_settings& settings = get_program_settings();
    const int size = std::clamp(settings.TreeViewFontSize + step, smallestTreeFont, largestTreeFont);
    // At a limit the clamp gives the old size back, as for 14 and a step of 1; then there is no
    // alert and no write.
    if (size == settings.TreeViewFontSize)
        return;
    settings.TreeViewFontSize = size;
    ShowFontAlert(this, size);
    ApplyTreeViewsFont();
    settings.WriteConfigIni();
}

void TfrmModal::done(int result)
{
    // The run has to unwind first, so the wish to close is just noted. The outermost RunGuard then
    // queues reject(), whatever result was asked for here.
    if (m_run) {
        m_run->cancel();
        m_closeAfterRun = true;
        return;
    }

    if (m_appearing) {
        // exec() would go on to wait for a window that is already closed.
        QTimer::singleShot(0, this, [this, result] { done(result); });
        return;
    }

    // Must precede the query, which may read result(). A refusal puts it back to Rejected.
    setResult(result);
    // Stays false if FormCloseQuery() throws, because the assignment is then never reached.
    bool mayClose = false;
    runGuarded([&] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        setResult(Rejected);
        return;
    }
    runGuarded([this] { FormClose(); });
    if (m_storage)
        m_storage->save();
    QDialog::done(result);
}

void TfrmModal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimised window is restored, and
    // must not run FormShow() again.
    if (event->spontaneous())
        return;
    ApplyTreeViewsFont();
    const QScopedValueRollback appearing(m_appearing, true);
    runGuarded([this] { FormShow(); });
}

void TfrmModal::keyPressEvent(QKeyEvent* event)
{
    // In a work window the key is ignored rather than passed on, since QDialog would reject on Esc
    // and click a default button on Enter.
    if (m_run && event->matches(QKeySequence::Cancel))
        m_run->cancel();
    else if (m_frame)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

void TfrmModal::changeEvent(QEvent* event)
{
    // The windows under a modal one cannot be used, so they go down and come back with it.
    if (event->type() == QEvent::WindowStateChange && isModal() && parentWidget()) {
        QWidget* owner = parentWidget()->window();
        // Flipping the bit is right only because the two states are known to differ. An owner that
        // is itself a modal TfrmModal passes the change on to its own parent in the same way.
        if (owner->isMinimized() != isMinimized())
            owner->setWindowState(owner->windowState() ^ Qt::WindowMinimized);
    }
    QDialog::changeEvent(event);
}

void TDictionaryEditParent::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier; without the mask it would not count as a
    // plain Enter.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (!enter || (modifiers & ~Qt::ShiftModifier))
        TfrmModal::keyPressEvent(event);
    else if (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))
        button->click();
    else
        focusNextPrevChild(modifiers == Qt::NoModifier);
}
