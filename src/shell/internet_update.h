#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace shell {

/// What the maker's site publishes: the newest program and the newest directories.
struct SiteRelease
{
    QString programVersion;
    QString programDate;
    QString programUrl;
    QString directoryVersion;
    QString directoryDate;
    QString directoryUrl;
};

/// Called with the bytes done and expected while a file comes in.
using DownloadProgress = std::function<void(qint64 done, qint64 expected)>;

/// The bounds of what one fetch may take. A fetch that passes its deadline is ended, however steadily the bytes come.
struct FetchLimits
{
    qint64 packageBytes = qint64(2) << 30;
    std::chrono::milliseconds documentDeadline{30'000};
    std::chrono::milliseconds packageDeadline{std::chrono::minutes(30)};
    /// How long a fetch waits for its next bytes.
    std::chrono::milliseconds silence{std::chrono::minutes(1)};
};

/// The maker's site over HTTPS. Its certificate must be valid for the system's authorities, or for those given; a
/// redirect to anything but HTTPS is refused. Failures throw FileError with a message fit to show.
class UpdateSite
{
public:
    /// `root` is the site's address, "https://host/"; `authorities` are trusted besides the system's.
    explicit UpdateSite(QString root, QList<QSslCertificate> authorities = {});

    /// The site of the settings; its root is empty when none is set.
    static UpdateSite fromSettings();

    bool isSet() const { return !m_root.isEmpty(); }
    void setLimits(const FetchLimits& limits) { m_limits = limits; }

    /// Reads the two descriptors.
    SiteRelease readRelease() const;
    /// Fetches a document, bounded in size.
    QByteArray fetch(const QString& address) const;
    /// Stores a file as the target: written aside as it comes, under a lock that keeps clearStaleDownloads away, and
    /// renamed once whole, so that memory holds only what is on its way and a failure leaves no target. A reply that
    /// announces more than the bound is refused before its body is read.
    void download(const QString& address, const QString& target, const DownloadProgress& progress = {}) const;

private:
    /// Hands the body to `take` as it comes; `take` may throw to end the fetch.
    void get(const QString& address, qint64 limit, std::chrono::milliseconds deadline,
             const std::function<void(QByteArrayView)>& take, const DownloadProgress& progress) const;

    QString m_root;
    QList<QSslCertificate> m_authorities;
    FetchLimits m_limits;
};

/// Removes what downloads into "tmp" that were cut short left there, but for those that a download still writes, of
/// this copy of the program or of another beside it.
void clearStaleDownloads();

/// The last part of an address, when it is a plain file name; nothing for one that holds a path or is no name.
std::optional<QString> plainFileName(const QString& address);

/// Compares dotted versions number by number; a missing part counts as 0. Nothing when a part is no number.
std::optional<int> compareVersions(const QString& left, const QString& right);

/// The checks of the Help menu, of the update dialogs and of the start. `report` says when nothing new was found,
/// `askSame` offers the same version again. Refusing a new program ends the program: true is returned when the
/// program has to end, because it refused or because an installer or the copier has started.
bool CheckForProgramInetUpdate(const UpdateSite& site, bool report, bool askSame,
                               const DownloadProgress& progress = {});
/// Refusing new directories does not end the program; true when the copier has started.
bool CheckForDirectoryInetUpdate(const UpdateSite& site, bool report, bool askSame,
                                 const DownloadProgress& progress = {});

} // namespace shell
