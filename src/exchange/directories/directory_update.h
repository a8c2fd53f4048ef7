#pragma once

#include "core/run_control.h"
#include "exchange/directories/directory_import.h"

#include <optional>

namespace exchange {

/// The section "sprupd" of a package's "SprUpd.ini".
struct DirectoryUpdateSettings
{
    /// Empty each directory and fill it anew, instead of adding rows.
    bool rewrite = false;
    /// Keep the database's SCOL widths; only when rows are added.
    bool keepColumnWidths = false;
    /// Answer key conflicts without asking: `replaceAll` replaces, otherwise the stored rows stay.
    bool autoConfirm = false;
    bool replaceAll = false;
    /// Apply the files of rows to delete first.
    bool deleteListed = false;
    /// Delete the rows of the listed forms before importing, which makes every import add.
    bool deleteForms = false;
    bool algorithmFields = false;
    bool referenceFields = false;
    QString formList;

    /// Nothing when a key that must be there is missing or is no Boolean text.
    static std::optional<DirectoryUpdateSettings> read(const QString& iniPath);
};

/// What a package run ends in, as the caller of the update window reads it.
enum class DirectoryUpdateResult { Refused = -1, Failed = 0, Done = 1 };

/// Applies a directory update package: deletes the listed rows, then imports every directory file of the folder, one
/// transaction a directory, and writes the protocol's file. A directory that fails is a line of the protocol and the
/// run goes on; only a run that cannot be made, is cancelled or breaks off fails as a whole.
class DirectoryUpdate
{
public:
    DirectoryUpdate(ProtocolModel& protocol, RunControl& control, AskConflict ask, TUpdateMessages& refreshes);

    /// The folder holds "SprUpd.ini" and the exchange files. `confirm` is asked the summary question once; `tell`
    /// says why a package cannot be run.
    DirectoryUpdateResult run(const QString& folder, bool isXml, const Confirm& confirm,
                              const std::function<void(const QString&)>& tell);

    /// The directories of the package, those that it has a file for, in their order.
    static QList<TSysTableItem> packagedDirectories(const QString& folder, bool isXml);
    static QString confirmation(const DirectoryUpdateSettings& settings, const QList<TSysTableItem>& directories);

private:
    bool runSteps(const QString& folder, bool isXml, const DirectoryUpdateSettings& settings,
                  const QList<TSysTableItem>& directories);

    ProtocolModel& m_protocol;
    RunControl& m_control;
    AskConflict m_ask;
    TUpdateMessages& m_refreshes;
};

} // namespace exchange
