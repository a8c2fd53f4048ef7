#pragma once

#include "core/commands.h"

class QAction;
class QMenu;
class QWidget;
class TfrmModal;

// The actions made here belong to the window, bear the command's name as their object name, and are enabled
// while navigation() can run the command.

/// Runs the command at once, on top of the window.
QAction* makeCommandAction(QWidget* window, Command command);

/// A menu of the main window.
QMenu* makeMainMenu(QWidget* window, MainMenu menu);

/// The menu "Довідники" of a directory editor: its own entry is checked, and each other closes it and opens that
/// directory.
QMenu* makeDirectoryMenu(QWidget* window, Command own);

/// Makes the window a report window: gives it its caption and the menus "Довідники", "Звітність", those given,
/// "Сервіс", "Допомога" and "Вихід". Another report, a service and the exit all close the window first, and come
/// to nothing when it refuses. The summary and form-47 windows also reach the previous-version summaries.
void setUpReportWindow(TfrmModal& window, Command own, const QList<QMenu*>& ownMenus,
                       bool withPreviousSummaries = false);
