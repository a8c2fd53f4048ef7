#pragma once

#include "platform/files/archive.h"
#include "shell/care_timer.h"

#include <functional>
#include <optional>
#include <vector>

namespace shell {

/// One stored database: an archive and the user's note on it. A line of "archives.dat" or "data.dat".
struct TDatabaseDescription
{
    /// A full path, or a bare name in the folder "Archive" of the program folder.
    QString FFileName;
    QString FDescription;
    /// Kept as it was read, for whoever wrote it.
    QString FThird;

    /// Nothing for a line without two tabs.
    static std::optional<TDatabaseDescription> parse(const QString& line);
    QString line() const;
    /// Where the archive is.
    QString archivePath() const;
};

/// How many times its own size an archive of a database may unpack to. A database of the program packs to a tenth or a
/// fortieth of its size, and the densest packing of anything real, long runs of zeros, to some seven-thousandth; an
/// archive that unpacks to more is no stored database, and is refused before it fills the disk.
inline constexpr int storedDatabaseExpansion = 10'000;

/// Asks for a note, starting from the text given; false when the user cancels.
using NoteEditor = std::function<bool(QString& note, const QString& caption)>;

/// Packs files into an archive, or unpacks one, in the elapsed-time window. Failures are FileError.
void ArchiveExecute(CareTimer& timer, const QString& archive, const QList<ArchiveMember>& files, bool endMessage);

/// The archives of the local database, and the one it came from. "archives.dat" and "data.dat" are in the program
/// folder. An archive is written aside and renamed, and a restore replaces the database's file only with a file
/// that has opened as a database of the program, so that a failure leaves both as they were; a failure reconnects and
/// throws. The description and the database of a restore change together, also when a kill comes between them.
class TDatabaseStorage
{
public:
    explicit TDatabaseStorage(CareTimer& timer);

    void LoadDescriptions();
    void SaveDescriptions() const;
    /// A new note for an archive that is listed already (names compared without regard to case), or a new entry.
    void AppendDescription(const TDatabaseDescription& description);
    /// Writes "data.dat" with the description, or with the current one.
    void SetCurrentDescription(const std::optional<TDatabaseDescription>& description = std::nullopt) const;
    /// Reads "data.dat", after it has settled the description of a restore that a kill cut short.
    void UpdateCurrentDescription();

    const TDatabaseDescription& CurrentDescription() const { return m_current; }
    const std::vector<TDatabaseDescription>& Descriptions() const { return m_descriptions; }
    /// The file of the open database, as the stored-database menu was last built for it.
    const QString& DatabasePath() const { return m_databasePath; }
    void setDatabasePath(const QString& path) { m_databasePath = path; }
    bool isCurrent(const TDatabaseDescription& description) const;

    /// The backup of the Service menu. True when an archive was written; the connection is open again afterwards,
    /// or a warning has said that it could not be.
    bool BackupDBToArchive(const NoteEditor& editNote);
    /// The restore of the Service menu. True when the database was replaced, and the start sequence has to follow.
    bool RestoreLocalDatabase();
    /// Saves the open database back into the archive it came from, or asks for a new one. False when nothing was
    /// saved.
    bool StoreDatabase(const NoteEditor& editNote);
    /// Replaces the open database with the one in the archive, and its description with the archive's own.
    void RestoreDatabase(const QString& fileName);
    /// Asks whether to save the open database first. True when the database was replaced.
    bool SelectDatabase(const TDatabaseDescription& description, const NoteEditor& editNote);

private:
    void replaceDatabase(const QString& archive);

    CareTimer& m_timer;
    QString m_databasePath;
    std::vector<TDatabaseDescription> m_descriptions;
    TDatabaseDescription m_current;
};

/// Removes the restores' folders beside the database on this computer that a killed run left behind.
void RemoveAbandonedRestores();

/// Opens the connection again for the user who logged on; false after a warning that it could not be.
bool reconnectOrWarn();

} // namespace shell
