/*
 * Fills an open form template with figures from the database. run() gathers table codes from the
 * list in the last paragraph, from tags in first cells and from places found by text, then handles
 * numbered placeholders and tagged tables code by code. Places follow in a separate pass over the
 * document's cells, and requisites come last, only when nothing has failed. The fillers select
 * their rows, turn values into text and write through FormDocument and FormTable, so they need not
 * know what holds the document. They share m_request, m_formTables and m_facts, which run() sets
 * up before it calls them.
 */
#include "office/form_print/form_filler.h"

#include "core/database/queries.h"
#include "core/database/table_code.h"
#include "core/grid/print_formats.h"
#include "core/log.h"
#include "core/protocol/protocol_model.h"
#include "core/report/data_table.h"
#include "core/report/report_sql.h"
#include "core/report/table_facts.h"
#include "office/form_print/form_document.h"
#include "platform/data/field.h"
#include "platform/firebird/transaction.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace {

const QRegularExpression& listSeparator()
{
    // The blanks around a bar belong to the separator, so "A | B" splits into "A" and "B" without
    // further trimming.
    static const QRegularExpression expression(QStringLiteral("\\s*[|]\\s*"));
    return expression;
}

const QRegularExpression& placePattern()
{
    // Captures the code, two column numbers and two row codes, which may have a decimal part:
    // "<F10|3|5|2|4.1>" gives F10, 3, 5, 2 and 4.1. The leading ".*" is greedy, so of several
    // places in one cell the last is taken, and the dot also matches line breaks inside a cell.
    static const QRegularExpression expression(
        QStringLiteral("^.*<(\\w+)\\|(\\d+)\\|(\\d+)\\|(\\d+|\\d+\\.\\d+)\\|(\\d+|\\d+\\.\\d+)>.*$"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::UseUnicodePropertiesOption);
    return expression;
}

/// The header row of a tagged table starts with the Cyrillic capital letter А.
const QString HeaderMark = QStringLiteral("\u0410");
const QString ExpansionMark = QStringLiteral("<not_empty>");

QString statementFailure(const QString& sql)
{
    return QObject::tr("Помилка при виконанні запиту ") + sql;
}

/// The rows of one statement, fetched whole, with the columns that a print reads: the row codes, the name and the
/// values. The names of the key's levels are the same in every row, and are left.
struct DataRows
{
    // Runs the statement and reads it to the end, so a database error surfaces here and not while
    // the document is being written.
    DataRows(Transaction& transaction, const ReportQuery& query)
        : sql(query.sql)
    {
        Statement statement(transaction, query.sql);
        statement.execute(query.parameters);
        // Holds the statement positions of the kept columns in step with `columns`, so an index
        // into `columns` is also an index into each stored row.
        std::vector<int> read;
        const auto& all = statement.columns();
        for (int at = 0; at < int(all.size()); ++at) {
            const QString name = all[at].name.toUpper();
            if (name == u"SHSTR" || name == u"SHSTR1" || name == u"NAIM" || name.startsWith(u'P')) {
                columns.append(name);
                read.push_back(at);
            }
        }
        while (statement.next()) {
            QVariantList& row = rows.emplace_back();
            row.reserve(qsizetype(read.size()));
            for (const int at : read)
                row.append(statement[at].value());
        }
    }

    // Gives -1 for a column that the select lacks. QVariantList::value(-1) is then a null value,
    // which numericValue() reads as 0, so callers that print figures must test for -1 first.
    int column(const QString& name) const { return int(columns.indexOf(name.toUpper())); }

    QString sql;
    QStringList columns;
    std::vector<QVariantList> rows;
};

/// The rows, or nothing after an error line.
std::optional<DataRows> fetch(Transaction& transaction, const ReportQuery& query, ProtocolModel& protocol)
{
    try {
        return DataRows(transaction, query);
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        protocol.AddProtocolLine(LineKind::Error, statementFailure(query.sql));
        return std::nullopt;
    }
}

// A null counts as 0 and so prints as the zero text, while a value that does not convert throws,
// so that it is reported and not printed as a zero.
double numericValue(const QVariant& value)
{
    bool ok = false;
    const double result = value.isNull() ? 0 : value.toDouble(&ok);
    if (!value.isNull() && !ok)
        throw std::runtime_error("not a number");
    return result;
}

/// The first run of digits of a text.
std::optional<int> leadingNumber(const QString& text)
{
    // The digits may stand anywhere in the text: "gr. 12" gives 12.
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const auto match = digits.match(text);
    return match.hasMatch() ? std::optional(match.captured().toInt()) : std::nullopt;
}

/// A row's code as a template names it: the stored one for a table of entered data, the shown one otherwise.
RowCode rowCodeOf(const TableFacts& facts, const DataRows& data, const QVariantList& row)
{
    // Codes are compared as numbers, so the text is converted before it becomes a RowCode. Text
    // that is no number gives code 0.
    const int column = data.column(facts.isIndicator() ? "SHSTR1" : "SHSTR");
    return RowCode(row.value(column).toString().trimmed().toDouble());
}

/// Reads a row code as a template writes it. In a table whose rows are recoded, a whole row may be written "5" as
/// well as "5.0".
RowCode templateRowCode(const TableFacts& facts, const QString& text)
{
    // Only a code without a point gets ".0", and only in a recoded table that is no indicator
    // table: there "5" is read as "5.0", while "5.1" goes through as written. The caller must
    // expect RowCodeError for text that is no code.
    const bool whole = !text.contains(u'.');
    return facts.UnconvertRow(facts.recoded && !facts.isIndicator() && whole ? text + ".0" : text);
}

/// The select of the decimals of the tables that `list` names as parameters.
QString placeholderDecimalsSql(const QString& list)
{
    return "select tabl, col, xlprec from scol where tabl in " + list + " and col > 0 and xlprec is not null";
}

/// The decimals that the tables' own SCOL rows give their numbered placeholders, by table and column; a column
/// without them prints with KZPT. Tagged tables and places print with the columns that NSH names, but numbered
/// placeholders read the table's own code, so a table whose NSH is empty still prints its columns' decimals. One
/// select for up to maxListedTables tables. Throws on a database error, with the failed select in `sql`.
QHash<QString, QHash<int, int>> placeholderDecimals(Transaction& transaction, const QStringList& tables, QString& sql)
{
    QHash<QString, QHash<int, int>> decimals;
    // Each pass takes the next maxListedTables codes, the last pass whatever remains. An empty
    // list runs no select and gives an empty hash.
    for (qsizetype from = 0; from < tables.size(); from += maxListedTables) {
        Parameters parameters;
        // Set before the query runs, so that the caller can name the failing select when the query
        // throws.
        sql = placeholderDecimalsSql(listedTables(tables.mid(from, maxListedTables), parameters));
        for (const Statement& row : transaction.query(sql, parameters)) {
            // Rows whose column number is not whole are passed over, and a negative count of
            // decimals is raised to 0.
            if (const auto number = RowCode(row[1].toDouble()).whole())
                decimals[row[0].toString().trimmed()].insert(int(*number), std::max(0, row[2].toInt()));
        }
    }
    return decimals;
}

} // namespace

FormFiller::FormFiller(FormDocument& document, Transaction& transaction, ProtocolModel& protocol, RunControl& control)
    : m_document(document)
    , m_transaction(transaction)
    , m_protocol(protocol)
    , m_control(control)
{
}

QStringList FormFiller::SplitTableList(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Splitting an empty string would give one empty part, so it is answered with an empty list.
    // Empty parts between bars are kept: in "A||C" the table C is still number 3, as its
    // placeholders expect.
    return trimmed.isEmpty() ? QStringList() : trimmed.split(listSeparator());
}

QString FormFiller::zeroText() const
{
    switch (m_request->zeroMode) {
    case ZeroMode::Zeros:
        return QStringLiteral("0");
    case ZeroMode::Blanks:
        return QStringLiteral("   ");
    case ZeroMode::Dash:
        break;
    }
    // Reached for Dash, and also for a mode outside the enumeration, so that a zero always has a
    // text.
    return QStringLiteral("-");
}

const TableFacts& FormFiller::factsOf(const QString& code)
{
    // Refuses a code that names no table as reading it alone would.
    const QString table = TableCode(code).text();
    // Tables read ahead by run() are found here, and another is read on first use and kept. The
    // reference points into m_facts, where a later insertion may move the entries, so do not hold
    // it across a call for another table.
    auto found = m_facts.find(table);
    if (found == m_facts.end())
        found = m_facts.insert(table, TableFacts::read(m_transaction, table));
    return *found;
}

const FormFiller::FormTableRow* FormFiller::formTable(const QString& code) const
{
    // Both blanks and case in the code asked for are ignored. The result is null for a table
    // outside the form, and otherwise points into m_formTables, which must not change while it is
    // in use.
    for (const auto& row : m_formTables)
        if (row.code.compare(code.trimmed(), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

RunResult FormFiller::run(const FormFillRequest& request)
{
    // Only the address is kept, so the request must live until run() returns.
    m_request = &request;
    // The list is taken out first, so that it is not printed. Its order must be kept, because a
    // table's position in it is the number in that table's placeholders.
    const QStringList tableList = SplitTableList(m_document.takeLastParagraph());
    QStringList fullList;
    // A table may be listed, tagged and placed at once; the test keeps it from being handled
    // twice. The spelling met first stays.
    const auto addCode = [&](const QString& code) {
        if (!fullList.contains(code, Qt::CaseInsensitive))
            fullList.append(code);
    };
    for (const QString& code : tableList)
        addCode(code);

    const QString formTablesSql =
        QStringLiteral("select upper(TABL) T, KGRAF, PRKODIR from stables where upper(SHIFR) = upper(:p1)");
    try {
        Statement statement(m_transaction, formTablesSql);
        statement.execute({{"p1", request.form}});
        while (statement.next())
            m_formTables.append({statement[0].toString().trimmed(), statement[1].toInt()});
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        m_protocol.AddProtocolLine(LineKind::Error, statementFailure(formTablesSql));
        return RunResult::Failed;
    }
    // From here on the document counts as a printout, even when a later step fails or throws.
    m_formRead = true;

    // Only tags shaped like a table code count: F or P, two or three word characters, then two to
    // four digits, as in "<F203100>". Other words in angle brackets are left for the requisites.
    static const QRegularExpression tagPattern(QStringLiteral("<((F|P|f|p)\\w{2,3}\\d{2,4})>"));
    for (int i = 0; i < m_document.tableCount(); ++i) {
        const auto match = tagPattern.match(m_document.table(i)->cellText(0, 0));
        if (match.hasMatch())
            addCode(match.captured(1).toUpper());
    }
    QStringList places;
    // The bar after the code tells a place "<CODE|..." from a tag "<CODE>".
    for (const auto& row : m_formTables)
        if (m_document.contains(u'<' + row.code + u'|')) {
            places.append(row.code);
            addCode(row.code);
        }
    // This sets only the order of work and of the protocol lines; placeholder numbers still come
    // from tableList.
    fullList.sort(Qt::CaseInsensitive);

    // What the tables need is read for all of them at once: through a server each statement is a round trip.
    QStringList wanted;
    for (const QString& listed : fullList) {
        const QString code = listed.trimmed().toUpper();
        // Codes that fail this test are not read ahead; a ticked one outside the form gets its
        // error line in the loop below.
        if (formTable(code) && TableCode::parse(code)) {
            wanted << code;
            if (request.ticked.contains(code) && tableList.contains(listed))
                m_numbered << code;
        }
    }
    for (TableFacts& facts : TableFacts::readAll(m_transaction, wanted, TableFacts::Layouts::Left))
        m_facts.insert(facts.table, std::move(facts));

    // Every code has a bar on both sides, so a search for "|F10|" cannot hit part of a longer
    // code.
    QString untickedPlaces = QStringLiteral("|");
    bool failed = false;
    m_control.startProgress({}, 0);
    for (const QString& listed : fullList) {
        const QString code = listed.trimmed().toUpper();
        const qsizetype position = tableList.indexOf(listed);
        // An unticked table loses its tag and has its numbered placeholders blanked here. Its
        // places are only noted, and fillTablePlaces() clears their cells.
        if (!request.ticked.contains(code)) {
            m_document.replace(u'<' + listed + u'>', {}, false);
            if (position >= 0 && formTable(code))
                failed |= !fillNumberedPlaceholders(int(position) + 1, factsOf(code), true, QStringLiteral("   "));
            if (places.contains(code))
                untickedPlaces += code + u'|';
        } else if (!formTable(code)) {
            // A ticked table that the form or the database lacks is reported without setting
            // `failed`, so the other tables are still printed.
            m_protocol.AddProtocolLine(LineKind::Error,
                                       QObject::tr("Таблиця: %1 не належить до форми %2").arg(listed, request.form));
        } else if (const TableFacts& facts = factsOf(code); !facts.exists) {
            m_protocol.AddProtocolLine(LineKind::Error, QObject::tr("Таблиця: %1 відсутня в базі").arg(listed));
        } else if (position >= 0) {
            // Positions count from 0 and placeholders from 1: the first table of the list fills
            // "<1|row|column>".
            failed |= !fillNumberedPlaceholders(int(position) + 1, facts, false, QStringLiteral(" "));
        } else if (!places.contains(code)) {
            failed |= !fillTaggedTable(facts);
        }
        if (failed || m_control.cancelled())
            break;
    }

    // Places wait until every numbered and tagged table is done, and are skipped after a failure.
    if (!failed && !m_control.cancelled())
        failed = !fillTablePlaces(untickedPlaces);
    // Must be tested before `failed`: the fillers also return false when they are cancelled, and
    // that would otherwise be reported as an error.
    if (m_control.cancelled())
        return RunResult::Cancelled;
    if (failed) {
        m_protocol.AddProtocolLine(LineKind::Error, QObject::tr("Помилка під час виведення."));
        return RunResult::Failed;
    }
    m_control.setProgressText(QObject::tr("Вивід реквізитів..."));
    outputRequisites();
    m_protocol.AddProtocolLine(LineKind::Done, QObject::tr("Вивід реквізитів закінчено."));
    return RunResult::Done;
}

// Collects a text for each row and column first and hands them to the document in one call, so a
// failure or a cancel on the way leaves this table's placeholders as they were.
bool FormFiller::fillNumberedPlaceholders(int number, const TableFacts& facts, bool blank, const QString& fillText)
{
    const QString& table = facts.table;
    // Even a blank fill needs the rows, because their codes are part of the placeholders to be
    // cleared.
    const ReportQuery query =
        blank ? Generate_Empty_Select_SQL(facts, RowOrder::FlaggedFirst)
              : GenerateSelectSQL(facts, m_request->key, ReportRows::WholeLayout, RowOrder::FlaggedFirst);
    const auto data = fetch(m_transaction, query, m_protocol);
    if (!data)
        return false;
    m_control.startProgress(QObject::tr("Обробка таблиці: ") + table, int(data->rows.size()));

    // The pointer is not tested here: run() calls this method only after formTable() has found the
    // table.
    const int kgraf = formTable(table)->kgraf;
    // The first table filled with figures reads the decimals of all in m_numbered; later ones find
    // them here. Blank fills print no figures and need none.
    if (!blank && !m_decimals) {
        QString sql;
        try {
            m_decimals = placeholderDecimals(m_transaction, m_numbered, sql);
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            m_protocol.AddProtocolLine(LineKind::Error, statementFailure(sql));
            return false;
        }
    }
    const QHash<int, int> decimals = blank ? QHash<int, int>() : m_decimals->value(table);
    const int shown = data->column("SHSTR1");
    QHash<QString, QString> values;
    for (const QVariantList& row : data->rows) {
        for (int c = 1; c <= kgraf; ++c) {
            const QString field = "P" + QString::number(c);
            const int column = data->column(field);
            // Going on would print a missing column as zeros, so the whole table fails instead.
            if (column < 0) {
                if (warn)
                    warn(QObject::tr("Структура таблиці %1 не відповідає опису в довіднику таблиць!\r\nНеобхідно "
                                     "перестворити таблицю за допомогою команди:\r\n«Створення, очистка та "
                                     "видалення таблиць» в меню «Сервіс».")
                             .arg(table));
                return false;
            }
            const QString placeholder =
                QStringLiteral("<%1|%2|%3>").arg(number).arg(row.value(shown).toString().trimmed()).arg(c);
            QString value = fillText;
            if (!blank) {
                try {
                    const double v = numericValue(row.value(column));
                    // A column's own decimals win over the table's KZPT: with {3: 2} and KZPT 1,
                    // column 3 prints two decimals and column 4 one. Only an exact zero takes the
                    // zero text; 0.001 is still formatted as a number.
                    value = v == 0 ? zeroText() : fixedText(v, decimals.value(c, std::max(0, facts.kzpt)));
                } catch (const std::runtime_error&) {
                    m_protocol.AddProtocolLine(LineKind::Error,
                                               QObject::tr("Невірне значення в рядку %1, стовпці %2 таблиці %3")
                                                   .arg(row.value(shown).toString().trimmed())
                                                   .arg(c)
                                                   .arg(table));
                    // One unreadable value empties its placeholder and is protocolled, but does
                    // not fail the table.
                    value.clear();
                }
            }
            values.insert(placeholder, value);
        }
        m_control.advance();
        if (m_control.cancelled())
            return false;
    }
    m_document.replaceFirst(values);
    if (!blank)
        m_protocol.AddProtocolLine(LineKind::Done, QObject::tr("Закінчено вивід таблиці..."), table);
    return true;
}

// Works on every document table with this tag: finds the header row, matches its numbers to the P
// columns, expands the marked row if there is one, and then fills each row whose second cell holds
// a known code.
bool FormFiller::fillTaggedTable(const TableFacts& facts)
{
    const QString& table = facts.table;
    const ReportQuery query = GenerateSelectSQL(facts, m_request->key, ReportRows::WholeLayout, RowOrder::FlaggedFirst);
    const auto data = fetch(m_transaction, query, m_protocol);
    if (!data)
        return false;
    // Maps a row code to its index in data->rows; of rows with the same code the last one counts.
    QHash<RowCode, int> rowByCode;
    for (int i = 0; i < int(data->rows.size()); ++i)
        rowByCode.insert(rowCodeOf(facts, *data, data->rows[i]), i);

    static const QRegularExpression tag(QStringLiteral("<([\\w]*)>"), QRegularExpression::UseUnicodePropertiesOption);
    const TPFldPrintFormat formats(facts);
    bool rowsFailed = false;
    for (int t = 0; t < m_document.tableCount(); ++t) {
        const auto wordTable = m_document.table(t);
        const auto match = tag.match(wordTable->cellText(0, 0));
        if (!match.hasMatch() || match.captured(1).trimmed().toUpper() != table)
            continue;
        wordTable->removeFromFirstCell(u'<' + table + u'>');

        const auto badTemplate = [&] {
            m_protocol.AddProtocolLine(LineKind::Error, QObject::tr("Невірний формат шаблону для таблиці ") + table,
                                       table);
        };
        int header = -1;
        for (int i = 0; i < wordTable->rowCount() && header < 0; ++i)
            if (wordTable->cellText(i, 0).trimmed() == HeaderMark)
                header = i;
        if (header < 0) {
            // A template fault is protocolled and only this document table is skipped; the result
            // of the method stays unaffected.
            badTemplate();
            continue;
        }
        const int start = header + 1;
        // Must come before columnCount(), since the header may have another number of cells than
        // the rows above it.
        wordTable->takeColumnCountFrom(header);
        const int columns = wordTable->columnCount();
        const auto last = leadingNumber(wordTable->cellText(header, columns - 1));
        int firstColumn = -1;
        int firstNumber = 0;
        // Looks for the first cell from which the numbers could run on unbroken to the last one.
        // With the header "А", "Б", "1", "2", "3" the last number is 3, and at p = 2 the sum 1 +
        // (5 - 1 - 2) is 3, so the values start in column 2 with number 1. A stray number further
        // left does not fit the sum and is passed over.
        for (int p = 0; p < columns && last && firstColumn < 0; ++p) {
            const auto n = leadingNumber(wordTable->cellText(header, p));
            if (n && *n + (columns - 1 - p) == *last) {
                firstColumn = p;
                firstNumber = *n;
            }
        }
        // Every numbered column must be one of the table's.
        if (firstColumn < 0 || *last > facts.kgraf) {
            badTemplate();
            continue;
        }

        m_control.startProgress(QObject::tr("Обробка таблиці: ") + table, wordTable->rowCount() - start);
        for (int i = start; i < wordTable->rowCount(); ++i) {
            if (wordTable->cellText(i, 1).trimmed() != ExpansionMark)
                continue;
            const ReportQuery stored =
                GenerateSelectSQL(facts, m_request->key, ReportRows::Stored, RowOrder::FlaggedFirst);
            const auto storedRows = fetch(m_transaction, stored, m_protocol);
            if (!storedRows)
                return false;
            int target = i;
            bool first = true;
            for (const QVariantList& row : storedRows->rows) {
                const QString shown = facts.ConvertRow(rowCodeOf(facts, *storedRows, row), false);
                // The form has always left this row out of its printed table.
                if (table == QLatin1String("F203100") && shown == QLatin1String("78"))
                    continue;
                // The first stored row takes over the marked row itself, and each later one gets a
                // copy of the row before it. The row skipped above is tested before the exchange,
                // so it cannot use up the marked row.
                if (!std::exchange(first, false))
                    target = wordTable->appendCopyOf(target);
                wordTable->setCellText(target, 0, row.value(storedRows->column("NAIM")).toString().trimmed());
                // The filling loop below reads this code back from the second cell to find the
                // row's figures.
                wordTable->setCellText(target, 1, shown);
            }
            // Only the first marked row of a document table is expanded. Without stored rows it
            // keeps its mark, which outputRequisites() removes.
            break;
        }

        // The row count is read anew on each pass, so the rows just appended are filled as well.
        for (int i = start; i < wordTable->rowCount(); ++i) {
            const QString key = wordTable->cellText(i, 1).trimmed();
            std::optional<int> found;
            if (!key.isEmpty() && key != ExpansionMark) {
                try {
                    found = rowByCode.contains(templateRowCode(facts, key))
                                ? std::optional(rowByCode.value(templateRowCode(facts, key)))
                                : std::nullopt;
                } catch (const RowCodeError&) {
                    // Text that names no row, such as a note in the template, is no row of the table.
                }
            }
            for (int c = firstColumn; found && c < columns; ++c) {
                // The field follows from the distance to the first numbered column: with
                // firstColumn 2 and firstNumber 1, cell 4 shows P3.
                const QString field = "P" + QString::number(c - firstColumn + firstNumber);
                const int column = data->column(field);
                double v = 0;
                QString text;
                try {
                    if (column < 0)
                        throw std::runtime_error("no column");
                    v = numericValue(data->rows[*found].value(column));
                    text = v == 0 ? zeroText() : formats.ToFormatedStr(field, v);
                } catch (const std::runtime_error&) {
                    m_protocol.AddProtocolLine(
                        LineKind::Error,
                        QObject::tr("Не вдається прочитати значення рядка %1, стовпця %2").arg(key, field), table);
                    // The remaining cells are still filled, so that one run protocols all
                    // unreadable values; the failure is returned at the end.
                    rowsFailed = true;
                    continue;
                }
                const QString old = wordTable->cellText(i, c).trimmed();
                if (old.isEmpty())
                    wordTable->setCellText(i, c, text);
                else if (v != 0)
                    wordTable->setCellText(i, c, (text + u' ' + old).trimmed());
                wordTable->formatCell(i, c);
            }
            m_control.advance();
            if (m_control.cancelled())
                return false;
        }
    }
    if (rowsFailed)
        return false;
    m_protocol.AddProtocolLine(LineKind::Done, QObject::tr("Закінчено вивід таблиці..."), table);
    return true;
}

bool FormFiller::fillTablePlaces(const QString& untickedPlaces)
{
    m_control.startProgress(QObject::tr("Пошук таблиці для виводу"), 0);
    QString lastCode;
    bool failed = false;
    for (int t = 0; t < m_document.tableCount(); ++t) {
        const auto wordTable = m_document.table(t);
        m_control.startProgress(QObject::tr("Пошук таблиці для виводу"), wordTable->rowCount());
        for (int i = 0; i < wordTable->rowCount(); ++i) {
            for (int j = 0; j < wordTable->columnCount(); ++j) {
                const auto match = placePattern().match(wordTable->cellText(i, j));
                if (!match.hasMatch())
                    continue;
                const QString code = match.captured(1).toUpper();
                lastCode = code;
                m_control.setProgressText(QObject::tr("Вивід таблиці: ") + code);
                // Emptied before anything else, so that a place that is unticked or unknown prints
                // nothing, and the block's first figure does not get the placeholder appended to
                // it.
                wordTable->setCellText(i, j, {});
                if (!formTable(code) || !TableCode::parse(code)) {
                    m_protocol.AddProtocolLine(
                        LineKind::Error, QObject::tr("Таблиця: %1 не належить до форми %2").arg(code, m_request->form));
                    // The search goes on, so that other places are still filled, but the run will
                    // end as failed.
                    failed = true;
                    continue;
                }
                if (!untickedPlaces.contains(u'|' + code + u'|')) {
                    // mid(1) drops the whole match and leaves code, c1, c2, r1 and r2, the order
                    // in which fillPlace() reads them. The column is passed before the row.
                    failed |= !fillPlace(*wordTable, match.capturedTexts().mid(1), j, i);
                    // fillPlace() starts a progress of its own, so the search's progress is set up
                    // again and moved back to row i.
                    m_control.startProgress(QObject::tr("Пошук таблиці для виводу"), wordTable->rowCount());
                    m_control.advance(i);
                }
                m_protocol.AddProtocolLine(LineKind::Done, QObject::tr("Закінчено вивід таблиці..."), code);
                if (m_control.cancelled())
                    return false;
            }
            m_control.advance();
            if (m_control.cancelled())
                return false;
        }
    }
    m_protocol.AddProtocolLine(LineKind::Done, QObject::tr("Закінчено вивід таблиці..."), lastCode);
    return !failed;
}

// Writes columns c1 to c2 of the rows from r1 to r2, with the place's cell as the top left corner.
// For "<F10|3|5|2|4>" in column 1 of row 6, P3 to P5 of table row 2 go to columns 1 to 3 of row 6,
// and the next selected row goes to row 7.
bool FormFiller::fillPlace(FormTable& table, const QStringList& place, int column, int row)
{
    const QString code = place[0].toUpper();
    const int c1 = place[1].toInt();
    const int c2 = place[2].toInt();
    const RowCode r1(place[3].toDouble());
    const RowCode r2(place[4].toDouble());
    const TableFacts& facts = factsOf(code);
    const ReportQuery query = GenerateSelectSQL(facts, m_request->key, ReportRows::WholeLayout, RowOrder::FlaggedFirst);
    const TPFldPrintFormat formats(facts);
    try {
        const DataRows data(m_transaction, query);
        m_control.startProgress(QObject::tr("Вивід таблиці: ") + code, int(data.rows.size()));
        bool started = false;
        int k = 0;
        for (const QVariantList& values : data.rows) {
            // Compared as the codes that they are, so that "5.0" of a recoded table is its whole row 5.
            const RowCode shown(facts.ConvertRow(rowCodeOf(facts, data, values), true).toDouble());
            // Once r1 is met, each row follows in the order of the select. If r1 does not occur,
            // nothing is written and the place still counts as filled.
            started = started || shown == r1;
            if (started) {
                // The template must have enough rows below the place, as none are added here. What
                // was written before the exception stays in the document.
                if (row + k >= table.rowCount())
                    throw std::out_of_range("place beyond the table");
                for (int c = c1; c <= c2; ++c) {
                    const QString field = "P" + QString::number(c);
                    const int at = data.column(field);
                    if (at < 0)
                        throw std::out_of_range("no such column");
                    const double v = numericValue(values.value(at));
                    const QString text = v == 0 ? zeroText() : formats.ToFormatedStr(field, v);
                    const int target = column + c - c1;
                    const QString old = table.cellText(row + k, target).trimmed();
                    if (old.isEmpty())
                        table.setCellText(row + k, target, text);
                    else if (v != 0)
                        table.setCellText(row + k, target, (text + u' ' + old).trimmed());
                }
                ++k;
            }
            // Tested after the row is written, so r2 is included and r1 equal to r2 prints one
            // row. If r2 does not turn up after r1, the block runs to the last selected row.
            if (started && shown == r2)
                break;
            m_control.advance();
            if (m_control.cancelled())
                return false;
        }
    } catch (const std::exception& error) {
        // The cause goes to the log only, while the protocol names the statement.
        LogStr(QString::fromUtf8(error.what()));
        m_protocol.AddProtocolLine(LineKind::Error, statementFailure(query.sql));
        return false;
    }
    return true;
}

void FormFiller::outputRequisites()
{
    m_document.replace(ExpansionMark, {}, true);
    // The order matters: a value that itself contains a later placeholder has that one replaced
    // too.
    for (const auto& [placeholder, value] : m_request->requisites)
        m_document.replace(placeholder, value, true);
}
