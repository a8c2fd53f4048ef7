/*
 * Saves a workbook under a free file name and opens the file. showWorkbook only wraps
 * Workbook::save, while showSavedWorkbook does the naming, saving and reporting, and opens nothing
 * when saving throws.
 */
#include "office/show_workbook.h"

#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "platform/workbook/workbook.h"

#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QRegularExpression>

namespace office {

namespace {

/// An earlier workbook may still be open, so none is ever replaced.
QString unusedPath(const QString& title)
{
    // Each run of characters other than letters and digits becomes one space, so a title cannot
    // bring a path separator into the name: "Звіт №5/2" gives "Звіт 5 2".
    static const QRegularExpression unsafe(QStringLiteral(R"([^\p{L}\p{N}]+)"));
    const QString words = title.left(60).replace(unsafe, QStringLiteral(" ")).trimmed();
    const QString stem = GetTmpFilePath((words.isEmpty() ? QObject::tr("Книга") : words)
                                        + QDateTime::currentDateTime().toString(u" yyyy-MM-dd hhmmss"));
    QString path = stem + ".xlsx";
    // The time has whole seconds, so a second file of the same title within one second gets "
    // (2)".
    for (int number = 2; QFile::exists(path); ++number)
        path = stem + QStringLiteral(" (%1).xlsx").arg(number);
    return path;
}

} // namespace

bool showWorkbook(const Workbook& book, const QString& title)
{
    return showSavedWorkbook([&](const QString& path) { book.save(path); }, title);
}

bool showSavedWorkbook(const std::function<void(const QString& path)>& save, const QString& title)
{
    const QString path = unusedPath(title);
    try {
        save(path);
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what()) + '\n' + path;
        LogStr(message);
        ShowErr(message);
        return false;
    }
    return openDocument(path);
}

} // namespace office
