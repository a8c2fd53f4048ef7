/*
 * Reads table headers drawn as text, with bars for borders and dashes for dividers, and turns them
 * into a title for the row names followed by one name per value column. The line that numbers the
 * columns is the anchor: it gives the left border of value column 1, and both the title and the
 * column names are read from the lines below it. Problems are gathered as warnings and do not stop
 * the conversion. Separate helpers format row codes and cut them off the ends of row names.
 */
#include "exchange/directories/dos/dos_headers.h"

#include <QObject>

#include <optional>

namespace exchange {

namespace {

const QChar bar = u'|';

/// Positions here count from 1, as a header's columns are described; 0 is "none".
int nextBar(const QString& line, int from)
{
    // A failed search gives -1, which the added 1 turns into 0, "none". In "| A | B |" the search
    // from 2 finds the bar at 5.
    return from < 1 ? 0 : int(line.indexOf(bar, from - 1)) + 1;
}

int lastBarAtOrBefore(const QString& line, int at)
{
    // The position is clamped to the line's length, so asking beyond the end of a short line
    // searches all of it.
    return at < 1 ? 0 : int(line.lastIndexOf(bar, std::min<qsizetype>(at, line.size()) - 1)) + 1;
}

QChar charAt(const QString& line, int position)
{
    return position >= 1 && position <= line.size() ? line[position - 1] : QChar();
}

/// The text from position `from` up to and including `to`.
QString span(const QString& line, int from, int to)
{
    // The guard matters: with `to` two less than `from` the length would be -1, which mid() takes
    // as "up to the end".
    return to < from ? QString() : line.mid(from - 1, to - from + 1);
}

QString trimmedRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

struct NumberingLine
{
    int line;
    /// The left border of value column 1.
    int firstColumn;
};

/// The line that numbers the columns: "| А | Б | 1 | 2 |", with Cyrillic А.
std::optional<NumberingLine> findNumberingLine(const QStringList& lines)
{
    for (int index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        if (!line.startsWith(bar))
            continue;
        const int letter = int(line.indexOf(u'А')) + 1;
        if (letter == 0)
            continue;
        const int one = int(line.indexOf(u'1', letter - 1)) + 1;
        if (one == 0)
            continue;
        // A bar must stand between the letter and the digit, otherwise the 1 belongs to the
        // letter's own cell. In "| А | Б | 1 | 2 |" the letter is at 3, the digit at 11 and the
        // border at 9.
        if (const int border = lastBarAtOrBefore(line, one); border > letter)
            return NumberingLine{index, border};
    }
    return {};
}

/// A piece that reads as "№ рядка" or "N рядка".
bool CheckShStrNumberForDel(const QString& piece)
{
    const QString text = piece.toUpper();
    qsizetype at = text.indexOf(u'N');
    if (at < 0)
        at = text.indexOf(u'№');
    if (at < 0)
        return false;
    // The letters must follow the number sign in this order, but other characters may stand
    // between them.
    for (const QChar letter : {u'Р', u'Я', u'Д'}) {
        at = text.indexOf(letter, at + 1);
        if (at < 0)
            return false;
    }
    return true;
}

QString GetShapkaShStrName(const QStringList& lines, QStringList& warnings)
{
    const std::optional<NumberingLine> numbering = findNumberingLine(lines);
    if (!numbering || numbering->line == lines.size() - 1) {
        warnings << QObject::tr("Не вдається визначити назву рядка розшифровки шапки!");
        return {};
    }
    int start = numbering->line + 1;
    while (start < lines.size() && !lines[start].startsWith(bar))
        ++start;
    if (start == lines.size()) {
        warnings << QObject::tr("Не вдається розпізнати початкову позицію рядка розшифровки шапки!");
        return {};
    }
    QStringList pieces;
    // Position 1 holds the line's opening bar, so the first cell begins at 2.
    int from = 2;
    // Cell borders are taken from the first line below the numbering and applied to all the lines
    // after it. With bars at 1, 5 and 9 and firstColumn 9, the pieces cover positions 2 to 4 and 6
    // to 8; the next bar lies beyond 9 and ends the loop.
    for (int to = nextBar(lines[start], from); to > 0 && to <= numbering->firstColumn;
         from = to + 1, to = nextBar(lines[start], from)) {
        QString piece;
        for (int line = start; line < lines.size(); ++line) {
            if (const QString text = span(lines[line], from, to - 1).trimmed(); !text.isEmpty())
                piece += text + u' ';
        }
        pieces << piece;
    }
    for (int index = 0; index < pieces.size(); ++index) {
        // Only the first heading of a row-number column is dropped; the remaining pieces form the
        // title.
        if (CheckShStrNumberForDel(pieces[index])) {
            pieces.removeAt(index);
            break;
        }
    }
    return trimmedRight(pieces.join(QString()));
}

QString columnNumber(int column)
{
    return u'"' + QString::number(column) + u'"';
}

QString SetPFldName(const QStringList& lines, int start, int firstColumn, int column, int left, QStringList& warnings)
{
    // Text is gathered downwards until a row of dashes closes a level, and levels are joined by
    // bars: "Total", "----", "men" become "Total|men".
    QStringList levels;
    QString level;
    for (int index = start; index < lines.size(); ++index) {
        const QString& line = lines[index];
        int right = nextBar(line, left + 1);
        if (right == 0) {
            warnings << QObject::tr("Відсутній роздільник закінчення графи %1 рядка шапки!").arg(columnNumber(column));
            right = int(line.size());
        }
        QString cell = span(line, left, right - 1).trimmed();
        // No bar at `left` means that a wider heading covers this column. Its text is then taken
        // from the nearest bar to the left, so it enters the name of every column below it. With
        // left 13 and bars at 9 and 17, the cell is read from 9, provided that firstColumn is not
        // beyond 9.
        if (cell.isEmpty() || !cell.startsWith(bar)) {
            int edge = lastBarAtOrBefore(line, left);
            if (edge == 0 || edge >= left || edge < firstColumn) {
                edge = left;
                warnings << QObject::tr("Відсутній роздільник початку графи %1 рядка шапки!").arg(columnNumber(column));
            }
            cell = trimmedRight(span(line, edge, right - 1));
        }
        cell = cell.remove(bar).trimmed();
        const bool divider = !cell.isEmpty() && std::ranges::all_of(cell, [](QChar c) { return c == u'-'; });
        if (divider) {
            const QString closed = trimmedRight(level);
            // An empty level is kept as a single space, so the levels below it keep their depth.
            levels << (closed.isEmpty() ? QString(u' ') : closed) + bar;
            level.clear();
        } else if (!cell.isEmpty()) {
            level += cell + u' ';
        }
    }
    if (const QString last = QString(level).remove(bar).trimmed(); !last.isEmpty())
        levels << last;
    return levels.join(QString());
}

void SetShapkaPFlds(const QStringList& lines, QStringList& names, QStringList& warnings)
{
    const std::optional<NumberingLine> numbering = findNumberingLine(lines);
    if (!numbering || numbering->line == lines.size() - 1) {
        warnings << QObject::tr("Не вдається визначити стовпці шапки!");
        return;
    }
    int start = numbering->line + 1;
    // The test is for a bar under the border of value column 1, not at the start of the line as
    // for the row title, so the two may begin on different lines.
    while (start < lines.size() && charAt(lines[start], numbering->firstColumn) != bar)
        ++start;
    if (start == lines.size()) {
        warnings << QObject::tr("Не вдається розпізнати початкову позицію стовпців шапки!");
        return;
    }
    const QString& numbers = lines[numbering->line];
    for (int column = 1, left = numbering->firstColumn;; ++column) {
        names << SetPFldName(lines, start, numbering->firstColumn, column, left, warnings);
        // The next number is sought from the current border onwards. In "| А | Б | 1 | 2 |" column
        // 1 starts at 9, the 2 is found at 15, and its border is 13.
        const int found = int(numbers.indexOf(QString::number(column + 1), left - 1)) + 1;
        if (found == 0)
            break;
        const int next = lastBarAtOrBefore(numbers, found);
        // The border must move to the right each time; a number found inside the current cell ends
        // the walk, which also guarantees that the loop finishes.
        if (next <= left || next >= found)
            break;
        left = next;
    }
}

/// Cuts `code` off the end of a name; false when the name ends with a part of it only.
bool CutStringShStrNumberByShStr(QString& name, const QString& code)
{
    name = name.remove(bar).trimmed();
    bool cut = true;
    if (!name.isEmpty() && code.contains(name.back())) {
        qsizetype length = 0;
        // Counts trailing characters that occur anywhere in the code, up to the code's length.
        // "Total 15" with code "15" gives "15" and is cut to "Total"; "Total 5" gives only "5", so
        // the name stays and the result is false. A name whose last character is not in the code
        // counts as success, with nothing to cut.
        while (length < code.size() && length < name.size() && code.contains(name[name.size() - 1 - length]))
            ++length;
        if (name.right(length).contains(code))
            name.chop(length);
        else
            cut = false;
    }
    name = name.trimmed();
    // A comma that separated the name from its code would otherwise be left dangling: "Total, 15"
    // ends as "Total".
    if (name.endsWith(u','))
        name.chop(1);
    return cut;
}

} // namespace

QStringList DivideShapkaStrValToLines(const QString& text)
{
    QStringList lines;
    const auto last = [&](QString rest) {
        if (rest.size() > 1 && rest[1] == u'#')
            rest[1] = u' ';
        lines << rest;
    };
    qsizetype from = 0;
    for (qsizetype feed = text.indexOf(u'\n'); feed >= 0; feed = text.indexOf(u'\n', from)) {
        const QString line = text.mid(from, feed - from);
        // From the third line on, a # in second place ends the splitting: the rest of the text
        // stays one entry, line feeds included, with the # blanked. "a\nb\n|#c\nd" gives "a", "b"
        // and "| c\nd".
        if (lines.size() >= 2 && line.size() > 1 && line[1] == u'#') {
            last(text.mid(from));
            return lines;
        }
        lines << line;
        from = feed + 1;
    }
    if (from < text.size())
        last(text.mid(from));
    return lines;
}

ConvertedHeader convertHeader(const QString& text)
{
    ConvertedHeader header;
    const QStringList lines = DivideShapkaStrValToLines(text);
    if (lines.isEmpty()) {
        header.warnings << QObject::tr("Не вдається розпізнати шапку таблиці!");
        return header;
    }
    // The row title goes in first, even when it is empty, so that the value columns always start
    // at index 1.
    header.names << GetShapkaShStrName(lines, header.warnings);
    SetShapkaPFlds(lines, header.names, header.warnings);
    return header;
}

QString ConvertStr(double code)
{
    // The code is divided by 100 and its decimals are read as a number of their own: 100 gives
    // "1.0", 101 gives "1.1" and 110 gives "1.10", so the last two stay distinct.
    QString text = QString::asprintf("%.2f", code / 100).replace(u',', u'.');
    if (text.endsWith(u"00"))
        text.chop(1);
    else if (const qsizetype point = text.indexOf(u'.'); point >= 0)
        while (point + 1 < text.size() && text[point + 1] == u'0')
            text.remove(point + 1, 1);
    return text;
}

QString CutShStrNumber(const QString& name, double code)
{
    const QString plain = QString::number(code, 'g', 15);
    QString result = name;
    // Codes of one or two characters are sought only as they stand; longer ones are tried in
    // dotted form first.
    if (plain.size() < 3) {
        CutStringShStrNumberByShStr(result, plain);
        return result;
    }
    if (CutStringShStrNumberByShStr(result, ConvertStr(code)))
        return result;
    // The failed attempt may already have removed bars and a comma, so the plain form starts again
    // from the untouched name. For 101, "Total 1.1" is cut by the dotted form and "Total 101" by
    // this one.
    result = name;
    CutStringShStrNumberByShStr(result, plain);
    return result;
}

} // namespace exchange
