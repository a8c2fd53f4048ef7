/*
 * Carries out a directory update from a folder. The settings and the list of directories are
 * gathered first, the user is asked for consent, and only then do the steps that change data
 * begin: listed rows are deleted, then files are imported. Settings are read once, so the text
 * that the user accepts and the steps that follow rest on the same values. Both passes write to
 * one protocol, add to one collection of refreshes and obey one cancellation flag.
 */
#include "exchange/directories/directory_update.h"

#include "core/log.h"
#include "exchange/common/run_lines.h"
#include "exchange/directories/listed_deletion.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace exchange {
namespace {

const QString section = QStringLiteral("sprupd");
const QString protocolName = QStringLiteral("SysTableUPDProtocol");

QString settingsPath(const QString& folder)
{
    return folder + "/SprUpd.ini";
}

} // namespace

std::optional<DirectoryUpdateSettings> DirectoryUpdateSettings::read(const QString& iniPath)
{
    const IniFile ini(iniPath);
    DirectoryUpdateSettings settings;
    // Each key is tied to the member it fills. The first one that cannot be read abandons the
    // whole result, so no caller sees half-filled settings.
    const std::pair<const char*, bool*> required[] = {
        {"ReWriteMode", &settings.rewrite},           {"AutoConfirm", &settings.autoConfirm},
        {"ResToAll", &settings.replaceAll},           {"DeleteFormMode", &settings.deleteForms},
        {"AlgorithmFlds", &settings.algorithmFields}, {"ReferenceFlds", &settings.referenceFields},
    };
    for (const auto& [key, value] : required) {
        const std::optional<bool> read = ini.readBooleanText(section, key);
        if (!read)
            return std::nullopt;
        *value = *read;
    }
    // These two are integers, so that the word True in them counts as false.
    settings.keepColumnWidths = !settings.rewrite && ini.readInteger(section, "SColSaveReWriteFields", 0) != 0;
    // A missing key falls back to 0, so an ini file without it simply skips the deletion pass
    // instead of being rejected.
    settings.deleteListed = ini.readInteger(section, "del_rec", 0) != 0;
    settings.formList = ini.readString(section, "DeleteFormList");
    return settings;
}

DirectoryUpdate::DirectoryUpdate(ProtocolModel& protocol, RunControl& control, AskConflict ask,
                                 TUpdateMessages& refreshes)
    : m_protocol(protocol)
    , m_control(control)
    , m_ask(std::move(ask))
    , m_refreshes(refreshes)
{
}

QList<TSysTableItem> DirectoryUpdate::packagedDirectories(const QString& folder, bool isXml)
{
    QList<TSysTableItem> found;
    // Walking the fixed list, not the folder, keeps the processing order independent of how the
    // file system lists the files.
    for (const TSysTableItem& item : exchangedDirectories()) {
        if (fileExists(folder + "/" + item.stFileName() + fileExtension(isXml ? eftXml : eftDbf)))
            found << item;
    }
    return found;
}

QString DirectoryUpdate::confirmation(const DirectoryUpdateSettings& settings, const QList<TSysTableItem>& directories)
{
    QStringList parts{QObject::tr("В результаті оновлення дані в довідниках буде повністю або частково змінено.\n\r"
                                  "Список довідників, що оновлюються:")};
    for (const TSysTableItem& item : directories)
        parts << item.SysTableName + " - " + item.CaptionLong;
    // Deleting forms overrides rewriting, because the import merges rows whenever it has forms to
    // replace. With both set the text must therefore speak of adding rows, not of emptying the
    // directories.
    if (settings.rewrite && !settings.deleteForms) {
        parts << QObject::tr("Перед оновленям наявні дані у довідниках будуть видалені.");
    } else {
        if (settings.deleteForms)
            parts << QObject::tr("Перед оновленням буде видалено дані по таким формам: ") + settings.formList + ".";
        parts << QObject::tr("При оновлені нові записи будуть додані до наявного вмісту довідників.");
        // replaceAll has a say only under autoConfirm; runSteps() builds the import's standing
        // answer by the same rule, so the two must change together.
        if (!settings.autoConfirm)
            parts << QObject::tr("При збігу записів буде виводитись запит користувачеві.");
        else if (settings.replaceAll)
            parts << QObject::tr("При збігу записів у довідниках будуть записані нові записи.");
        else
            parts << QObject::tr("При збігу записів у довідниках будуть збережені старі записи.");
    }
    parts << QObject::tr("Продовжити?");
    return parts.join("\n\r");
}

DirectoryUpdateResult DirectoryUpdate::run(const QString& folder, bool isXml, const Confirm& confirm,
                                           const std::function<void(const QString&)>& tell)
{
    const QString iniPath = settingsPath(folder);
    if (!fileExists(iniPath)) {
        tell(QObject::tr("Не знайдено файл: ") + iniPath);
        return DirectoryUpdateResult::Failed;
    }
    const std::optional<DirectoryUpdateSettings> settings = DirectoryUpdateSettings::read(resolvePath(iniPath));
    if (!settings) {
        tell(QObject::tr("Невірний параметр у : ") + iniPath);
        return DirectoryUpdateResult::Failed;
    }
    const QList<TSysTableItem> directories = packagedDirectories(folder, isXml);
    // Nothing has been changed up to here, so a refusal needs no undoing.
    if (!confirm(confirmation(*settings, directories)))
        return DirectoryUpdateResult::Refused;
    // A failure that ends the run leaves the package unloaded, so that the start puts back the database of before.
    try {
        return runSteps(folder, isXml, *settings, directories) ? DirectoryUpdateResult::Done
                                                               : DirectoryUpdateResult::Failed;
    } catch (const std::exception& error) {
        LogStr(QObject::tr("Оновлення довідників перервано: ") + QString::fromUtf8(error.what()));
        m_protocol.AddProtocolLine(LineKind::Error, withDetails(QObject::tr("Оновлення довідників перервано."), error));
        return DirectoryUpdateResult::Failed;
    }
}

bool DirectoryUpdate::runSteps(const QString& folder, bool isXml, const DirectoryUpdateSettings& settings,
                               const QList<TSysTableItem>& directories)
{
    // The result is false only when a cancellation was seen; a directory that fails on its own
    // does not alter it, and an exception leaves through run().
    beginRun(m_protocol, QObject::tr("Початок імпорту довідників."));
    bool cancelled = false;
    // Once a cancellation is seen it sticks, so one noticed in the deletion loop also keeps the
    // import loop from starting.
    const auto mayGoOn = [&] {
        cancelled = cancelled || m_control.cancelled();
        return !cancelled;
    };

    if (settings.deleteListed) {
        // Files of rows to delete are DBF even when the directories themselves come as XML.
        const TImportFileList deletions({folder}, ".DBF");
        ListedDeletion deletion(m_protocol, m_control);
        // All exchanged directories are tried here, not just the packaged ones, since a directory
        // may come with a file of rows to delete and no file to import.
        for (const TSysTableItem& item : exchangedDirectories()) {
            if (!mayGoOn())
                break;
            if (!fileExists(folder + "/" + item.stFileName(true) + ".dbf"))
                continue;
            if (deletion.DeleteListedRecords(item, deletions))
                m_refreshes.Add(refreshAfterChangeOf(item.SysTableName));
        }
    }

    const TExportFileType type = isXml ? eftXml : eftDbf;
    const TImportFileList files({folder}, fileExtension(type));
    DirectoryImportOptions options{
        .fileType = type, .rewrite = settings.rewrite, .keepColumnWidths = settings.keepColumnWidths};
    // Without autoConfirm the answer stays empty, which leaves each conflict to the user.
    if (settings.autoConfirm)
        options.autoAnswer = settings.replaceAll ? ConflictAnswer::Replace : ConflictAnswer::Skip;
    // Left at its default, the remover holds no forms, and `rewrite` alone then decides between
    // emptying and merging.
    if (settings.deleteForms)
        options.replacedForms =
            TImportFormRemover(settings.formList, settings.algorithmFields, settings.referenceFields);
    TImportSysTable importer(m_protocol, m_control, m_ask, m_refreshes);
    for (const TSysTableItem& item : directories) {
        if (!mayGoOn())
            break;
        // The call returns nothing: its failures are found in the protocol, and the loop moves on
        // to the next directory.
        importer.ImportSysTable(item, files, options);
        m_protocol.AddProtocolSeparator();
    }
    // Reached after a cancellation too, so an interrupted run still gets its closing line; an
    // exception skips it.
    endRun(m_protocol,
           cancelled ? QObject::tr("Імпорт довідників скасовано.") : QObject::tr("Імпорт довідників виконано."),
           protocolName);
    return !cancelled;
}

} // namespace exchange
