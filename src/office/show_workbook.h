#pragma once

#include <QString>

#include <functional>

class Workbook;

namespace office {

/// Hands a finished workbook to the user: saves it under a new name in the folder tmp and opens it with the
/// desktop's program. `title` begins the file's name. A failure is logged and shown, and the result is false.
bool showWorkbook(const Workbook& book, const QString& title = {});

/// The same for any document that `save` writes as .xlsx to the path that it is given.
bool showSavedWorkbook(const std::function<void(const QString& path)>& save, const QString& title);

} // namespace office
