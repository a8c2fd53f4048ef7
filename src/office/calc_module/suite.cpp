/*
 * Holds this process's single connection to a LibreOffice instance, which runs as a process of its
 * own and is reached over a named pipe. Suite::at is the way in: it reuses the connection while
 * the profile is unchanged and the desktop still answers, and otherwise releases it and connects
 * again. Connecting tries the pipe first, launches the executable when nothing listens there, and
 * keeps trying until a deadline. The desktop obtained this way then loads the documents, and the
 * context goes to code that needs further UNO services.
 */
#include "office/calc_module/suite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

using namespace std::chrono_literals;

namespace office::uno {
namespace {

/// The first start also builds the profile.
constexpr auto StartTimeout = 90s;

Reference<css::bridge::XUnoUrlResolver> makeResolver(const QString& executable)
{
    const QString settings = QFileInfo(executable).path() + "/fundamentalrc";
    if (!QFileInfo::exists(settings))
        throw WorkbookError(QObject::tr("Файл не знайдено:\n%1").arg(settings));
    // Has to precede the next line, which reads this variable while it builds the local component
    // context.
    rtl::Bootstrap::set(toUno("URE_BOOTSTRAP"), toUno(fileUrl(settings)));
    return css::bridge::UnoUrlResolver::create(cppu::defaultBootstrap_InitialComponentContext());
}

void start(const SuiteLocation& location, const QString& pipe)
{
    QProcess process;
    process.setProgram(location.executable);
    // LibreOffice runs one instance per profile, so this one stays apart from an instance on
    // another profile. The --accept pipe is the one that connect resolves.
    process.setArguments({"-env:UserInstallation=" + fileUrl(location.profile), "--nologo", "--nodefault",
                          "--norestore", "--nolockcheck", "--accept=" + pipe});
    // It may outlive the program and must not hold its streams.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached())
        throw WorkbookError(QObject::tr("Не вдається запустити LibreOffice: %1").arg(process.errorString()));
}

} // namespace

Suite& Suite::at(const SuiteLocation& location)
{
    // Never destroyed: at exit the suite's libraries may have shut down first.
    static Suite& suite = []() -> Suite& {
        qAddPostRoutine([] { suite.release(); });
        return *new Suite;
    }();

    // On the first call m_desktop is empty, so isAlive is false and a connection is made. The same
    // happens on the next call after a failed connect.
    if (suite.m_profile != location.profile || !suite.isAlive()) {
        suite.release();
        suite.connect(location);
    }
    return suite;
}

Reference<css::lang::XComponent> Suite::load(const QString& url) const
{
    return m_desktop->loadComponentFromURL(
        toUno(url), toUno("_blank"), 0,
        arguments({argument("Hidden", true), argument("AsTemplate", true),
                   argument("MacroExecutionMode", css::document::MacroExecMode::NEVER_EXECUTE),
                   argument("UpdateDocMode", css::document::UpdateDocMode::NO_UPDATE)}));
}

void Suite::connect(const SuiteLocation& location)
{
    // If makeResolver throws, the static stays uninitialised and the next connect tries it again.
    static const auto& resolver = *new Reference(makeResolver(location.executable));

    // Named after the profile, so that an instance which an earlier run left open is found again.
    const QByteArray name =
        QCryptographicHash::hash(location.profile.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString pipe = "pipe,name=zentrav" + QString::fromLatin1(name) + ";urp;";

    const QDeadlineTimer deadline(StartTimeout);
    for (bool started = false; !deadline.hasExpired(); QThread::msleep(100)) {
        try {
            m_context = as<css::uno::XComponentContext>(
                resolver->resolve(toUno("uno:" + pipe + "StarOffice.ComponentContext")));
            m_desktop = css::frame::Desktop::create(m_context);
            m_profile = location.profile;
            return;
        } catch (const css::connection::NoConnectException&) {
            // Only a refused connection launches the suite, and only once per call: exchange
            // returns false the first time and true from then on. A failed launch throws from this
            // handler and so ends the loop at once.
            if (!std::exchange(started, true))
                start(location, pipe);
        } catch (const css::uno::RuntimeException&) {
            // The instance is on its way out, or restarts after making its profile.
        }
    }
    throw WorkbookError(QObject::tr("LibreOffice не відповідає."));
}

bool Suite::isAlive() const
{
    try {
        // A held reference says nothing about the process at the other end, so a real call goes
        // over the pipe. A broken pipe throws and counts as dead.
        return m_desktop.is() && m_desktop->getComponents().is();
    } catch (const css::uno::Exception&) {
        return false;
    }
}

void Suite::release()
{
    try {
        // An open document, such as one handed over to the user, keeps the instance running; only
        // our references to it are dropped.
        if (m_desktop.is() && !m_desktop->getComponents()->createEnumeration()->hasMoreElements())
            m_desktop->terminate();
    } catch (const css::uno::Exception&) {
        // It has gone already, which is what was wanted.
    }
    m_desktop.clear();
    m_context.clear();
}

} // namespace office::uno
