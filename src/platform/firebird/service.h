#pragma once

#include "platform/firebird/database.h"
#include "platform/firebird/database_path.h"

#include <QStringList>
#include <functional>

namespace Firebird {
class IService;
}
namespace engine {
class Options;
}

struct BackupOptions
{
    bool ignoreChecksums = true;
    bool skipGarbageCollection = true;
    /// Tables whose rows are not read: they are restored empty.
    QStringList skipData;
};

struct RestoreOptions
{
    /// The old database is gone before the new one is whole, so try a restore into another file first.
    bool replace = false;
    bool useAllSpace = false;
    int pageSize = 4096;
    /// 0 keeps the backup's own.
    int pageBuffers = 0;
};

/// What the header page of a database says of its state. It is read without an attachment, so a full shutdown
/// is read too, and by any user of the server.
struct DatabaseState
{
    enum class Shutdown { None, Multi, Single, Full };
    Shutdown shutdown = Shutdown::None;
    bool readOnly = false;
    /// The engine's backup lock (or the merge that follows it).
    bool backupLock = false;
    /// The file as the server names it, with an alias resolved; empty when its answer named none.
    QString file;

    /// Online and writable.
    bool isNormal() const { return shutdown == Shutdown::None && !readOnly; }
};

/// The services manager of a server, or of the embedded engine. File names are as that side knows them. Each call
/// returns when its work is done and throws DatabaseError when it failed, also when only its output says so.
class Service
{
public:
    /// Gets each line of the work's output. While the work is silent it is called with a null text about once a
    /// second, so that a window can stay alive.
    using Output = std::function<void(const QString& line)>;

    enum class Validation { Check, Mend };

    /// Attaches to the side that holds this database.
    Service(const DatabasePath& database, const Credentials& credentials);
    ~Service();
    Q_DISABLE_COPY_MOVE(Service)

    void backup(const QString& database, const QString& file, const BackupOptions& options = {},
                const Output& output = {});
    void restore(const QString& file, const QString& database, const RestoreOptions& options = {},
                 const Output& output = {});
    /// A full validation, which needs the database to itself. Errors that it finds are a failure, and warnings go to
    /// the output only.
    void validate(const QString& database, Validation validation = Validation::Check, const Output& output = {});

    /// How alone a shut database is. The administrator and the owner still attach to one shut only against new
    /// attachments and write as before, so the program never asks for that. A single-user one lets in one attachment
    /// of theirs at a time, which the services' own work (a validation, a backup, a change of the access mode) takes
    /// while it runs; nobody attaches to a full one, and only a restore over the file still works.
    enum class Shutdown { Single, Full };

    /// Denies new attachments and waits for the others to leave; fails when someone is still attached after the
    /// wait.
    void shutDown(const QString& database, int waitSeconds, Shutdown mode = Shutdown::Single);
    void bringOnline(const QString& database);
    /// From a full shutdown to the single-user one.
    void bringToSingleUser(const QString& database);
    /// Nobody writes to a read-only database, the administrator included. The change needs the database alone,
    /// so it fails while anyone else is attached and in a full shutdown.
    void setReadOnly(const QString& database, bool readOnly);
    /// With forced writes, a commit returns once its pages are on the disk.
    void setForcedWrites(const QString& database, bool forced);

    /// Throws DatabaseError, also when the file is no database.
    DatabaseState state(const QString& database);

    /// Major and minor, as "3.0".
    QString serverVersion();

    /// The accounts of a server.
    QStringList users();
    void addUser(const QString& name, const QString& password);
    void setPassword(const QString& name, const QString& password);
    void deleteUser(const QString& name);

private:
    void start(const engine::Options& request);
    void run(const engine::Options& request, const Output& output = {}, const QString& closingWords = {});
    QByteArray query(unsigned char item, bool* timedOut = nullptr);

    Firebird::IService* m_service;
};
