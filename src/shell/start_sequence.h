#pragma once

#include "core/run_control.h"
#include "shell/base_updates.h"
#include "shell/care_timer.h"
#include "shell/monthly_archive.h"

#include <QDate>
#include <functional>

namespace shell {

/// What the start sequence needs of the windows.
struct StartWindows
{
    /// Shows the database care of the start.
    CareTimer* archiveTimer = nullptr;
    /// Packs the month's archive while the user works. Without it the start packs it and waits.
    MonthlyArchive* monthlyArchive = nullptr;
    /// The correction window, offered when the last correction is too long ago.
    std::function<void()> runCorrection = {};
    /// Whether to drop the data tables that no description names. Without it they stay.
    Confirm dropUndescribedTables = {};
    /// The update checks' windows.
    UpdateWindows updates = {};
};

/// The steps of the start sequence between the log-on and the enabled menu. What a step throws passes on, and leaves
/// the later ones undone. False when the program has to end.
bool prepareForWork(const StartWindows& windows = {});

/// Lets the log-on judge a server's database that the engine holds shut: one that no live care run holds is brought
/// online and writable, and the user is told; otherwise he is told who holds it and what to do.
void settleShutDatabasesAtLogOn();

/// The first step after the log-on: a server's database that a care run left single-user or read-only is put back
/// the same way. False when a live run holds it, and the program leaves it to that run.
bool settleLeftCareState();

/// Offers the correction when its period has passed: to an administrator of the database, or on a local file;
/// anyone else is told how to get it.
void remindOfCorrection(const std::function<void()>& runCorrection, QDate today = QDate::currentDate());

/// From March on, offers to move a reporting year that lies in the past to the present one. Despite its name it also
/// stores the answer: the new year, or the year not to ask again in, is written to the settings file.
void checkCurrentYear(QDate today = QDate::currentDate());

} // namespace shell
