/*
 * Asks the update site which program and directories it publishes, compares them with what is
 * installed, and on the user's consent downloads the newer file and hands it to the installer or
 * the copier. The two checks at the end drive the rest: they call readRelease, put the question,
 * clear old downloads and call downloadInto, which ends in UpdateSite::download. Every transfer
 * goes through UpdateSite::get, which holds the bounds on size, time and protocol and reports a
 * breach as FileError. The checks catch that error from readRelease, and downloadInto catches it
 * from a download, so it becomes a box or a log line.
 */
#include "shell/internet_update.h"

#include "core/database/database_parameters.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/version.h"
#include "platform/files/file_io.h"
#include "platform/files/file_lock.h"
#include "platform/files/ini_file.h"
#include "shell/program_update.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <exception>

namespace shell {
namespace {

/// A descriptor is a few lines; anything larger is not one, and is not handed to the XML reader.
constexpr qint64 descriptorLimit = 1 << 20;
// Both the size of one read and the reply's buffer, so a large package passes through memory in
// pieces of at most 1 MiB.
constexpr qint64 chunkSize = 1 << 20;

/// The first element of that name whose attribute has the value, and the attributes of its first child of the
/// other name; an empty value matches any.
struct Found
{
    QXmlStreamAttributes element;
    QXmlStreamAttributes child;
    bool found = false;
};

// Reads forward once and stops as soon as the answer is known, so the rest of the document is
// neither read nor checked. An empty attribute name skips the value test, and an empty child name
// ends the search at the element itself.
Found findElement(const QByteArray& document, const QString& name, const QString& attribute, const QString& value,
                  const QString& childName)
{
    QXmlStreamReader reader(document);
    Found result;
    // With a section at depth 2, only a child at depth 3 is taken; an element of the child's name
    // nested at depth 4 is passed over.
    int depth = 0;
    int foundDepth = -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (!result.found && reader.name() == name
                && (attribute.isEmpty() || reader.attributes().value(attribute) == value)) {
                result.found = true;
                result.element = reader.attributes();
                foundDepth = depth;
                if (childName.isEmpty())
                    break;
            } else if (result.found && depth == foundDepth + 1 && reader.name() == childName) {
                result.child = reader.attributes();
                break;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The found element closes without the wanted child. Stopping here keeps a child of a
            // later sibling from being taken for its own.
            if (result.found && depth == foundDepth)
                break;
            --depth;
        }
    }
    // A document that breaks off early is not an error here: what was found before the break is
    // returned, and what was not stays empty.
    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw FileError(QObject::tr("Помилка в описі версій на сайті: ") + reader.errorString());
    return result;
}

// Here a document without a root element does throw, even when it merely broke off, because there
// are no attributes to return.
QXmlStreamAttributes rootAttributes(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.attributes();
    }
    throw FileError(QObject::tr("Помилка в описі версій на сайті: ") + reader.errorString());
}

// A random query value makes each request address new, so that a cache on the way does not answer
// with an old descriptor or package. Query items already in the address are kept.
QString withoutCache(const QString& address)
{
    QUrl url(address);
    QUrlQuery query(url);
    query.addQueryItem("fakevariable", QString::number(QRandomGenerator::global()->bounded(2147483647)));
    url.setQuery(query);
    return url.toString();
}

// The date is only shown to the user beside the version; the comparison does not use it, so "0" is
// enough when the file is missing.
QString releaseDate()
{
    const QString file = resolvePath(GetAppDir() + "Ini/release.ini");
    return fileExists(file) ? IniFile(file).readString("releases", "date", "0") : QString("0");
}

QString joinLines(const QStringList& lines)
{
    return lines.join("\r\n");
}

/// Removes the earlier downloads of that kind, so that an old file is never taken for the new one.
void clearDownloads(const QString& pattern)
{
    // Only files directly in the folder are matched. A file that cannot be removed is passed over
    // here, and downloadInto checks its own target again.
    QDir folder(GetTmpDir());
    for (const QString& name : folder.entryList({pattern}, QDir::Files))
        folder.remove(name);
}

// Shared by download, which writes under this ending, and clearStaleDownloads, which finds
// leftovers by it; the two must agree.
const QString partEnding = QStringLiteral(".part");

/// Downloads the file of the address into the folder "tmp"; nothing after a box that said why.
std::optional<QString> downloadInto(const UpdateSite& site, const QString& address, const DownloadProgress& progress)
{
    // The name comes from the site's descriptor and becomes part of a local path, so one that
    // could lead out of the folder is refused before anything is touched.
    const std::optional<QString> name = plainFileName(address);
    if (!name) {
        ShowWarn(QObject::tr("Не вдалося загрузити файл: ") + address);
        return std::nullopt;
    }
    const QString target = GetTmpDir() + *name;
    // An older file under the same name goes first, so that after a failed download nothing is
    // left that could be run in its place.
    if (QFile::exists(target) && !QFile::remove(target)) {
        ShowWarn(QObject::tr("Не вдалося видалити файл: ") + address);
        return std::nullopt;
    }
    try {
        site.download(address, target, progress);
        return target;
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
        ShowWarn(QObject::tr("Не вдалося загрузити файл: ") + address + "\r\n" + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

Answer ask(const QStringList& lines)
{
    return Msg_Dlg(joinLines(lines), MessageKind::Question, {Answer::Yes, Answer::No}, Answer::Yes);
}

} // namespace

UpdateSite::UpdateSite(QString root, QList<QSslCertificate> authorities)
    : m_root(std::move(root))
    , m_authorities(std::move(authorities))
{
    if (!m_root.isEmpty() && !m_root.endsWith(u'/'))
        m_root += u'/';
}

UpdateSite UpdateSite::fromSettings()
{
    return UpdateSite(get_program_settings().UpdateSite.trimmed());
}

// Runs one request to its end in a local event loop, so the caller waits while windows and timers
// go on working. The handlers only set flags and abort the reply; the flags become exceptions
// after the loop has ended.
void UpdateSite::get(const QString& address, qint64 limit, std::chrono::milliseconds deadline,
                     const std::function<void(QByteArrayView)>& take, const DownloadProgress& progress) const
{
    // An empty or relative address has no scheme and is refused here too, so a site without a root
    // fails with FileError before any request is sent.
    const QUrl url(address);
    if (url.scheme() != u"https")
        throw FileError(QObject::tr("Адреса оновлення має бути захищеною (https): ") + address);
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(withoutCache(address)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml");
    // Never from HTTPS to HTTP: what comes from the site must come over TLS.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The given authorities are added to the default ones of this request alone; other connections
    // of the program keep their configuration.
    if (!m_authorities.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_authorities);
        request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = manager.get(request);
    // The reply holds at most this much unread; the rest waits in the network until it is taken.
    reply->setReadBufferSize(chunkSize);
    qint64 received = 0;
    // Stays -1 unless the headers gave a length over the limit, which later chooses between the
    // message with numbers and the plain one.
    qint64 announced = -1;
    bool tooLarge = false;
    bool late = false;
    bool silent = false;
    // An exception must not travel through Qt's event loop, so one thrown by the callback is kept
    // here and thrown again once the loop is over.
    std::exception_ptr refused;
    QEventLoop loop;
    // Two timers guard the fetch: this one starts anew whenever bytes arrive and catches a stalled
    // site, while the overall one is never restarted and catches a site that sends too slowly.
    QTimer silence;
    silence.setSingleShot(true);
    QObject::connect(&silence, &QTimer::timeout, reply, [&] {
        silent = true;
        reply->abort();
    });
    QTimer overall;
    overall.setSingleShot(true);
    QObject::connect(&overall, &QTimer::timeout, reply, [&] {
        late = true;
        reply->abort();
    });
    // Empties the reply's buffer into the callback. It stops for good once the fetch has been
    // given up, so the callback gets nothing more after it threw or the limit was passed.
    const auto drain = [&] {
        while (!tooLarge && !late && !refused) {
            const QByteArray chunk = reply->read(chunkSize);
            if (chunk.isEmpty())
                return;
            // Counted before the bytes are handed on, so the callback never receives more than the
            // limit, even when the site announced no length or a false one.
            received += chunk.size();
            if (received > limit) {
                tooLarge = true;
                reply->abort();
                return;
            }
            try {
                take(chunk);
            } catch (...) {
                refused = std::current_exception();
                reply->abort();
            }
        }
    };
    // The headers come before the body: a length over the bound ends the fetch before a byte of it is taken.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > limit && !tooLarge) {
            announced = length;
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        silence.start(m_limits.silence);
        drain();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 done, qint64 expected) {
        if (progress)
            progress(done, expected);
    });
    // An abort also ends in this signal, so the loop quits on success, on a network error and on
    // each of the refusals above.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    silence.start(m_limits.silence);
    overall.start(deadline);
    loop.exec();
    // Bytes may still lie in the reply when it finishes; without this last call the end of the
    // file could be lost.
    drain();
    const QString failure = reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
    const QUrl finalUrl = reply->url();
    reply->deleteLater();
    // The program's own reasons are tested before the reply's error: an abort leaves a "canceled"
    // error in the reply, which would hide why the fetch was ended.
    if (refused)
        std::rethrow_exception(refused);
    if (tooLarge && announced >= 0)
        throw FileError(QObject::tr("Завеликий файл на сайті: %1 (сайт повідомив %2 байт, допустимо не більше %3)")
                            .arg(address)
                            .arg(announced)
                            .arg(limit));
    if (tooLarge)
        throw FileError(QObject::tr("Завеликий файл на сайті: ") + address);
    if (late)
        throw FileError(QObject::tr("Сайт не передав файл за відведений час, завантаження перервано: ") + address);
    if (silent)
        throw FileError(QObject::tr("Сайт перестав передавати дані, завантаження перервано: ") + address);
    if (!failure.isEmpty())
        throw FileError(QObject::tr("Помилка при з'єднанні з сайтом: ") + failure);
    // After redirects the reply holds the last address, so this tests where the data really came
    // from.
    if (finalUrl.scheme() != u"https")
        throw FileError(QObject::tr("Адреса оновлення має бути захищеною (https): ") + finalUrl.toString());
}

// Collects the whole body in memory, which is acceptable because the descriptor limit ends the
// fetch beyond 1 MiB.
QByteArray UpdateSite::fetch(const QString& address) const
{
    QByteArray body;
    get(address, descriptorLimit, m_limits.documentDeadline, [&](QByteArrayView chunk) { body += chunk; }, {});
    return body;
}

void UpdateSite::download(const QString& address, const QString& target, const DownloadProgress& progress) const
{
    // Beside the target under a name of its own, held by a lock while it is written: what a killed download left has
    // no lock, and the next start or download clears it.
    clearStaleDownloads();
    const QString aside = target + partEnding;
    QFile file(aside);
    // The reason is read before the file is closed, since closing clears the error text. The
    // partial file is removed before the exception is built, so every use leaves none behind.
    const auto refused = [&] {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(aside);
        return FileError(QObject::tr("Не вдалося записати файл %1: %2").arg(target, reason));
    };
    if (!openLockedForWriting(file)) {
        // The file exists and opening it gave no error, so it was the lock that was refused:
        // another copy is writing it. The partial file is then left alone, as it belongs to that
        // copy.
        if (file.exists() && file.error() == QFile::NoError)
            throw FileError(QObject::tr("Файл %1 вже завантажує інша копія програми.").arg(target));
        throw refused();
    }
    try {
        get(
            address, m_limits.packageBytes, m_limits.packageDeadline,
            [&](QByteArrayView chunk) {
                // A short write, as on a full disk, throws out of the callback; get aborts the
                // reply and throws the same error again to the handler below.
                if (file.write(chunk.data(), chunk.size()) != chunk.size())
                    throw refused();
            },
            progress);
    } catch (...) {
        // Covers network errors and passed limits as well as failed writes. After a failed write
        // the file is already closed and removed, and repeating it does no harm.
        file.close();
        QFile::remove(aside);
        throw;
    }
    // Written bytes may still be in the buffer, so a full disk can show only here, before the file
    // gets its final name.
    if (!file.flush())
        throw refused();
    // Closed before the rename, because Windows can refuse to rename a file that is still open.
    file.close();
    if (const std::error_code error = replaceFile(aside, target)) {
        QFile::remove(aside);
        throw FileError(
            QObject::tr("Не вдалося записати файл %1: %2").arg(target, QString::fromStdString(error.message())));
    }
}

// Goes in two steps: the index document names the path of the data document, and the data document
// gives the versions, dates and file names. An element or attribute that is absent leaves its
// field empty instead of throwing.
SiteRelease UpdateSite::readRelease() const
{
    const Found index = findElement(fetch(m_root + "zentrav/zentrav.xml"), "section", "update_version", "2", "link");
    const QString dataPath = index.child.value("target").toString().trimmed();
    const QString dataUrl = dataPath.isEmpty() ? QString() : m_root + dataPath;
    LogStr("data_xml_url:" + dataUrl);
    // Without a path there is nothing to read. The empty release makes both checks treat the
    // published version as unknown.
    if (dataUrl.isEmpty())
        return {};
    const QByteArray data = fetch(dataUrl);
    const QString folder = rootAttributes(data).value("directory").toString();
    const Found product = findElement(data, "product", {}, {}, {});
    const Found installer = findElement(data, "section", "index", "2", "link");
    const Found package = findElement(data, "section", "index", "3", "link");
    SiteRelease release;
    release.programVersion = product.element.value("full_version").toString();
    release.programDate = product.element.value("date").toString();
    release.directoryVersion = product.element.value("directory_version").toString();
    release.directoryDate = product.element.value("directory_date").toString();
    const auto address = [&](const Found& section) {
        const QString target = section.child.value("target").toString();
        return target.isEmpty() ? QString() : m_root + folder + "/" + target;
    };
    release.programUrl = address(installer);
    release.directoryUrl = address(package);
    LogStr("update_package_url:" + release.programUrl);
    return release;
}

void clearStaleDownloads()
{
    const QDir folder(GetTmpDir());
    // Hidden files are listed too, so a leftover whose name begins with a dot or that carries the
    // hidden mark is not missed.
    for (const QString& name : folder.entryList({"*" + partEnding}, QDir::Files | QDir::Hidden)) {
        if (!removeUnlessLocked(folder.filePath(name)))
            LogStr(QObject::tr("Файл %1 не видалено: його завантажує інша копія програми, або його не можна видалити.")
                       .arg(folder.filePath(name)));
    }
}

std::optional<QString> plainFileName(const QString& address)
{
    // Cut before decoding, so that an encoded separator stays inside the name and refuses it.
    const QString encoded = QUrl(address).path(QUrl::FullyEncoded).section(u'/', -1);
    const QString name = QUrl::fromPercentEncoding(encoded.toUtf8());
    // The backslash and the colon are refused because Windows reads them as a folder separator and
    // as a drive or stream mark.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(u'\\')
        || name.contains(u':') || name.startsWith(u'.'))
        return std::nullopt;
    return name;
}

// Parts are compared as numbers, not text: "1.10" is newer than "1.9", and "2" equals "2.0". An
// empty string has one empty part, which is no number, so nothing is returned.
std::optional<int> compareVersions(const QString& left, const QString& right)
{
    const QStringList a = left.trimmed().split(u'.');
    const QStringList b = right.trimmed().split(u'.');
    for (int part = 0; part < std::max(a.size(), b.size()); ++part) {
        bool leftOk = true;
        bool rightOk = true;
        const int x = part < a.size() ? a[part].toInt(&leftOk) : 0;
        const int y = part < b.size() ? b[part].toInt(&rightOk) : 0;
        if (!leftOk || !rightOk)
            return std::nullopt;
        // The first difference decides, so later parts are not looked at: "1.x" against "2.x"
        // gives -1, while "1.x" against "1.2" gives nothing.
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool CheckForProgramInetUpdate(const UpdateSite& site, bool report, bool askSame, const DownloadProgress& progress)
{
    const QString current = programVersion(true);
    const QString currentDate = releaseDate();
    SiteRelease release;
    try {
        release = site.readRelease();
    } catch (const FileError& error) {
        // The check goes on with an empty release, which counts as an unknown version: nothing is
        // offered, and the report, if wanted, says that the version could not be had.
        ShowErr(QString::fromUtf8(error.what()));
    }
    // An unknown version must not pass for an equal one. The order is 0 in both cases, so the
    // branches below test known as well.
    const std::optional<int> compared =
        release.programVersion.isEmpty() ? std::nullopt : compareVersions(release.programVersion, current);
    const bool known = compared.has_value();
    const int order = compared.value_or(0);
    const QStringList tail{QString(), QObject::tr("Поточна программа: "), QObject::tr("Версія: ") + current,
                           QObject::tr("Дата: ") + currentDate, QString()};
    const QStringList site_{QObject::tr("Версія: ") + release.programVersion,
                            QObject::tr("Дата: ") + release.programDate};
    bool offered = false;
    if (known && order > 0) {
        offered = true;
        // Only a refusal of a newer version returns true and so ends the program.
        if (ask(QStringList{QObject::tr("Доступне оновлення для програми!")} + site_ + tail
                + QStringList{QObject::tr("Провести процедуру оновлення?")})
            != Answer::Yes)
            return true;
    } else if (askSame && known && order == 0) {
        offered = ask(QStringList{QObject::tr("На Вашому комп'ютері вже встановлена остання версія програми.")} + site_
                      + tail + QStringList{QObject::tr("Провести процедуру оновлення все одно?")})
                  == Answer::Yes;
        // Declining to install the same version again changes nothing, and the program goes on.
        if (!offered)
            return false;
    } else if (report) {
        ShowInf(release.programVersion.isEmpty()
                    ? QObject::tr("Не вдалось отримати останню версію програми.")
                    : QObject::tr("Оновлень програми Зентрав не знайдено.") + "\r\n"
                          + QObject::tr("На Вашому комп'ютері вже встановлена остання версія програми."));
    }
    if (!offered)
        return false;
    clearDownloads("*.exe");
    if (const std::optional<QString> installer = downloadInto(site, release.programUrl, progress);
        installer && execute_setup_updates(*installer, true))
        return true;
    // Reached when the download failed or the installer did not start. The flag is written to the
    // settings at once, so it outlasts this run.
    t_program_settings& settings = get_program_settings();
    settings.failedProgramUpdate = true;
    settings.WriteConfigIni();
    return false;
}

bool CheckForDirectoryInetUpdate(const UpdateSite& site, bool report, bool askSame, const DownloadProgress& progress)
{
    // A database without a stored version counts as version 0, so any positive published number is
    // offered.
    const int current = get_param_2("spr_ver").value_or(0);
    const std::optional<QDateTime> currentDate = get_param_3("spr_ver");
    SiteRelease release;
    try {
        release = site.readRelease();
    } catch (const FileError& error) {
        // The directory check is silent but for its report.
        LogStr(QString::fromUtf8(error.what()));
    }
    bool isNumber = false;
    const int published = release.directoryVersion.toInt(&isNumber);
    const QDateTime publishedDate = QDateTime::fromString(release.directoryDate, Qt::ISODate);
    const QStringList site_{QObject::tr("Версія: ") + release.directoryVersion,
                            QObject::tr("Дата: ")
                                + (publishedDate.isValid() ? dateText(publishedDate.date()) : QString())};
    const QStringList tail{
        QString(), QObject::tr("Поточні довідники: "), QObject::tr("Версія: ") + QString::number(current),
        QObject::tr("Дата: ") + (currentDate ? dateText(currentDate->date()) : QString()), QString()};
    bool offered = false;
    if (isNumber && published > current) {
        // Unlike the program check, a refusal only leaves offered false, and the function returns
        // false.
        offered = ask(QStringList{QObject::tr("Доступне оновлення для довідників!")} + site_ + tail
                      + QStringList{QObject::tr("Провести процедуру оновлення?")})
                  == Answer::Yes;
    } else if (askSame && isNumber && published == current) {
        offered = ask(QStringList{QObject::tr("На Вашому комп'ютері вже встановлена остання версія довідників.")}
                      + site_ + tail + QStringList{QObject::tr("Провести процедуру оновлення все одно?")})
                  == Answer::Yes;
    } else if (report) {
        ShowInf(isNumber ? QObject::tr("Оновлень довідників не знайдено.") + "\r\n"
                               + QObject::tr("У ващій програмі вже встановлена остання версія довідників.")
                         : QObject::tr("Не вдалось отримати останню версію довідників."));
    }
    if (!offered)
        return false;
    clearDownloads("*.7z");
    const std::optional<QString> package = downloadInto(site, release.directoryUrl, progress);
    // Only the result 1 means that the copier has started; any other value is handled like a
    // failed download.
    if (package && execute_updates(*package) == 1)
        return true;
    // What a failed attempt may have unpacked is cleared away, so it is not left behind for later.
    removeUnpackedPackage();
    return false;
}

} // namespace shell
