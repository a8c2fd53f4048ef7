#pragma once

#include <QUrl>

/// Starts the desktop's program for a file, a folder or a web address. A document that the desktop has no program
/// for goes to the office suite. False when there is nothing to open it with.
bool openOnDesktop(const QUrl& url);
