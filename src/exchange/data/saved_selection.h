#pragma once

#include "core/trees/network_key.h"

#include <QStringList>

#include <vector>

namespace exchange {

/// The ticks of the export window, as Ini/CheckedTablesForExport.ini keeps them.
struct SavedSelection
{
    struct FormSections
    {
        QString form;
        QList<int> sections;
    };

    /// Items that do not parse are left out.
    static SavedSelection load();
    /// Throws FileError.
    void save() const;

    QStringList tables;
    std::vector<FormSections> sections;
    std::vector<NetworkKey> nodes;
};

} // namespace exchange
