#include "platform/widgets/dialog_activation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

constexpr const char* askerProperty = "activeBeforeShown";

/// Popups, tool tips and the like never take the activation, so there is nothing to give back after them.
bool takesActivation(const QWidget& widget)
{
    if (!widget.isWindow() || widget.testAttribute(Qt::WA_ShowWithoutActivating))
        return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

class DialogActivation : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!takesActivation(*window))
            return false;

        if (type == QEvent::Show) {
            QWidget* asker = QApplication::activeWindow();
            if (!asker && window->parentWidget())
                asker = window->parentWidget()->window();
            if (asker != window)
                window->setProperty(askerProperty, QVariant::fromValue(QPointer<QWidget>(asker)));
            return false;
        }

        // Another window that the user has gone to since keeps the activation.
        QWidget* active = QApplication::activeWindow();
        if (active && active != window)
            return false;
        const auto asker = window->property(askerProperty).value<QPointer<QWidget>>();
        if (asker && asker->isVisible() && !asker->isMinimized())
            asker->activateWindow();
        return false;
    }
};

} // namespace

void manageDialogActivation(QApplication& application)
{
    application.installEventFilter(new DialogActivation(&application));
}
