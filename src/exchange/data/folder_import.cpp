/*
 * Copies ticked key sets from exchange files into the data tables of the database, one key set at
 * a time. ImportFolderKeySets writes the opening lines, asks once about missing codes and then
 * calls Run::take for each ticked row. Run::take finds the file and its table, compares their
 * structures, asks before stored rows are replaced, and writes the rows through one
 * KeyRowsWriter::Change. Run keeps what later key sets can use again: the tables met so far, the
 * file opened last and the user's answers. Two thrown types steer the loop: FileSkip drops the
 * neighbouring key sets of the same file, and RunEnd leads straight to the closing lines.
 */
#include "exchange/data/folder_import.h"

#include "core/database/table_code.h"
#include "core/log.h"
#include "core/report/data_table.h"
#include "core/report/key_rows_writer.h"
#include "core/report/row_code_checker.h"
#include "core/text.h"
#include "exchange/common/run_lines.h"
#include "exchange/data/data_file.h"

#include <QFileInfo>
#include <QObject>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace exchange {

const QString folderProtocolName = QStringLiteral("ControlDataTableProtocol");

QString keySetCaption(const ReportKey& key)
{
    return QObject::tr("Год: %1; Розріз: %2; Обл.: %3; Гр.: %4; Тер.: %5; ЛПЗ: %6; Подр.: %7")
        .arg(key.ogod)
        .arg(key.roz)
        .arg(key.obl)
        .arg(key.ngr)
        .arg(key.ter)
        .arg(key.nlpu)
        .arg(key.npodrazd);
}

namespace {

// Blank and zero both count as no figure: a row of blank, 0 is left out of the import, while
// blank, 0, 3 is taken.
bool hasFigure(const FigureRow& row)
{
    return std::ranges::any_of(row.values, [](const auto& figure) { return figure && !figure->isZero(); });
}

// The difference between blank and zero ends here: a blank is stored as zero, so blank, 0, 3
// becomes 0, 0, 3. The order of the value columns is kept.
QVariantList valuesOf(const FigureRow& row)
{
    QVariantList values;
    values.reserve(std::ssize(row.values));
    for (const auto& figure : row.values)
        values << QVariant::fromValue(figure.value_or(Decimal()));
    return values;
}

/// What a data table needs during one run, read once.
struct TargetTable
{
    explicit TargetTable(Database& database, const TableCode& code)
        : writer(database, code)
    {
    }

    KeyRowsWriter writer;
    // Empty after construction, since the checker needs the run's reading transaction. Run::target
    // fills it before it hands the table out, and Run::take dereferences it without a test.
    std::optional<TShStrChecker> rowCodes;
};

/// The run ends; its closing lines follow.
struct RunEnd
{
};

// The state of one import. The constructor arguments are kept by reference, the questions, files
// and rights among them, so they must outlive the object; it lives only inside
// ImportFolderKeySets.
class Run
{
public:
    Run(Database& database, ProtocolModel& protocol, RunControl& control, const FolderImportQuestions& questions,
        const QStringList& files, const EditRights& rights)
        : m_database(database)
        , m_protocol(protocol)
        , m_control(control)
        , m_questions(questions)
        , m_files(files)
        , m_rights(rights)
        , m_reading(database, Transaction::Read)
        , m_storedRows(questions.storedRows)
    {
    }

    /// Imports one key set; throws RunEnd, or a text that skips the rest of its file.
    void take(const ListedKeySet& entry);

    void note(const QString& text, const QString& detail = {})
    {
        m_protocol.AddProtocolLine(LineKind::Done, text, detail);
    }
    void warning(const QString& text, const QString& detail = {})
    {
        m_protocol.AddProtocolLine(LineKind::Warning, text, detail);
    }
    [[noreturn]] void failRun(const QString& text)
    {
        m_protocol.AddProtocolLine(LineKind::Error, text);
        m_questions.showError(text);
        throw RunEnd{};
    }
    // Reports just as failRun does but returns, so the caller decides what happens to the key set
    // and the run goes on.
    void error(const QString& text)
    {
        m_protocol.AddProtocolLine(LineKind::Error, text);
        m_questions.showError(text);
    }
    [[noreturn]] void cancel()
    {
        warning(QObject::tr("Імпорт відмінено!"));
        throw RunEnd{};
    }

private:
    TargetTable* target(const TableCode& code);
    DataFile& open(const QString& path);
    /// Empties the key set; false when that failed, which the protocol says.
    bool empty(TargetTable& table, const ReportKey& key);

    Database& m_database;
    ProtocolModel& m_protocol;
    RunControl& m_control;
    const FolderImportQuestions& m_questions;
    const QStringList& m_files;
    const EditRights& m_rights;
    Transaction m_reading;
    // One resolver serves all key sets of the run; a new one for each key set could not carry an
    // answer over to the next.
    ConflictResolver m_storedRows;
    // SkipRow doubles as the starting state, in which the next repeated row asks the user.
    // SkipAllRows stays set for the rest of the run, across files and tables, and so silences the
    // question.
    EqualKeyAnswer m_equalKeys = EqualKeyAnswer::SkipRow;
    std::map<TableCode, std::unique_ptr<TargetTable>> m_tables;
    // Tells which file m_openFile holds; the two are set and cleared together.
    QString m_openPath;
    std::optional<DataFile> m_openFile;
};

/// Skips the rest of the key sets of a file; the text is the message.
struct FileSkip
{
    QString text;
};

// Returns the table's entry, or null when readValueColumns finds nothing for the code. The writer
// and the row codes are prepared at the first key set of a table and reused after that. Entries
// are not erased during the run, so the returned pointer stays valid until Run is destroyed.
TargetTable* Run::target(const TableCode& code)
{
    auto found = m_tables.find(code);
    if (found != m_tables.end())
        return found->second.get();
    if (!readValueColumns(m_reading, code.text()))
        return nullptr;
    auto table = std::make_unique<TargetTable>(m_database, code);
    table->rowCodes.emplace(m_reading);
    table->rowCodes->LoadShStrs(code.text());
    return m_tables.emplace(code, std::move(table)).first->second.get();
}

DataFile& Run::open(const QString& path)
{
    if (m_openFile && m_openPath == path)
        return *m_openFile;
    // The former file is let go before the new one is opened, so a failed open leaves no index
    // that belongs to another path. Only one file is kept: key sets listed as A, A, B open two
    // files, but A, B, A opens A twice and indexes it again.
    m_openFile.reset();
    m_openPath.clear();
    try {
        DataFile file(dbf::TDBaseTable::Open(path));
        // The RunEnd that cancel throws passes the handler below, as it does not derive from
        // std::exception; a cancelled indexing is therefore not reported as a file that failed to
        // open.
        if (!file.indexGroups(m_control))
            cancel();
        m_openFile.emplace(std::move(file));
        m_openPath = path;
    } catch (const std::exception& failure) {
        LogStr(QString("%1: %2").arg(path, QString::fromUtf8(failure.what())));
        failRun(QObject::tr("Помилка при відкритті: ") + path);
    }
    return *m_openFile;
}

bool Run::empty(TargetTable& table, const ReportKey& key)
{
    try {
        // Replacing with no rows is how the key set is cleared; the writer does it apart from any
        // change that Run::take had begun.
        table.writer.replace(key, {});
        return true;
    } catch (const DatabaseError& failure) {
        LogStr(QString::fromUtf8(failure.what()));
        error(QObject::tr("Помилка видалення записів з : ") + table.writer.table().text());
        return false;
    }
}

void Run::take(const ListedKeySet& entry)
{
    const QString caption = keySetCaption(entry.key);
    // Tested before anything is opened or asked, so a refused key set costs no file access and
    // raises no question.
    if (!m_rights.allows(entry.key)) {
        m_protocol.AddProtocolLine(LineKind::Error, EditRights::refusal(), caption);
        return;
    }
    const auto path = std::ranges::find_if(
        m_files, [&](const QString& file) { return QFileInfo(file).fileName() == entry.fileName; });
    if (path == m_files.end())
        failRun(QObject::tr("Не знайдено повної назви файлу у дереві форм/показників : ") + entry.fileName);

    // The name comes from outside: only a checked code reaches SQL.
    const QString name = QFileInfo(*path).fileName().section(u'.', 0, 0).toUpper();
    note(QObject::tr("Імпорт таблиці: ") + name, caption);
    const std::optional<TableCode> code = TableCode::parse(name);
    TargetTable* table = nullptr;
    try {
        table = code ? target(*code) : nullptr;
    } catch (const DatabaseError& failure) {
        LogStr(QString::fromUtf8(failure.what()));
        failRun(QObject::tr("Помилка пошуку рядка у : ") + name);
    }
    if (!table)
        throw FileSkip{QObject::tr("Таблиця %1 відсутня в базі!").arg(name)};

    DataFile& file = open(*path);
    const auto valueCount = table->writer.valueColumns().size();
    const int fields = file.table().FieldCount();
    // With 10 value columns in the table, a file of the older layout must have 17 fields and any
    // other file 18. Only the number is compared, not the names. A mismatch concerns the file as a
    // whole, hence FileSkip rather than a plain return.
    if (fields != valueCount + (file.isOlderLayout() ? 7 : 8))
        throw FileSkip{QObject::tr("Структури файлу %1 та таблиці %2не співпадають!").arg(entry.fileName, name)};

    bool replaces = false;
    try {
        replaces = table->writer.hasRows(entry.key);
    } catch (const DatabaseError& failure) {
        LogStr(QString::fromUtf8(failure.what()));
        error(QObject::tr("Помилка пошуку рядка у : ") + name);
        return;
    }
    if (replaces) {
        // The warning is written inside the callback, so it reaches the protocol only when the
        // resolver really needs the question.
        const ConflictAnswer answer = m_storedRows.resolve([&] {
            warning(QObject::tr("Таблиця вже містить деякі з даних!"), caption);
            return ConflictQuestion::onImport(name, ConflictQuestion::Subject::Table, caption);
        });
        if (answer == ConflictAnswer::Cancel)
            cancel();
        if (answer != ConflictAnswer::Replace)
            return;
    }

    // A cancel while the rows are read cuts them short: the key set then stays as it was.
    const FigureRows rows = file.rows(entry.key, m_control);
    if (m_control.cancelled())
        cancel();

    // The key set was emptied or had no rows, so a row code is stored twice only when the file holds it twice.
    QSet<RowCode> taken;
    int count = 0;
    std::optional<KeyRowsWriter::Change> change;
    try {
        // The change is made even when the file yields no usable row; the commit then leaves the
        // key set without rows.
        change.emplace(table->writer, entry.key);
        for (const FigureRow& row : rows) {
            // This test comes before the one for repeated codes, so a skipped row never counts as
            // the first of a pair. If a code comes first with zeros only and then with 12, the
            // second row is stored and nothing is asked.
            if (table->rowCodes->Invalid(row.code) || !hasFigure(row))
                continue;
            // The first usable row of a code wins; later ones are dropped whatever the answer, and
            // the answer only settles whether to ask again or to stop.
            if (taken.contains(row.code)) {
                const QString codeText = QStringLiteral("SHSTR=") + row.code.toString();
                warning(QObject::tr("У файлі: %1, знайдено рядки з однаковими ключами!").arg(entry.fileName), codeText);
                if (m_equalKeys == EqualKeyAnswer::SkipRow)
                    m_equalKeys = m_questions.equalKeys(entry.fileName, caption + "\r\n" + codeText);
                if (m_equalKeys == EqualKeyAnswer::Cancel) {
                    // The uncommitted change has to go before empty() works on the same key set.
                    // When emptying fails, its error line is already written, so the run ends
                    // without the line about a cancelled import.
                    change.reset();
                    if (!empty(*table, entry.key))
                        throw RunEnd{};
                    cancel();
                }
                continue;
            }
            taken.insert(row.code);
            change->insert(row.code, valuesOf(row));
            ++count;
        }
        change->commit();
    } catch (const KeyDeleteError& failure) {
        LogStr(QString::fromUtf8(failure.what()));
        failRun(QObject::tr("Помилка видалення записів з : ") + name);
    } catch (const DatabaseError& failure) {
        LogStr(QString::fromUtf8(failure.what()));
        // Dropped without a commit, so none of the inserted rows stay. The count goes back to 0
        // because the note below is written in this case too and must not report rows that were
        // not stored.
        change.reset();
        count = 0;
        error(withDetails(QObject::tr("Помилка при додаванні запису в : ") + name, failure));
    }
    note(QObject::tr("Імпортовано з файлу %1 у таблицю %2: %3 рядків.").arg(entry.fileName, name).arg(count), caption);
}

} // namespace

void ImportFolderKeySets(Database& database, ProtocolModel& protocol, RunControl& control,
                         const FolderImportQuestions& questions, const std::vector<ListedKeySet>& list,
                         const QStringList& files, const EditRights& rights)
{
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Початок формування звіту імпорту таблиць."));
    protocol.AddProtocolLine(LineKind::Done,
                             QObject::tr("Поточна дата: %1. Поточний час: %2").arg(dateText(), timeText()));
    protocol.AddProtocolLine(LineKind::Done, QObject::tr("Файли з яких буде імпортовано відмічені таблиці"));
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        if (std::ranges::any_of(list, [&](const ListedKeySet& entry) {
                return entry.ticked && entry.fileName.compare(name, Qt::CaseInsensitive) == 0;
            }))
            protocol.AddProtocolLine(LineKind::Done, file);
    }

    try {
        Run run(database, protocol, control, questions, files, rights);
        // Asked once for the whole list, before any key set is touched; unticked entries with
        // missing codes do not matter.
        const auto missing =
            std::ranges::find_if(list, [](const ListedKeySet& entry) { return entry.ticked && entry.hasMissingCodes; });
        if (missing != list.end()) {
            const QString text =
                QObject::tr("У відмічених для імпорту таблицях є реквізити, що відсутні в довідниках!");
            run.warning(text);
            if (!questions.goOnWithMissingCodes())
                run.cancel();
        }
        for (size_t row = 0; row < list.size(); ++row) {
            if (control.cancelled())
                run.cancel();
            if (!list[row].ticked)
                continue;
            try {
                run.take(list[row]);
            } catch (const FileSkip& skip) {
                protocol.AddProtocolLine(LineKind::Error, skip.text);
                questions.showWarning(skip.text);
                const QString& fileName = list[row].fileName;
                // Steps over the entries right after this one that name the same file, ticked or
                // not. For a list a, a, a, b that fails at row 0, row stops at 2 and the loop goes
                // on with b at 3. This needs the entries of a file to stand together; a later
                // separate one would be tried again.
                while (row + 1 < list.size() && list[row + 1].fileName == fileName)
                    ++row;
            }
        }
    } catch (const RunEnd&) {
    } catch (const DatabaseError& failure) {
        LogStr(QString::fromUtf8(failure.what()));
        protocol.AddProtocolLine(LineKind::Error, withDetails(QObject::tr("Помилка імпорту"), failure));
    }
    // Also reached after RunEnd or a DatabaseError, so a cancelled or failed run gets its closing
    // lines as well.
    endRun(protocol, QObject::tr("Формування звіту виконано."), folderProtocolName);
}

} // namespace exchange
