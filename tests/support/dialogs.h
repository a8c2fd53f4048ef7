#pragma once

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <stdexcept>

/// Plays the user in the next modal dialog that opens. Make it before the call that blocks:
///
///     OnDialog<TEditLPZ_Ed> fill([](TEditLPZ_Ed& dialog) { ...; dialog.accept(); });
///     trigger(list, "NewAct");
///
/// A dialog that the script leaves open is rejected, so no test hangs. The test fails when no such dialog opened
/// while the object lived. Scripts may nest; several waiting objects take their dialogs in the order of their making.
class DialogScript
{
public:
    DialogScript(std::function<bool(QDialog*)> fits, std::function<void(QDialog&)> script);
    ~DialogScript();
    Q_DISABLE_COPY_MOVE(DialogScript)

private:
    void look();

    std::function<bool(QDialog*)> m_fits;
    std::function<void(QDialog&)> m_script;
    QPointer<QWidget> m_openBefore;
    QTimer m_timer;
};

template <class Dialog = QDialog>
class OnDialog : public DialogScript
{
public:
    explicit OnDialog(std::function<void(Dialog&)> script)
        : DialogScript([](QDialog* dialog) { return dynamic_cast<Dialog*>(dialog) != nullptr; },
                       [script](QDialog& dialog) { script(static_cast<Dialog&>(dialog)); })
    {
    }
};

/// The control or action with that object name. Throws, and so fails the test, when there is none.
template <class Type = QWidget>
Type& child(const QObject& parent, const QString& name)
{
    for (QObject* candidate : parent.findChildren<QObject*>(name)) {
        if (auto* found = dynamic_cast<Type*>(candidate))
            return *found;
    }
    throw std::logic_error("no child named " + name.toStdString());
}

/// Runs the action or clicks the button with that object name; the test fails when it is disabled.
void trigger(const QObject& window, const QString& name);

/// Shows the window and waits until it has the keyboard, as focus and shortcuts need.
void showAndActivate(QWidget& window);
