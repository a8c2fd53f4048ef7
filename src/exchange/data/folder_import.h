#pragma once

#include "core/database/current_user.h"
#include "core/protocol/protocol_model.h"
#include "core/report/report_key.h"
#include "core/run_control.h"
#include "exchange/common/conflict.h"

#include <QStringList>

#include <functional>
#include <vector>

class Database;

namespace exchange {

/// One row of the tables presence list of a folder of exchange files: a key set that one file holds.
struct ListedKeySet
{
    /// With its extension, as the file's node shows it.
    QString fileName;
    ReportKey key;
    /// The user ticked it for the import.
    bool ticked = false;
    /// A name of one of its codes is missing from the directories.
    bool hasMissingCodes = false;
};

/// "Год: 2025; Розріз: 0; ..." — the key set as the protocol and the questions name it.
QString keySetCaption(const ReportKey& key);

/// The answers to a file that holds one row code twice in a key set.
enum class EqualKeyAnswer {
    /// Leave that file row out.
    SkipRow = 6,
    SkipAllRows = 14,
    /// Stop the run, and leave the key set empty.
    Cancel = 2,
};

/// What the import asks the user and shows in boxes.
struct FolderImportQuestions
{
    /// Whether the stored rows of a key set are replaced.
    AskConflict storedRows;
    /// The file's name and the key set with its row code.
    std::function<EqualKeyAnswer(const QString& fileName, const QString& line)> equalKeys;
    /// Whether to go on when a ticked key set has codes missing from the directories.
    std::function<bool()> goOnWithMissingCodes;
    std::function<void(const QString& text)> showError;
    std::function<void(const QString& text)> showWarning;
};

/// Imports the ticked key sets of a folder's exchange files into data tables that exist with as many value columns as
/// the file. The table is the file's name up to its first ".". Each key set is stored whole in one transaction, its
/// stored rows replaced after the question, or is left as it was; "Відмінити" of the equal-key question leaves it
/// empty. A key set of a node that `rights` do not allow is refused with a protocol line and left as it was. Every step
/// is written to the protocol, whose file is written at the end. Database and file failures become protocol lines and
/// boxes.
///
/// `files` are the full paths of the file nodes of the tree, in its order; a key set's file is the first of them with
/// its name.
void ImportFolderKeySets(Database& database, ProtocolModel& protocol, RunControl& control,
                         const FolderImportQuestions& questions, const std::vector<ListedKeySet>& list,
                         const QStringList& files, const EditRights& rights);

/// The name under which the window of the folder of exchange files keeps its protocol file.
extern const QString folderProtocolName;

} // namespace exchange
