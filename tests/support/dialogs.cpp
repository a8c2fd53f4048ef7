/*
 * Each script polls with its own timer, which goes on firing inside the event loop of a blocking
 * modal dialog. Two lists shared by all scripts decide who acts: one holds the scripts still
 * without a dialog, in the order of construction, the other the dialogs now being played. A script
 * leaves the first list before it runs, so one still there at destruction has never met its
 * dialog.
 */
#include "support/dialogs.h"

#include "support/printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QList<DialogScript*> waiting;
QList<QDialog*> beingPlayed;

} // namespace

DialogScript::DialogScript(std::function<bool(QDialog*)> fits, std::function<void(QDialog&)> script)
    : m_fits(std::move(fits))
    , m_script(std::move(script))
    , m_openBefore(QApplication::activeModalWidget())
{
    waiting << this;
    m_timer.callOnTimeout([this] { look(); });
    m_timer.start(1);
}

DialogScript::~DialogScript()
{
    if (waiting.removeOne(this))
        ADD_FAILURE() << "The expected dialog did not open";
}

void DialogScript::look()
{
    const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A nested script must not grab the dialog its outer script is still playing; it waits until
    // another one is modal.
    if (!dialog || beingPlayed.contains(dialog))
        return;
    // With two waiting scripts that both fit, the later one finds the earlier here, returns and
    // keeps polling.
    const auto first = std::ranges::find_if(
        waiting, [&](DialogScript* script) { return dialog != script->m_openBefore && script->m_fits(dialog); });
    if (first == waiting.end() || *first != this)
        return;

    waiting.erase(first);
    m_timer.stop();
    beingPlayed << dialog;
    try {
        showAndActivate(*dialog);
        m_script(*dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The dialog's script threw: " << error.what();
    }
    beingPlayed.removeLast();
    // The script may have deleted the dialog, which makes the QPointer null. The qualified call
    // bypasses any override of done() that could keep the dialog open.
    if (dialog && dialog->isVisible())
        dialog->QDialog::done(QDialog::Rejected);
}

void trigger(const QObject& window, const QString& name)
{
    if (auto* action = window.findChild<QAction*>(name)) {
        EXPECT_TRUE(action->isEnabled()) << name << " is disabled";
        action->trigger();
    } else {
        auto& button = child<QAbstractButton>(window, name);
        EXPECT_TRUE(button.isEnabled()) << name << " is disabled";
        button.click();
    }
}

void showAndActivate(QWidget& window)
{
    constexpr int patience = 60'000;
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, patience));
    // The focus events of a window activated just before may still be on their way from the X server and take the
    // activation back; after a round trip to the server none are left.
    QElapsedTimer clock;
    clock.start();
    do {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window, patience))
            break;
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    } while (!window.isActiveWindow() && clock.elapsed() < patience);
    EXPECT_TRUE(window.isActiveWindow());
}
