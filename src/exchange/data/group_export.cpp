/*
 * Writes groups of stored rows into an open data file, one group per write() call. A group's rows
 * are read, stripped of fractional codes, then filled up with zero rows or, for a report, filtered
 * by known row codes. After that a clash with data already in the file is settled, and figures
 * that are too wide become 0 before the rows are appended. Database and file errors end as error
 * lines of their group, so the caller can go on with the next one. The row codes and the digit
 * limit are loaded once, in the constructor.
 */
#include "exchange/data/group_export.h"

#include "core/report/data_table.h"
#include "dbf/number.h"

#include <algorithm>
#include <charconv>

namespace exchange {

namespace {

// The decimal point takes a place too: len 10 with kzpt 2 leaves 10 - 2 - 1 = 7 whole digits, with
// kzpt 0 all 10.
int wholeDigitsOf(const DataTableShape& shape)
{
    return shape.kzpt > 0 ? shape.len - shape.kzpt - 1 : shape.len;
}

/// Counts a minus sign too.
int wholeWidth(Decimal figure)
{
    std::array<char, 24> text;
    return int(std::to_chars(text.begin(), text.end(), dbf::truncated(figure)).ptr - text.begin());
}

} // namespace

// m_rowCodes and m_wholeDigits are built from m_source, as the parameter has been moved from by
// then, so m_source must stay declared before them.
GroupExport::GroupExport(const DataRun& run, const ExportRequest& request, ConflictResolver& conflicts, Source source,
                         DataFile& file, Recoding recoding)
    : m_run(run)
    , m_request(request)
    , m_conflicts(conflicts)
    , m_source(std::move(source))
    , m_file(file)
    , m_recoding(std::move(recoding))
    , m_rowCodes(m_source.transaction)
    , m_wholeDigits(wholeDigitsOf(readDataTableShape(m_source.transaction, m_source.table.text())))
{
    m_rowCodes.LoadShStrs(m_source.table.text());
}

void GroupExport::write(const KeyGroup& group)
{
    try {
        FigureRows rows = m_source.stored.rows(group.key);
        // Tested before any row is dropped: a group without stored rows passes silently in this
        // mode, but one that loses all its rows below still gets the warning.
        if (rows.empty() && m_request.mode == KeyMode::Present)
            return;

        const bool dropped = dropFractionalRows(group, rows);
        // withZeroRows() takes only codes listed in m_rowCodes, so unknown codes need erasing only
        // in the other branch.
        if (m_request.zeroRows)
            rows = withZeroRows(rows);
        else if (kindOfCode(m_source.table.text()) == FormKind::Report)
            std::erase_if(rows, [this](const FigureRow& row) { return m_rowCodes.Invalid(row.code); });

        if (rows.empty())
            m_run.warning(group.line(), QObject::tr("Відсутні дані."));
        else if (mayWrite(group))
            store(group, std::move(rows), dropped);
    } catch (const DatabaseError& failure) {
        reportError(group, withDetails(QObject::tr("Помилка: Не вдається отримати дані таблиці!"), failure));
    } catch (const dbf::Error& failure) {
        reportError(group,
                    withDetails(QObject::tr("Помилка: Виникла помилка підчас збереження даних в файл!"), failure));
    }
}

FigureRows GroupExport::withZeroRows(const FigureRows& stored) const
{
    const size_t columnCount = m_file.table().FieldCount() - DataFile::keyFieldCount;
    FigureRows rows;
    // Goes by the listed codes; equal_range needs the stored rows sorted by code. Codes 1, 2, 3
    // with stored rows 1, 3, 3, 9 give 1, a zero row 2, 3, 3, and no 9.
    for (const RowCode code : m_rowCodes.codes()) {
        const auto same = std::ranges::equal_range(stored, code, {}, &FigureRow::code);
        rows.insert(rows.end(), same.begin(), same.end());
        if (same.empty() && code.whole())
            rows.push_back({code});
    }
    for (FigureRow& row : rows) {
        // Missing values are first added as blanks, then become 0 together with the blanks of
        // stored rows.
        row.values.resize(columnCount);
        std::ranges::replace(row.values, std::optional<Decimal>(), Decimal());
    }
    return rows;
}

bool GroupExport::mayWrite(const KeyGroup& group)
{
    if (!m_file.contains(group.key))
        return true;

    // The warning appears only if the resolver runs this function. Cancel stops the whole run,
    // Skip just this group.
    const ConflictAnswer answer = m_conflicts.resolve([&] {
        m_run.warning(group.line(), QObject::tr("Таблиця вже містить деякі з даних!"));
        return ConflictQuestion::onExport(m_file.table().TableName(), ConflictQuestion::Subject::Table, group.line());
    });
    if (answer == ConflictAnswer::Skip)
        m_run.note(group.line(), QObject::tr("Експорт пропущено."));
    if (answer == ConflictAnswer::Cancel)
        m_run.control.cancel();
    return answer == ConflictAnswer::Replace;
}

void GroupExport::store(const KeyGroup& group, FigureRows rows, bool isIncomplete)
{
    // Must precede append(), or the wide figures would reach the file. Only dropped rows make a
    // group incomplete; zeroed figures show in replacedFigures().
    zeroWideFigures(group, rows);
    m_file.append(m_recoding(group.key), rows);
    m_file.remove(group.key);
    if (isIncomplete)
        m_run.warning(group.line(), QObject::tr("Експортовано з помилками."));
    else
        m_run.protocol.AddProtocolLine(LineKind::Done, group.line(), QObject::tr("Експортовано."));
}

bool GroupExport::dropFractionalRows(const KeyGroup& group, FigureRows& rows) const
{
    return 0 < std::erase_if(rows, [&](const FigureRow& row) {
               if (row.code.whole())
                   return false;
               reportError(group, QObject::tr("Помилка: рядок %1 - код рядка не є цілим числом, рядок не експортовано.")
                                      .arg(row.code.toString()));
               return true;
           });
}

void GroupExport::zeroWideFigures(const KeyGroup& group, FigureRows& rows)
{
    for (FigureRow& row : rows) {
        for (size_t column = 0; column < row.values.size(); ++column) {
            auto& figure = row.values[column];
            // A figure has to fit both the data table and the file's column: with 7 whole digits,
            // 12345678.5 needs 8 and is replaced.
            if (!figure || figure->isZero() || (wholeWidth(*figure) <= m_wholeDigits && m_file.fits(column, *figure)))
                continue;
            figure = Decimal();
            // Not reset between groups, so it speaks for all groups written so far.
            m_replacedFigures = true;
            reportError(group,
                        QObject::tr("Помилка: рядок %1, стовп. %2 - число перевищує максимальне для таблиці значення.")
                            .arg(row.code.toString(), m_file.columns()[DataFile::keyFieldCount + column]));
        }
    }
}

void GroupExport::reportError(const KeyGroup& group, const QString& text) const
{
    m_run.error(text, m_source.table.text() + ": " + group.line());
}

} // namespace exchange
