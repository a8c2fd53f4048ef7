/*
 * Appends text to log files and keeps their size bounded; a file that cannot be opened is passed
 * over silently.
 */
#include "core/log.h"

#include "core/folders.h"
#include "core/text.h"

#include <QFile>

namespace {

constexpr qint64 largestLog = 0xFFFFF;

void cutToSecondHalf(QFile& file)
{
    // Halved as decoded text, so the cut cannot fall between the two bytes of a Cyrillic letter.
    const QString text = QString::fromUtf8(file.readAll());
    if (file.resize(0) && file.seek(0))
        file.write(text.sliced(text.size() / 2).toUtf8());
}

} // namespace

QString logFileName()
{
    return GetAppDir() + "Zentrav.log";
}

void LogStr(const QString& text)
{
    AddLog(dateTimeText() + "\r\n" + text, logFileName());
}

void AddLog(const QString& text, const QString& fileName)
{
    QFile file(fileName);
    if (file.size() > largestLog && file.open(QIODevice::ReadWrite)) {
        cutToSecondHalf(file);
        // Closed so that it can be opened again for appending.
        file.close();
    }
    if (file.open(QIODevice::Append))
        file.write((text + "\r\n").toUtf8());
}
