// Starts as the program does up to the end of its update checks, on a program folder and its database file, with
// every question answered Yes; for trying the structure updates by hand with kills.
//
//   update_run PROGRAM_FOLDER DATABASE    exits 0 when the program could go on, 1 when it would end
//
// The boxes are printed on the standard error.

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/folders.h"
#include "core/user_channel.h"
#include "shell/base_updates.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

class AnswersYes : public UserChannel
{
public:
    Answer showMessage(const MessageRequest& request) override
    {
        std::fprintf(stderr, "box: %s\n", request.text.toUtf8().constData());
        return request.buttons.contains(Answer::Yes) ? Answer::Yes : request.defaultButton;
    }
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    std::optional<QString> askPath(const PathRequest&) override { return std::nullopt; }
    bool open(const QUrl&) override { return false; }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: update_run PROGRAM_FOLDER DATABASE\n");
        return 64;
    }
    setAppDir(arguments[1]);
    const AnswersYes channel;
    try {
        connectDatabase(arguments[2], administratorCredentials());
        const bool goesOn = shell::CheckForBaseUpdates();
        disconnectDatabase();
        return goesOn ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
