#pragma once

namespace shell {

class TForm1;

/// Tells navigation() what each command of the menus does. A command that is not named here is disabled.
void setCommandHandlers(TForm1& mainWindow);

} // namespace shell
