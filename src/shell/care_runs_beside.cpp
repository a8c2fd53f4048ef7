#include "shell/care_runs.h"

#include "core/database/queries.h"
#include "core/log.h"
#include "platform/firebird/transaction.h"
#include "shell/care_runs_internal.h"

#include <algorithm>

namespace shell {

namespace {

/// Beside a server's database. Whoever may run the care writes his row there: the rows only ever make a start wait
/// or tell it what a run left, and give no right.
const char* const besideTable[] = {
    "CREATE TABLE CARE_RUNS (RUN SMALLINT NOT NULL, ATTACHMENT BIGINT NOT NULL, HOST VARCHAR(255), "
    "PROCESS INTEGER, STARTED TIMESTAMP, DATABASE_FILE VARCHAR(1000) NOT NULL, KEPT_SHUT VARCHAR(1000), "
    "CONSTRAINT CARE_RUNS_KEY UNIQUE (RUN, ATTACHMENT))",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON CARE_RUNS TO PUBLIC",
};

/// Makes the table where it is missing: a run killed right after it made the file, or a second one that opened the
/// file meanwhile, leaves a file without it. Two workstations may make it at once. A file made by an earlier version
/// lets the others only read it, which the administrator's open puts right. Throws DatabaseError.
void makeBesideTable(Database& beside)
{
    bool has = false;
    {
        Transaction reading(beside, Transaction::Read);
        has = hasCareRunsTable(reading);
    }
    if (!has) {
        try {
            for (const char* sql : besideTable) {
                Transaction transaction(beside);
                transaction.execute(sql);
                transaction.commit();
            }
            LogStr("Made the table of care runs beside the database");
            return;
        } catch (const DatabaseError& error) {
            Transaction reading(beside, Transaction::Read);
            if (!hasCareRunsTable(reading))
                throw;
            // Another run made it meanwhile.
            logDatabaseError(error);
        }
    }
    try {
        bool granted = false;
        {
            Transaction reading(beside, Transaction::Read);
            granted = reading.hasRows("select 1 from rdb$user_privileges where rdb$relation_name = 'CARE_RUNS' and "
                                      "trim(rdb$user) = 'PUBLIC' and rdb$privilege = 'I'");
        }
        if (!granted) {
            Transaction transaction(beside);
            transaction.execute(besideTable[1]);
            transaction.commit();
        }
    } catch (const DatabaseError& error) {
        // Only the administrator or the one who made the file may grant.
        logDatabaseError(error);
    }
}

} // namespace

DatabasePath resolvedOnServer(const DatabasePath& database, const Credentials& credentials)
{
    if (database.isEmbedded() || !careRunsBeside(database).isEmpty())
        return database;
    try {
        DatabasePath resolved = database;
        resolved.file = Service(database, credentials).state(database.file).file;
        if (!resolved.file.isEmpty())
            return resolved;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
    return database;
}

std::unique_ptr<Database> openBeside(const DatabasePath& database, const Credentials& credentials)
{
    const QString name = careRunsBeside(resolvedOnServer(database, credentials));
    if (name.isEmpty())
        throw DatabaseError(
            QObject::tr("базу даних %1 вказано без папки (псевдонімом), і поряд з нею немає місця для запису; вкажіть "
                        "у налаштуваннях повний шлях до файлу бази на сервері")
                .arg(database.file),
            {DatabaseError::FileAccess});
    std::unique_ptr<Database> beside;
    try {
        beside = std::make_unique<Database>(name, credentials);
    } catch (const DatabaseError& error) {
        if (!error.has(DatabaseError::FileAccess))
            throw;
    }
    if (!beside) {
        beside = std::make_unique<Database>();
        try {
            beside->create(name, credentials);
            LogStr("Made " + name + " for the records of care runs");
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            try {
                // Another run made it meanwhile.
                beside = std::make_unique<Database>(name, credentials);
            } catch (const DatabaseError&) {
                throw DatabaseError(QObject::tr("не вдалося зробити файл %1: %2").arg(name, error.message()),
                                    error.codes());
            }
        }
    }
    makeBesideTable(*beside);
    return beside;
}

void forgetStaleMarks(Database& beside, const DatabasePath& database, const Credentials& credentials)
{
    try {
        if (!Service(database, credentials).state(database.file).isNormal())
            return;
        for (const CareRun& run : careRunsBesideOf(beside, database.file))
            if (careRunIsAlive(beside, run) == false) {
                LogStr(QStringLiteral("%1 is online again; the row of %2 is taken out (%3)")
                           .arg(database.file, run.describe(), run.keptShut));
                forgetCareRun(beside, run);
            }
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

QString careRunsBeside(const DatabasePath& database)
{
    const QString& file = database.file;
    const qsizetype folder = std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
    // An alias names no folder, and a bare name would land in the server's working folder.
    if (folder < 0)
        return {};
    return database.nameOf(file.left(folder + 1) + "CARE_RUNS.FDB");
}

bool isSameDatabaseFile(const QString& one, const QString& other)
{
    const auto spelling = [](QString file) {
        file.replace(u'\\', u'/');
        while (file.contains(QStringLiteral("//")))
            file.replace(QStringLiteral("//"), QStringLiteral("/"));
        return file.toCaseFolded();
    };
    return spelling(one) == spelling(other);
}

std::vector<CareRun> careRunsBesideOf(Database& beside, const QString& file)
{
    std::vector<CareRun> runs = everyCareRunBeside(beside);
    std::erase_if(runs, [&](const CareRun& run) { return !isSameDatabaseFile(run.database, file); });
    return runs;
}

std::vector<CareRun> everyCareRunBeside(Database& beside)
{
    return readCareRuns(beside, true);
}

std::unique_ptr<Database> openBesideToRead(const DatabasePath& database, const Credentials& credentials)
{
    const QString name = careRunsBeside(resolvedOnServer(database, credentials));
    if (database.isEmbedded() || name.isEmpty())
        return nullptr;
    try {
        return std::make_unique<Database>(name, credentials);
    } catch (const DatabaseError& error) {
        if (error.has(DatabaseError::FileAccess))
            return nullptr;
        throw;
    }
}

std::optional<CareRun> careRunHolding(const DatabasePath& database, const Credentials& credentials, bool* recorded)
{
    if (recorded)
        *recorded = false;
    const std::unique_ptr<Database> beside = openBesideToRead(database, credentials);
    if (!beside)
        return std::nullopt;
    // Workstations may spell the file differently, and the file beside it is of its folder: any run there that
    // lives may hold it.
    for (const CareRun& run : everyCareRunBeside(*beside)) {
        const bool ours = isSameDatabaseFile(run.database, database.file)
                          || isSameDatabaseFile(run.database, resolvedOnServer(database, credentials).file);
        if (recorded && ours)
            *recorded = true;
        if (careRunIsAlive(*beside, run) != false)
            return run;
    }
    return std::nullopt;
}

} // namespace shell
