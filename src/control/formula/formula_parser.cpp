/*
 * Parses an indicator formula into terms, numbers or references to table rows and columns, joined
 * by operators. A reference is read from the table and section down to the bracketed rows and the
 * column text in effect for them, and the facts of the cached table turn what is written into row
 * codes and column positions. A fault in a reference is thrown as Fault and caught for that term,
 * so one pass can gather several messages; faults in column text are kept with the column
 * expression instead. parseFormulaTables() uses the same reader for the table names alone. Results
 * point into the table cache, so they must not be used after it is cleared.
 */
#include "control/formula/formula_parser.h"

#include "core/report/table_cache.h"

#include <QObject>

#include <map>

namespace control {

namespace {

/// Every message quotes the whole formula, so reading gives up here. No stored formula is long enough to get so far.
constexpr qsizetype mostErrors = 128;

/// Abandons the reference that is being read.
struct Fault
{
    QString message;
};

/// Reads a stretch of the formula. Positions count from 0 here and from 1 in messages.
struct Cursor
{
    // A view, so the string must outlive the cursor. Copying a cursor is cheap and allows reading
    // ahead while the original stays where it was.
    QStringView text;
    qsizetype position = 0;

    bool atEnd() const { return position >= text.size(); }
    // Past the end this gives a null character, which matches none of the characters looked for,
    // so callers may test it without checking the end first.
    QChar peek(qsizetype ahead = 0) const { return position + ahead < text.size() ? text[position + ahead] : QChar(); }
    QStringView since(qsizetype start) const { return text.sliced(start, position - start); }

    bool accept(char16_t c)
    {
        const bool found = peek() == c;
        position += found;
        return found;
    }

    QStringView readWhile(QStringView characters)
    {
        const auto start = position;
        while (!atEnd() && characters.contains(peek()))
            ++position;
        return since(start);
    }

    QStringView readUntil(QStringView characters)
    {
        const auto start = position;
        while (!atEnd() && !characters.contains(peek()))
            ++position;
        return since(start);
    }

    QStringView readNumber() { return readWhile(u"0123456789.I"); }
    QStringView readTermOperator() { return readWhile(u"#*+-/<=>ADINORT"); }

    /// Between rows and between columns an "I" is the current row, unless it starts "INT".
    QStringView readItemOperator()
    {
        // In "+INTI" the operator is "+INT" and the last "I" is the row; in "+I" the operator is
        // just "+".
        const auto start = position;
        readWhile(u"#*+-/<=>ADNORT");
        while (text.sliced(position).startsWith(u"INT")) {
            ++position;
            readWhile(u"#*+-/<=>ADNORT");
        }
        return since(start);
    }

    /// Moves past the "]" that closes the next "["; false when the text ends first.
    bool skipBrackets()
    {
        readUntil(u"[");
        // Starts on a "[", so the depth is 1 after the first step and reaches 0 at the matching
        // bracket: "[[I+1](3)]" is passed as a whole.
        for (qsizetype depth = 0; !atEnd();) {
            const QChar c = text[position++];
            depth += (c == u'[') - (c == u']');
            if (depth == 0)
                return true;
        }
        return false;
    }
};

/// A row or column as it is written, and the code it comes to.
struct Index
{
    QString written;
    qsizetype position = 0;
    RowCode code;
};

// Writes each operator followed by a placeholder, so that item i becomes supplied value i. The
// operators "" and "+INT" give two placeholders joined by "+INT". An operator text may thus carry
// a prefix as well.
template <typename Item>
void compile(Sequence<Item>& sequence)
{
    QString text;
    for (const QString& operation : sequence.operators)
        text += operation + Expression::operand;
    sequence.expression = Expression(text);
}

// Replaces character by character and keeps the length, so that positions in the result also fit
// the original that messages quote. A comma becomes a plus: "10,12" means "10+12". A placeholder
// in the incoming text is replaced, or it would pass for a supplied value.
QString normalized(QString text)
{
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
        else if (c == u',')
            c = u'+';
        else if (c == Expression::operand)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

class Parser
{
public:
    Parser(const QString& text, const QString& currentRow, TTableCache& tables)
        : m_original(text)
        , m_text(normalized(text))
        , m_currentRow(currentRow)
        , m_tables(tables)
        , m_cursor{m_text}
    {
    }

    ParsedFormula parse()
    {
        ParsedFormula formula;
        while (!m_cursor.atEnd()) {
            const QStringView operation = m_cursor.readTermOperator();
            // The first term may do without an operator. A later one may not: reading stops there,
            // and the terms read so far are dropped.
            if (operation.isEmpty() && !formula.terms.items.empty())
                return {{}, formula.errors << missingOperator(m_cursor.position).message};

            formula.terms.operators << operation.toString();
            formula.terms.items.push_back(readTerm(formula.errors));
            if (formula.errors.size() == mostErrors)
                return {{}, formula.errors};
        }
        compile(formula.terms);
        return formula;
    }

    FormulaTables parseTables()
    {
        FormulaTables tables;
        // Table codes are found by their "F" or "P". Rows and columns are passed over unread, so
        // faults in them are not reported here.
        for (m_cursor.readUntil(u"FP"); !m_cursor.atEnd(); m_cursor.readUntil(u"FP")) {
            try {
                tables.sources.push_back(readSource());
            } catch (const Fault& fault) {
                tables.errors << fault.message;
            }
            if (tables.errors.size() == mostErrors)
                break;
        }
        return tables;
    }

private:
    Fault fault(const QString& format, qsizetype position) const
    {
        // One arg() call fills all places at once, so a "%1" inside the quoted formula is not
        // taken for a place of its own.
        return {format.arg(m_original, QString::number(position + 1))};
    }

    Fault fault(const QString& format, const QString& subject, qsizetype position) const
    {
        return {format.arg(subject, m_original, QString::number(position + 1))};
    }

    Fault missingOperator(qsizetype position) const
    {
        return fault(QObject::tr("Невірний оператор. Вираз %1. Позиція %2."), position);
    }

    Fault missingBracket() const
    {
        return fault(QObject::tr("Очікується дужка \"]\". Вираз %1. Позиція %2."), m_text.size());
    }

    Fault missingColumns(qsizetype position) const
    {
        return fault(QObject::tr("Очікується вираз для граф. Вираз %1. Позиція %2."), position);
    }

    Fault invalidNumber(qsizetype position) const { return {invalidNumberMessage(m_original, position + 1)}; }

    Fault missingRow(const Index& row, const TableFacts& table) const
    {
        // Where "I" is used, the written index does not tell which row was meant, so the message
        // adds the code that the index came to.
        QString name = row.written;
        if (name.contains(u'I')) {
            const QString shown = row.code.whole() ? table.ConvertRow(row.code, true) : row.code.toString();
            name += QStringLiteral(" (I=%1)").arg(shown);
        }
        return fault(QObject::tr("Рядок %1 не знайдено в довіднику рядків. Вираз %2. Позиція %3."), name, row.position);
    }

    Term readTerm(QStringList& errors)
    {
        Term term;
        term.number = m_cursor.readNumber().toString();
        if (!term.number.isEmpty()) {
            term.constant = Expression(term.number);
            return term;
        }

        const auto start = m_cursor.position;
        try {
            term.source = readSource();
            term.rows = readRowList(term.source.table->facts());
            return term;
        } catch (const Fault& fault) {
            errors << fault.message;
            // The fault may have struck at any bracket depth. Going back to the start lets
            // skipBrackets() count from the outer "[", and reading resumes behind the whole
            // reference.
            m_cursor.position = start;
            m_cursor.skipBrackets();
            // The faulty reference leaves a 0 in its place, so operators and terms stay paired.
            return {.number = QStringLiteral("0"), .constant = {}, .source = {}, .rows = {}};
        }
    }

    TableSource readSource()
    {
        TableSource source;
        // A "P" is the mark of the previous year just when another table letter follows: "PF1001"
        // is last year's F1001, while the "P" of "P1001" belongs to the code.
        source.previousYear = (m_cursor.peek(1) == u'F' || m_cursor.peek(1) == u'P') && m_cursor.accept(u'P');

        const auto start = m_cursor.position;
        const QString code = readTableCode();
        // A code that runs to the end of the text is refused too, as a section or a "[" has to
        // follow it.
        if (code.isEmpty() || m_cursor.atEnd())
            throw fault(QObject::tr("Невірний вираз для таблиці. Вираз %1. Позиція %2."), start);

        source.table = &m_tables.GetCachedTable(code);
        if (!source.table->facts().exists || source.table->facts().table != code)
            throw fault(QObject::tr("Таблиця %1 не створена. Вираз %2. Позиція %3."), code, start);

        if (m_cursor.accept(u'R'))
            readSection(source);
        return source;
    }

    /// Codes such as F1001R2 hold an "R" themselves, so only one after the seventh character can
    /// start the section.
    QString readTableCode()
    {
        constexpr qsizetype usualLength = 7;
        const auto start = m_cursor.position;
        // "F1001R2R3[" passes the "R" at length 5 and stops at the one at length 7: code F1001R2,
        // section 3. If the "R" at length 7 is followed by another "R" or by "[", it still belongs
        // to the code, so "F1001R2RR3[" gives F1001R2R and section 3.
        for (m_cursor.readUntil(u"R["); m_cursor.peek() == u'R'; m_cursor.readUntil(u"R[")) {
            const auto length = m_cursor.position - start;
            const bool lastLetter = m_cursor.peek(1) == u'R' || m_cursor.peek(1) == u'[';
            if (length > usualLength || (length == usualLength && !lastLetter))
                break;
            ++m_cursor.position;
        }
        return m_cursor.since(start).toString();
    }

    void readSection(TableSource& source)
    {
        const auto start = m_cursor.position;
        const QStringView text = m_cursor.readUntil(u"[");
        source.previousSection = text == u"P";
        if (source.previousSection)
            return;

        bool ok = false;
        // Fails on an empty text and on numbers beyond the range of a short, both of which are
        // reported at the start of the section.
        source.section = text.toShort(&ok);
        if (!ok)
            throw invalidNumber(start);
    }

    Sequence<RowItem> readRowList(const TableFacts& table)
    {
        if (!m_cursor.accept(u'['))
            throw fault(QObject::tr("Очікується дужка \"[\". Вираз %1. Позиція %2."), m_cursor.position);

        Sequence<RowItem> list;
        while (!m_cursor.accept(u']')) {
            const QStringView operation = m_cursor.readItemOperator();
            if (m_cursor.atEnd())
                throw missingBracket();
            if (operation.isEmpty() && !list.items.empty())
                throw missingOperator(m_cursor.position);

            list.operators << operation.toString();
            list.items.push_back(readRowItem(table));
        }
        compile(list);
        return list;
    }

    RowItem readRowItem(const TableFacts& table)
    {
        const Index start = readIndex(m_cursor, table);
        const auto first = table.layout.find(start.code);
        if (!first)
            throw missingRow(start, table);

        // The range may stand on either side of the columns: "10:20(3)" and "10(3):20" are the
        // same.
        auto last = readEndRow(start, table);
        if (m_cursor.peek() == u'(') {
            readColumnText(m_cursor);
            if (!last)
                last = readEndRow(start, table);
        }
        if (m_cursor.atEnd())
            throw missingBracket();
        // Needed just for rows ahead of the first column text, as 10 in "[10+20(3)]". Once there
        // is a text, it applies until another one is read.
        if (!m_columnText)
            lookAheadForColumnText();

        RowItem item{{start.code}, size_t(*first), columnsFor(table)};
        const auto& rows = table.layout.rows();
        // Takes in the rows that the table has between the ends: with rows 10, 15, 20 and 30,
        // "10:20" gives 10, 15 and 20. An end below the start leaves the first row alone.
        for (qsizetype i = *first + 1; last && i < rows.size() && rows[i].code <= *last; ++i)
            item.rows.push_back(rows[i].code);
        return item;
    }

    /// The end of a range is looked up as it is written; one that is not there means the last row.
    std::optional<RowCode> readEndRow(const Index& start, const TableFacts& table)
    {
        if (!m_cursor.accept(u':'))
            return std::nullopt;

        const auto position = m_cursor.position;
        const QString written = m_cursor.readNumber().toString();
        if (const auto found = table.layout.findShown(written))
            return table.layout.rows()[*found].code;
        // An end written like the start but not found, as in "I:I", is a fault; otherwise it would
        // silently take in all rows down to the last.
        if (written == start.written)
            throw missingRow({written, position, start.code}, table);
        // There is a last row, since the start of the range was found in the same layout.
        return table.layout.rows().last().code;
    }

    // Reads a plain index such as "10" or "I", or a computed one in brackets such as "[I+1]". It
    // takes the cursor as an argument because rows are read from the formula and columns from
    // their own stretch of it.
    Index readIndex(Cursor& cursor, const TableFacts& table) const
    {
        const auto start = cursor.position;
        const bool computed = cursor.peek() == u'[';
        if (!computed)
            cursor.readNumber();
        else if (!cursor.skipBrackets())
            throw fault(QObject::tr("Дисбаланс дужок. Вираз %1. Позиція %2."), start);

        const QString written = cursor.since(start).toString();
        const auto code = codeOf(computed ? written.mid(1, written.size() - 2) : written, computed, table);
        if (!code)
            throw invalidNumber(start);
        return {written, start, *code};
    }

    // "I" is replaced as text by the stored form of the current row. With 10 as that form, "I.1"
    // becomes "10.1" and the computed "I+1" becomes "10+1", which is evaluated to 11. Without an
    // "I", a plain code is converted from its displayed form, and so is a bracketed one with a
    // point in a recoded table, which is then not evaluated. No result means that the text gives
    // no valid code.
    std::optional<RowCode> codeOf(QString text, bool computed, const TableFacts& table) const
    {
        try {
            if (text.contains(u'I'))
                text.replace(u'I', table.UnconvertRow(m_currentRow).toString());
            else if (!computed || (table.recoded && text.contains(u'.')))
                return table.UnconvertRow(text);
        } catch (const RowCodeError&) {
            return std::nullopt;
        }
        if (!computed)
            return RowCode::parse(text);

        bool invalid = false;
        // No value is asked for, as normalized() left no placeholder in the text.
        const Value result = Expression(text).evaluate([](int) { return Value(); }, invalid);
        return invalid ? std::nullopt : RowCode::parse(result.text());
    }

    void readColumnText(Cursor& cursor)
    {
        // The cursor must stand on the "(", which both callers check.
        const auto start = ++cursor.position;
        const QStringView text = cursor.readUntil(u")");
        if (!cursor.accept(u')'))
            throw missingBracket();
        if (text.isEmpty())
            throw missingColumns(start);

        // The stretch is cut off before the ")" but still begins where the formula does, so
        // positions in messages about columns count from the start of the formula.
        m_columnText = Cursor{cursor.text.first(start + text.size()), start};
        // The expressions made from the previous column text no longer apply.
        m_columns.clear();
    }

    void lookAheadForColumnText()
    {
        Cursor ahead = m_cursor;
        // The search ends at any bracket, so columns are not borrowed from the next reference. It
        // works on a copy, and the rows in between are still to be read.
        ahead.readUntil(u"([]");
        if (ahead.peek() != u'(')
            throw missingColumns(m_cursor.position);
        readColumnText(ahead);
    }

    // Makes one expression for each table and column text, shared by the rows that use it. A fault
    // is stored in the expression and not thrown, so the term keeps its rows and the same text is
    // not read again for each of them.
    std::shared_ptr<const ColumnExpression> columnsFor(const TableFacts& table)
    {
        auto& known = m_columns[&table];
        if (!known) {
            ColumnExpression expression;
            try {
                expression.columns = readColumns(*m_columnText, table);
            } catch (const Fault& fault) {
                expression.error = fault.message;
            }
            known = std::make_shared<const ColumnExpression>(std::move(expression));
        }
        return known;
    }

    // The cursor is a copy, as the same stretch may be read again for another table.
    Sequence<std::vector<int>> readColumns(Cursor cursor, const TableFacts& table) const
    {
        Sequence<std::vector<int>> columns;
        while (!cursor.atEnd()) {
            const QStringView operation = cursor.readItemOperator();
            if (operation.isEmpty() && !columns.items.empty())
                throw missingOperator(cursor.position);

            columns.operators << operation.toString();
            columns.items.push_back(readColumnItem(cursor, table));
        }
        compile(columns);
        return columns;
    }

    std::vector<int> readColumnItem(Cursor& cursor, const TableFacts& table) const
    {
        const Index start = readIndex(cursor, table);
        const auto first = start.code.whole();
        if (!first)
            throw invalidNumber(start.position);

        int last = *first;
        if (cursor.accept(u':')) {
            const auto position = cursor.position;
            bool ok = false;
            last = cursor.readNumber().toInt(&ok);
            if (!ok)
                throw invalidNumber(position);
        }

        std::vector<int> positions;
        // The counter is wider than the end of the range, so it cannot overflow when that is the
        // largest int. A range that runs backwards gives no columns.
        for (qint64 column = *first; column <= last; ++column) {
            const QString number = QString::number(column);
            // What is kept is the place among the value columns, not the number: where these are
            // P1, P2 and P3, "2:3" gives 1 and 2.
            const auto position = table.valueColumns.indexOf(u'P' + number);
            if (position < 0)
                throw fault(QObject::tr("Графа P%1 відсутня в таблиці. Вираз %2. Позиція %3."), number, start.position);
            positions.push_back(static_cast<int>(position));
        }
        return positions;
    }

    const QString& m_original;
    // Has to be declared before m_cursor, which is initialized as a view of it.
    const QString m_text;
    const QString& m_currentRow;
    TTableCache& m_tables;
    Cursor m_cursor;
    /// The column expression read last stays in effect, also for the references that follow.
    std::optional<Cursor> m_columnText;
    // Kept by table, because the same column number may have another position in another table.
    std::map<const TableFacts*, std::shared_ptr<const ColumnExpression>> m_columns;
};

} // namespace

ParsedFormula parseFormula(const QString& text, const QString& currentRow, TTableCache& tables)
{
    return Parser(text, currentRow, tables).parse();
}

FormulaTables parseFormulaTables(const QString& text, TTableCache& tables)
{
    // Needs a name, as the parser holds the current row by reference.
    const QString noRow;
    return Parser(text, noRow, tables).parseTables();
}

// The position counts from 1 here, so a caller that holds a cursor position adds 1 first.
QString invalidNumberMessage(const QString& expression, qsizetype position)
{
    return QObject::tr("Невірне числове значення. Вираз %1. Позиція %2.").arg(expression, QString::number(position));
}

} // namespace control
