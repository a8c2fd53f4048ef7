#include "shell/auxiliary_db.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/security_service.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/version.h"
#include "platform/files/file_io.h"
#include "shell/program_update.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace shell {
namespace {

std::unique_ptr<TAuxiliaryDb>& instance()
{
    static std::unique_ptr<TAuxiliaryDb> only;
    return only;
}

const char* const roles[] = {"POWERADMIN", "POWERUSER", "SIMPLYADMIN", "SIMPLYUSER"};

/// The grant or revoke is made inside, so that a user may be given a role here without being its owner; a name
/// that is no plain identifier is refused before it reaches the statement.
const QString privilegeProcedure = R"(
create or alter procedure "PrUserPrivilege" ("UserName" char(31), "RoleName" char(31), "GrantOnOff" smallint)
as
declare variable user_name varchar(31);
declare variable role_name varchar(31);
begin
  if ("UserName" is null) then exit;
  user_name = upper(trim("UserName"));
  role_name = upper(trim(coalesce("RoleName", '')));
  if (current_user <> 'SYSDBA' and current_user = user_name) then
    exception "Exc_UserPrivilege" 'Ви не можете редагувати свої права!';
  if ("GrantOnOff" = 0) then
  begin
    if (user_name not similar to '[A-Z_][A-Z0-9_$]*' or role_name not similar to '[A-Z_][A-Z0-9_$]*') then
      exception "Exc_UserPrivilege" 'Не вдається видалити записи в таблицi rdb$user_privileges!';
    execute statement 'revoke "' || role_name || '" from "' || user_name || '"';
    when any do
      exception "Exc_UserPrivilege" 'Не вдається видалити записи в таблицi rdb$user_privileges!';
  end
  else
  begin
    if (user_name not similar to '[A-Z_][A-Z0-9_$]*' or role_name not similar to '[A-Z_][A-Z0-9_$]*') then
      exception "Exc_UserPrivilege" 'Не вдається додати записи в таблицю rdb$user_privileges!';
    execute statement 'grant "' || role_name || '" to "' || user_name || '" with admin option';
    when any do
      exception "Exc_UserPrivilege" 'Не вдається додати записи в таблицю rdb$user_privileges!';
  end
end)";

const QString emptyTableProcedure = R"(
create or alter procedure ISEMPTYTABLE (TABLENAME varchar(32)) returns (COUNTRECORDS integer)
as
declare variable value_ integer;
begin
  COUNTRECORDS = 0;
  if (TABLENAME similar to '[A-Za-z_][A-Za-z0-9_$]*') then
  begin
    execute statement 'select first 1 OGOD from "' || upper(TABLENAME) || '"' into :value_;
    if (value_ is not null and value_ > 0) then COUNTRECORDS = 1;
  end
  suspend;
end)";

void logFailure(const DatabaseError& error)
{
    LogStr(QString("TAuxiliaryDb: %1 %2").arg(error.code()).arg(error.message()));
}

} // namespace

std::optional<std::array<int, 4>> fourNumbers(const QString& version)
{
    const QStringList parts = version.trimmed().split(u'.');
    std::array<int, 4> numbers{};
    for (int part = 0; part < 4; ++part) {
        if (part >= parts.size())
            break;
        bool isNumber = false;
        numbers[part] = parts[part].toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    return numbers;
}

TAuxiliaryDb& TAuxiliaryDb::GetInstance()
{
    if (!instance())
        instance().reset(new TAuxiliaryDb);
    return *instance();
}

void TAuxiliaryDb::FreeInstance()
{
    instance().reset();
}

TAuxiliaryDb::TAuxiliaryDb()
    : _isLocalConnect(TDBProperties::GetInstance().IsLocalConnect())
{
}

TAuxiliaryDb::~TAuxiliaryDb()
{
    _auxiliaryTransaction.reset();
    _auxiliaryDb.close();
}

QString TAuxiliaryDb::databaseName()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    return properties.path().nameOf(properties.DBPath() + "AUXILIARY.FDB");
}

bool TAuxiliaryDb::mayWrite() const
{
    return TDBProperties::GetInstance().IsPowerAdmin();
}

bool TAuxiliaryDb::open()
{
    if (_auxiliaryDb.isOpen())
        return true;
    try {
        _auxiliaryDb.open(databaseName(), TDBProperties::GetInstance().credentials());
        _auxiliaryTransaction = std::make_unique<Transaction>(_auxiliaryDb);
        return true;
    } catch (const DatabaseError& error) {
        logFailure(error);
        return false;
    }
}

bool TAuxiliaryDb::create()
{
    LogStr("CreateDb");
    try {
        _auxiliaryDb.create(databaseName(), TDBProperties::GetInstance().credentials(), 4096);
        _auxiliaryTransaction = std::make_unique<Transaction>(_auxiliaryDb);
    } catch (const DatabaseError& error) {
        logFailure(error);
        return false;
    }
    LogStr("CreateMetaData");
    QStringList statements{
        R"(create table "UpdateInfo" ("Id" integer, "MajorVersion" integer, "MinorVersion" integer,
           "Release" integer, "Build" integer, "ReleaseTime" timestamp, "Data" blob sub_type 0))",
        R"(create exception "Exc_UserPrivilege" 'Помилка при редагуванні прав користувача!')",
        privilegeProcedure,
        emptyTableProcedure,
    };
    for (const char* role : roles)
        statements << QString("create role %1").arg(role);
    // Every workstation runs the stored installer, so every role reads it; only POWERADMIN may replace it.
    for (const char* role : roles)
        statements << QString(R"(grant %1 on "UpdateInfo" to %2)")
                          .arg(QString(role) == u"POWERADMIN" ? "all" : "select", role);
    for (const char* role : roles)
        statements << QString("grant execute on procedure ISEMPTYTABLE to %1").arg(role);
    // Each statement is committed on its own: a schema change has to be committed before the next one uses it.
    for (const QString& statement : std::as_const(statements)) {
        try {
            Transaction transaction(_auxiliaryDb);
            transaction.execute(statement);
            transaction.commit();
        } catch (const DatabaseError& error) {
            logFailure(error);
            return false;
        }
    }
    return true;
}

bool TAuxiliaryDb::IsNeedUpdate()
{
    if (_isLocalConnect || !open())
        return false;
    try {
        Transaction reading(_auxiliaryDb, Transaction::Read);
        Statement row = reading.query(R"(select first 1 "MajorVersion", "MinorVersion", "Release", "Build",
                                         "ReleaseTime" from "UpdateInfo")");
        if (!row.next())
            return false;
        const std::optional<std::array<int, 4>> program = fourNumbers(programVersion(true));
        bool newer = false;
        if (program) {
            const std::array<int, 4> stored{row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt()};
            newer = stored > *program;
        }
        if (!newer && !row[4].isNull())
            newer = QFileInfo(QCoreApplication::applicationFilePath()).lastModified() < row[4].toDateTime();
        return newer;
    } catch (const DatabaseError& error) {
        logFailure(error);
        return false;
    }
}

bool TAuxiliaryDb::ExecuteUpdate()
{
    if (!open())
        return false;
    QString file;
    try {
        Transaction reading(_auxiliaryDb, Transaction::Read);
        const QByteArray data = reading.value(R"(select first 1 "Data" from "UpdateInfo")").toByteArray();
        file = GetTmpDir() + QString::number(QDateTime::currentDateTime().toMSecsSinceEpoch()) + ".exe";
        writeFile(file, data);
    } catch (const DatabaseError& error) {
        logFailure(error);
        return false;
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
        return false;
    }
    return execute_setup_updates(file, false);
}

void TAuxiliaryDb::UpdateData(const QString& installer, const QString& version)
{
    LogStr("UpdateData: " + installer);
    if (_isLocalConnect)
        return;
    if (!mayWrite()) {
        LogStr("UpdateData: only SYSDBA or POWERADMIN store an installer");
        return;
    }
    if (!open() && !create())
        return;
    const std::optional<std::array<int, 4>> numbers = fourNumbers(version);
    if (!numbers)
        return;
    try {
        const QByteArray data = readFile(installer);
        Transaction writing(_auxiliaryDb);
        writing.execute(R"(delete from "UpdateInfo")");
        writing.execute(R"(insert into "UpdateInfo" ("Id", "MajorVersion", "MinorVersion", "Release", "Build",
                           "ReleaseTime", "Data") values (0, :major, :minor, :release, :build, null, :data))",
                        {{"major", (*numbers)[0]},
                         {"minor", (*numbers)[1]},
                         {"release", (*numbers)[2]},
                         {"build", (*numbers)[3]},
                         {"data", data}});
        writing.commit();
        LogStr("UpdateData: success");
    } catch (const DatabaseError& error) {
        logFailure(error);
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
    }
}

void TAuxiliaryDb::RefreshUserPrivileges()
{
    LogStr("TAuxiliaryDb.RefreshUserPrivileges");
    if (_isLocalConnect || !open())
        return;
    try {
        {
            Transaction altering(_auxiliaryDb);
            altering.execute(privilegeProcedure);
            altering.commit();
        }
        TSecurityService service;
        Transaction granting(_auxiliaryDb);
        MemTable& users = service.Users();
        for (int row = 0; row < users.rowCount(); ++row) {
            if (!users.value(row, "HAS_PRIVILEGE").toBool())
                continue;
            const QString name = users.text(row, "LOG_IN").trimmed();
            for (const QString& role : service.GetUserPrivilege(name))
                granting.execute(R"(execute procedure "PrUserPrivilege"(:user_name, :role_name, 1))",
                                 {{"user_name", name}, {"role_name", role}});
        }
        granting.commit();
    } catch (const DatabaseError& error) {
        logFailure(error);
    }
}

} // namespace shell
