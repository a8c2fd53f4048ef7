#pragma once

#include <QStringList>
#include <functional>

namespace entry::map {

/// Breaks the rows of a centred window label that are wider than the window at blanks, never inside quotes. A
/// first word too wide alone stands on its own row after an empty one.
QStringList WordWrap(const QStringList& rows, const std::function<double(const QString&)>& width, double room);

/// The words of a row: blanks separate, a phrase in single or double quotes is one word.
QStringList splitWords(const QString& row);

} // namespace entry::map
