#pragma once

#include <QStringList>

struct ImportFile
{
    /// The file's name without its extension.
    QString name;
    QString path;

    bool operator==(const ImportFile&) const = default;
};

/// The DBF files among the chosen paths and in the chosen folders; with `recursive`, in the folders below those
/// too. What cannot be read is skipped.
QList<ImportFile> FillImpFileList(const QStringList& chosen, bool recursive);
