#include "platform/files/desktop.h"

#include <QMimeDatabase>
#include <QProcess>

namespace {

/// The desktop's opener starts whether or not it can open the file, so the question has to be put beforehand.
bool desktopHandles(const QString& mimeType)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", mimeType});
    return query.waitForFinished(5000) && !query.readAllStandardOutput().trimmed().isEmpty();
}

bool isDocument(const QMimeType& type)
{
    static const QStringList suffixes{"txt", "rtf", "doc", "docx", "odt", "xls", "xlsx", "ods"};
    return suffixes.contains(type.preferredSuffix());
}

} // namespace

bool openOnDesktop(const QUrl& url)
{
    if (!url.isLocalFile())
        return desktopHandles("x-scheme-handler/" + url.scheme()) && QProcess::startDetached("xdg-open", {url.url()});

    const QString path = url.toLocalFile();
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (desktopHandles(type.name()) && QProcess::startDetached("xdg-open", {path}))
        return true;
    return isDocument(type) && QProcess::startDetached("soffice", {path});
}
