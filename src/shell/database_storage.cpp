#include "shell/database_storage.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/firebird_server.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/settings.h"
#include "platform/files/file_io.h"
#include "platform/files/scratch_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>

namespace shell {
namespace {

const QString descriptionsName = QStringLiteral("archives.dat");
const QString currentName = QStringLiteral("data.dat");

QString descriptionsFile()
{
    return GetAppDir() + descriptionsName;
}

QString currentFile()
{
    return GetAppDir() + currentName;
}

/// ANSI, unless a signature says UTF-8 or UTF-16.
QStringList readDescriptionLines(const QString& path)
{
    if (!fileExists(path))
        return {};
    const QByteArray bytes = readFile(path);
    const auto signature = QStringDecoder::encodingForData(bytes);
    QString text = signature && *signature != QStringConverter::Utf8 ? QStringDecoder(*signature)(bytes)
                                                                     : decodeText(bytes, TextEncoding::Ansi);
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    return text.replace("\r\n", "\n").split(u'\n', Qt::SkipEmptyParts);
}

QString archiveFolder()
{
    return GetAppDir() + "Archive/";
}

/// Starts where the archives are, when there are any.
QString archiveDialogFolder()
{
    return QFileInfo(resolvePath(archiveFolder())).isDir() ? resolvePath(archiveFolder()) : GetAppDir();
}

bool isDescriptionFile(const QString& name)
{
    return name.compare(currentName, Qt::CaseInsensitive) == 0;
}

/// Never lets a failure of the database get past: the caller has something to say first.
bool reconnect()
{
    try {
        TDBProperties::GetInstance().DbCurrentUserConnect();
        return true;
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        return false;
    }
}

/// Checks that a file is a database that the engine opens, and takes its attachment away again.
void checkOpens(const QString& file)
{
    Database probe(file, administratorCredentials());
    probe.structureVersion();
}

void renameOver(const QString& from, const QString& to)
{
    if (const std::error_code error = replaceFile(from, to))
        throw FileError(
            QObject::tr("Не вдалося замінити файл %1: %2").arg(to, QString::fromStdString(error.message())));
}

} // namespace

std::optional<TDatabaseDescription> TDatabaseDescription::parse(const QString& line)
{
    const qsizetype first = line.indexOf(u'\t');
    const qsizetype second = first < 0 ? -1 : line.indexOf(u'\t', first + 1);
    if (second < 0)
        return std::nullopt;
    return TDatabaseDescription{line.left(first), line.mid(first + 1, second - first - 1),
                                line.mid(second + 1).trimmed()};
}

QString TDatabaseDescription::line() const
{
    return FFileName + u'\t' + FDescription + u'\t' + FThird;
}

QString TDatabaseDescription::archivePath() const
{
    QString path = FFileName;
    path.replace(u'\\', u'/');
    return path.contains(u'/') ? path : archiveFolder() + path;
}

void ArchiveExecute(CareTimer& timer, const QString& archive, const QList<ArchiveMember>& files, bool endMessage)
{
    timer.start(true);
    auto finish = qScopeGuard([&timer] { timer.finish(false); });
    packArchive(archive, files, [&timer] { timer.pump(); });
    finish.dismiss();
    timer.finish(endMessage);
}

TDatabaseStorage::TDatabaseStorage(CareTimer& timer)
    : m_timer(timer)
{
    UpdateCurrentDescription();
    LoadDescriptions();
}

void TDatabaseStorage::LoadDescriptions()
{
    m_descriptions.clear();
    for (const QString& line : readDescriptionLines(descriptionsFile())) {
        if (auto description = TDatabaseDescription::parse(line))
            m_descriptions.push_back(std::move(*description));
    }
}

void TDatabaseStorage::SaveDescriptions() const
{
    QStringList lines;
    for (const TDatabaseDescription& description : m_descriptions)
        lines << description.line();
    writeLines(descriptionsFile(), lines);
}

void TDatabaseStorage::AppendDescription(const TDatabaseDescription& description)
{
    for (TDatabaseDescription& listed : m_descriptions) {
        if (listed.FFileName.compare(description.FFileName, Qt::CaseInsensitive) == 0) {
            listed.FDescription = description.FDescription;
            return;
        }
    }
    m_descriptions.push_back({description.FFileName, description.FDescription, {}});
}

void TDatabaseStorage::SetCurrentDescription(const std::optional<TDatabaseDescription>& description) const
{
    writeLines(currentFile(), {description.value_or(m_current).line()});
}

void TDatabaseStorage::UpdateCurrentDescription()
{
    m_current =
        TDatabaseDescription::parse(readDescriptionLines(currentFile()).value(0)).value_or(TDatabaseDescription());
}

bool TDatabaseStorage::isCurrent(const TDatabaseDescription& description) const
{
    return description.FFileName.compare(m_current.FFileName, Qt::CaseInsensitive) == 0;
}

bool TDatabaseStorage::BackupDBToArchive(const NoteEditor& editNote)
{
    if (!GetDatabase().isOpen())
        return false;
    const auto chosen = chooseFileToSave(QObject::tr("Резервування бази даних"), archiveDialogFolder(),
                                         QObject::tr("Zip archives (*.zip)"), "zip");
    if (!chosen)
        return false;
    const QString file = *chosen;
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        throw FileError(QObject::tr("Не можливо створити каталог %1!").arg(folder));

    QString note = m_current.FDescription;
    if (!editNote(note, QObject::tr("Примітка або опис бази даних")))
        note.clear();
    const TDatabaseDescription description{QDir::toNativeSeparators(file), note, {}};
    if (!note.isEmpty())
        SetCurrentDescription(description);
    // A described archive is the open database as it is now, so the database is its copy from here on.
    auto settle = qScopeGuard([this] {
        try {
            SetCurrentDescription();
        } catch (const FileError& error) {
            LogStr(QString::fromUtf8(error.what()));
        }
    });

    if (QFileInfo::exists(file)
        && !ShowQuestion(QObject::tr("Перезаписати файл %1?").arg(QFileInfo(file).fileName()), Answer::Yes))
        return false;

    const QString database = TDBProperties::GetInstance().DBName();
    QList<ArchiveMember> members{{database, QFileInfo(database).fileName()}};
    if (!note.isEmpty())
        members << ArchiveMember{currentFile(), currentName};
    disconnectDatabase();
    {
        const auto reconnectAfter = qScopeGuard([] { reconnectOrWarn(); });
        ArchiveExecute(m_timer, file, members, false);
    }
    if (!note.isEmpty()) {
        AppendDescription(description);
        SaveDescriptions();
        m_current = description;
    }
    // Said once the program works on, so that the menu is back behind the message.
    m_timer.finish(true);
    return true;
}

bool TDatabaseStorage::RestoreLocalDatabase()
{
    if (!GetDatabase().isOpen())
        return false;
    if (is_local(TDBProperties::GetInstance().databaseName().trimmed()) != 1) {
        ShowInf(QObject::tr("Ви можете зробити відновлення тільки для локальної бази даних!"));
        return false;
    }
    const auto chosen = chooseFileToOpen(QObject::tr("Відновлення бази даних"), archiveDialogFolder(),
                                         QObject::tr("Archives (*.zip *.7z *.rar)"));
    if (!chosen)
        return false;
    if (!fileExists(*chosen)) {
        ShowErr(QObject::tr("Файл \"%1\" не існує!").arg(*chosen));
        return false;
    }
    m_databasePath = TDBProperties::GetInstance().DBName();
    replaceDatabase(*chosen);
    m_timer.finish(true);
    return true;
}

bool TDatabaseStorage::StoreDatabase(const NoteEditor& editNote)
{
    if (m_current.FFileName.isEmpty() || !fileExists(m_current.archivePath()))
        return BackupDBToArchive(editNote);

    disconnectDatabase();
    auto reconnectOnFailure = qScopeGuard([] { reconnect(); });
    SetCurrentDescription();
    ArchiveExecute(m_timer, m_current.archivePath(),
                   {{m_databasePath, QFileInfo(m_databasePath).fileName()}, {currentFile(), currentName}}, false);
    reconnectOnFailure.dismiss();
    return true;
}

void TDatabaseStorage::RestoreDatabase(const QString& fileName)
{
    const TDatabaseDescription source{fileName, {}, {}};
    replaceDatabase(source.archivePath());
    m_timer.finish(false);
}

bool TDatabaseStorage::SelectDatabase(const TDatabaseDescription& description, const NoteEditor& editNote)
{
    if (ShowQuestion(QObject::tr("Зберегти зміни поточної бази?"), Answer::Yes) && !StoreDatabase(editNote))
        return false;
    RestoreDatabase(description.FFileName);
    return true;
}

/// The archive is unpacked beside the database, so that the new file can be renamed over the old in one step once
/// it has been seen to open.
void TDatabaseStorage::replaceDatabase(const QString& archive)
{
    const QString database = m_databasePath;
    disconnectDatabase();
    auto reconnectOnFailure = qScopeGuard([this] {
        m_timer.finish(false);
        reconnect();
    });
    m_timer.start(false);

    const ScratchFolder work(QFileInfo(database).absolutePath() + "/restore-XXXXXX");
    if (!work.isValid())
        throw FileError(QObject::tr("Не вдалося створити тимчасовий каталог біля файлу %1").arg(database));
    QStringList names = unpackArchive(archive, work.path(), [this] { m_timer.pump(); });
    const auto description = std::ranges::find_if(names, isDescriptionFile);
    const QString descriptionName = description == names.end() ? QString() : *description;
    names.removeAll(descriptionName);
    if (names.size() != 1)
        throw FileError(
            QObject::tr("В архіві %1 має бути один файл бази даних, а знайдено %2.").arg(archive).arg(names.size()));
    const QString unpacked = work.filePath(names.first());
    try {
        checkOpens(unpacked);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        throw FileError(QObject::tr("Файл %1 з архіву %2 не є базою даних.").arg(names.first(), archive));
    }

    // The description goes first: a database under the description of another would later be saved over that
    // other's archive.
    if (descriptionName.isEmpty())
        SetCurrentDescription(TDatabaseDescription());
    else
        writeFile(currentFile(), readFile(work.filePath(descriptionName)));
    try {
        renameOver(unpacked, database);
    } catch (const FileError&) {
        try {
            SetCurrentDescription();
        } catch (const FileError& error) {
            LogStr(QString::fromUtf8(error.what()));
        }
        throw;
    }
    reconnectOnFailure.dismiss();
    UpdateCurrentDescription();
}

void GdbToRar(CareTimer& timer)
{
    const QString database = TDBProperties::GetInstance().DBName();
    disconnectDatabase();
    ArchiveExecute(timer, GetAppDir() + "gdb_old.zip", {{database, QFileInfo(database).fileName()}}, false);
}

bool reconnectOrWarn()
{
    if (reconnect())
        return true;
    ShowWarn(QObject::tr("Не вдається з'єднатися з базою даних!"));
    return false;
}

} // namespace shell
