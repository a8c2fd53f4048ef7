/*
 * Runs the program's update over HTTPS against a small site in the same process and checks what is
 * offered, downloaded, refused and cleaned up. Authority makes certificates with the openssl tool,
 * LoopbackSite serves scripted answers or endless bodies under one of them, and InternetUpdateTest
 * publishes a release there and calls the update as the program would. The client trusts the site
 * only because it is given the test's own authority. Client and site share one event loop, so
 * nothing here may block it for long. Most refusals are followed by a check that no partial file
 * stays in the temporary folder.
 */
#include "shell/internet_update.h"

#include "core/database/database_parameters.h"
#include "core/folders.h"
#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "platform/files/file_lock.h"
#include "support/database_fixture.h"

#include <QDir>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed blocks resident up to its quarantine of 256 MiB, whatever the program holds; the endless
// download runs long enough past that for a download held whole to show.
constexpr qint64 allocatorAllowance = qint64(256) << 20;
#else
// Nothing is added to the limits below in a build without the sanitizer.
constexpr qint64 allocatorAllowance = 0;
#endif

using namespace shell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A certificate authority of the test's own, and certificates for the loopback made with it or by themselves.
class Authority
{
public:
    Authority()
    {
        // The order matters: the authority comes first, then the server's request, which the
        // authority signs. The last certificate signs itself and is made out to the same address,
        // so the only thing wrong with it is who issued it.
        openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Test authority",
                 "-keyout", file("ca.key"), "-out", file("ca.pem")});
        openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", file("server.key"),
                 "-out", file("server.csr")});
        // The address has to stand in the alternative names as an IP entry, since that is where a
        // TLS client looks for it.
        writeFile(file("names.ext"), "subjectAltName=IP:127.0.0.1\n");
        openssl({"x509", "-req", "-in", file("server.csr"), "-CA", file("ca.pem"), "-CAkey", file("ca.key"),
                 "-CAcreateserial", "-days", "2", "-extfile", file("names.ext"), "-out", file("server.pem")});
        openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                 "subjectAltName=IP:127.0.0.1", "-keyout", file("stranger.key"), "-out", file("stranger.pem")});
    }

    QString file(const QString& name) const { return m_folder.filePath(name); }
    QList<QSslCertificate> certificates(const QString& name) const
    {
        return QSslCertificate::fromPath(file(name + ".pem"));
    }
    QSslKey key(const QString& name) const { return QSslKey(readFile(file(name + ".key")), QSsl::Rsa, QSsl::Pem); }

private:
    // A function of its own because ASSERT_* returns from where it stands and cannot be used in a
    // constructor. After a failure the remaining commands still run, and each reports for itself.
    static void openssl(const QStringList& arguments)
    {
        QProcess process;
        process.start("openssl", arguments);
        ASSERT_TRUE(process.waitForFinished(60'000)) << process.errorString().toStdString();
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // Holds the keys and certificates, and is deleted together with the object.
    QTemporaryDir m_folder;
};

/// Serves fixed answers over TLS on the loopback, and notes the paths asked for.
class LoopbackSite
{
public:
    LoopbackSite(const Authority& authority, const QString& certificate)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificateChain(authority.certificates(certificate));
        tls.setPrivateKey(authority.key(certificate));
        // Set before listening, so that the first connection already finds the certificate.
        m_server.setSslConfiguration(tls);
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (m_server.hasPendingConnections())
                serve(static_cast<QSslSocket*>(m_server.nextPendingConnection()));
        });
        // Without a port the system picks a free one, which root() then reads. Several sites can
        // thus run side by side.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    }

    QString root() const { return QString("https://127.0.0.1:%1/").arg(m_server.serverPort()); }
    void answer(const QString& path, const QByteArray& body)
    {
        // serve() looks at the streams first, so an old stream on this path would hide the new
        // answer.
        m_streams.remove(path);
        // Kept without the "HTTP/1.1" in front and without a length, both of which serve() adds.
        m_answers[path] = "200 OK\r\n\r\n" + body;
    }
    void redirect(const QString& path, const QString& to)
    {
        m_answers[path] = "302 Found\r\nLocation: " + to.toUtf8() + "\r\n\r\n";
    }

    /// A body that never ends: as fast as the client takes it, or a byte every tenth of a second.
    enum class Pace { Flood, Trickle, Silent };
    void stream(const QString& path, Pace pace) { m_streams[path] = pace; }
    /// The same under a header that announces the length.
    void announce(const QString& path, qint64 length, Pace pace)
    {
        m_streams[path] = pace;
        m_lengths[path] = length;
    }

    // The targets as they were requested, with their query, in order of arrival.
    QStringList asked;

private:
    void serve(QSslSocket* socket)
    {
        // The buffer belongs to the lambda, so each connection gathers its own request. A request
        // may arrive in pieces, and nothing is answered until the empty line that ends its header
        // has come.
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, request = QByteArray()]() mutable {
            request += socket->readAll();
            if (!request.contains("\r\n\r\n"))
                return;
            // The second word of the request line: "GET /files/a.7z?x=1 HTTP/1.1" gives
            // "/files/a.7z?x=1".
            const QString target = QString::fromUtf8(request.split(' ').value(1));
            asked << target;
            // The client adds a query that changes, so answers are looked up by the path alone.
            const QString path = target.section(u'?', 0, 0);
            request.clear();
            if (m_streams.contains(path)) {
                const QByteArray length = m_lengths.contains(path)
                                              ? "Content-Length: " + QByteArray::number(m_lengths[path]) + "\r\n"
                                              : QByteArray();
                // Without a length the body lasts until the connection closes, so the client
                // cannot know beforehand how much will come.
                socket->write("HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n");
                endless(socket, m_streams[path]);
                return;
            }
            const QByteArray answer = m_answers.value(path, "404 Not Found\r\n\r\n");
            // "200 OK\r\n\r\nabc" is split into the head "200 OK" and the body "abc"; the 4 skips
            // the empty line between them.
            const QByteArray head = answer.left(answer.indexOf("\r\n\r\n"));
            const QByteArray body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
            socket->write("HTTP/1.1 " + head + "\r\nContent-Length: " + QByteArray::number(body.size())
                          + "\r\nConnection: close\r\n\r\n" + body);
            // Qt closes the connection only after the data already written has been sent.
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    }

    static void endless(QSslSocket* socket, Pace pace)
    {
        // The header has gone out and the connection stays open, but no byte of the body follows.
        if (pace == Pace::Silent)
            return;
        if (pace == Pace::Trickle) {
            // A child of the socket, so it stops and is deleted with it.
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            timer->start(100);
            return;
        }
        // Only a little waits in the socket, so that what the process holds is the client's.
        const auto refill = [socket] {
            // Shared by all sockets, so the site adds only this one block of 256 KiB to the memory
            // that the test measures.
            static const QByteArray block(256 << 10, 'x');
            // Counts both the plain and the encrypted bytes still waiting, and stops adding at 2
            // MiB. A closed connection ends the loop too.
            while (socket->state() == QAbstractSocket::ConnectedState
                   && socket->bytesToWrite() + socket->encryptedBytesToWrite() < (2 << 20))
                socket->write(block);
        };
        QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, refill);
        QObject::connect(socket, &QSslSocket::bytesWritten, socket, refill);
        // The first call starts the flow; later ones come from the signals, which are sent only
        // after something was written.
        refill();
    }

    QSslServer m_server;
    QHash<QString, QByteArray> m_answers;
    QHash<QString, Pace> m_streams;
    QHash<QString, qint64> m_lengths;
};

/// A line of the process's status, in KiB.
qint64 memoryStatus(const QByteArray& field)
{
    // The line "VmRSS:   51200 kB" gives 51200. A field that is not there gives -1.
    for (const QByteArray& line : readFile("/proc/self/status").split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class InternetUpdateTest : public SampleFixture
{
protected:
    InternetUpdateTest()
    {
        // The newer section is nested in a group, and its link is relative to the root of the
        // site. The older one leads to old.xml, which the site does not have, so following it
        // would fail.
        site.answer("/zentrav/zentrav.xml", "<root><section update_version='1'><link target='old.xml'/></section>"
                                            "<group><section update_version='2'><link target='zentrav/data.xml'/>"
                                            "</section></group></root>");
        // A copier that only notes that it started.
        writeFile(path("Swapkin"), "#!/bin/sh\necho started > '" + path("copier-started").toUtf8() + "'\n");
        // The script must be executable by its owner, or it could not be started.
        QFile::setPermissions(path("Swapkin"), QFile::permissions(path("Swapkin")) | QFile::ExeOwner);
    }

    // Publishes a release with both its versions. The installer is the link of section 2 and the
    // directories that of section 3; both lie under /files/, the folder named in the release.
    void publish(const QString& program, int directories)
    {
        site.answer("/zentrav/data.xml",
                    QString("<release directory='files'><product full_version='%1' date='10.11.2026' "
                            "directory_version='%2' directory_date='2026-11-20T00:00:00'/>"
                            "<section index='2'><link target='zentrav-setup.exe'/></section>"
                            "<section index='3'><link target='spr.7z'/></section></release>")
                        .arg(program)
                        .arg(directories)
                        .toUtf8());
    }

    // The loopback site under its address of the moment, with the test's authority as the one to
    // trust.
    UpdateSite trusted() const { return UpdateSite(site.root(), authority.certificates("ca")); }

    // Static, so the slow making of keys is done once for all the tests. It exists before any
    // fixture, as the site below needs it.
    inline static const Authority authority;
    LoopbackSite site{authority, "server"};
};

TEST(PlainFileNameTest, OnlyTheLastPartOfAnAddressAndOnlyWhenItIsAPlainName)
{
    EXPECT_EQ(plainFileName("https://a/files/zentrav-setup.exe?x=1"), "zentrav-setup.exe");
    // The encoded forms are refused for what they decode to: "%2E%2E" is "..", "..%2F..%2Fetc" is
    // "../../etc" and "a%5Cb.exe" holds a backslash. Used as names, they could lead out of the
    // download folder.
    for (const char* address : {"https://a/files/", "https://a/files/..", "https://a/files/..%2F..%2Fetc",
                                "https://a/f/%2E%2E", "https://a/f/.hidden", "https://a/f/a%5Cb.exe"})
        EXPECT_EQ(plainFileName(address), std::nullopt) << address;
}

TEST_F(InternetUpdateTest, ANewerProgramIsDownloadedAndItsInstallerStarted)
{
    publish("2.6.18.0", 0);
    // A script that passes for the installer. The shell leaves at "exit 0", so the line after it,
    // with the name, the version and a closing zero byte, is there to be read and not run.
    site.answer("/files/zentrav-setup.exe", "#!/bin/sh\necho \"$@\" > '" + path("installer-ran").toUtf8()
                                                + "'\nexit 0\nZentravInstaller:ZENTRAV|2.6.18.0" + QByteArray(1, 0));
    // An installer left from before; the check below expects it to be gone.
    writeFile(GetTmpDir() + "old-setup.exe", "left over");
    user.willAnswer(Answer::Yes);
    EXPECT_TRUE(CheckForProgramInetUpdate(trusted(), true, true));
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0].toStdString(),
                HasSubstr("Доступне оновлення для програми!\r\nВерсія: 2.6.18.0\r\n"
                          "Дата: 10.11.2026\r\n\r\nПоточна программа: \r\nВерсія: 1.16.1.0"));
    // The installer runs as a process of its own, so its file is waited for.
    QTRY_VERIFY(fileExists(path("installer-ran")));
    EXPECT_FALSE(fileExists(GetTmpDir() + "old-setup.exe"));
    for (const QString& asked : site.asked)
        EXPECT_THAT(asked.toStdString(), testing::MatchesRegex(".*\\?fakevariable=[0-9]+"));
}

TEST_F(InternetUpdateTest, RefusingANewerProgramEndsTheProgramAndTheSameVersionIsOnlyOfferedWhenAsked)
{
    publish("2.6.18.0", 0);
    user.willAnswer(Answer::No);
    // True although the user said No: for a newer program the result tells the caller to end, not
    // that something was installed.
    EXPECT_TRUE(CheckForProgramInetUpdate(trusted(), false, false));
    user.takeMessages();

    publish("1.16.1.0", 0);
    // With the last argument false, an equal version is only reported. With true, as below, the
    // same text comes as an offer, and refusing it lets the program go on.
    EXPECT_FALSE(CheckForProgramInetUpdate(trusted(), true, false));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Оновлень програми Зентрав не знайдено.\r\n"
                                                 "На Вашому комп'ютері вже встановлена остання версія програми."));
    user.willAnswer(Answer::No);
    EXPECT_FALSE(CheckForProgramInetUpdate(trusted(), true, true));
    EXPECT_THAT(user.takeMessages().value(0).toStdString(),
                HasSubstr("На Вашому комп'ютері вже встановлена остання версія програми."));
}

TEST_F(InternetUpdateTest, AnUntrustedCertificateAndARedirectToHttpAreRefused)
{
    publish("2.6.18.0", 0);
    // This client is not given the test's authority, so it has no reason to accept the site's
    // certificate. The connection error comes first, then the general message.
    EXPECT_FALSE(CheckForProgramInetUpdate(UpdateSite(site.root()), true, false));
    QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("Помилка при з'єднанні з сайтом"));
    EXPECT_EQ(messages[1], "Не вдалось отримати останню версію програми.");

    LoopbackSite stranger(authority, "stranger");
    stranger.answer("/zentrav/zentrav.xml", "<root/>");
    EXPECT_FALSE(CheckForProgramInetUpdate(UpdateSite(stranger.root(), authority.certificates("ca")), true, false));
    EXPECT_EQ(user.takeMessages().size(), 2);
    // Nothing was asked of this site: the connection is dropped during the handshake, before any
    // request is sent.
    EXPECT_THAT(stranger.asked, IsEmpty());

    // From HTTPS to plain HTTP: the redirect must not be followed, and it ends as a version that
    // could not be fetched.
    site.redirect("/zentrav/zentrav.xml", "http://127.0.0.1:9/zentrav/zentrav.xml");
    EXPECT_FALSE(CheckForProgramInetUpdate(trusted(), true, false));
    messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], "Не вдалось отримати останню версію програми.");
}

TEST_F(InternetUpdateTest, NewerDirectoriesGoToTheCopierAndRefusingThemLetsTheProgramGoOn)
{
    // The database holds directories of version 7 and the site offers 8, while the program's
    // version equals the installed one. Only the directories are newer.
    create_param(7, "spr_ver");
    publish("1.16.1.0", 8);
    QTemporaryDir sources;
    writeFile(sources.filePath("UpdVer.ini"), "[version]\r\ncheck_version=0\r\n");
    packArchive(sources.filePath("spr.7z"), {{sources.filePath("UpdVer.ini"), "Ini/UpdVer.ini"}});
    site.answer("/files/spr.7z", readFile(sources.filePath("spr.7z")));

    user.willAnswer(Answer::No);
    // False, unlike the refusal of a newer program: old directories do not keep the program from
    // running.
    EXPECT_FALSE(CheckForDirectoryInetUpdate(trusted(), true, true));
    EXPECT_THAT(user.takeMessages().value(0).toStdString(), HasSubstr("Доступне оновлення для довідників!"));

    user.willAnswer(Answer::Yes);
    EXPECT_TRUE(CheckForDirectoryInetUpdate(trusted(), true, true));
    user.takeMessages();
    QTRY_VERIFY(fileExists(path("copier-started")));
}

TEST_F(InternetUpdateTest, AnEndlessDownloadIsWrittenAsideAndRefusedAtItsBoundWithLittleInMemory)
{
    site.stream("/files/endless.exe", LoopbackSite::Pace::Flood);
    UpdateSite bounded = trusted();
    // 256 MiB in a plain build, and 768 MiB under the sanitizer, where the allowance is added
    // twice.
    constexpr qint64 bound = (qint64(256) << 20) + 2 * allocatorAllowance;
    bounded.setLimits({.packageBytes = bound, .packageDeadline = std::chrono::minutes(10)});
    const QString target = GetTmpDir() + "endless.exe";
    qint64 seen = 0;
    const DownloadProgress progress = [&](qint64 done, qint64) { seen = done; };

    const qint64 before = memoryStatus("VmRSS");
    QFile peakReset("/proc/self/clear_refs");
    // Writing 5 to clear_refs sets the peak, VmHWM, back to the present size. Without it a peak
    // from an earlier test could be measured instead.
    ASSERT_TRUE(peakReset.open(QIODevice::WriteOnly) && peakReset.write("5") == 1); // the peak starts again here
    peakReset.close();
    try {
        bounded.download(site.root() + "files/endless.exe", target, progress);
        ADD_FAILURE() << "an endless download was taken";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Завеликий файл на сайті"));
    }
    const qint64 peak = memoryStatus("VmHWM");
    // Shows that the download really ran far, as a refusal at the start would keep the memory low
    // as well.
    EXPECT_GT(seen, bound / 2);
    // The sizes are in KiB, so << 10 makes bytes of them. A body held whole would add some 256
    // MiB, well over the 100 allowed here.
    EXPECT_LT((peak - before) << 10, (qint64(100) << 20) + allocatorAllowance)
        << "KiB resident before: " << before << ", peak: " << peak;
    EXPECT_THAT(QDir(GetTmpDir()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

TEST_F(InternetUpdateTest, AFetchThatOutlastsItsDeadlineEndsAndSaysSo)
{
    // A byte every tenth of a second is never silence, only slow.
    site.stream("/zentrav/zentrav.xml", LoopbackSite::Pace::Trickle);
    UpdateSite slow = trusted();
    // Only the deadline for documents is shortened; the members not named keep their defaults.
    slow.setLimits({.documentDeadline = std::chrono::seconds(1)});
    EXPECT_FALSE(CheckForProgramInetUpdate(slow, true, false));
    QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("Сайт не передав файл за відведений час"));
    EXPECT_EQ(messages[1], "Не вдалось отримати останню версію програми.");

    // Replaces the trickling answer, so that this time the documents arrive at once and only the
    // installer is slow.
    site.answer("/zentrav/zentrav.xml", "<root><section update_version='2'><link target='zentrav/data.xml'/>"
                                        "</section></root>");
    publish("2.6.18.0", 0);
    site.stream("/files/zentrav-setup.exe", LoopbackSite::Pace::Trickle);
    // A partial file that nobody holds must neither stop the new download nor survive it.
    writeFile(GetTmpDir() + "zentrav-setup.exe.part", "left by a download that was killed");
    // A fresh set of limits, in which the deadline for documents is no longer one second.
    slow.setLimits({.packageDeadline = std::chrono::seconds(1)});
    user.willAnswer(Answer::Yes);
    EXPECT_FALSE(CheckForProgramInetUpdate(slow, true, false));
    messages = user.takeMessages();
    // The first message is the offer, answered with Yes, and the second tells of the failure.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[1].toStdString(), HasSubstr("Не вдалося загрузити файл: " + site.root().toStdString()));
    EXPECT_THAT(messages[1].toStdString(), HasSubstr("Сайт не передав файл за відведений час"));
    EXPECT_THAT(QDir(GetTmpDir()).entryList(QDir::Files | QDir::Hidden), IsEmpty());

    // A site that falls silent is told apart from one that is only slow.
    site.stream("/files/zentrav-setup.exe", LoopbackSite::Pace::Silent);
    // No deadline is shortened here, so it is the silence that ends the download, and the message
    // says so.
    slow.setLimits({.silence = std::chrono::seconds(1)});
    user.willAnswer(Answer::Yes);
    EXPECT_FALSE(CheckForProgramInetUpdate(slow, true, false));
    messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[1].toStdString(),
                HasSubstr("Сайт перестав передавати дані, завантаження перервано: " + site.root().toStdString()));
    EXPECT_THAT(QDir(GetTmpDir()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

TEST_F(InternetUpdateTest, ALengthOverTheBoundIsRefusedBeforeTheBodyIsRead)
{
    // 1 << 40 is 1099511627776 bytes and the bound of 64 << 20 is 67108864; both numbers are
    // expected in the message.
    site.announce("/files/huge.exe", qint64(1) << 40, LoopbackSite::Pace::Flood);
    UpdateSite bounded = trusted();
    bounded.setLimits({.packageBytes = qint64(64) << 20});
    qint64 seen = 0;
    try {
        bounded.download(site.root() + "files/huge.exe", GetTmpDir() + "huge.exe",
                         [&](qint64 done, qint64) { seen = std::max(seen, done); });
        ADD_FAILURE() << "taken";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Завеликий файл на сайті: " + site.root().toStdString()
                                            + "files/huge.exe (сайт повідомив 1099511627776 байт, допустимо не "
                                              "більше 67108864)"));
    }
    // A little of the body may arrive with the header, so the check allows up to 8 MiB instead of
    // demanding none.
    EXPECT_LT(seen, qint64(8) << 20);
    EXPECT_THAT(QDir(GetTmpDir()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

TEST_F(InternetUpdateTest, WhatAKilledDownloadLeftIsClearedAndARunningOneIsLeftAlone)
{
    QDir().mkpath(GetTmpDir());
    writeFile(GetTmpDir() + "old-setup.exe.part", QByteArray(1 << 20, 'x'));
    writeFile(GetTmpDir() + "keep.txt", "not a download");
    // Another copy of the program downloading.
    QFile running(GetTmpDir() + "spr.7z.part");
    // The lock is what marks a download as running; the file's name and age say nothing of it.
    ASSERT_TRUE(openLockedForWriting(running));
    running.write("on its way");
    // Puts the bytes on the disk, where they are read back later to show that nobody touched them.
    running.flush();

    clearStaleDownloads();
    // Both .part files look alike, but only the one without a lock is removed. A file that is not
    // a download stays as well.
    EXPECT_THAT(QDir(GetTmpDir()).entryList(QDir::Files | QDir::Hidden), ElementsAre("keep.txt", "spr.7z.part"));
    EXPECT_THAT(logText().toStdString(), HasSubstr("spr.7z.part не видалено"));

    // A download of its name is refused and leaves it; one of another name clears what it finds.
    writeFile(GetTmpDir() + "old-setup.exe.part", "again");
    site.answer("/files/spr.7z", "package");
    site.answer("/files/other.7z", "other");
    try {
        // The target's partial file is locked by the other copy. Writing to it would mix two
        // downloads, so this one has to fail before it changes anything.
        trusted().download(site.root() + "files/spr.7z", GetTmpDir() + "spr.7z");
        ADD_FAILURE() << "downloaded beside the other";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("вже завантажує інша копія програми"));
    }
    // A different name does not clash. On its way it removes the unlocked old-setup.exe.part and
    // passes over the locked one.
    trusted().download(site.root() + "files/other.7z", GetTmpDir() + "other.7z");
    EXPECT_THAT(QDir(GetTmpDir()).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("keep.txt", "other.7z", "spr.7z.part"));
    EXPECT_EQ(readFile(GetTmpDir() + "spr.7z.part"), "on its way");

    // Once the other copy has gone, its file is cleared too.
    running.close();
    clearStaleDownloads();
    EXPECT_THAT(QDir(GetTmpDir()).entryList(QDir::Files | QDir::Hidden), ElementsAre("keep.txt", "other.7z"));
}

} // namespace
