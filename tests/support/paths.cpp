/*
 * Each path is derived from the folder of the running executable, not from the working directory,
 * so the QCoreApplication object must exist before any of these functions is called.
 */
#include "support/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace paths {

QString binaries()
{
    return QCoreApplication::applicationDirPath();
}

QString deliveredDatabase()
{
    return QDir::cleanPath(binaries() + "/../databases/delivered.gdb");
}

QString sampleDatabase()
{
    return QDir::cleanPath(binaries() + "/../databases/sample.gdb");
}

QString sampleMap()
{
    return QDir::cleanPath(binaries() + "/../databases/Map/Map.txt");
}

QString helpDocuments()
{
    return QDir::cleanPath(binaries() + "/../Doc");
}

QString translations()
{
    return binaries() + "/translations";
}

} // namespace paths
