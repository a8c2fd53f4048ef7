/*
 * Writes the size and date cells with fixed patterns instead of the locale's.
 */
#include "core/ui/file_list_texts.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QObject>

namespace {

enum Column { SizeColumn = 1, DateColumn = 3 };

} // namespace

QVariant fileListText(const QFileSystemModel& files, const QModelIndex& index, int role)
{
    // Rounds up to whole kilobytes: 1 byte gives (1 + 1023) / 1024 = 1, 1025 bytes give 2, and an
    // empty file 0.
    if (role == Qt::DisplayRole && index.column() == SizeColumn)
        return files.isDir(index) ? QString() : QObject::tr("%1 КБ").arg((files.size(index) + 1023) / 1024);
    if (role == Qt::DisplayRole && index.column() == DateColumn)
        return files.lastModified(index).toString("dd.MM.yyyy hh:mm");
    return {};
}
