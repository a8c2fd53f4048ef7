#pragma once

namespace shell {

enum class HelpDocument { ReleaseNotes, Guide, Installation, NetworkInstallation };

/// Whether the installation has put the document into the folder Doc.
bool isInstalled(HelpDocument document);
/// Opens one of the documents of the folder Doc in the program made for it.
void open_document(HelpDocument document);

} // namespace shell
