#pragma once

#include "core/database/current_user.h"
#include "core/protocol/protocol_model.h"
#include "core/report/report_key.h"

#include <functional>
#include <vector>

namespace exchange {

/// A key set of one exchange file, by the file's name as the tables presence list shows it.
struct KeySetInFile
{
    QString fileName;
    ReportKey key;
};

/// How the deletion finds files and tells the user.
struct FolderDeletionSteps
{
    /// The full path of a listed file name, or empty when the tree has none.
    std::function<QString(const QString& fileName)> pathOf;
    std::function<void(const QString& text)> showInformation;
    std::function<void(const QString& text)> showError;
    /// Reads the key list again, once files may have changed.
    std::function<void()> reloadKeyList;
};

/// Flags the records of each key set as deleted in its file, one file after another; nothing is packed, as readers
/// pass such records over. A file is written whole at its close or stays as it was. The first failure ends the work,
/// with an error line; the key list is read again whenever a file may have changed. A key set of a node that the
/// rights do not allow is refused with an error line and kept. Writes the whole protocol. Returns whether every key
/// set was deleted.
bool DeleteKeySets(ProtocolModel& protocol, const std::vector<KeySetInFile>& keySets, const FolderDeletionSteps& steps,
                   const EditRights& rights);

} // namespace exchange
