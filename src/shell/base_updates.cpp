#include "shell/base_updates.h"

#include "core/database/connection.h"
#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/text.h"
#include "core/version.h"
#include "platform/files/archive.h"
#include "platform/files/code_page.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "platform/files/scratch_folder.h"
#include "shell/database_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <array>
#include <filesystem>

namespace shell {
namespace {

const QString unfinishedSign = QStringLiteral(".000");
const QString scriptFolderName = QStringLiteral("DbStructUpd");
const QString packageFolderName = QStringLiteral("SprUpd");
const QString serverSafetyBackup = QStringLiteral("ZENTRAV0.gbk");
constexpr int restorePageBuffers = 3000;
constexpr int minimumVersion[] = {1, 16, 1};

using Version = std::array<int, 3>;

QString archiveFolder()
{
    return GetAppDir() + "Archive/";
}

QString safetyArchive()
{
    return archiveFolder() + "before_upd.zip";
}

std::optional<Version> parseVersion(const QString& text)
{
    static const QRegularExpression pattern(R"(^(\d+)\.(\d+)\.(\d+)$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return Version{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

bool isLocalFile()
{
    return is_local(TDBProperties::GetInstance().databaseName().trimmed()) == 1;
}

bool isAdministrator()
{
    return TDBProperties::GetInstance().userName().compare(administratorName, Qt::CaseInsensitive) == 0;
}

bool reconnect()
{
    if (reconnectOrWarn())
        return true;
    upd_log(QObject::tr("Не вдається з'єднатися з базою даних!"));
    return false;
}

/// Puts the connection back as it was when it goes.
class ConnectionState
{
public:
    ConnectionState()
        : m_wasOpen(GetDatabase().isOpen())
    {
        disconnectDatabase();
    }
    Q_DISABLE_COPY_MOVE(ConnectionState)
    ~ConnectionState()
    {
        if (m_wasOpen && !GetDatabase().isOpen()) {
            try {
                TDBProperties::GetInstance().DbCurrentUserConnect();
            } catch (const DatabaseError& error) {
                logDatabaseError(error);
            }
        }
    }

private:
    bool m_wasOpen;
};

std::string nativeName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

/// The files of the two safety archives are written aside and renamed by the archiver.
bool gdb_to_arch(const QString& archive, CareTimer& timer)
{
    upd_log(QObject::tr("Архівування бази."));
    const std::optional<QString> file = get_local_db_path();
    if (!isLocalFile() || !file)
        return false;
    const ConnectionState state;
    QFile::remove(archive);
    try {
        packArchive(archive, {{*file, QFileInfo(*file).fileName()}}, [&timer] { timer.pump(); });
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
        return false;
    }
    return QFileInfo::exists(archive);
}

QString serverSafetyFile()
{
    return TDBProperties::GetInstance().DBPath() + serverSafetyBackup;
}

/// The server's own error is said; one that only the output shows gives false without a box.
bool runService(const std::function<void()>& work, const QString& failure)
{
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        if (error.code() != 0)
            upd_message(failure + error.message(), MessageKind::Error);
        return false;
    }
}

bool backup_db(CareTimer& timer)
{
    upd_log(QObject::tr("Початок бекапу."));
    const TDBProperties& properties = TDBProperties::GetInstance();
    const QString database = properties.DBName();
    const QString server = properties.path().server();
    const ConnectionState state;
    if (!shutdown_db(database, server))
        return false;
    const auto online = qScopeGuard([&] {
        if (!online_db(database, server))
            upd_log(QObject::tr("Не вдалося повернути базу даних %1 у звичайний режим.").arg(database));
    });
    const bool done = runService(
        [&] {
            // The backup ignores checksums, so it waits until the server lets go of the database after the shutdown.
            whenReleased(
                [&] {
                    CreateServiceWitAuth().backup(database, serverSafetyFile(), {true, true},
                                                  [&timer](const QString&) { timer.pump(); });
                },
                std::chrono::seconds(30), [&timer] { timer.pump(); });
        },
        QObject::tr("Помилка при бекапі: "));
    if (done)
        upd_log(QObject::tr("Бекап виконано."));
    return done;
}

bool restore_db(bool trial, CareTimer& timer)
{
    upd_log(QObject::tr("Початок відновлення з бекапу."));
    const TDBProperties& properties = TDBProperties::GetInstance();
    const QString database = properties.DBName();
    const QString server = properties.path().server();
    const ConnectionState state;
    if (!trial && !shutdown_db(database, server, Service::Shutdown::Full))
        return false;
    RestoreOptions options;
    options.replace = true;
    options.pageBuffers = restorePageBuffers;
    options.pageSize = 4096;
    const bool done = runService(
        [&] {
            CreateServiceWitAuth().restore(serverSafetyFile(), trial ? database + ".bak" : database, options,
                                           [&timer](const QString&) { timer.pump(); });
        },
        QObject::tr("Помилка при відновленні з бекапу: "));
    if (done)
        upd_log(QObject::tr("Відновлення виконано."));
    else if (!trial && !online_db(database, server))
        upd_log(QObject::tr("Не вдалося повернути базу даних %1 у звичайний режим.").arg(database));
    return done;
}

/// Unpacks the archive's database beside the working one and checks that it opens, then keeps the working file as
/// "<file>.sprupd" and puts the unpacked one in its place by a rename, so that the path always holds a database.
bool restoreLocalFile(const QString& archive, const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    ScratchFolder unpacked(folder + "/.restore-XXXXXX");
    if (!unpacked.isValid())
        return false;
    try {
        unpackArchive(archive, unpacked.path());
        const QString restored = resolvePath(unpacked.path() + "/" + QFileInfo(file).fileName());
        if (!QFileInfo(restored).isFile())
            throw FileError(QObject::tr("Архів не містить файлу бази %1.").arg(QFileInfo(file).fileName()));
        Database(restored, administratorCredentials()).structureVersion();

        const QString kept = file + ".sprupd";
        std::error_code error;
        std::filesystem::remove(nativeName(kept), error);
        std::filesystem::create_hard_link(nativeName(file), nativeName(kept), error);
        if (error)
            std::filesystem::copy_file(nativeName(file), nativeName(kept), error);
        if (error) {
            upd_message(QObject::tr("Помилка при переіменуванні файлу ") + file + "!", MessageKind::Error);
            return false;
        }
        error = replaceFile(restored, file);
        if (error)
            throw FileError(QString::fromStdString(error.message()));
        return true;
    } catch (const std::exception& error) {
        LogStr(QString::fromUtf8(error.what()));
        return false;
    }
}

bool restoreThroughServer(CareTimer& timer)
{
    if (Msg_Dlg(QObject::tr("База має бути відновлена з бекапу.\r\n") + QObject::tr("Відновити?"),
                MessageKind::Information, {Answer::Yes, Answer::No}, Answer::Yes)
        != Answer::Yes)
        return false;
    if (!restore_db(true, timer) || !restore_db(false, timer)) {
        upd_message(QObject::tr("Помилка при відновленні бази!"), MessageKind::Error);
        return false;
    }
    return reconnect();
}

std::optional<QString> readVersionParameter(const char* failure)
{
    std::optional<QString> value = get_param("db_ver");
    if (!value)
        upd_message(QObject::tr(failure), MessageKind::Error);
    return value;
}

bool setSign(const QString& name, const QString& value, const char* failure)
{
    if (set_param(value, name))
        return true;
    upd_message(QObject::tr(failure), MessageKind::Error);
    return false;
}

/// The program's file version: all four numbers, or nothing.
std::optional<std::array<int, 4>> programFileVersion()
{
    static const QRegularExpression pattern(R"(^(\d+)\.(\d+)\.(\d+)\.(\d+)$)");
    const QRegularExpressionMatch match = pattern.match(programVersion(true));
    if (!match.hasMatch())
        return std::nullopt;
    return std::array<int, 4>{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                              match.captured(4).toInt()};
}

/// "upd_X.Y.Z.sql", lower-cased.
std::optional<Version> scriptVersion(const QString& fileName)
{
    static const QRegularExpression pattern(R"(^upd_(\d+)\.(\d+)\.(\d+)\.sql$)");
    const QRegularExpressionMatch match = pattern.match(fileName.toLower());
    if (!match.hasMatch())
        return std::nullopt;
    return Version{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

/// The first script of the lowest minor version above the database's and not above the program's.
QString firstScriptOfNextVersion(const QString& folder, const Version& database, const std::array<int, 4>& program)
{
    QString best;
    std::pair<int, int> bestPair{};
    const std::pair<int, int> current{database[0], database[1]};
    const std::pair<int, int> limit{program[0], program[1]};
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<Version> version = scriptVersion(entry.fileName());
        if (!version || (*version)[2] != 1)
            continue;
        const std::pair<int, int> pair{(*version)[0], (*version)[1]};
        if (pair > current && pair <= limit && (best.isEmpty() || pair < bestPair)) {
            best = entry.filePath();
            bestPair = pair;
        }
    }
    return best;
}

QString readScript(const QString& path)
{
    const QByteArray bytes = readFile(path);
    const std::optional<QStringConverter::Encoding> signature = QStringDecoder::encodingForData(bytes);
    QString text = signature ? QStringDecoder(*signature)(bytes) : decodeText(bytes, TextEncoding::Ansi);
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    return text;
}

QString statementFailure(const QString& statement, const std::exception& error)
{
    QString text = "Error in Gdb_Update:\n\rSQL Text: " + statement;
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error))
        text += "\n\rError Text: " + database->message();
    return text;
}

} // namespace

void upd_log(const QString& text)
{
    QFile file(GetAppDir() + "upd_log.log");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write((dateTimeText() + "\r\n" + text + "\r\n").toUtf8());
}

void upd_message(const QString& text, MessageKind kind)
{
    Msg_Dlg(text, kind, {Answer::Ok}, Answer::Ok);
    upd_log(text);
}

QStringList scriptStatements(const QString& text)
{
    QStringList parts = text.trimmed().split(u'#');
    parts.removeLast();
    QStringList statements;
    for (const QString& part : std::as_const(parts)) {
        if (!part.trimmed().isEmpty())
            statements << part.trimmed();
    }
    return statements;
}

bool arch_bckp_base(CareTimer& timer)
{
    upd_log(QObject::tr("Стоврення резервної копії бази."));
    QDir().mkpath(archiveFolder());
    if (isLocalFile()) {
        const QString version = get_param("db_ver").value_or(QString());
        if (!gdb_to_arch(safetyArchive(), timer)
            || !gdb_to_arch(archiveFolder() + "before_upd_" + version + ".zip", timer)) {
            upd_message(QObject::tr("Не вдалося зробити архів бази!"), MessageKind::Error);
            return false;
        }
        return true;
    }
    if (!backup_db(timer)) {
        upd_message(QObject::tr("Не вдалося зробити бекап бази!"), MessageKind::Error);
        return false;
    }
    return true;
}

bool rest_base(CareTimer& timer)
{
    if (!isLocalFile())
        return restoreThroughServer(timer);
    const QString archive = resolvePath(safetyArchive());
    if (!QFileInfo::exists(archive)) {
        upd_message(
            QObject::tr("Архів з базою відсутній!\r\nЗверніться до адміністратора. База може бути відновлена з бекапу.")
                + "\r\n" + GetAppDir() + "before_upd.gbk",
            MessageKind::Warning);
        return false;
    }
    const std::optional<QString> file = get_local_db_path();
    if (!file)
        return false;
    disconnectDatabase();
    if (!restoreLocalFile(archive, *file)) {
        reconnect();
        upd_message(QObject::tr("Помилка при розархівуванні архіву ") + archive + "!", MessageKind::Error);
        return false;
    }
    upd_message(QObject::tr("Відновлення бази пройшло успішно!"), MessageKind::Information);
    return reconnect();
}

bool check_for_updates_errors(CareTimer& timer)
{
    // A database without the parameter table is met by the first-run step, which makes it.
    try {
        if (!TableExists("V_PARAM_VALUES"))
            return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
    }
    const std::optional<QString> structure = get_param("db_ver");
    if (!structure) {
        upd_message(QObject::tr("Помилка при перевірці наявної версії бази!"), MessageKind::Error);
        return false;
    }
    if (structure->endsWith(unfinishedSign)) {
        upd_message(QObject::tr("Минуле оновлення структури бази пройшло з помилками!\r\n"
                                "Буде запущена процедура відновлення старої бази."),
                    MessageKind::Warning);
        if (!rest_base(timer))
            return false;
    }
    const std::optional<QString> directories = get_param("spr_ver");
    if (!directories) {
        upd_message(QObject::tr("Помилка при перевірці наявної версії довідників!"), MessageKind::Error);
        return false;
    }
    if (directories->endsWith(unfinishedSign)) {
        upd_message(QObject::tr("Минуле оновлення довідників пройшло з помилками!\r\n"
                                "Буде запущена процедура відновлення старої бази."),
                    MessageKind::Warning);
        return rest_base(timer);
    }
    return true;
}

bool check_ods_version()
{
    // The engine opens no file of an older structure, so such a file never gets here: the log-on has refused it.
    // Converting one would take the previous generation's engine, which this system does not carry.
    const int structure = GetDatabase().structureVersion();
    const QString engine =
        GetReadTransaction().value("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') from rdb$database").toString();
    const QString serverVersion = engine.section(u'.', 0, 1);
    if (structure == 12 && serverVersion == "3.0")
        return true;
    if (structure == 12) {
        upd_message(QObject::tr("Встановлений сервер Firebird повинен бути версії 3.0!\r\nВерсія вашого сервера - %1.")
                        .arg(serverVersion),
                    MessageKind::Warning);
        return false;
    }
    upd_message(QObject::tr("Потрібно оновити базу даних для роботи з новою версією сервера.\r\n"
                            "Перетворення бази цієї версії програмою не підтримується."),
                MessageKind::Warning);
    return false;
}

bool check_first_load(const UpdateWindows& windows)
{
    if (TableExists("V_PARAM_VALUES"))
        return true;
    UpdateProgress silent;
    UpdateProgress& progress = windows.progress ? *windows.progress : silent;
    CareTimer quiet;
    upd_message(QObject::tr("Для роботи нової версії програми, буде створено необхідні об'єкти у базі!"),
                MessageKind::Information);
    progress.begin(QObject::tr("Сворення об'єктів."));
    progress.addLine(QObject::tr("Початок процедури."));
    progress.addLine(QObject::tr("Створення резервної копії бази."));
    if (!arch_bckp_base(windows.timer ? *windows.timer : quiet)) {
        progress.abandon();
        return false;
    }
    progress.addLine(QObject::tr("Резервної копію бази створено."));

    const std::array<std::pair<QString, QString>, 3> steps{{
        {"create table V_PARAM_VALUES (F_PARAM_NAME varchar(255) not null, F_STR_VAL varchar(255), "
         "F_INT_VAL integer, F_DATE_VAL timestamp)",
         QObject::tr("Створено таблицю: V_PARAM_VALUES")},
        {"insert into V_PARAM_VALUES (F_PARAM_NAME, F_STR_VAL) values ('db_ver', '0.0.0')",
         QObject::tr("Додано параметр: db_ver")},
        {"insert into V_PARAM_VALUES (F_PARAM_NAME, F_STR_VAL, F_INT_VAL, F_DATE_VAL) "
         "values ('spr_ver', '0', 0, '2000-01-01 00:00:00')",
         QObject::tr("Додано параметр: spr_ver")},
    }};
    for (const auto& [statement, line] : steps) {
        try {
            Transaction transaction(GetDatabase());
            transaction.execute(statement);
            transaction.commit();
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            progress.abandon();
            upd_message(statementFailure(statement, error), MessageKind::Error);
            return false;
        }
        upd_log(line);
        progress.addLine(line);
    }
    progress.addLine(QObject::tr("Кінець процедури."));
    progress.finish();
    return true;
}

bool run_sql(const QString& script, CareTimer& timer)
{
    upd_log(QObject::tr("Встановленя скрипта оновлення: ") + script);
    if (!arch_bckp_base(timer))
        return false;
    const std::optional<QString> before = readVersionParameter(
        QT_TRANSLATE_NOOP("QObject", "Помилка при отриманні версії бази перед запуском скрипта оновлення!"));
    if (!before
        || !setSign("db_ver", *before + unfinishedSign,
                    QT_TRANSLATE_NOOP("QObject", "Помилка при встановленні мітки перед оновленням бази!")))
        return false;

    QStringList statements;
    try {
        statements = scriptStatements(readScript(script));
    } catch (const FileError& error) {
        upd_message(QString::fromUtf8(error.what()), MessageKind::Error);
        return false;
    }
    for (const QString& statement : std::as_const(statements)) {
        try {
            Transaction transaction(GetDatabase());
            transaction.execute(statement);
            transaction.commit();
        } catch (const std::exception& error) {
            if (const auto* database = dynamic_cast<const DatabaseError*>(&error))
                logDatabaseError(*database);
            upd_message(statementFailure(statement, error), MessageKind::Error);
            return false;
        }
        // A procedure body is seen by later statements only on a new attachment.
        if (statement.contains(u'$') && !reconnect())
            return false;
    }
    upd_log(QObject::tr("Оновлення встановлено."));
    return true;
}

bool check_for_base_updates(const UpdateWindows& windows)
{
    const QString folder = resolvePath(GetAppDir() + scriptFolderName);
    if (!QFileInfo(folder).isDir())
        return true;
    UpdateProgress silent;
    UpdateProgress& progress = windows.progress ? *windows.progress : silent;
    CareTimer quiet;
    CareTimer& timer = windows.timer ? *windows.timer : quiet;

    std::optional<QString> text = get_param("db_ver");
    if (!text) {
        upd_message(QObject::tr("Помилка при отриманні версії бази!"), MessageKind::Error);
        return false;
    }
    std::optional<Version> database = parseVersion(*text);
    if (!database) {
        upd_message(QObject::tr("Невірний формат версії бази в таблиці!"), MessageKind::Error);
        return false;
    }
    const std::optional<std::array<int, 4>> program = programFileVersion();
    if (!program) {
        upd_message(QObject::tr("Невірний формат версії програми!"), MessageKind::Error);
        return false;
    }
    if (std::pair((*program)[0], (*program)[1]) < std::pair((*database)[0], (*database)[1])) {
        upd_message(QObject::tr("Увага!\n\rВерсія бази вища за версію програми!"), MessageKind::Warning);
        return true;
    }

    bool ran = false;
    for (;;) {
        QCoreApplication::processEvents();
        const Version& at = *database;
        QString script = resolvePath(folder + QString("/upd_%1.%2.%3.sql").arg(at[0]).arg(at[1]).arg(at[2] + 1));
        if (!QFileInfo(script).isFile())
            script = firstScriptOfNextVersion(folder, at, *program);
        if (script.isEmpty()) {
            if (ran) {
                progress.addLine(QObject::tr("Процедуру виконано."));
                progress.finish();
            }
            return true;
        }
        if (!isAdministrator()) {
            upd_message(QObject::tr("Присутнє оновлення структури бази даних.\n\r"
                                    "Для його встановлення увійдіть до програми під користувачем SYSDBA."),
                        MessageKind::Information);
            return false;
        }
        if (!std::exchange(ran, true)) {
            upd_message(QObject::tr("Зараз буде встановлено оновлення структури бази!"), MessageKind::Information);
            progress.begin(QObject::tr("Сворення об'єктів."));
            progress.addLine(QObject::tr("Початок процедури."));
        }
        progress.addLine(QObject::tr("Встановлення: ") + QFileInfo(script).fileName());
        if (!run_sql(script, timer)) {
            progress.abandon();
            upd_message(QObject::tr("Помилка при виконанні файлу ") + script + "!", MessageKind::Error);
            return false;
        }
        text = get_param("db_ver");
        if (!text) {
            progress.abandon();
            upd_message(QObject::tr("Помилка при отриманні версії бази!"), MessageKind::Error);
            return false;
        }
        const std::optional<Version> after = parseVersion(*text);
        if (!after) {
            progress.abandon();
            upd_message(QObject::tr("Не вірний формат версії бази в таблиці!"), MessageKind::Error);
            return false;
        }
        // A script that does not raise the version would be found and run again for ever; the sign stays, so that
        // the next start puts back the database of before it.
        if (*after <= *database) {
            set_param(*text + unfinishedSign, "db_ver");
            progress.abandon();
            upd_message(QObject::tr("Скрипт %1 не підвищив версію бази (%2)!").arg(QFileInfo(script).fileName(), *text),
                        MessageKind::Error);
            return false;
        }
        database = after;
    }
}

bool check_for_spr_updates(const UpdateWindows& windows)
{
    const QString folder = resolvePath(GetAppDir() + packageFolderName);
    if (!QFileInfo(folder).isDir())
        return true;
    CareTimer quiet;
    CareTimer& timer = windows.timer ? *windows.timer : quiet;
    const std::optional<QString> installedName = get_param("spr_ver");
    const std::optional<int> installedNumber = get_param_2("spr_ver");
    const std::optional<QDateTime> installedDate = get_param_3("spr_ver");
    if (!installedName) {
        upd_message(QObject::tr("Помилка при перевірці наявної версії довідників!"), MessageKind::Error);
        return false;
    }
    const auto removeFolder = [&folder] {
        upd_log(QObject::tr("Запуск та очікування: ") + "rd /s /q \"" + folder + "\"");
        QDir(folder).removeRecursively();
    };
    const QString iniPath = resolvePath(folder + "/SprUpd.ini");
    if (!QFileInfo(iniPath).isFile()) {
        upd_message(QObject::tr("Файл ") + folder + "/SprUpd.ini"
                        + QObject::tr(" відсутній!\n\rІмпорт довідників не можливий."),
                    MessageKind::Warning);
        removeFolder();
        return true;
    }
    const IniFile ini(iniPath);
    const int number = ini.readInteger("version", "version", 0);
    const QDateTime date = QDateTime::fromString(ini.readString("version", "date"), "dd.MM.yyyy hh:mm:ss").isValid()
                               ? QDateTime::fromString(ini.readString("version", "date"), "dd.MM.yyyy hh:mm:ss")
                               : QDateTime(QDate::fromString(ini.readString("version", "date"), "dd.MM.yyyy"), {});
    const QString name = ini.readString("version", "name", QObject::tr("Параметр відсутній"));
    const bool changeVersion = ini.readBooleanText("version", "change_version").value_or(true);
    const bool checkVersion = ini.readBooleanText("version", "check_version").value_or(true);
    const bool isXml = ini.readBooleanText("sprupd", "isXML").value_or(false);

    if (checkVersion) {
        const QString installedText = installedDate ? dateTimeText(*installedDate) : QString();
        QStringList lines{QObject::tr("Підтвердження заміни довідників."),
                          QString(),
                          QObject::tr("Замінити встановлені довідники"),
                          QObject::tr("Версія: ") + *installedName,
                          QObject::tr("№: ") + QString::number(installedNumber.value_or(0)) + QObject::tr(" Дата: ")
                              + installedText,
                          QString(),
                          QObject::tr("На нові довідники"),
                          QObject::tr("Версія: ") + name,
                          QObject::tr("№: ") + QString::number(number) + QObject::tr(" Дата: ")
                              + (date.isValid() ? dateTimeText(date) : QString())};
        if (*installedName != name || number < installedNumber.value_or(0)
            || (installedDate && date.isValid() && *installedDate > date))
            lines << QString() << QObject::tr("Увага: Версії довідників відрізняються.\n\rЗамінити довідники?");
        if (Msg_Dlg(lines.join("\n\r"), MessageKind::Question, {Answer::Yes, Answer::No}, Answer::Yes) != Answer::Yes) {
            removeFolder();
            return true;
        }
    }
    if (!isAdministrator()) {
        upd_message(
            QObject::tr("Для виконання процедури оновлення довідників, необхідно увійти в програму, як користвач - "
                        "SYSDBA!"),
            MessageKind::Warning);
        return false;
    }
    {
        const std::shared_ptr<void> wait = windows.showWait ? windows.showWait() : nullptr;
        if (!arch_bckp_base(timer))
            return false;
    }
    if (!setSign("spr_ver", *installedName + unfinishedSign,
                 QT_TRANSLATE_NOOP("QObject", "Помилка при встановленні мітки у базі!")))
        return false;

    upd_log(QObject::tr("Початок імпорту довідників."));
    int result = 0;
    try {
        result = windows.importDirectories ? windows.importDirectories(folder, isXml) : 0;
    } catch (const std::exception& error) {
        LogStr(QString::fromUtf8(error.what()));
        result = 0;
    }
    if (result == 0) {
        upd_message(QObject::tr("Помилка при імпорті довідників!"), MessageKind::Error);
        return false;
    }
    if (result == 1 && changeVersion) {
        if (!set_param(name, "spr_ver") || !set_param_2(number, "spr_ver") || !set_param_3("spr_ver", date)) {
            upd_message(QObject::tr("Помилка при встановленні нової версії довідників у базі!"), MessageKind::Error);
            return false;
        }
    } else if (!setSign("spr_ver", *installedName,
                        QT_TRANSLATE_NOOP("QObject", "Помилка при встановленні мітки у базі!"))) {
        return false;
    }
    removeFolder();
    return true;
}

bool check_base_version()
{
    const std::optional<QString> text = get_param("db_ver");
    if (!text) {
        upd_message(QObject::tr("Помилка при отриманні версії бази!"), MessageKind::Error);
        return false;
    }
    const std::optional<Version> version = parseVersion(*text);
    if (!version) {
        upd_message(QObject::tr("Не вірний формат версії бази в таблиці!"), MessageKind::Error);
        return false;
    }
    if (*version < Version{minimumVersion[0], minimumVersion[1], minimumVersion[2]}) {
        upd_message(QObject::tr("Версія бази (") + text->trimmed()
                        + QObject::tr(") менша за мінімально можливу для даної версії програми (") + "1.16.1" + ") !",
                    MessageKind::Warning);
        return false;
    }
    return true;
}

bool CheckForBaseUpdates(const UpdateWindows& windows)
{
    CareTimer quiet;
    CareTimer& timer = windows.timer ? *windows.timer : quiet;
    const std::array<std::pair<std::function<bool()>, const char*>, 6> chain{{
        {[&] { return check_for_updates_errors(timer); },
         QT_TRANSLATE_NOOP("QObject", "Вихід із програми після перевірки на помилки в оновленях.")},
        {[] { return check_ods_version(); },
         QT_TRANSLATE_NOOP("QObject", "Вихід із програми після перевірки ODS версії бази.")},
        {[&] { return check_first_load(windows); },
         QT_TRANSLATE_NOOP("QObject", "Вихід із програми після перевірки на перший запуск.")},
        {[&] { return check_for_base_updates(windows); },
         QT_TRANSLATE_NOOP("QObject", "Вихід із програми після перевірки на оновленя структури бази.")},
        {[&] { return check_for_spr_updates(windows); },
         QT_TRANSLATE_NOOP("QObject", "Вихід із програми після перевірки на оновленя довідників.")},
        {[] { return check_base_version(); },
         QT_TRANSLATE_NOOP("QObject", "Вихід із програми після перевірки версій програми та бази.")},
    }};
    for (const auto& [step, refusal] : chain) {
        bool passed = false;
        try {
            passed = step();
        } catch (const std::exception& error) {
            LogStr(QString::fromUtf8(error.what()));
            upd_log(QString::fromUtf8(error.what()));
        }
        if (!passed) {
            upd_log(QObject::tr(refusal));
            return false;
        }
    }
    return true;
}

} // namespace shell
