#include "shell/database_storage.h"

#include "core/database/connection.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "platform/files/code_page.h"
#include "platform/files/file_io.h"
#include "platform/files/scratch_folder.h"
#include "shell/program_database.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <variant>

namespace shell {
namespace {

const QString descriptionsName = QStringLiteral("archives.dat");
const QString currentName = QStringLiteral("data.dat");
/// Beside the database: the restore of the Service menu's, and the updates' recovery's.
const QString restoreFolder = QStringLiteral("/restore-XXXXXX");
const QString recoveryFolder = QStringLiteral("/.restore-XXXXXX");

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

/// A restore changes two files, the description and the database, and cannot rename both in one step. Before it
/// changes either it writes down what it is about to do: the database file, the identity of the file that is to
/// take its place, and the description before and after. A start that finds the note settles the description by
/// the file it finds under the database's name, so that a database never passes for another stored one.
const QString restoreNoteName = QStringLiteral("data.dat.restore");

QString restoreNoteFile()
{
    return GetAppDir() + restoreNoteName;
}

/// A description file's contents, or nothing for no file.
using DescriptionBytes = std::optional<QByteArray>;

QByteArray noteField(const DescriptionBytes& bytes)
{
    return bytes ? "=" + bytes->toBase64() : QByteArray("-");
}

/// Nothing for "-", what the field holds for "=" and base64; no answer for a field of neither form.
std::optional<DescriptionBytes> fromNoteField(const QByteArray& field)
{
    if (field == "-")
        return DescriptionBytes();
    if (!field.startsWith('='))
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(field.mid(1), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return DescriptionBytes(std::move(*decoded));
}

DescriptionBytes currentDescriptionBytes()
{
    return QFileInfo::exists(currentFile()) ? DescriptionBytes(readFile(currentFile())) : std::nullopt;
}

void writeDescriptionBytes(const DescriptionBytes& bytes)
{
    if (bytes)
        writeFile(currentFile(), *bytes);
    else if (QFileInfo::exists(currentFile()) && !QFile::remove(currentFile()))
        throw FileError(QObject::tr("Не вдалося видалити файл %1").arg(currentFile()));
}

void writeRestoreNote(const QString& database, const QString& replacement, const DescriptionBytes& before,
                      const DescriptionBytes& after)
{
    writeFile(restoreNoteFile(), database.toUtf8() + '\n' + fileIdentity(replacement).toUtf8() + '\n'
                                     + noteField(before) + '\n' + noteField(after) + '\n');
}

/// What a restore note says, once it has proved to be about the open database: the identity of the file that was to
/// replace it, and the description before and after.
struct RestoreNote
{
    QString replacement;
    DescriptionBytes before;
    DescriptionBytes after;
};

/// The note, or why it is no note of a restore of the open database. A restore writes the note, then the new
/// description, then renames the database: whatever a kill cut short, the description is one of the two that the note
/// holds.
std::variant<RestoreNote, QString> readRestoreNote(const QString& note)
{
    const QList<QByteArray> fields = readFile(note).split('\n');
    if (fields.size() < 4)
        return QObject::tr("його не дописано");
    const QString database = QString::fromUtf8(fields[0]);
    const QString open = TDBProperties::GetInstance().DBName();
    if (!QFileInfo(database).isFile())
        return QObject::tr("файлу бази даних %1, який у ньому названо, немає").arg(database);
    if (fileIdentity(database) != fileIdentity(open))
        return QObject::tr("він про файл %1, а не про відкриту базу даних %2").arg(database, open);
    const std::optional<DescriptionBytes> before = fromNoteField(fields[2]);
    const std::optional<DescriptionBytes> after = fromNoteField(fields[3]);
    if (!before || !after)
        return QObject::tr("опис бази даних у ньому пошкоджено");
    const DescriptionBytes now = currentDescriptionBytes();
    if (now != *before && now != *after)
        return QObject::tr("файл %1 змінено після нього").arg(currentFile());
    return RestoreNote{QString::fromUtf8(fields[1]), *before, *after};
}

/// Puts the description that belongs to the file under the database's name, after a restore that was cut short. A
/// note that does not prove to be about that file is set aside, untouched, and the description kept.
void settleInterruptedRestore()
{
    const QString note = restoreNoteFile();
    // Before the settings name the database there is nothing to hold the note against; it waits for a later call.
    if (!QFileInfo::exists(note) || TDBProperties::GetInstance().DBName().isEmpty())
        return;
    const auto read = readRestoreNote(note);
    if (const auto* refusal = std::get_if<QString>(&read)) {
        const QString aside = note + ".refused";
        const bool setAside = !replaceFile(note, aside);
        LogStr(
            QObject::tr("Файл %1 не застосовано: %2. Опис бази даних залишено без змін, а файл %3.")
                .arg(note, *refusal,
                     setAside ? QObject::tr("перейменовано на %1").arg(aside) : QObject::tr("не вдалося відкласти")));
        if (!setAside)
            throw FileError(QObject::tr("Не вдалося перейменувати файл %1").arg(note));
        return;
    }
    const RestoreNote& restore = std::get<RestoreNote>(read);
    const QString database = TDBProperties::GetInstance().DBName();
    const bool replaced = !restore.replacement.isEmpty() && fileIdentity(database) == restore.replacement;
    writeDescriptionBytes(replaced ? restore.after : restore.before);
    LogStr(replaced ? QObject::tr("Перерване відновлення бази даних завершено: опис відновленої бази записано.")
                    : QObject::tr("Перерване відновлення бази даних не замінило базу: повернуто її опис."));
    if (!QFile::remove(note))
        throw FileError(QObject::tr("Не вдалося видалити файл %1").arg(note));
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
    try {
        settleInterruptedRestore();
    } catch (const FileError& error) {
        // Without its true description the database is saved only into an archive that the user chooses.
        LogStr(QString::fromUtf8(error.what()));
        m_current = TDatabaseDescription();
        return;
    }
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

    if (fileExists(file)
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

    const ScratchFolder work(QFileInfo(database).absolutePath() + restoreFolder);
    if (!work.isValid())
        throw FileError(QObject::tr("Не вдалося створити тимчасовий каталог біля файлу %1").arg(database));
    QStringList names = unpackArchive(
        archive, work.path(), [this] { m_timer.pump(); }, noUnpackCeiling, storedDatabaseExpansion);
    const auto description = std::ranges::find_if(names, isDescriptionFile);
    const QString descriptionName = description == names.end() ? QString() : *description;
    names.removeAll(descriptionName);
    if (names.size() != 1)
        throw FileError(
            QObject::tr("В архіві %1 має бути один файл бази даних, а знайдено %2.").arg(archive).arg(names.size()));
    const QString unpacked = work.filePath(names.first());
    std::optional<QString> foreign;
    try {
        foreign = foreignDatabaseReason(unpacked);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        throw FileError(QObject::tr("Файл %1 з архіву %2 не є базою даних.").arg(names.first(), archive));
    }
    if (foreign)
        throw FileError(QObject::tr("Файл %1 з архіву %2 не є базою даних програми: %3. Поточну базу даних залишено "
                                    "без змін.")
                            .arg(names.first(), archive, *foreign));

    // A database under the description of another would later be saved over that other's archive, so the two
    // change under a note that lets the next start finish what a kill cut short.
    const DescriptionBytes before = currentDescriptionBytes();
    const DescriptionBytes after = descriptionName.isEmpty()
                                       ? encodeText(TDatabaseDescription().line() + "\r\n", TextEncoding::Ansi)
                                       : readFile(work.filePath(descriptionName));
    writeRestoreNote(database, unpacked, before, after);
    try {
        writeDescriptionBytes(after);
        renameOver(unpacked, database);
    } catch (const FileError&) {
        try {
            writeDescriptionBytes(before);
            QFile::remove(restoreNoteFile());
        } catch (const FileError& error) {
            LogStr(QString::fromUtf8(error.what()));
        }
        throw;
    }
    reconnectOnFailure.dismiss();
    if (!QFile::remove(restoreNoteFile()))
        LogStr(QObject::tr("Не вдалося видалити файл %1").arg(restoreNoteFile()));
    UpdateCurrentDescription();
}

void RemoveAbandonedRestores()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    if (is_local(properties.databaseName().trimmed()) == 0)
        return;
    const QString folder = QFileInfo(properties.DBName()).absolutePath();
    for (const QString& pattern : {restoreFolder, recoveryFolder})
        ScratchFolder::removeAbandoned(folder + pattern);
}

bool reconnectOrWarn()
{
    if (reconnect())
        return true;
    ShowWarn(QObject::tr("Не вдається з'єднатися з базою даних!"));
    return false;
}

} // namespace shell
