#pragma once

#include <QAction>
#include <functional>
#include <optional>

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QMenu;
class QRadioButton;
class QToolBar;
class QToolButton;

struct ActionSpec
{
    /// The object name.
    QString name;
    QString text;
    /// A name of the icon theme.
    QString icon;
    /// "Ctrl+P"
    QString shortcut;
    /// The tool tip, when it says more than the text. The shortcut is added to it.
    QString hint;
    /// Makes the action a switch with this first state.
    std::optional<bool> checked;
};

/// An action that belongs to the widget, and whose shortcut works anywhere in its window. The handler of a switch
/// runs whenever the state changes, by the user or by code. What a handler throws goes to MyExcept.
///
///     m_print = makeAction(this, {"PrintAct", tr("Друк"), "document-print", "Ctrl+P"}, [this] { print(); });
QAction* makeAction(QWidget* owner, const ActionSpec& spec, std::function<void()> handler = {});

/// Actions in order; a null stands for a separator.
using ActionList = QList<QAction*>;

QMenu* makeMenu(QWidget* owner, const QString& title, const ActionList& actions);
/// Gives the widget a menu on the right mouse button.
QMenu* setPopupMenu(QWidget* widget, const ActionList& actions);
QToolBar* makeToolBar(QWidget* owner, const ActionList& actions,
                      Qt::ToolButtonStyle style = Qt::ToolButtonTextBesideIcon);
/// A button that shows and runs the action, for use outside a tool bar.
QToolButton* makeButton(QAction* action);
/// A check box that shows and sets a switch.
QCheckBox* makeCheckBox(QAction* action);
/// The same for one of the switches that makeExclusive() has joined.
QRadioButton* makeRadioButton(QAction* action);
/// Lets exactly one of the switches be on.
void makeExclusive(const ActionList& actions);

/// The row of buttons that accept and reject the dialog, named "OkBtn" and "CancelBtn". Without texts they read
/// "Гаразд" and "Скасувати". To validate, override accept(); what it throws goes to MyExcept.
QDialogButtonBox* makeOkCancel(QDialog* dialog, const QString& okText = {}, const QString& cancelText = {});
