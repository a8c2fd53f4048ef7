#pragma once

#include "shell/care_timer.h"

#include <QString>
#include <functional>
#include <memory>

namespace shell {

/// The log of the update window: lines that the user reads before going on. Without a window they go nowhere.
class UpdateProgress
{
public:
    virtual ~UpdateProgress() = default;
    /// Shows the window with its title.
    virtual void begin(const QString&) {}
    virtual void addLine(const QString&) {}
    /// Replaces the last line, once its action is done.
    virtual void replaceLastLine(const QString& line) { addLine(line); }
    /// Shows the window modally until the user has read it, and closes it.
    virtual void finish() {}
    /// Closes it without waiting, after a failure.
    virtual void abandon() {}
};

/// What the update checks need of the windows.
struct UpdateWindows
{
    UpdateProgress* progress = nullptr;
    CareTimer* timer = nullptr;
    /// The unattended directory import of a package folder: 1 imported, 0 failed or cancelled, -1 refused. Without
    /// one a package counts as failed.
    std::function<int(const QString& folder, bool isXml)> importDirectories = {};
    /// A plain wait window, shown for as long as the result lives.
    std::function<std::shared_ptr<void>()> showWait = {};
};

/// The start's update checks, run once after the log-on: the recovery of an interrupted update, the engine gate, the
/// first run, structure scripts, directory packages and the oldest structure this program works with. False when
/// the program has to end; a box has said why, and the update log ends with the step that refused.
bool CheckForBaseUpdates(const UpdateWindows& windows = {});

/// Applies one structure script as the administrator, with the ".000" sign on db_ver while it runs. False after a box.
bool run_sql(const QString& script, CareTimer& timer);

/// The statements of a script: cut at each "#", the text after the last one left out, each trimmed, empty ones
/// dropped.
QStringList scriptStatements(const QString& text);

/// How deep the statement's parentheses nest, leaving out those inside quoted texts (q'<d>...<d>' ones too), quoted
/// names and comments, as the engine reads them.
int statementNesting(QStringView statement);

/// The steps of the chain after the recovery (check_for_updates_errors in update_recovery.h), for whoever drives
/// them one by one.
bool check_ods_version();
bool check_first_load(const UpdateWindows& windows);
bool check_for_base_updates(const UpdateWindows& windows);
bool check_for_spr_updates(const UpdateWindows& windows);
bool check_base_version();

} // namespace shell
