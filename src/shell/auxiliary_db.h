#pragma once

#include "platform/firebird/database.h"
#include "platform/firebird/transaction.h"

#include <QString>
#include <array>
#include <memory>

namespace shell {

/// "AUXILIARY.FDB" beside a server database: the installer that a workstation last installed, so that the others
/// are offered it at their next start, and the role grants that let every user read it. Only the administrator
/// and POWERADMIN create it or store an installer; everybody else reads. Nothing of it happens for a local
/// connection. Database errors are logged and never shown; the operations then give false or do nothing.
class TAuxiliaryDb
{
public:
    /// Made when there is none; it connects when first needed.
    static TAuxiliaryDb& GetInstance();
    /// Closes and forgets the instance, so that the next GetInstance() makes a new one.
    static void FreeInstance();
    Q_DISABLE_COPY_MOVE(TAuxiliaryDb)
    ~TAuxiliaryDb();

    bool IsLocalConnect() const { return _isLocalConnect; }
    /// Its connection name: the server's, then the folder of the main database and "AUXILIARY.FDB".
    static QString databaseName();

    /// Whether the stored installer is newer than the running program, by version or by release time.
    bool IsNeedUpdate();
    /// Writes the stored installer into "tmp" and starts it; true when it started and the program must end.
    bool ExecuteUpdate();
    /// Stores the installer with its version "a.b.c.d", creating the database when there is none.
    void UpdateData(const QString& installer, const QString& version);
    /// Copies the roles of the main database's users into this one.
    void RefreshUserPrivileges();

private:
    TAuxiliaryDb();
    bool open();
    bool create();
    bool mayWrite() const;

    Database _auxiliaryDb;
    std::unique_ptr<Transaction> _auxiliaryTransaction;
    bool _isLocalConnect;
};

/// A dotted version's four numbers, a missing part being 0; nothing when a part is no number.
std::optional<std::array<int, 4>> fourNumbers(const QString& version);

} // namespace shell
