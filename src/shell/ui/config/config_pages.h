#pragma once

#include "shell/ui/config/config_dialog.h"

// The pages of the settings dialog, each from a file of its own. The caller owns them.

namespace shell {

ConfigPage* makeDatabasePage();
ConfigPage* makeGeneralPage();
/// The function shows a size of the tree font as soon as it is chosen.
ConfigPage* makeLookPage(std::function<void(int)> showTreeFont);
ConfigPage* makeKeysPage(PlaceChooser choosePlace);
ConfigPage* makeDataTablesPage();
ConfigPage* makeFormsTreePage();
ConfigPage* makeSectionsTreePage();
ConfigPage* makeNetworkTreePage();

} // namespace shell
