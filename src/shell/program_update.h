#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace shell {

/// The name and version that an installer of this product carries, read from its bytes without running it.
struct InstallerMarker
{
    QString product;
    /// Four numbers separated by dots.
    QString version;
};

/// The marker is the text "ZentravInstaller:" followed by the product name, "|" and the version, ended by a zero
/// byte; an installer's build embeds it. Nothing for a file without one.
std::optional<InstallerMarker> readInstallerMarker(const QString& path);

/// The copier's file in the program folder.
QString copierFile();

/// Unpacks an update package into "TempUpdDir" and starts the copier on it. 1 when the copier has started and the
/// program must end, 0 after a box that said why nothing happened; the program then goes on.
/// `showWait` shows a wait window for as long as its result lives, while the package is unpacked.
int execute_updates(const QString& package, const std::function<std::shared_ptr<void>()>& showWait = {});

/// Checks an installer and starts it over the program folder; true when it has started and the program must end.
/// `store` keeps it for the other workstations of a server database.
bool execute_setup_updates(const QString& installer, bool store);

/// Removes the unpacked package after a hand-over that did not happen.
void removeUnpackedPackage();

} // namespace shell
