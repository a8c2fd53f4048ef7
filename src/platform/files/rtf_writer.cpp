/*
 * Turns a QTextDocument into RTF and stores it through writeFile. The writer walks the frames in
 * document order, appends paragraphs and table rows to the body, and gives each colour a number
 * when a run first uses it. The head of the file is put together after the walk, because its
 * colour table is complete only then.
 */
#include "platform/files/rtf_writer.h"

#include "platform/files/file_io.h"
#include "platform/files/rich_text.h"

#include <QFontInfo>
#include <QTextDocument>
#include <QTextTable>

namespace {

/// Letters outside ASCII go by their Unicode number, with the Windows-1251 byte for readers that know no better.
QByteArray escaped(QStringView text)
{
    QByteArray rtf;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\\' || code == u'{' || code == u'}')
            rtf.append('\\').append(char(code));
        else if (code == u'\t')
            rtf += "\\tab ";
        else if (code == QChar::LineSeparator)
            rtf += "\\line ";
        else if (code >= 0x80)
            rtf += "\\u" + QByteArray::number(qint16(code)) + "\\'" + toAnsi({&c, 1}).leftJustified(1, '?').toHex();
        else if (code >= u' ')
            rtf += char(code);
    }
    return rtf;
}

// Serves one document: the body and the colours grow during write and are not cleared.
class RtfWriter
{
public:
    QByteArray write(const QTextDocument& document)
    {
        // Set before the walk, since writeRun resolves each run's font against it.
        m_font = document.defaultFont();
        writeFrame(*document.rootFrame());

        // A font sized in pixels has no point size and reports -1; QFontInfo then gives that of
        // the font in use. RTF counts in half points, so 10.5 is written as 21.
        const double points = m_font.pointSizeF() > 0 ? m_font.pointSizeF() : QFontInfo(m_font).pointSizeF();
        // The widest protocol tables need all of an A4 page but a centimetre on each side.
        return "{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 " + escaped(m_font.family())
               + ";}}" + colorTable() + "\\paperw11906\\paperh16838\\margl680\\margr567\\f0\\fs"
               + QByteArray::number(qRound(2 * points)) + "\r\n" + m_body + '}';
    }

private:
    void writeFrame(const QTextFrame& frame)
    {
        for (auto part = frame.begin(); !part.atEnd(); ++part) {
            // A table is a frame too, so it is tested for first; as a plain frame its cells would
            // come out as loose paragraphs.
            if (const auto* table = qobject_cast<const QTextTable*>(part.currentFrame()))
                writeTable(*table);
            else if (part.currentFrame())
                writeFrame(*part.currentFrame());
            else if (!separatesTables(part))
                writeBlock(part.currentBlock(), "\\pard", "\\par\r\n");
        }
    }

    /// A document needs a paragraph before each table, and does not show it when it is empty.
    static bool separatesTables(QTextFrame::iterator part)
    {
        // A length of 1 is the block's separator alone. The iterator is a copy, so looking at the
        // next part does not move the caller's.
        return part.currentBlock().length() == 1 && (++part).currentFrame();
    }

    void writeTable(const QTextTable& table)
    {
        // RTF knows rows rather than whole tables, so each row repeats the definition.
        const QByteArray definition = rowDefinition(table);
        for (int row = 0; row < table.rows(); ++row) {
            m_body += definition;
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                for (auto part = cell.begin(); !part.atEnd();) {
                    // Fetched before the iterator moves on in the next statement, which has to
                    // know whether this block is the cell's last: that one closes with \cell,
                    // those before it with \par.
                    const QTextBlock block = part.currentBlock();
                    writeBlock(block, "\\pard\\intbl", (++part).atEnd() ? "\\cell" : "\\par");
                }
            }
            m_body += "\\row\r\n";
        }
    }

    static QByteArray rowDefinition(const QTextTable& table)
    {
        const QList<QTextLength> widths = table.format().columnWidthConstraints();
        const QTextLength usualWidth(QTextLength::FixedLength, 100);

        QByteArray definition = "\\trowd\\trgaph52\\trleft-108";
        double edge = 0;
        for (int column = 0; column < table.columns(); ++column) {
            for (const char side : {'t', 'l', 'b', 'r'})
                definition.append("\\clbrdr").append(side).append("\\brdrs\\brdrw10");
            // Widths in pixels become right edges in twips: 100 and 200 give 1500 and 4500. The
            // sum stays a double, so that rounding does not add up across the columns.
            edge += widths.value(column, usualWidth).rawValue() * twipsPerPixel;
            definition += "\\cellx" + QByteArray::number(qRound(edge));
        }
        return definition;
    }

    void writeBlock(const QTextBlock& block, const char* start, const char* end)
    {
        m_body += start;
        if (block.blockFormat().alignment() & Qt::AlignHCenter)
            m_body += "\\qc";
        for (auto part = block.begin(); !part.atEnd(); ++part)
            writeRun(part.fragment());
        m_body += end;
    }

    void writeRun(const QTextFragment& run)
    {
        const QTextCharFormat format = run.charFormat();
        const QFont font = format.font().resolve(m_font);
        // The braces confine bold, italic and colour to this run.
        m_body += '{';
        if (font.bold())
            m_body += "\\b";
        if (font.italic())
            m_body += "\\i";
        // The blank ends the control word; without it, a run that begins with a digit would change
        // the colour number.
        m_body += "\\cf" + QByteArray::number(colorNumber(format)) + ' ' + escaped(run.text()) + '}';
    }

    /// 0 is the usual colour of text.
    qsizetype colorNumber(const QTextCharFormat& format)
    {
        // Without this test the default brush's black would enter the table as a colour of its
        // own.
        if (!format.hasProperty(QTextFormat::ForegroundBrush))
            return 0;
        const QColor color = format.foreground().color();
        if (!m_colors.contains(color))
            m_colors << color;
        return m_colors.indexOf(color) + 1;
    }

    QByteArray colorTable() const
    {
        // The semicolon after \colortbl closes entry 0, which stays empty, so the first colour
        // collected is number 1.
        QByteArray table = "{\\colortbl;";
        for (const QColor& color : m_colors)
            table += QStringLiteral("\\red%1\\green%2\\blue%3;")
                         .arg(color.red())
                         .arg(color.green())
                         .arg(color.blue())
                         .toLatin1();
        return table + '}';
    }

    QFont m_font;
    QByteArray m_body;
    // In order of first use. The body already holds numbers that rest on this order, so entries
    // may only be added at the end.
    QList<QColor> m_colors;
};

} // namespace

QByteArray toRtf(const QTextDocument& document)
{
    return RtfWriter().write(document);
}

void saveRtf(const QTextDocument& document, const QString& path)
{
    // The RTF is complete in memory before the file is touched.
    writeFile(path, toRtf(document));
}
