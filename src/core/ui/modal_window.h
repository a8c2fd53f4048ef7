#pragma once

#include "core/ui/progress_windows.h"
#include "core/ui/window_storage.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QMainWindow;
class RunControl;

/// The base of every window; exec() shows it modally. A dialog gives itself a layout, a work window fills frame().
/// It follows the settings for the size of fonts and rows, keeps its placement, and cannot close under a run.
class TfrmModal : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmModal(QWidget* parent = nullptr);

    /// Makes this a work window, and gives its menu bar, tool bars, central widget and status bar. A work window
    /// can be maximised, and neither Esc nor Enter closes it.
    QMainWindow* frame();

    /// The wait panel, shown until the result goes out of scope.
    [[nodiscard]] TWaitForm ShowWait() { return TWaitForm(this); }

    /// Whether a RunGuard holds the window.
    bool isRunning() const { return m_run != nullptr; }

    /// Gives the window's trees the font size of the settings. Runs at every show.
    void ApplyTreeViewsFont();

    void done(int result) override;

    QAction* const IncreaseTreeViewsFontAct;
    QAction* const ReduceTreeViewsFontAct;

protected:
    /// Restores the window's placement from Ini/<fileName>.ini, and returns the storage to bind its options to. All
    /// is saved whenever the window closes. Call it once the window has its first size. The section is the window's
    /// name, for instance storeIn("TSummary", "Summary") or storeIn("FormParams", "ExportTables").
    WindowStorage& storeIn(const QString& fileName, const QString& section);
    /// Gives the window the size, or as much of it as the screen has room for beside the window's frame.
    void resizeWithinScreen(QSize size);

    // What these three throw goes to MyExcept.

    /// Runs each time the window is about to be shown. It may close the window again.
    virtual void FormShow() {}
    /// False, or a failure, keeps the window open. result() tells how it is being closed.
    virtual bool FormCloseQuery() { return true; }
    /// Runs each time the window closes.
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class RunGuard;

    QAction* makeTreeFontAction(const QString& name, const QString& text, const QString& icon, Qt::Key key, int step);
    void changeTreeFont(int step);

    QMainWindow* m_frame = nullptr;
    std::unique_ptr<WindowStorage> m_storage;
    RunControl* m_run = nullptr;
    bool m_closeAfterRun = false;
    bool m_appearing = false;
};

/// The base of record dialogs: Enter moves to the next control and Shift+Enter to the previous one, unless a button
/// has the focus.
class TDictionaryEditParent : public TfrmModal
{
    Q_OBJECT

public:
    using TfrmModal::TfrmModal;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// Makes the window, owned by the given one, when the reference is empty; then shows it modally if asked to.
template <class Window>
void ShowAvailableForm(QPointer<Window>& window, QWidget* owner, bool show = true)
{
    if (!window)
        window = new Window(owner);
    if (show && !window->isVisible())
        window->exec();
}
