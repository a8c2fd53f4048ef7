#pragma once

namespace shell {

enum class HelpDocument { ReleaseNotes, Guide, Installation, NetworkInstallation };

/// Opens one of the documents of the folder Doc in the program made for it.
void open_document(HelpDocument document);

} // namespace shell
