/*
 * Compares DBF files with the stored data tables and counts three kinds of difference: rows absent
 * from the file, rows absent from the database and rows whose figures differ. One Comparison
 * serves the whole run: it checks a table's structure, indexes the file, then reads both sides of
 * a key group in the order of row codes and merges them. The tallies hold a count for the current
 * group, cleared after it, and a total for the run, so the totals can be reported only after the
 * last table. With a workbook, the wanted kinds also write their rows to a sheet of their own.
 */
#include "exchange/data/table_comparison.h"

#include "core/messages.h"
#include "exchange/data/difference_sheet.h"
#include "exchange/data/structure_check.h"
#include "platform/files/file_lock.h"
#include "platform/workbook/workbook.h"

#include <QFileInfo>

#include <algorithm>

namespace exchange {

namespace {

/// One kind of difference.
struct Tally
{
    QString caption;
    bool wanted;
    // Set only for a wanted kind, and only when a workbook was given.
    std::optional<DifferenceSheet> sheet = {};
    int inGroup = 0;
    int total = 0;

    /// Counts a difference if it is wanted; true when it is to be written to the sheet as well.
    bool count()
    {
        // A bool adds 0 or 1, so both counters of an unwanted kind stay at 0.
        inGroup += wanted;
        total += wanted;
        // Callers use the sheet without a further test once this is true.
        return sheet.has_value();
    }

    QString line(int number) const { return caption + ": " + QString::number(number); }
};

QString comparisonLine(const ReportKey& key)
{
    return QObject::tr("Область: %1; Группа: %2; Територія: %3; ЛПЗ: %4; Підрозділ: %5; Розріз: %6")
        .arg(key.obl)
        .arg(key.ngr)
        .arg(key.ter)
        .arg(key.nlpu)
        .arg(key.npodrazd)
        .arg(key.roz);
}

// Lays out a row in the order of the file's columns: key codes, row code, figures. A null figure
// becomes an empty cell, which keeps it apart from a stored 0.
QVariantList cellsOf(const ReportKey& key, const FigureRow& row)
{
    QVariantList cells;
    for (const double code : DataFile::codesOf(key))
        cells << code;
    cells << row.code.toDouble();
    for (const auto& figure : row.values)
        cells << (figure ? QVariant(figure->toDouble()) : QVariant());
    return cells;
}

bool hasPositiveFigure(const FigureRow& row)
{
    // An empty optional compares as less than any value, so a row of nulls, zeros and negative
    // figures gives false.
    return std::ranges::any_of(row.values, [](const auto& figure) { return figure > Decimal(); });
}

// Lets a missing file pass, since opening it reports that failure. For a read-only file the window
// offers a single answer, and the table fails whatever comes back.
void refuseReadOnly(const QString& path)
{
    if (!QFileInfo::exists(path) || !isReadOnlyFile(path))
        return;
    Msg_Dlg(QObject::tr("Неможливо провести порівняння.\nФайл має атрибути - тільки для читання!\nФайл: %1\n"
                        "Можливо він знаходится на CD або DVD диску.")
                .arg(path),
            MessageKind::Question, {Answer::Yes}, Answer::Yes);
    throw TableFailure(QObject::tr("Файл має атрибути - тільки для читання!"), QFileInfo(path).fileName());
}

// The pointers in m_wanted lead to the tallies of this same object, so it must stay where it was
// constructed. The run and the request are held by reference and must outlive it.
class Comparison
{
public:
    Comparison(const DataRun& run, const ImportRequest& request, const ComparisonOptions& options, Workbook* book)
        : m_run(run)
        , m_request(request)
        , m_transaction(run.database, Transaction::Read)
        , m_notInFile{QObject::tr("Записи відсутні в DBF файлі"), options.NoInDBF}
        , m_notInBase{QObject::tr("Записи відсутні в базі"), options.NoInBase}
        , m_different{QObject::tr("Записи з відмінностями"), options.DiffRows}
    {
        for (Tally* tally : {&m_notInFile, &m_notInBase, &m_different}) {
            if (!tally->wanted)
                continue;
            if (book) {
                // An empty m_wanted marks the first wanted kind, which takes the sheet that the
                // workbook already has; the others add one. With NoInDBF off, NoInBase gets sheet
                // 0 and DiffRows a new sheet. The push_back below must therefore stay after this
                // test.
                Sheet& sheet = m_wanted.empty() ? book->sheet(0) : book->addSheet();
                sheet.setName(tally->caption);
                tally->sheet.emplace(sheet);
                book->setActiveIndex(0);
            }
            m_wanted.push_back(tally);
        }
    }

    // Compares one table. An absent file or table is only a warning and does not count as failed.
    // An exception is counted and written to the sheets here, then passed on to the caller that
    // walks the tables.
    void visit(const SelectedForm& form, const QString& code)
    {
        m_run.protocol.AddProtocolSeparator();
        try {
            const TableCode table(code);
            const QString path = m_request.files.find(code);
            if (path.isEmpty())
                return reportAbsent(QObject::tr("Відсутній DBF файл:"), table);
            const TableStructure structure = ReadTableStructure(m_transaction, table);
            if (!structure.exists())
                return reportAbsent(QObject::tr("В базі відсутня таблиця:"), table);
            CompareTable(form, table, structure, path);
        } catch (const std::exception& failure) {
            ++m_failedTables;
            writeParagraph(QString::fromUtf8(failure.what()), true);
            throw;
        }
    }

    /// A total of 0 is not shown after a failure, where it would pass for a clean result.
    void reportTotals(bool finished)
    {
        if (!finished)
            writeParagraph(QObject::tr("Порівняння таблиць скасовано."), true);
        m_run.note(QObject::tr("Розходження:"));
        for (Tally* tally : m_wanted) {
            if (tally->total > 0)
                m_run.warning(tally->line(tally->total));
            else if (m_failedTables == 0)
                m_run.protocol.AddProtocolLine(LineKind::Done, tally->line(0));
            // The sheet gets its closing lines even for a total of 0, unlike the protocol after a
            // failure.
            if (tally->sheet)
                writeTotal(*tally->sheet, tally->total);
        }
        if (m_failedTables > 0)
            m_run.error(failuresLine());
    }

private:
    void CompareTable(const SelectedForm& form, const TableCode& table, const TableStructure& structure,
                      const QString& path)
    {
        // The table's heading goes first, so that a failure in the checks below is written under
        // it.
        onSheets([&](DifferenceSheet& sheet) { sheet.beginTable(table.text()); });
        m_run.note(QObject::tr("Порівняння таблиці... "), table.text());

        refuseReadOnly(path);
        DataFile file = openDataFile(path);
        if (const QString mismatch = CheckSameColumns(file, structure.columns); !mismatch.isEmpty())
            throw TableFailure(mismatch);
        // False means that the run was cancelled, which is not a failure of the table.
        if (!indexDataFile(file, m_run.control))
            return;
        // The number of chosen nodes stands for the keys of one section and decides between a
        // select for each key and a stream.
        const auto reading = StoredTable::readingFor(m_request.selection.nodes.size());
        auto stored = orFail(QObject::tr("Ошибка при открытии таблицы в базе"),
                             [&] { return StoredTable(m_transaction, table, structure.valueColumns(), reading); });

        m_run.forEachGroup(groupsByNode(form), [&](const KeyGroup& group) { compareGroup(group.key, file, stored); });
        onSheets(&DifferenceSheet::skipLine);
    }

    // Takes the groups as KeyMode::Given whatever the mode of the request; that mode matters only
    // in reportNoData(). The stable sort keeps groups of equal place in the order that
    // keyGroupsOf() gave them.
    KeyGroups groupsByNode(const SelectedForm& form) const
    {
        KeyGroups groups = keyGroupsOf(m_request.selection, form, KeyMode::Given);
        std::ranges::stable_sort(groups, {}, &KeyGroup::place);
        return groups;
    }

    void compareGroup(const ReportKey& key, DataFile& file, StoredTable& table)
    {
        FigureRows inFile = file.rows(key, m_run.control);
        const FigureRows stored = table.rows(key);
        // A cancelled read of the file may have stopped early, and merging it would count the
        // unread rows as differences.
        if (m_run.control.cancelled())
            return;
        if (inFile.empty() && stored.empty())
            return reportNoData(key);

        const QString line = comparisonLine(key);
        m_run.note(line);
        onSheets([&](DifferenceSheet& sheet) { sheet.beginGroup(line); });
        // merge() needs both sides in ascending order of code; the stored rows already come that
        // way from StoredTable::rows().
        std::ranges::stable_sort(inFile, {}, &FigureRow::code);
        merge(key, file, inFile, stored);

        for (Tally* tally : m_wanted) {
            // Takes the group's count and clears it in one step; otherwise it would be added to
            // the next group's.
            if (const int found = std::exchange(tally->inGroup, 0); found > 0) {
                m_run.warning(tally->line(found));
                if (tally->sheet)
                    tally->sheet->endGroup(found);
            }
        }
    }

    // Walks both sides once, each time advancing the side with the lower code, or both when the
    // codes are equal. With codes 1, 2, 4 in the file and 1, 3, 4 stored, 1 and 4 are paired, 2 is
    // absent from the database and 3 from the file. A code that occurs twice on one side only is
    // paired once, and its second row is treated as absent from the other side.
    void merge(const ReportKey& key, const DataFile& file, const FigureRows& inFile, const FigureRows& stored)
    {
        auto left = inFile.begin();
        auto right = stored.begin();
        while (left != inFile.end() || right != stored.end()) {
            if (left == inFile.end() || (right != stored.end() && right->code < left->code)) {
                if (m_notInFile.count())
                    m_notInFile.sheet->writeRow(file.columns(), cellsOf(key, *right));
                ++right;
            } else if (right == stored.end() || left->code < right->code) {
                // A row of the file counts as absent from the database only if it has a positive
                // figure, whereas a stored row absent from the file counts whatever it holds.
                // count() changes the tally, so it must come last in the condition.
                if (hasPositiveFigure(*left) && m_notInBase.count())
                    writeFileRow(file, cellsOf(key, *left));
                ++left;
            } else {
                // A null against a 0 is a difference, as is a different number of figures.
                if (left->values != right->values && m_different.count())
                    m_different.sheet->writePair(file.columns(), cellsOf(key, *left), cellsOf(key, *right));
                ++left;
                ++right;
            }
        }
    }

    void writeFileRow(const DataFile& file, QVariantList cells)
    {
        // cellsOf() includes the subdivision, which a file of the older layout has no field for.
        // Its cell is removed so that the rest stand under the right names.
        if (file.isOlderLayout())
            cells.removeAt(DataFile::subdivisionField);
        m_notInBase.sheet->writeRow(file.table().GetFieldNames(), cells);
    }

    // An empty group is mentioned only when the keys were given by the user's selection; in
    // another mode it passes without a word.
    void reportNoData(const ReportKey& key)
    {
        if (m_request.mode != KeyMode::Given)
            return;
        const QString text = QObject::tr("Дані відсутні!");
        m_run.note(comparisonLine(key));
        m_run.warning(text);
        onSheets([&](DifferenceSheet& sheet) { sheet.writeLine(comparisonLine(key) + " - " + text, true); });
    }

    void reportAbsent(const QString& text, const TableCode& table)
    {
        m_run.warning(text, table.text());
        writeParagraph(text + u' ' + table.text(), false);
    }

    void writeParagraph(const QString& text, bool red)
    {
        onSheets([&](DifferenceSheet& sheet) {
            sheet.writeLine(text, red);
            sheet.skipLine();
        });
    }

    void writeTotal(DifferenceSheet& sheet, int total) const
    {
        sheet.skipLine();
        sheet.writeLine(QObject::tr("Порівння таблиць закінчене."));
        if (total > 0)
            sheet.writeLine(QObject::tr("Всього знайдено розходжень - %1").arg(total), true);
        // After a failure the number of failed tables takes the place of the line saying that
        // nothing was found, even if the total is 0.
        if (m_failedTables > 0)
            sheet.writeLine(failuresLine(), true);
        else if (total == 0)
            sheet.writeLine(QObject::tr("Розходжень не знайдено"));
    }

    QString failuresLine() const { return QObject::tr("Не вдалося порівняти таблиць: %1").arg(m_failedTables); }

    void onSheets(const std::function<void(DifferenceSheet&)>& write)
    {
        for (Tally* tally : m_wanted) {
            if (tally->sheet)
                write(*tally->sheet);
        }
    }

    const DataRun& m_run;
    const ImportRequest& m_request;
    Transaction m_transaction;
    Tally m_notInFile;
    Tally m_notInBase;
    Tally m_different;
    std::vector<Tally*> m_wanted;
    int m_failedTables = 0;
};

} // namespace

void CompareTables(const DataRun& run, const ImportRequest& request, const ComparisonOptions& options, Workbook* book)
{
    beginComparison(run.protocol, QObject::tr("Початок порівняння таблиць"));
    Comparison comparison(run, request, options, book);
    const bool finished = run.forEachTable(
        request.selection, [&](const SelectedForm& form, const QString& table) { comparison.visit(form, table); });
    endComparison(run.protocol, finished ? QObject::tr("Порівняння таблиць виконане.")
                                         : QObject::tr("Порівняння таблиць скасовано."));
    // The totals follow the closing line of the comparison but must precede closeProtocol().
    comparison.reportTotals(finished);
    run.protocol.AddProtocolSeparator();
    closeProtocol(run.protocol, importProtocolName);
}

} // namespace exchange
