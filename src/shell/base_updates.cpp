/*
 * Decides at start-up whether the program may work with the connected database, and brings that
 * database up to date first where it can. CheckForBaseUpdates runs the steps in a fixed order and
 * stops at the first that refuses or throws. The steps share their state through the parameters
 * db_ver and spr_ver: before a change a sign is appended to the stored value, and it goes only
 * when the change has completed, so an interrupted update can be recognised later. A backup is
 * made before the sign is set. Structure scripts pass through run_sql one at a time, and db_ver is
 * read again after each to choose the next.
 */
#include "shell/base_updates.h"

#include "core/database/connection.h"
#include "core/database/database_parameters.h"
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/text.h"
#include "core/version.h"
#include "platform/files/code_page.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "shell/update_log.h"
#include "shell/update_recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <array>

namespace shell {
namespace {

// Both folder names are resolved against the program's own folder. A missing folder means there is
// nothing to install, and the step passes.
const QString scriptFolderName = QStringLiteral("DbStructUpd");
const QString packageFolderName = QStringLiteral("SprUpd");
// The lowest database version that check_base_version accepts. Its refusal message spells the same
// version as text, so the two must be changed together.
constexpr int minimumVersion[] = {1, 16, 1};
/// The engine parses an expression by recursion on the caller's stack: a statement of some 23,000 terms ends the
/// process, the database unharmed. Real statements, procedure bodies included, are a few kilobytes; this leaves the
/// deepest nesting that fits within it well short of the crash.
constexpr qsizetype statementLimit = 32 * 1024;
/// Within that length the engine's parser still takes memory with the square of the nesting: a statement of 16,000
/// nested parentheses took 9 GiB, 4,000 some 600 MiB. Real scripts nest a few levels deep, procedure bodies included.
constexpr int nestingLimit = 64;

using Version = std::array<int, 3>;

std::optional<Version> parseVersion(const QString& text)
{
    static const QRegularExpression pattern(R"(^(\d+)\.(\d+)\.(\d+)$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return Version{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

// Goes by the name of the logged-on user alone, in any letter case; roles and grants play no part.
bool isAdministrator()
{
    return TDBProperties::GetInstance().userName().compare(administratorName, Qt::CaseInsensitive) == 0;
}

// The failure text arrives untranslated and is translated here, so a caller has to mark its
// literal with QT_TRANSLATE_NOOP for the translation tools to find it.
std::optional<QString> readVersionParameter(const char* failure)
{
    std::optional<QString> value = get_param("db_ver");
    if (!value)
        upd_message(QObject::tr(failure), MessageKind::Error);
    return value;
}

// Both sets and clears a sign, since it merely stores the value it is given. Mind the order of
// arguments: set_param takes the value first and the name second, the reverse of this function.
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
    // The anchors keep out copies and notes lying in the same folder, such as "upd_1.17.1.sql.bak"
    // or "old_upd_1.17.1.sql".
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
    // The listing's order does not matter, because the smallest fitting pair is kept. With the
    // database at 1.16.3, the program at 1.18 and scripts 1.17.1, 1.17.2, 1.18.1 and 1.19.1, the
    // choice is 1.17.1: 1.17.2 does not end in 1, 1.18.1 is higher, and 1.19.1 lies above the
    // program.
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

// A byte order mark at the start decides the encoding; without one the bytes are read as ANSI
// text. A UTF-8 script must therefore carry its mark, or its non-Latin letters are misread.
QString readScript(const QString& path)
{
    const QByteArray bytes = readFile(path);
    const std::optional<QStringConverter::Encoding> signature = QStringDecoder::encodingForData(bytes);
    QString text = signature ? QStringDecoder(*signature)(bytes) : decodeText(bytes, TextEncoding::Ansi);
    // Trimming does not count this mark as a space, so one left here would become part of the
    // first statement sent to the engine.
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    return text;
}

// Only a DatabaseError adds the engine's own text; for any other exception the message carries the
// statement alone.
QString statementFailure(const QString& statement, const std::exception& error)
{
    QString text = "Error in Gdb_Update:\n\rSQL Text: " + statement;
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error))
        text += "\n\rError Text: " + database->message();
    return text;
}

} // namespace

// Gives the deepest level of open parentheses, passing over quoted texts, quoted names and
// comments, whose parentheses the engine does not nest. For "f((a), '(((')" the result is 2: the
// three inside the quotes are skipped. It is a single pass without recursion, so a hostile depth
// of nesting costs it no stack.
int statementNesting(QStringView statement)
{
    const auto isWordCharacter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
               || c == u'$';
    };
    // Leaves i on the last character of the closing text, because the loop's own ++i then steps
    // past it. When the closing text is absent, i becomes the size and the scan ends, so an
    // unclosed quote or comment swallows the rest.
    const auto skipTo = [&statement](qsizetype& i, QStringView end) {
        const qsizetype at = statement.indexOf(end, i);
        i = at < 0 ? statement.size() : at + end.size() - 1;
    };
    int depth = 0;
    int deepest = 0;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement[i];
        const QChar next = i + 1 < statement.size() ? statement[i + 1] : QChar();
        if ((c == u'q' || c == u'Q') && next == u'\'') {
            // q'<d>...<d>' where the q begins a word: the text runs to the first closing delimiter followed by a
            // quote, whatever quotes it holds. The four brackets close with their pair, any other character with
            // itself.
            if (i + 2 >= statement.size())
                break;
            static constexpr std::array<std::pair<char16_t, char16_t>, 4> pairs{
                {{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}, {u'<', u'>'}}};
            const char16_t open = statement[i + 2].unicode();
            char16_t close = open;
            for (const auto& [from, to] : pairs) {
                if (open == from)
                    close = to;
            }
            const char16_t end[] = {close, u'\''};
            // Steps over the q, the quote and the opening delimiter. In "q'[it's (]'" the search
            // then starts at "it" and stops at "]'", so neither the apostrophe nor the parenthesis
            // inside is counted.
            i += 3;
            skipTo(i, QStringView(end, 2));
        } else if (isWordCharacter(c)) {
            // A word is passed whole, so that a q within one starts no quoted text. A number ends where a letter
            // begins, as the engine reads it: "1q'[...]'" holds a quoted text.
            if (c < u'0' || c > u'9') {
                // The dollar sign counts as part of a word, so a name like rdb$get_context is
                // passed in one go.
                while (i + 1 < statement.size() && isWordCharacter(statement[i + 1]))
                    ++i;
            }
        } else if (c == u'\'' || c == u'"') {
            // A quote inside is doubled, which reads as the end of one quoted text and the start of another.
            ++i;
            // The closing quote must be the same character that opened the text, so an apostrophe
            // within a double-quoted name does not end it.
            skipTo(i, QStringView(&c, 1));
        } else if (c == u'-' && next == u'-') {
            skipTo(i, u"\n");
        } else if (c == u'/' && next == u'*') {
            i += 2;
            skipTo(i, u"*/");
        } else if (c == u'(') {
            // The depth is raised before it is compared, so a single pair of parentheses counts as
            // 1.
            deepest = std::max(deepest, ++depth);
        } else if (c == u')') {
            // Held at zero so that a stray closing parenthesis cannot hide later nesting: ") (("
            // gives 2, where a negative depth would give 1.
            depth = std::max(depth - 1, 0);
        }
    }
    return deepest;
}

// Each statement must be closed by '#', and whatever follows the last one is dropped: "a# #b#c"
// gives "a" and "b". A text without any '#' gives no statements. The split knows nothing of quotes
// or comments, so a '#' inside either also ends the statement.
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

// Passes only a file of structure 12 served by engine 3.0. Structure 12 under another engine gets
// the message about the server's version, and any other structure the one about converting the
// database. A failing query throws out of here, which CheckForBaseUpdates counts as a refusal.
bool check_ods_version()
{
    // The engine opens no file of an older structure, so such a file never gets here: the log-on has refused it.
    // Converting one would take the previous generation's engine, which this system does not carry.
    const int structure = GetDatabase().structureVersion();
    const QString engine =
        GetReadTransaction().value("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') from rdb$database").toString();
    // Keeps the first two parts, so that "3.0.10" becomes "3.0" and a maintenance release makes no
    // difference.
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

// Takes the presence of V_PARAM_VALUES as proof that the database has been set up; then nothing is
// shown and no backup is made. Otherwise it creates the table and the two parameters that the
// later steps read, which is why it must come before them.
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
    // Nothing has been changed yet, so a failed backup leaves the database as it was.
    if (!arch_bckp_base(windows.timer ? *windows.timer : quiet)) {
        progress.abandon();
        return false;
    }
    progress.addLine(QObject::tr("Резервної копію бази створено."));

    // The order matters: the inserts need the table. A db_ver of '0.0.0' is a valid version below
    // any real one, so check_for_base_updates then looks for upd_0.0.1.sql and, failing that, for
    // the lowest script ending in 1.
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
            // One transaction for each step, because Firebird lets a new table be used by other
            // statements only once its creation is committed.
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

// Installs one script: read and check it, back up, put the sign on db_ver, then run the
// statements. True means only that they all ran. The script itself has to write the new db_ver,
// which also removes the sign; the caller checks that it did.
bool run_sql(const QString& script, CareTimer& timer)
{
    upd_log(QObject::tr("Встановленя скрипта оновлення: ") + script);
    // Read and checked before anything is changed, so that a script refused here leaves no sign to recover from.
    QStringList statements;
    try {
        statements = scriptStatements(readScript(script));
    } catch (const FileError& error) {
        upd_message(QString::fromUtf8(error.what()), MessageKind::Error);
        return false;
    }
    for (const QString& statement : std::as_const(statements)) {
        // Measured in UTF-8 bytes and not in characters: 20,000 Cyrillic letters take 40,000 bytes
        // and are refused, though their count is below the limit of 32,768. A statement of exactly
        // the limit passes.
        if (const qsizetype length = statement.toUtf8().size(); length > statementLimit) {
            upd_message(QObject::tr("Файл %1 містить задовгий оператор (%2 байт, допустимо не більше %3): "
                                    "оновлення не виконано.")
                            .arg(script)
                            .arg(length)
                            .arg(statementLimit),
                        MessageKind::Error);
            return false;
        }
        // Exactly 64 levels pass and 65 are refused. All statements are checked before the first
        // one runs, so a bad one at the end of the script still stops it in time.
        if (const int nesting = statementNesting(statement); nesting > nestingLimit) {
            upd_message(QObject::tr("Файл %1 містить оператор із завеликою вкладеністю дужок (%2 рівнів, допустимо не "
                                    "більше %3): оновлення не виконано.")
                            .arg(script)
                            .arg(nesting)
                            .arg(nestingLimit),
                        MessageKind::Error);
            return false;
        }
    }
    // Made before the sign is set, so that the copy holds db_ver in its plain form. With the order
    // reversed, a restored copy would itself look like an unfinished update.
    if (!arch_bckp_base(timer))
        return false;
    const std::optional<QString> before = readVersionParameter(
        QT_TRANSLATE_NOOP("QObject", "Помилка при отриманні версії бази перед запуском скрипта оновлення!"));
    // From here until the script writes db_ver, the stored value is the old version followed by
    // the sign. If the sign cannot be written, no statement is run.
    if (!before
        || !setSign("db_ver", *before + unfinishedSign,
                    QT_TRANSLATE_NOOP("QObject", "Помилка при встановленні мітки перед оновленням бази!")))
        return false;

    // Each statement is committed by itself, so that later ones can use the tables and columns
    // made by earlier ones. The price is that a failure midway leaves the earlier statements in
    // force; the sign stays on db_ver to show it.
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
        if (statement.contains(u'$') && !reconnectForUpdate())
            return false;
    }
    upd_log(QObject::tr("Оновлення встановлено."));
    return true;
}

// Runs the waiting structure scripts one after another until none fits. True lets the start go on,
// also when there is no folder or no script; false ends it.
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
    // A value still carrying the unfinished sign is not three plain numbers and is refused here,
    // which is why the check for earlier errors has to run first.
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
    // Only the first two numbers count: a database at 1.17.4 is not above a program at 1.17.0.2. A
    // higher database brings a warning, but the start continues and no script is looked for.
    if (std::pair((*program)[0], (*program)[1]) < std::pair((*database)[0], (*database)[1])) {
        upd_message(QObject::tr("Увага!\n\rВерсія бази вища за версію програми!"), MessageKind::Warning);
        return true;
    }

    bool ran = false;
    // With the database at 1.16.3, a program at 1.17 and scripts 1.16.4 and 1.17.1, the first pass
    // runs 1.16.4. The second finds no 1.16.5 and takes 1.17.1; the third finds neither 1.17.2 nor
    // a higher version within the program's, and ends. The loop cannot go on for ever, since a
    // pass continues only with a version higher than before.
    for (;;) {
        // Lets the windows repaint and react between scripts, as the loop otherwise holds the main
        // thread.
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
        // Asked only once a script is known to be waiting, so other users start normally on a
        // current database and are held back on an outdated one.
        if (!isAdministrator()) {
            upd_message(QObject::tr("Присутнє оновлення структури бази даних.\n\r"
                                    "Для його встановлення увійдіть до програми під користувачем SYSDBA."),
                        MessageKind::Information);
            return false;
        }
        // The exchange gives the old value, so the announcement and the progress window come
        // before the first script only. The same flag tells the end of the loop whether there is
        // progress to finish.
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
        // Read back from the database and not taken from the file name, because the script decides
        // which version it leaves.
        text = get_param("db_ver");
        if (!text) {
            progress.abandon();
            upd_message(QObject::tr("Помилка при отриманні версії бази!"), MessageKind::Error);
            return false;
        }
        // A script that leaves db_ver alone leaves the sign on it; one that lowers it or sets it again would be found
        // and run again for ever. Either way the sign stays, so that the next start puts back the database of before
        // it.
        const QString kept = text->trimmed();
        // True when the script never wrote db_ver: the value is still the version from before plus
        // the sign. With the sign on, parseVersion below gives nothing, so this case needs its own
        // test.
        const bool unchanged =
            kept.endsWith(unfinishedSign) && parseVersion(kept.chopped(unfinishedSign.size())) == database;
        const std::optional<Version> after = parseVersion(*text);
        if (unchanged || (after && *after <= *database)) {
            // The script has overwritten the sign with a plain version that is no higher, so the
            // sign is put back. In the unchanged case it is still there and must not be added
            // twice.
            if (!unchanged)
                set_param(kept + unfinishedSign, "db_ver");
            progress.abandon();
            // The version left with its sign is not of the three-number form, which is said first, as for any
            // other; the line below tells which script left it so.
            const QString notRaised =
                QObject::tr("Скрипт %1 не підвищив версію бази (%2)!")
                    .arg(QFileInfo(script).fileName(), unchanged ? kept.chopped(unfinishedSign.size()) : kept);
            upd_message(unchanged ? QObject::tr("Не вірний формат версії бази в таблиці!") + "\r\n" + notRaised
                                  : notRaised,
                        MessageKind::Error);
            return false;
        }
        // Reached when the script wrote something that is not three numbers, such as "1.17";
        // without a version the next script cannot be chosen.
        if (!after) {
            progress.abandon();
            upd_message(QObject::tr("Не вірний формат версії бази в таблиці!"), MessageKind::Error);
            return false;
        }
        database = after;
    }
}

// Installs a package of directories from its folder. The folder serves as the request: it is
// removed after success, after a No and when SprUpd.ini is missing, and it stays after a refusal
// or failure, so that the package is offered again at the next start.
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
    // The log line is worded as a shell command, but the removal is done within the process by
    // QDir.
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
    // Tries date with time first, then the date alone, which Qt sets to midnight. When neither
    // form fits, the date is invalid, is shown as empty and takes no part in the comparison below.
    const QDateTime date = QDateTime::fromString(ini.readString("version", "date"), "dd.MM.yyyy hh:mm:ss").isValid()
                               ? QDateTime::fromString(ini.readString("version", "date"), "dd.MM.yyyy hh:mm:ss")
                               : QDateTime(QDate::fromString(ini.readString("version", "date"), "dd.MM.yyyy"), {});
    const QString name = ini.readString("version", "name", QObject::tr("Параметр відсутній"));
    // With the entries absent or unreadable, the user is asked, the new version is recorded and
    // the package is not taken as XML.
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
        // Warns when the name differs or when the package is older by number or date: the same
        // name with installed number 7 and new number 5 adds the line. The same name with a higher
        // number and a later date does not.
        if (*installedName != name || number < installedNumber.value_or(0)
            || (installedDate && date.isValid() && *installedDate > date))
            lines << QString() << QObject::tr("Увага: Версії довідників відрізняються.\n\rЗамінити довідники?");
        // Any answer but Yes drops the package for good, and the start goes on with the
        // directories already installed.
        if (Msg_Dlg(lines.join("\n\r"), MessageKind::Question, {Answer::Yes, Answer::No}, Answer::Yes) != Answer::Yes) {
            removeFolder();
            return true;
        }
    }
    // The folder is kept here, so the administrator is offered the package at the next log-on.
    if (!isAdministrator()) {
        upd_message(
            QObject::tr("Для виконання процедури оновлення довідників, необхідно увійти в програму, як користвач - "
                        "SYSDBA!"),
            MessageKind::Warning);
        return false;
    }
    {
        // Whatever showWait returns is held until the end of this block, so it is released before
        // the import begins, also when the backup fails.
        const std::shared_ptr<void> wait = windows.showWait ? windows.showWait() : nullptr;
        if (!arch_bckp_base(timer))
            return false;
    }
    // Only the name receives the sign; the installed number and date stay as they are until the
    // import has succeeded.
    if (!setSign("spr_ver", *installedName + unfinishedSign,
                 QT_TRANSLATE_NOOP("QObject", "Помилка при встановленні мітки у базі!")))
        return false;

    upd_log(QObject::tr("Початок імпорту довідників."));
    int result = 0;
    try {
        // A caller that gives no import function gets 0, the same as a failed import. An exception
        // is turned into 0 as well, so a single test covers all three.
        result = windows.importDirectories ? windows.importDirectories(folder, isXml) : 0;
    } catch (const std::exception& error) {
        LogStr(QString::fromUtf8(error.what()));
        result = 0;
    }
    if (result == 0) {
        // Returns without clearing the sign, since the import may have changed part of the data.
        upd_message(QObject::tr("Помилка при імпорті довідників!"), MessageKind::Error);
        return false;
    }
    // A result of 1 together with change_version records the package's name, number and date, and
    // the new name replaces the signed one. Any other non-zero result, or change_version switched
    // off, puts back the old name without the sign, so the recorded version stays the same.
    if (result == 1 && changeVersion) {
        // The setters differ in their order of arguments: the first two take the value before the
        // name, set_param_3 the name before the value.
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

// Runs last so that it judges the version the scripts have left, not the one the program found at
// its start.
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
    // Compared from the left: 1.16.0 is refused, while 1.16.1 and 1.17.0 pass.
    if (*version < Version{minimumVersion[0], minimumVersion[1], minimumVersion[2]}) {
        upd_message(QObject::tr("Версія бази (") + text->trimmed()
                        + QObject::tr(") менша за мінімально можливу для даної версії програми (") + "1.16.1" + ") !",
                    MessageKind::Warning);
        return false;
    }
    return true;
}

// The one entry point for the whole sequence. True means that all six steps passed and the program
// may go on; false means that it should end, with the reason in the update log.
bool CheckForBaseUpdates(const UpdateWindows& windows)
{
    CareTimer quiet;
    CareTimer& timer = windows.timer ? *windows.timer : quiet;
    // The order carries meaning. Traces of an interrupted update come first, because a signed
    // db_ver cannot be parsed later; the engine is checked before anything is created; the
    // parameter table must exist before the two update steps read it. Each step is paired with the
    // log text for its refusal.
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
        // Starts as false, so a step that throws counts as refused: the exception's text goes to
        // both logs and the remaining steps are not run.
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
