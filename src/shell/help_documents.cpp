/*
 * Maps each help document to its path in the document folder, for the existence check and for
 * opening.
 */
#include "shell/help_documents.h"

#include "core/folders.h"
#include "core/messages.h"
#include "platform/files/file_io.h"

namespace shell {
namespace {

QString pathOf(HelpDocument document)
{
    // Indexed by the enumerator's value, so the order must match HelpDocument: Guide is 1 and
    // gives "ZentravGuide.doc".
    static const char* const files[] = {"ZentravReleaseNotes.doc", "ZentravGuide.doc", "zentrav-install-update.doc",
                                        "install-network-version.doc"};
    return GetDocDir() + files[int(document)];
}

} // namespace

bool isInstalled(HelpDocument document)
{
    return fileExists(pathOf(document));
}

void open_document(HelpDocument document)
{
    openDocument(pathOf(document));
}

} // namespace shell
