#pragma once

class QString;

namespace shell {

/// Loads translations/zentrav_<language>.qm of the program folder. Without one the texts stay Ukrainian.
void installTranslation(const QString& language);

} // namespace shell
