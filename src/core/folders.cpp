/*
 * Builds the program's paths from one root, held in chosenAppDir or taken from the executable. The
 * getters create their folders as they are asked for, so calling one can change the disk.
 */
#include "core/folders.h"

#include "platform/files/file_io.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString chosenAppDir;

} // namespace

QString GetAppDir()
{
    const QString folder = chosenAppDir.isEmpty() ? QCoreApplication::applicationDirPath() : chosenAppDir;
    // A root folder such as "/" already ends with a slash and must not get a second.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void setAppDir(const QString& folder)
{
    // Empty stays empty, because QDir would turn it into the current folder.
    chosenAppDir = folder.isEmpty() ? folder : QDir(folder).absolutePath();
}

QString workingFolder(const QString& name)
{
    const QString folder = resolvePath(GetAppDir() + name);
    return QDir().mkpath(folder) ? folder + u'/' : GetAppDir();
}

QString GetIniDir()
{
    return workingFolder("Ini");
}

QString GetArcDir()
{
    return workingFolder("Archive");
}

QString GetTmpDir()
{
    return workingFolder("tmp");
}

QString GetDotDir()
{
    return workingFolder("Dot");
}

QString GetDocDir()
{
    return workingFolder("Doc");
}

QString GetFormStorageIniFileName(const QString& name)
{
    return resolvePath(GetIniDir() + name + ".ini");
}

QString GetProtocolTxtFileName(const QString& name)
{
    return resolvePath(workingFolder("Protocol") + name + ".txt");
}

QString GetTmpFilePath(const QString& name)
{
    return GetTmpDir() + name;
}
