#include "shell/program_update.h"

#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/settings.h"
#include "platform/files/archive.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "shell/auxiliary_db.h"
#include "shell/update_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace shell {
namespace {

const QString copierName = QStringLiteral("Swapkin");
const QString packageFolderName = QStringLiteral("TempUpdDir");
/// Far above any real package, which holds the program and its templates.
constexpr qint64 packageCeiling = qint64(1) << 30;
const QByteArray markerLead = QByteArrayLiteral("ZentravInstaller:");

QString packageFolder()
{
    return GetAppDir() + packageFolderName;
}

/// The installed and the packaged update level of "Ini/UpdVer.ini".
int updateLevel(const QString& file, int fallback)
{
    return IniFile(file).readInteger("version", "version", fallback);
}

/// A new copier from the package replaces the installed one; a failure puts the old one back.
bool replaceCopier(const QString& unpacked)
{
    const QString installed = copierFile();
    const QString backup = installed + ".bak";
    QFile::remove(backup);
    const QString packaged = resolvePath(unpacked + "/" + copierName);
    if (!QFileInfo(packaged).isFile())
        return true;
    if (QFileInfo::exists(installed) && !QFile::rename(installed, backup)) {
        upd_message(QObject::tr("Не вдається замінити файл: ") + "\r\n" + installed, MessageKind::Error);
        return false;
    }
    if (!QFile::copy(packaged, installed)
        || !QFile::setPermissions(installed, QFile::permissions(installed) | QFile::ExeOwner | QFile::ExeUser
                                                 | QFile::ExeGroup | QFile::ExeOther)) {
        QFile::remove(installed);
        QFile::rename(backup, installed);
        upd_message(QObject::tr("Не вдається замінити файл: ") + "\r\n" + installed, MessageKind::Error);
        return false;
    }
    QFile::remove(backup);
    QFile::remove(packaged);
    return true;
}

} // namespace

std::optional<InstallerMarker> readInstallerMarker(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read in blocks that overlap by the marker's longest length, so that one cut in two is still found.
    constexpr qint64 block = 1 << 20;
    constexpr int longest = 256;
    QByteArray carried;
    while (!file.atEnd()) {
        const QByteArray bytes = carried + file.read(block);
        const qsizetype at = bytes.indexOf(markerLead);
        if (at >= 0) {
            QByteArray rest = bytes.mid(at + markerLead.size(), longest);
            if (rest.size() < longest && !file.atEnd())
                rest += file.read(longest - rest.size());
            const qsizetype end = rest.indexOf('\0');
            if (end < 0)
                return std::nullopt;
            const QString text = QString::fromUtf8(rest.left(end));
            if (!text.contains(u'|'))
                return std::nullopt;
            return InstallerMarker{text.section(u'|', 0, 0), text.section(u'|', 1)};
        }
        carried = bytes.right(markerLead.size());
    }
    return std::nullopt;
}

QString copierFile()
{
    return resolvePath(GetAppDir() + copierName);
}

void removeUnpackedPackage()
{
    QDir(packageFolder()).removeRecursively();
}

int execute_updates(const QString& package, const std::function<std::shared_ptr<void>()>& showWait)
{
    upd_log(QObject::tr("Початок програмного оновлення."));
    if (!fileExists(package)) {
        upd_message(QObject::tr("Вибраний файл не знайдено!") + "\r\n" + package, MessageKind::Error);
        return 0;
    }
    if (!QFileInfo(copierFile()).isFile()) {
        upd_message(QObject::tr("Не вдається знайти файл: ") + "\r\n" + copierFile(), MessageKind::Error);
        return 0;
    }
    const QString unpacked = packageFolder();
    upd_log(QObject::tr("Запуск та очікування: ") + "rd /s /q \"" + unpacked + "\"");
    removeUnpackedPackage();
    if (!QDir().mkpath(unpacked)) {
        removeUnpackedPackage();
        upd_message(QObject::tr("Не вдається створити директорію: ") + "\r\n" + unpacked, MessageKind::Error);
        return 0;
    }
    try {
        const std::shared_ptr<void> wait = showWait ? showWait() : nullptr;
        unpackArchive(resolvePath(package), unpacked, {}, packageCeiling);
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
        removeUnpackedPackage();
        // The reason, a package too large for its bound among them, is the user's to see as well.
        upd_message(QObject::tr("Помилка під час розархівування пакету оновлення!") + "\r\n"
                        + QString::fromUtf8(error.what()),
                    MessageKind::Error);
        return 0;
    }
    const QString packagedLevel = resolvePath(unpacked + "/Ini/UpdVer.ini");
    if (!QFileInfo(packagedLevel).isFile()) {
        upd_message(QObject::tr("Архів - не є пакетом оновлення!"), MessageKind::Error);
        return 0;
    }
    const IniFile packagedIni(packagedLevel);
    if (!packagedIni.readBooleanText("version", "check_version").value_or(true)) {
        if (!QFile::remove(packagedLevel)) {
            upd_message(QObject::tr("Помилка при видаленні файлу!") + "\n\r" + packagedLevel, MessageKind::Error);
            return 0;
        }
    } else if (const QString installedLevel = resolvePath(GetAppDir() + "Ini/UpdVer.ini");
               QFileInfo(installedLevel).isFile()) {
        const int offered = updateLevel(packagedLevel, 1);
        const int installed = updateLevel(installedLevel, 0);
        if (offered < installed) {
            upd_message(QObject::tr("Версія оновлення в архіві (%1), менша версії оновлення програми (%2)!")
                            .arg(offered)
                            .arg(installed),
                        MessageKind::Warning);
            return 0;
        }
        if (offered == installed
            && Msg_Dlg(QObject::tr("Версія оновлення в архіві (%1), рівна версії оновлення програми (%2)!")
                               .arg(offered)
                               .arg(installed)
                           + "\n\r" + QObject::tr("Продовжувати оновлення?"),
                       MessageKind::Warning, {Answer::Yes, Answer::No}, Answer::No)
                   != Answer::Yes)
            return 0;
    }
    if (!replaceCopier(unpacked))
        return 0;

    upd_log(QObject::tr("Запуск програми копіювання."));
    const QString programFolder = GetAppDir().chopped(1);
    // The program starts again under the name it runs by now.
    const QString programFile = programFolder + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!QProcess::startDetached(copierFile(), {unpacked, programFolder, programFile}, programFolder)) {
        upd_message(QObject::tr("Не вдається запустити програму копіювання: ") + "\r\n" + copierFile(),
                    MessageKind::Error);
        return 0;
    }
    return 1;
}

bool execute_setup_updates(const QString& installer, bool store)
{
    if (!fileExists(installer)) {
        ShowErr(QObject::tr("Файл - ") + installer + QObject::tr(" - не знайдено!"));
        return false;
    }
    const QString path = resolvePath(installer);
    const bool executable = QFileInfo(path).suffix().toUpper() == u"EXE" || QFileInfo(path).isExecutable();
    if (!executable) {
        ShowErr(QObject::tr("Файл - ") + installer + QObject::tr(" - не є виконуваним!"));
        return false;
    }
    const std::optional<InstallerMarker> marker = readInstallerMarker(path);
    if (!marker || marker->product.trimmed().toUpper() != u"ZENTRAV") {
        ShowErr(QObject::tr("Файл - ") + installer + QObject::tr(" - не є файлом оновлення!"));
        return false;
    }
    if (store)
        TAuxiliaryDb::GetInstance().UpdateData(path, marker->version);
    // Each switch is an argument of its own, so the quotes that a command line would need are not part of them.
    const QStringList switches{"/SILENT", "/NOCANCEL", "/DIR=" + GetAppDir(), "/TYPE=upd_type", "/NOICONS"};
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    if (!QProcess::startDetached(path, switches, GetAppDir())) {
        ShowErr(QObject::tr("Не вдається запустити файл: ") + installer);
        return false;
    }
    t_program_settings& settings = get_program_settings();
    settings.failedProgramUpdate = true;
    settings.WriteConfigIni();
    return true;
}

} // namespace shell
