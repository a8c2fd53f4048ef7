#pragma once

class QApplication;

/// Gives the activation back to the window that was active when a dialog, a message box or any other top-level
/// window appeared, once it goes away. A window manager does so on its own; without one the X server leaves no
/// window active, and every shortcut of the window under the closed box stops working. Call it once, with the
/// application object; it lives as long as that object.
void manageDialogActivation(QApplication& application);
