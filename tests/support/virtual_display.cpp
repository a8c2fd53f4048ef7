#include "support/virtual_display.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The map draws with OpenGL; the other windows are quicker and steadier without it.
bool wantsOpenGL()
{
    return std::getenv("ZENTRAV_TEST_OPENGL") != nullptr;
}

[[noreturn]] void becomeServer(int numberPipe)
{
    // A test that crashes must not leave its server behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    const std::string number = std::to_string(numberPipe);
    if (wantsOpenGL())
        execlp("Xvfb", "Xvfb", "-displayfd", number.c_str(), "-screen", "0", "1366x768x24", "-dpi", "96", "-nolisten",
               "tcp", "-noreset", "+extension", "GLX", nullptr);
    execlp("Xvfb", "Xvfb", "-displayfd", number.c_str(), "-screen", "0", "1366x768x24", "-dpi", "96", "-nolisten",
           "tcp", "-noreset", "-extension", "GLX", nullptr);
    _exit(EXIT_FAILURE);
}

std::string readLine(int descriptor)
{
    std::string line;
    for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    int ends[2];
    if (pipe(ends) != 0 || (m_server = fork()) < 0)
        throw std::runtime_error("cannot start a process for Xvfb");
    if (m_server == 0)
        becomeServer(ends[1]);

    close(ends[1]);
    const std::string number = readLine(ends[0]);
    close(ends[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");

    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (wantsOpenGL())
        unsetenv("QT_XCB_GL_INTEGRATION");
    else
        setenv("QT_XCB_GL_INTEGRATION", "none", 1);
}

VirtualDisplay::~VirtualDisplay()
{
    // Xvfb loses a SIGTERM that comes just before it sleeps waiting for its clients, and then sleeps for ever (seen on
    // a busy machine). So it is asked again until it has gone, and killed when it does not go.
    using namespace std::chrono;
    const auto start = steady_clock::now();
    auto asked = start - seconds(1);
    while (waitpid(m_server, nullptr, WNOHANG) == 0) {
        const auto now = steady_clock::now();
        if (now - start > seconds(10)) {
            kill(m_server, SIGKILL);
            waitpid(m_server, nullptr, 0);
            return;
        }
        if (now - asked >= milliseconds(200)) {
            kill(m_server, SIGTERM);
            asked = now;
        }
        usleep(1000);
    }
}
