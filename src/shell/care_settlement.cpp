/*
 * Brings a server's database that was left shut or read-only back to online and writable, after
 * deciding whether that may be done. The settling reads the state, then the rows of care runs
 * beside the database. A run that lives or may live holds it, and one kept shut on purpose is left
 * to the administrator; otherwise the state is changed step by step and the rows of gone runs are
 * taken out. A start and the end of a run share this path, the latter passing its own row to count
 * as gone. A restore that could not end online uses the same steps without asking the rows.
 */
#include "shell/care_runs.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/messages.h"
#include "shell/care_runs_internal.h"

#include <QThread>
#include <algorithm>

namespace shell {

void whileHeld(const std::function<void()>& work)
{
    // Work runs from its beginning on each attempt, so it must bear repeating. Attempts count from
    // 0: the ninth refusal (attempt 8) is thrown on after eight pauses, and an error of another
    // kind at once.
    for (int attempt = 0;; ++attempt) {
        try {
            work();
            return;
        } catch (const DatabaseError& error) {
            // The engine lets go of a database a moment after its last attachment left.
            if (!(error.has(DatabaseError::DamagedMode) || error.has(DatabaseError::Shutdown)) || attempt >= 8)
                throw;
        }
        QThread::msleep(attemptPause(attempt).count());
    }
}

void bringBack(const DatabasePath& database, const Credentials& credentials, const std::function<void()>& stillLeft)
{
    // The full shutdown is a way out for one use: a second series of refusals after it ends in the
    // error.
    bool triedFull = false;
    // `steps` counts every pass, refused or not, and ends the loop where the server accepts the
    // changes but the state never becomes normal. `refused` adds up across passes, since a step
    // that succeeds does not reset it.
    for (int refused = 0, steps = 0;; ++steps) {
        const DatabaseState state = Service(database, credentials).state(database.file);
        if (state.isNormal())
            return;
        if (steps > 40)
            throw DatabaseError(QObject::tr("сервер не повертає базу в звичайний режим"));
        // Stands outside the try below, so that what it throws leaves the function at once and is
        // not counted as a refusal.
        if (stillLeft)
            stillLeft();
        try {
            Service service(database, credentials);
            // Each pass makes one change and leaves the next choice to the state read afresh. From
            // full and read-only the passes go: single-user mode, writable access, online. From
            // online and read-only a shutdown comes first.
            if (!state.readOnly)
                service.bringOnline(database.file);
            else if (state.shutdown == DatabaseState::Shutdown::Full
                     || state.shutdown == DatabaseState::Shutdown::Multi)
                service.bringToSingleUser(database.file);
            else if (state.shutdown == DatabaseState::Shutdown::None)
                service.shutDown(database.file, 5);
            else
                service.setReadOnly(database.file, false);
            continue;
        } catch (const DatabaseError& error) {
            // The engine lets go of a database a moment after its last attachment left.
            if (!(error.has(DatabaseError::DamagedMode) || error.has(DatabaseError::Shutdown)))
                throw;
            logDatabaseError(error);
            if (++refused > 8) {
                // Reached at the ninth refusal. The full shutdown helps only against an attachment
                // that takes the one place of the single-user mode, so in other states the error
                // goes to the user.
                if (triedFull || state.shutdown != DatabaseState::Shutdown::Single)
                    throw DatabaseError(
                        QObject::tr("інше під'єднання адміністратора весь час займає єдине місце бази в "
                                    "монопольному режимі, і сервер не дає змінити її режим (%1). Закрийте програму "
                                    "на інших комп'ютерах, що працюють під SYSDBA, і запустіть її знову")
                            .arg(error.message()),
                        error.codes());
                // Another attachment keeps taking the single-user database; the full shutdown waits for it to
                // leave and keeps it out, and is brought online without an attachment.
                triedFull = true;
                // Allows eight more refusals after the full shutdown. If that shutdown fails, the
                // next pass goes on from whatever state it reads.
                refused = 0;
                try {
                    Service(database, credentials).shutDown(database.file, 10, Service::Shutdown::Full);
                } catch (const DatabaseError& full) {
                    logDatabaseError(full);
                }
                continue;
            }
            QThread::msleep(attemptPause(refused).count());
        }
    }
}

void bringBackOnline(const DatabasePath& database, const Credentials& credentials)
{
    // Passes no `stillLeft`, so the rows of runs are not asked before the steps.
    bringBack(database, credentials);
}

QString describeState(const DatabaseState& state)
{
    // Shutdown and access mode are told independently: single-user and read-only gives both
    // phrases with a comma between, online and writable gives an empty text.
    QStringList parts;
    switch (state.shutdown) {
    case DatabaseState::Shutdown::None:
        break;
    case DatabaseState::Shutdown::Multi:
        parts << QObject::tr("закрита для нових під'єднань");
        break;
    case DatabaseState::Shutdown::Single:
        parts << QObject::tr("у монопольному режимі");
        break;
    case DatabaseState::Shutdown::Full:
        parts << QObject::tr("повністю закрита");
        break;
    }
    if (state.readOnly)
        parts << QObject::tr("лише для читання");
    return parts.join(QStringLiteral(", "));
}

namespace {

/// Takes out the rows of runs that are gone, beside the database and in it, where a restore may have carried them;
/// failures are only logged.
void forgetGone(Database* beside, const std::vector<CareRun>& gone, const DatabasePath& database,
                const Credentials& credentials)
{
    // Rows come only from the database beside, so a null `beside` goes with an empty `gone`, and
    // this return also guards the dereference below.
    if (gone.empty())
        return;
    try {
        for (const CareRun& run : gone)
            forgetCareRun(*beside, run);
        // Attaches to the database itself, so it has to be online again by now.
        Database main(database.nameOf(database.file), credentials);
        for (const CareRun& run : recordedCareRuns(main)) {
            // Rows inside the database are matched by kind, process and host, not by attachment as
            // in isOwn.
            const auto same = [&](const CareRun& other) {
                return other.kind == run.kind && other.process == run.process
                       && other.host.compare(run.host, Qt::CaseInsensitive) == 0;
            };
            if (std::any_of(gone.begin(), gone.end(), same))
                forgetCareRun(main, run);
        }
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
}

/// The row beside the database of a run that ends now, which its settling takes as gone.
bool isOwn(const CareRun* own, const CareRun& run)
{
    return own && own->kind == run.kind && own->attachment == run.attachment;
}

/// The settling of a start, or with `own` that of a run that ends and brings back what it did itself.
CareSettlement settle(const DatabasePath& database, const Credentials& credentials, const CareRun* own)
{
    CareSettlement result;
    if (database.isEmbedded())
        return result;
    const QString name = database.nameOf(database.file);
    try {
        const DatabaseState state = Service(database, credentials).state(database.file);
        if (state.isNormal())
            return result;
        const QString stateText = describeState(state);
        // Null where there is no database beside it; the state then counts as one that no run
        // recorded.
        const std::unique_ptr<Database> beside = openBesideToRead(database, credentials);
        std::vector<CareRun> gone;
        // Any run beside it that lives holds it: workstations may spell the file differently.
        const auto holder = [&]() -> std::optional<CareSettlement> {
            // The check runs again before each step and after a failure, so the list is built anew
            // and ends up with the rows of the last reading.
            gone.clear();
            if (!beside)
                return std::nullopt;
            for (const CareRun& run : everyCareRunBeside(*beside)) {
                // Comes before the question whether the run lives: the ending run is still at work
                // here, and its own row would hold the database against itself.
                if (isOwn(own, run)) {
                    gone.push_back(run);
                    continue;
                }
                // Three answers: true means held, false means gone, and an empty one means that it
                // cannot be told, which also counts as held because the run may still be working.
                const std::optional<bool> alive = careRunIsAlive(*beside, run);
                if (alive == true) {
                    LogStr(QStringLiteral("%1 is %2, held by %3").arg(name, stateText, run.describe()));
                    return CareSettlement{CareSettlement::Outcome::Held,
                                          QObject::tr("База даних %1 зараз %2: її тримає %3.\nЗачекайте, поки ця "
                                                      "робота закінчиться, і запустіть програму знову.")
                                              .arg(name, stateText, run.describe())};
                }
                if (!alive) {
                    LogStr(QStringLiteral("%1 is %2, perhaps held by %3").arg(name, stateText, run.describe()));
                    return CareSettlement{
                        CareSettlement::Outcome::Held,
                        QObject::tr("База даних %1 %2. Її залишила або ще тримає %3.\nЯкщо ця робота вже не "
                                    "виконується, запустіть програму під користувачем SYSDBA: вона поверне базу в "
                                    "звичайний режим.")
                            .arg(name, stateText, run.describe())};
                }
                // A gone run of another database in the same folder says nothing of this one, so
                // its row is neither counted nor taken out. The resolved name is compared too,
                // since the given one may be an alias.
                if (!isSameDatabaseFile(run.database, database.file)
                    && !isSameDatabaseFile(run.database, resolvedOnServer(database, credentials).file))
                    continue;
                // The file is made read-only before a restore over it, and no restore leaves it so: a read-only
                // file is the original, which the restore never reached.
                if (!run.keptShut.isEmpty() && !state.readOnly) {
                    LogStr(QStringLiteral("%1 is %2 on purpose: %3").arg(name, stateText, run.keptShut));
                    return CareSettlement{
                        CareSettlement::Outcome::Waits,
                        QObject::tr("База даних %1 %2: %3 не завершилося (%4).\nПоряд з нею лежить перевірена "
                                    "копія %5.bak. Адміністратор має відновити базу з резервної копії або "
                                    "поставити цю копію на місце бази.")
                            .arg(name, stateText, run.describe(), run.keptShut, database.file)};
                }
                gone.push_back(run);
            }
            return std::nullopt;
        };
        // Asked once before anything is changed; it also fills `gone`, by which the next lines
        // decide.
        if (const std::optional<CareSettlement> held = holder())
            return *held;
        if (gone.empty() && !own) {
            // No run of the program recorded this state: an administrator may have made it by hand on purpose, or
            // an older version of the program runs its care elsewhere, which writes no record.
            LogStr(QStringLiteral("%1 is %2, and no run recorded it").arg(name, stateText));
            if (credentials.user != administratorName)
                return {CareSettlement::Outcome::Waits,
                        QObject::tr("База даних %1 %2, і жодна робота програми не записала, що залишила її так.\n"
                                    "Повернути її в звичайний режим може лише адміністратор: запустіть програму під "
                                    "користувачем SYSDBA.")
                            .arg(name, stateText)};
            if (!ShowQuestion(
                    QObject::tr("База даних %1 %2, і жодна робота програми не записала, що залишила її так.\n"
                                "Можливо, адміністратор зробив це навмисно, або на іншому комп'ютері зараз виконується "
                                "корегування чи оновлення старішою версією програми.\nПовернути базу в звичайний "
                                "режим?")
                        .arg(name, stateText),
                    Answer::No)) {
                LogStr(QStringLiteral("%1 stays %2, as the administrator answered").arg(name, stateText));
                // The text is empty because the administrator has just made the choice himself.
                return {CareSettlement::Outcome::Waits, {}};
            }
        }
        // Where several runs are gone, only the last row read is named.
        const QString left = gone.empty() ? QObject::tr("жодна робота програми не записала, що тримає її")
                                          : QObject::tr("її залишила перервана робота: %1").arg(gone.back().describe());
        try {
            // A run may begin meanwhile: the rows are read again before each step.
            bringBack(database, credentials, [&] {
                // The exception only stops bringBack. The catch below asks the rows again to
                // return the whole result, with its outcome, instead of this bare text.
                if (const std::optional<CareSettlement> held = holder())
                    throw DatabaseError(held->text);
            });
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            if (const std::optional<CareSettlement> held = holder())
                return *held;
            if (error.has(DatabaseError::NoPermission) || credentials.user != administratorName)
                return {CareSettlement::Outcome::Waits,
                        QObject::tr("База даних %1 %2; %3.\nПовернути її в звичайний режим може лише "
                                    "адміністратор: запустіть програму під користувачем SYSDBA.")
                            .arg(name, stateText, left)};
            return {CareSettlement::Outcome::Waits,
                    QObject::tr("База даних %1 %2; %3.\nНе вдалося повернути її в звичайний режим: %4")
                        .arg(name, stateText, left, error.message())};
        }
        LogStr(QStringLiteral("%1 was %2 (%3) and is online and writable again").arg(name, stateText, left));
        forgetGone(beside.get(), gone, database, credentials);
        // A run that mended its own state has nothing to tell, so endCareRun gets an empty text.
        if (own)
            return result;
        result = {CareSettlement::Outcome::Mended,
                  QObject::tr("База даних %1 була %2; %3.\nБазу повернуто в звичайний режим, запис у неї знову "
                              "дозволено.")
                      .arg(name, stateText, left)};
    } catch (const DatabaseError& error) {
        // Without a state or rows that can be read nothing is decided, and the outcome is to wait.
        logDatabaseError(error);
        result = {CareSettlement::Outcome::Waits,
                  QObject::tr("Не вдалося з'ясувати стан бази даних %1: %2").arg(name, error.message())};
    }
    return result;
}

} // namespace

// Leaves `record` null on every return, so a second call does nothing. The text is empty unless
// the settling has something to tell the user.
QString endCareRun(std::unique_ptr<CareRunRecord>& record)
{
    if (!record)
        return {};
    const bool kept = record->m_keptShut;
    const bool itsOwn = record->m_foundNormal;
    const DatabasePath path = DatabasePath::parse(record->m_database);
    const Credentials credentials = record->m_credentials;
    const CareRun own = record->m_presenceRun;
    // A run ending brings back only what it did itself: not a state that it found and did not take over.
    if (kept || !itsOwn || path.isEmbedded()) {
        record.reset();
        return {};
    }
    try {
        if (Service(path, credentials).state(path.file).isNormal()) {
            record.reset();
            return {};
        }
    } catch (const DatabaseError& error) {
        // With the state unknown nothing is brought back: the run just ends, and the failure is
        // only logged.
        logDatabaseError(error);
        record.reset();
        return {};
    }
    record->detach();
    // The program's own connection is closed because the change of the access mode needs the
    // database alone; it is opened again below only if it was open here.
    const bool wasOpen = GetDatabase().isOpen();
    disconnectDatabase();
    // Its row still stands while it settles, so that no other start takes the state for a gone run's.
    const CareSettlement settlement = settle(path, credentials, &own);
    record.reset();
    if (wasOpen) {
        try {
            // A failed reconnection is only logged, so that the text of the settlement still
            // reaches the caller.
            whenReleased([] { TDBProperties::GetInstance().DbCurrentUserConnect(); });
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
        }
    }
    return settlement.text;
}

CareSettlement settleCareState(const DatabasePath& database, const Credentials& credentials)
{
    // With no row of its own, each row is judged by whether its run lives, and an unrecorded state
    // may lead to the question to the administrator.
    return settle(database, credentials, nullptr);
}

void restoreOverFile(const DatabasePath& database, const Credentials& credentials, const QString& backup,
                     const RestoreOptions& options, const Service::Output& output)
{
    // Stays true once the closing line of the restore has been seen, whatever lines follow. It
    // tells a finished restore from one that broke off midway.
    bool whole = false;
    try {
        Service(database, credentials).restore(backup, database.file, options, [&](const QString& line) {
            whole = whole || line.contains("finishing, closing, and going home");
            output(line);
        });
    } catch (const DatabaseError& error) {
        // Both signs are needed: the closing line, and an error that names this very file as shut,
        // such as "/data/main.fdb shutdown". Any other failure goes to the caller.
        if (!whole || !error.message().contains(QStringLiteral("%1 shutdown").arg(database.file)))
            throw;
        // What that attachment writes stays in the database, which is whole but shut and without forced writes.
        LogStr("The restore is whole but was kept from bringing the database online\n" + error.message());
        try {
            // Forced writes are turned on before bringBack lets others in. Failures of either are
            // only logged, so a normal return means that the data is restored, not that the
            // database is online.
            whileHeld([&] { Service(database, credentials).setForcedWrites(database.file, true); });
            bringBack(database, credentials);
        } catch (const DatabaseError& again) {
            logDatabaseError(again);
        }
    }
}

} // namespace shell
