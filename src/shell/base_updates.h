#pragma once

#include "core/messages.h"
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

/// Appends the time and the text to upd_log.log in the program folder, in UTF-8 without a signature. Never fails.
void upd_log(const QString& text);
/// A box of that kind, then the same text in the update log.
void upd_message(const QString& text, MessageKind kind);

/// The start's update checks, run once after the log-on: the recovery of an interrupted update, the engine gate, the
/// first run, structure scripts, directory packages and the oldest structure this program works with. False when
/// the program has to end; a box has said why, and the update log ends with the step that refused.
bool CheckForBaseUpdates(const UpdateWindows& windows = {});

/// The safety copy before a change to the database: two archives in the folder "Archive" for a file of this computer,
/// a backup through the server for any other. False after a box that said so.
bool arch_bckp_base(CareTimer& timer);

/// Puts back the database of the last safety copy. False after a box that said why; the database is then as it was.
bool rest_base(CareTimer& timer);

/// Applies one structure script as the administrator, with the ".000" sign on db_ver while it runs. False after a box.
bool run_sql(const QString& script, CareTimer& timer);

/// The statements of a script: cut at each "#", the text after the last one left out, each trimmed, empty ones
/// dropped.
QStringList scriptStatements(const QString& text);

/// The steps of the chain, for whoever drives them one by one.
bool check_for_updates_errors(CareTimer& timer);
bool check_ods_version();
bool check_first_load(const UpdateWindows& windows);
bool check_for_base_updates(const UpdateWindows& windows);
bool check_for_spr_updates(const UpdateWindows& windows);
bool check_base_version();

} // namespace shell
