#include "shell/help_documents.h"

#include "core/folders.h"
#include "core/messages.h"

namespace shell {

void open_document(HelpDocument document)
{
    static const char* const files[] = {"ZentravReleaseNotes.doc", "ZentravGuide.doc", "zentrav-install-update.doc",
                                        "install-network-version.doc"};
    openDocument(GetDocDir() + files[int(document)]);
}

} // namespace shell
