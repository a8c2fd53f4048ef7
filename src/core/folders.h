#pragma once

#include <QString>

/// The program folder, ending with "/": that of the executable unless setAppDir has named another.
QString GetAppDir();
/// An empty path goes back to the folder of the executable.
void setAppDir(const QString& folder);

/// A folder below the program folder, ending with "/". It is found without regard to case and made when missing;
/// the program folder serves when it cannot be made.
QString workingFolder(const QString& name);

QString GetIniDir();
QString GetArcDir();
QString GetTmpDir();
QString GetDotDir();
QString GetDocDir();

/// Ini/<name>.ini
QString GetFormStorageIniFileName(const QString& name);
/// Protocol/<name>.txt
QString GetProtocolTxtFileName(const QString& name);
/// tmp/<name>
QString GetTmpFilePath(const QString& name);
