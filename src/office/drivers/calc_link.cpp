/*
 * Connects the program to LibreOffice through a module loaded at run time. Both open functions
 * check that the suite and the module are there and that the file exists, then show a wait cursor
 * and call the module's entry function with the suite's location and an absolute path. The raw
 * pointer that comes back is put into a unique_ptr at once.
 */
#include "office/drivers/calc_link.h"

#include "office/drivers/text_document.h"

#include "core/folders.h"
#include "core/log.h"
#include "platform/files/file_io.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QScopeGuard>
#include <QStandardPaths>

namespace office {
namespace {

// Follows links to the real executable. The result is empty when soffice is not on the search
// path, which isSuiteInstalled relies on.
QString suiteExecutable()
{
    return QFileInfo(QStandardPaths::findExecutable(QStringLiteral("soffice"))).canonicalFilePath();
}

/// The module needs the suite's libraries, so the program cannot link it. Once loaded it stays.
template <typename Entry>
Entry* moduleEntry(const char* name)
{
    QLibrary module(QCoreApplication::applicationDirPath() + "/zentrav_calc");
    // resolve loads the library when needed and gives null if either the library or the function
    // is lacking; the reason goes to the log.
    const auto entry = reinterpret_cast<Entry*>(module.resolve(name));
    if (!entry)
        LogStr(module.errorString());
    return entry;
}

OpenCalcDocument* moduleEntry()
{
    return moduleEntry<OpenCalcDocument>("openCalcDocument");
}

SuiteLocation suiteLocation()
{
    return {suiteExecutable(), workingFolder(QStringLiteral("Office"))};
}

} // namespace

bool isSuiteInstalled()
{
    // The order matters: without the suite the module is not loaded at all.
    return !suiteExecutable().isEmpty() && moduleEntry();
}

std::unique_ptr<CalcDocument> openInSuite(const QString& path)
{
    if (!isSuiteInstalled())
        throw WorkbookError(QObject::tr("OpenOffice.org Calc в системі не знайдено."));
    if (!path.isEmpty() && !fileExists(path))
        throw WorkbookError(QObject::tr("Файл не знайдено:\n%1").arg(path));

    // Starting the suite takes seconds.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, also when the module throws.
    const QScopeGuard restore(&QGuiApplication::restoreOverrideCursor);
    // An empty path is passed on unchanged, because it asks for an empty document.
    const QString file = path.isEmpty() ? path : QFileInfo(resolvePath(path)).absoluteFilePath();
    return std::unique_ptr<CalcDocument>(moduleEntry()(suiteLocation(), file));
}

std::unique_ptr<TextDocument> openTextInSuite(const QString& path)
{
    // The check covers only the spreadsheet entry, so the text entry is resolved and tested
    // separately.
    const auto entry = isSuiteInstalled() ? moduleEntry<OpenTextDocument>("openTextDocument") : nullptr;
    if (!entry)
        throw WorkbookError(QObject::tr("OpenOffice.org Writer в системі не знайдено."));
    if (!fileExists(path))
        throw WorkbookError(QObject::tr("Файл не знайдено:\n%1").arg(path));

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QScopeGuard restore(&QGuiApplication::restoreOverrideCursor);
    return std::unique_ptr<TextDocument>(entry(suiteLocation(), QFileInfo(resolvePath(path)).absoluteFilePath()));
}

} // namespace office
