#pragma once

#include <QString>

/// The program's version: "1.16.1", or with the build number "1.16.1.0".
QString programVersion(bool fourParts = false);

/// The version and, when the settings ask for it, the program folder in braces.
QString CaptionVersionText();

/// "Зентрав <CaptionVersionText> - <title>", the caption of a work window; without a title, of the main window.
QString windowCaption(const QString& title = {});
