/*
 * A temporary folder serves as the server's root: it links to the installed engine's parts and
 * holds its own configuration and security database. The environment points both isql and the
 * server at that folder. Construction writes the configuration, creates the administrator's
 * account and then tries up to three ports. A start counts only when the port answers and the
 * process we launched is the one listening there.
 */
#include "support/private_server.h"

#include "core/database/db_properties.h"
#include "platform/files/file_io.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Takes the first architecture folder that has the engine's plugins. The result ends in a slash,
// so callers append names directly.
QString engineFolder()
{
    for (const QString& architecture : QDir("/usr/lib").entryList({"*-linux-*"}, QDir::Dirs)) {
        const QString folder = "/usr/lib/" + architecture + "/firebird/3.0/";
        if (QFileInfo::exists(folder + "plugins"))
            return folder;
    }
    throw std::runtime_error("the Firebird engine is not installed");
}

int freePort()
{
    // Listening without a port number lets the system pick a free one, which is released again
    // when the listener goes out of scope.
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost);
    return listener.serverPort();
}

bool answers(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected();
}

/// Whether the process holds the socket that listens on the port. Another server that took the port first answers
/// as well, and may see other files under the same names.
bool listensOn(qint64 process, int port)
{
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = QString("0100007F:%1").arg(port, 4, 16, QChar(u'0')).toUpper().toLatin1();
    // The kernel's code for a socket in the listening state.
    const QByteArray listening = "0A";
    QByteArray socket;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The tenth field is the socket's inode, the number by which a process's descriptors refer
        // to it.
        if (fields.size() > 9 && fields[1] == local && fields[3] == listening)
            socket = "socket:[" + fields[9] + "]";
    }
    if (socket.isEmpty())
        return false;
    const QString descriptors = QString("/proc/%1/fd").arg(process);
    // Descriptors of sockets are links to targets that are no real files, which QDir lists only
    // with the System filter. Qt may put a folder before such a target, so only its end is
    // compared.
    for (const QString& descriptor : QDir(descriptors).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(descriptors + '/' + descriptor).endsWith(socket))
            return true;
    }
    return false;
}

} // namespace

PrivateServer::PrivateServer(const QString& administratorPassword)
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    for (const char* name : {"plugins", "plugins.conf", "intl", "lib", "firebird.msg"})
        QFile::link(engineFolder() + name, m_folder.filePath(name));
    writeFile(m_folder.filePath("databases.conf"), "");
    m_environment.insert("FIREBIRD", m_folder.path());
    m_environment.insert("FIREBIRD_LOCK", m_folder.path());
    // isql needs firebird.conf to learn where the security database lies. The port written here is
    // replaced before the first start.
    configure();
    makeSecurityDatabase(administratorPassword);

    // Another process may take the port between our choice and the server's start.
    for (int attempt = 0; attempt < 3; ++attempt) {
        configure();
        if (start())
            return;
    }
    throw std::runtime_error("the Firebird server did not start: " + m_process.readAll().toStdString());
}

PrivateServer::~PrivateServer()
{
    // The server must be gone before the members are destroyed, since the temporary folder holds
    // its files.
    m_process.kill();
    m_process.waitForFinished(-1);
}

void PrivateServer::addAlias(const QString& alias, const QString& file)
{
    QFile conf(m_folder.filePath("databases.conf"));
    if (!conf.open(QIODevice::Append))
        throw std::runtime_error("databases.conf cannot be written");
    conf.write((alias + " = " + file + "\n").toUtf8());
    // Text still in the buffer would be written at closing and set the time of change back to the
    // present.
    conf.flush();
    // The server reads the file again when its time of change differs from the one it read, to the second.
    if (!conf.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime))
        throw std::runtime_error("the time of databases.conf cannot be set");
}

QString PrivateServer::nameOf(const QString& file) const
{
    return DatabasePath{"127.0.0.1", m_port}.nameOf(file);
}

void PrivateServer::configure()
{
    m_port = freePort();
    const QString settings = "RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\n";
    writeFile(m_folder.filePath("firebird.conf"), settings.arg(m_port).arg(m_folder.filePath("security.fdb")).toUtf8());
}

void PrivateServer::makeSecurityDatabase(const QString& administratorPassword)
{
    QProcess isql;
    isql.setProcessEnvironment(m_environment);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start("isql-fb", {"-quiet", "-bail", "-user", "SYSDBA"});
    isql.write(QString("create database '%1'; create user SYSDBA password '%2'; commit;\n")
                   .arg(m_folder.filePath("security.fdb"), administratorPassword)
                   .toUtf8());
    // The end of input makes isql quit after the last statement; without it the wait below would
    // not end.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(-1) || isql.exitCode() != 0)
        throw std::runtime_error("cannot make the security database: " + isql.readAll().toStdString());
}

bool PrivateServer::start()
{
    // Clears away the server of a failed attempt, as the same QProcess cannot start a second
    // program while one runs.
    m_process.kill();
    m_process.waitForFinished(-1);
    m_process.setProcessEnvironment(m_environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setChildProcessModifier([] {
        // With a terminal, a restore from a cut file would ask there for the next volume.
        setsid();
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    m_process.start("/usr/sbin/firebird", QStringList());
    if (!m_process.waitForStarted(-1))
        return false;
    // Waits up to 20 ms per round for the process to exit, which means failure, and otherwise
    // tries the port. If a stranger answers, the result is false and the constructor picks another
    // port.
    while (!m_process.waitForFinished(20)) {
        if (m_process.state() == QProcess::NotRunning)
            break;
        if (answers(m_port))
            return listensOn(m_process.processId(), m_port);
    }
    return false;
}
