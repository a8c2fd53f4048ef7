#include "platform/firebird/engine.h"

#include "platform/firebird/database_error.h"
#include "platform/firebird/decimal.h"

#include <QDir>
#include <QFileInfo>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// The system's lock folder belongs to the server's account, so the embedded engine needs one of the user's own.
void chooseLockFolder()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    for (const QString& parent : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), QDir::homePath()}) {
        if (parent.isEmpty())
            continue;
        const QString folder = parent + "/.zentrav-locks-" + QString::number(geteuid());
        const QByteArray name = QFile::encodeName(folder);
        mkdir(name.constData(), S_IRWXU);
        const QFileInfo info(folder);
        if (info.isDir() && !info.isSymLink() && info.ownerId() == geteuid()) {
            qputenv("FIREBIRD_LOCK", name);
            return;
        }
    }
}

/// The client library takes SIGINT and SIGTERM for itself and only closes the databases, which would leave a program
/// that can neither work nor be stopped.
void endProcessOnSignal()
{
    const auto afterShutdown = [](int reason, int, void*) {
        if (reason == fb_shutrsn_signal)
            _exit(EXIT_FAILURE);
        return 0;
    };
    ISC_STATUS_ARRAY status;
    fb_shutdown_callback(status, afterShutdown, fb_shut_finish, nullptr);
}

/// How long the client library may take to close the databases after SIGTERM or SIGINT before the process ends anyway.
constexpr unsigned closingSeconds = 10;

struct sigaction libraryOnTerm;
struct sigaction libraryOnInterrupt;

void endAtOnce(int)
{
    _exit(EXIT_FAILURE);
}

/// Sets the alarm and hands the signal on to the client library. On a busy machine the library's shutdown now and
/// then never reaches its end, and the library answers only the first signal.
void endSoon(int signal, siginfo_t* info, void* context)
{
    // A later signal does not put the end off.
    const unsigned left = alarm(0);
    alarm(left ? left : closingSeconds);
    const struct sigaction& library = signal == SIGTERM ? libraryOnTerm : libraryOnInterrupt;
    if (library.sa_flags & SA_SIGINFO)
        library.sa_sigaction(signal, info, context);
    else if (library.sa_handler == SIG_DFL)
        _exit(EXIT_FAILURE);
    else if (library.sa_handler != SIG_IGN)
        library.sa_handler(signal);
}

bool isOurs(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == endSoon;
}

/// The engine spells file names in the encoding of the environment's locale, and Qt always in UTF-8. Under a plain or
/// a missing locale a database in a folder with a Ukrainian name could not be opened.
void requireUtf8FileNames()
{
    if (const locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr)) {
        const bool isUtf8 = qstrcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
        freelocale(locale);
        if (isUtf8)
            return;
    }
    qputenv(qEnvironmentVariableIsEmpty("LC_ALL") ? "LC_CTYPE" : "LC_ALL", "C.UTF-8");
    std::setlocale(LC_CTYPE, "");
}

QList<int> codesOf(const intptr_t* vector)
{
    QList<int> codes;
    for (; *vector != isc_arg_end; vector += *vector == isc_arg_cstring ? 3 : 2) {
        if (*vector == isc_arg_gds)
            codes << int(vector[1]);
    }
    return codes;
}

QString messageOf(const intptr_t* vector)
{
    QStringList lines;
    char line[2048];
    while (fb_interpret(line, sizeof line, &vector) > 0)
        lines << QString::fromUtf8(line);
    return lines.join(u'\n');
}

} // namespace

void Status::checkException(Status* status)
{
    if (!status->isDirty() || !(status->getState() & STATE_ERRORS))
        return;
    const intptr_t* errors = status->getErrors();
    const DatabaseError error(messageOf(errors), codesOf(errors), isc_sqlcode(errors));
    status->init();
    throw error;
}

void followLibrarySignals()
{
    struct sigaction current;
    sigaction(SIGTERM, nullptr, &current);
    if (isOurs(current))
        return;

    struct sigaction alarmAction = {};
    alarmAction.sa_handler = endAtOnce;
    sigemptyset(&alarmAction.sa_mask);
    sigaction(SIGALRM, &alarmAction, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = endSoon;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &libraryOnTerm);
    sigaction(SIGINT, &action, &libraryOnInterrupt);
}

Firebird::IMaster& master()
{
    static Firebird::IMaster* const instance = [] {
        chooseLockFolder();
        requireUtf8FileNames();
        endProcessOnSignal();
        Decimal::registerConversions();
        return Firebird::fb_get_master_interface();
    }();
    return *instance;
}

Firebird::IProvider& provider()
{
    static Firebird::IProvider* const instance = master().getDispatcher();
    return *instance;
}

Status* status()
{
    thread_local Status instance(master().getStatus());
    return &instance;
}

Options::Options(unsigned kind)
    : m_builder(master().getUtilInterface()->getXpbBuilder(status(), kind, nullptr, 0))
{
}

Options::~Options()
{
    m_builder->dispose();
}

Options& Options::add(unsigned char tag)
{
    m_builder->insertTag(status(), tag);
    return *this;
}

Options& Options::add(unsigned char tag, int value)
{
    m_builder->insertInt(status(), tag, value);
    return *this;
}

Options& Options::addByte(unsigned char tag, unsigned char value)
{
    m_builder->insertBytes(status(), tag, &value, 1);
    return *this;
}

Options& Options::add(unsigned char tag, const QString& value)
{
    if (!value.isEmpty())
        m_builder->insertString(status(), tag, value.toUtf8().constData());
    return *this;
}

unsigned Options::size() const
{
    return m_builder->getBufferLength(status());
}

const unsigned char* Options::data() const
{
    return m_builder->getBuffer(status());
}

} // namespace engine
