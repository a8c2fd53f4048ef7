#pragma once

#include "core/messages.h"

#include <QString>

namespace shell {

/// Appends the time and the text to upd_log.log in the program folder, in UTF-8 without a signature. Never fails.
void upd_log(const QString& text);
/// A box of that kind, then the same text in the update log.
void upd_message(const QString& text, MessageKind kind);

} // namespace shell
