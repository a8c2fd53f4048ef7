#include "platform/files/broken_pipes.h"

#include <csignal>

namespace {

void ignore(int) {}

} // namespace

void ignoreBrokenPipes()
{
    // Caught rather than ignored: an ignored signal stays ignored in the programs that we start, which expect the
    // default, whereas a handler is reset for them.
    struct sigaction action = {};
    action.sa_handler = ignore;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}
