/*
 * Builds the widgets' actions and the menus, tool bars and buttons that show them. makeAction()
 * sets up an action from its spec, and the other functions place such actions, so text, state and
 * handler live in the action alone. Check boxes and radio buttons are kept in step with their
 * action by signals in both directions. Handlers made here, and the answers of a dialog, run
 * through runGuarded().
 */
#include "core/ui/actions.h"

#include "core/errors.h"

#include <QAbstractScrollArea>
#include <QActionGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

void fill(auto* container, const ActionList& actions)
{
    for (QAction* action : actions) {
        // A null entry in the list stands for a separator.
        if (action)
            container->addAction(action);
        else
            container->addSeparator();
    }
}

void dress(QPushButton* button, const QString& name, const QString& text, const QString& icon)
{
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(QIcon::fromTheme(icon));
}

template <class Button>
Button* makeSwitchButton(QAction* action)
{
    auto* button = new Button;
    // The actions decide what excludes what, wherever their buttons stand.
    button->setAutoExclusive(false);
    const auto follow = [button, action] {
        button->setText(action->text());
        button->setChecked(action->isChecked());
        button->setEnabled(action->isEnabled());
    };
    // Called once by hand, as changed() reports only later changes.
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, [action, follow] {
        action->trigger();
        // A click flips the button before the action has its say. Triggering the checked action of
        // an exclusive group changes nothing and emits no changed(), so without this call the
        // button would stay unticked.
        follow();
    });
    return button;
}

} // namespace

QAction* makeAction(QWidget* owner, const ActionSpec& spec, std::function<void()> handler)
{
    auto* action = new QAction(spec.text, owner);
    action->setObjectName(spec.name);
    if (!spec.icon.isEmpty())
        action->setIcon(QIcon::fromTheme(spec.icon));
    if (!spec.hint.isEmpty())
        action->setToolTip(spec.hint);
    if (!spec.shortcut.isEmpty()) {
        // PortableText reads the key names in their fixed English form, whatever the user's
        // language.
        action->setShortcut(QKeySequence(spec.shortcut, QKeySequence::PortableText));
        // Without a hint the tool tip comes from the action's text, so "Save" with Ctrl+S becomes
        // "Save (Ctrl+S)". A hint that already names the shortcut is left alone.
        if (!action->toolTip().contains(spec.shortcut))
            action->setToolTip(action->toolTip() + " (" + spec.shortcut + u')');
    }
    action->setCheckable(spec.checked.has_value());
    // Set before the handler is connected, so that the initial state does not run it.
    action->setChecked(spec.checked.value_or(false));
    if (handler) {
        // A checkable action reports toggled(), which also fires when code or an exclusive group
        // changes its state; a plain one reports triggered(). With the owner as context, the
        // connection ends when the owner is destroyed.
        QObject::connect(action, spec.checked ? &QAction::toggled : &QAction::triggered, owner,
                         [handler = std::move(handler)] { runGuarded(handler); });
    }
    // The shortcut works only once the action belongs to a widget, even if no menu or button shows
    // it.
    owner->addAction(action);
    return action;
}

QMenu* makeMenu(QWidget* owner, const QString& title, const ActionList& actions)
{
    auto* menu = new QMenu(title, owner);
    // The menu does not take over the actions; they stay with their own parent.
    fill(menu, actions);
    return menu;
}

QMenu* setPopupMenu(QWidget* widget, const ActionList& actions)
{
    QMenu* menu = makeMenu(widget, {}, actions);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu, [widget, menu](const QPoint& point) {
        const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        // A scroll area gives the point in the coordinates of its viewport and not of its frame,
        // so the viewport must do the mapping.
        menu->popup((area ? area->viewport() : widget)->mapToGlobal(point));
    });
    return menu;
}

QToolBar* makeToolBar(QWidget* owner, const ActionList& actions, Qt::ToolButtonStyle style)
{
    auto* bar = new QToolBar(owner);
    bar->setMovable(false);
    bar->setIconSize({22, 22});
    bar->setToolButtonStyle(style);
    // Keeps the bar out of the main window's context menu, where the user could switch it off.
    bar->toggleViewAction()->setVisible(false);
    fill(bar, actions);
    return bar;
}

QToolButton* makeButton(QAction* action)
{
    // Has no parent yet, so the caller must put it into a layout or give it one.
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QCheckBox* makeCheckBox(QAction* action)
{
    return makeSwitchButton<QCheckBox>(action);
}

QRadioButton* makeRadioButton(QAction* action)
{
    return makeSwitchButton<QRadioButton>(action);
}

void makeExclusive(const ActionList& actions)
{
    // The list must not be empty and must hold no separators. The group lives as long as the
    // parent of the first action and is exclusive by default.
    auto* group = new QActionGroup(actions.first()->parent());
    for (QAction* action : actions)
        group->addAction(action);
}

QDialogButtonBox* makeOkCancel(QDialog* dialog, const QString& okText, const QString& cancelText)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    dress(box->button(QDialogButtonBox::Ok), "OkBtn", okText.isEmpty() ? QObject::tr("Гаразд") : okText, "dialog-ok");
    dress(box->button(QDialogButtonBox::Cancel), "CancelBtn",
          cancelText.isEmpty() ? QObject::tr("Скасувати") : cancelText, "dialog-cancel");
    QObject::connect(box, &QDialogButtonBox::accepted, dialog,
                     [dialog] { runGuarded([dialog] { dialog->accept(); }); });
    QObject::connect(box, &QDialogButtonBox::rejected, dialog,
                     [dialog] { runGuarded([dialog] { dialog->reject(); }); });
    return box;
}
