/*
 * LibreOffice first converts the file to flat OpenDocument XML, which a single forward pass then
 * turns into sheets. Styles are collected in a map as they go by, so they must come before the
 * tables that look them up. Each method that reads an element starts on its start tag and returns
 * with the reader on its end tag; the loops of the callers rely on that. Attributes must therefore
 * be fetched before a method steps into the children.
 */
#include "support/opened_spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

using Properties = QMap<QString, QString>;

/// A longer run of equal rows or cells is the empty rest of the sheet.
constexpr int LongestRun = 200;

// Column letters have no zero digit, hence the column - 1: column 28 gives 'B' from 27 % 26 = 1,
// then 27 / 26 = 1 gives 'A', so row 5 is "AB5".
QString cellName(int row, int column)
{
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar('A' + (column - 1) % 26));
    return letters + QString::number(row);
}

// The unit is the last two characters: "0.5in" gives 12.7 and "2.5cm" gives 25. A missing length
// gives 0.
double millimetres(const QString& length)
{
    return length.chopped(2).toDouble() * (length.endsWith("in") ? 25.4 : length.endsWith("cm") ? 10 : 1);
}

/// Reads a flat OpenDocument spreadsheet.
class FlatReader
{
public:
    explicit FlatReader(QIODevice* file)
        : m_xml(file)
    {
    }

    std::vector<OpenedSheet> read()
    {
        while (!m_xml.atEnd()) {
            if (m_xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (is("style:style") || is("style:page-layout") || is("style:master-page"))
                readStyle();
            else if (is("table:table"))
                readTable();
        }
        return m_sheets;
    }

private:
    bool is(const char* name) const { return m_xml.qualifiedName() == QLatin1String(name); }
    QString attribute(const char* name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }
    // An absent attribute converts to 0 and so counts as 1, the meaning of an omitted repeat or
    // span.
    int count(const char* name) const { return std::max(1, attribute(name).toInt()); }
    OpenedSheet& sheet() { return m_sheets.back(); }

    // Flattens a style into one map: the parent's properties first, then its own attributes, then
    // those of its child elements, each overriding what came before. The parent is already
    // flattened when it is looked up, so one lookup covers the whole chain of ancestors.
    void readStyle()
    {
        // The prefix keeps a master page from overwriting a style or page layout of the same name.
        const QString name = (is("style:master-page") ? "page " : "") + attribute("style:name");
        Properties properties = m_styles.value(attribute("style:parent-style-name"));
        const auto take = [&] {
            for (const QXmlStreamAttribute& each : m_xml.attributes())
                properties[each.name().toString()] = each.value().toString();
        };
        take();
        while (m_xml.readNextStartElement()) {
            take();
            m_xml.skipCurrentElement();
        }
        m_styles[name] = properties;
    }

    void readTable()
    {
        // The page is found in steps: the table's style names a master page, that names a page
        // layout, and the layout holds the properties. A missing link ends in an empty map.
        const QString master = m_styles[attribute("table:style-name")]["master-page-name"];
        m_sheets.push_back(
            {.name = attribute("table:name"), .page = m_styles[m_styles["page " + master]["page-layout-name"]]});
        m_columnStyles.clear();
        m_row = 1;
        readLines(false);
    }

    // Header groups wrap ordinary columns or rows, so they are read by the same loop with the
    // title flag set.
    void readLines(bool titles)
    {
        while (m_xml.readNextStartElement()) {
            if (is("table:table-header-rows") || is("table:table-header-columns"))
                readLines(true);
            else if (is("table:table-column"))
                readColumn(titles);
            else if (is("table:table-row"))
                readRow(titles);
            else
                m_xml.skipCurrentElement();
        }
    }

    void readColumn(bool title)
    {
        for (int i = std::min(count("table:number-columns-repeated"), LongestRun); i > 0; --i) {
            m_columnStyles << attribute("table:default-cell-style-name");
            sheet().columnWidths.push_back(millimetres(m_styles[attribute("table:style-name")]["column-width"]));
            // The column has just been appended, so the size of the list is its number counted
            // from 1.
            if (title)
                sheet().titleColumns.push_back(int(m_columnStyles.size()));
        }
        m_xml.skipCurrentElement();
    }

    void readRow(bool title)
    {
        const int rows = count("table:number-rows-repeated");
        // Heights and titles stop at LongestRun, but m_row later advances by the full repeat, so
        // the rows after a long run keep their true numbers.
        for (int i = 0; i < std::min(rows, LongestRun); ++i) {
            sheet().rowHeights[m_row + i] = millimetres(m_styles[attribute("table:style-name")]["row-height"]);
            if (title)
                sheet().titleRows.push_back(m_row + i);
        }

        // Every child element takes up columns, whatever its name, so the covered cells of a merge
        // keep the count right.
        for (int column = 1; m_xml.readNextStartElement();) {
            const int columns = count("table:number-columns-repeated");
            // Spans include the cell itself: at B3, 2 rows by 3 columns give down = 1 and across =
            // 2, so "B3:D4".
            const int down = count("table:number-rows-spanned") - 1;
            const int across = count("table:number-columns-spanned") - 1;
            if (down + across > 0)
                sheet().merges << cellName(m_row, column) + ':' + cellName(m_row + down, column + across);
            const QString style = attribute("table:style-name");
            OpenedSheet::Cell cell = readCell();
            // One index walks the whole repeated block: with 2 rows and 3 columns, i = 4 is the
            // second row and second column. When either run is too long no cell is stored, yet the
            // column still advances.
            for (int i = 0; std::max(rows, columns) <= LongestRun && i < rows * columns; ++i) {
                const int at = column + i % columns;
                // A cell without a style of its own takes its column's default; the list counts
                // from 0, hence at - 1.
                cell.style = m_styles.value(style.isEmpty() ? m_columnStyles.value(at - 1) : style);
                sheet().cells[{m_row + i / columns, at}] = cell;
            }
            column += columns;
        }
        m_row += rows;
    }

    // A number wins over a date, and the shown text serves as the value only when the element
    // carries neither.
    OpenedSheet::Cell readCell()
    {
        OpenedSheet::Cell cell{.isFormula = !attribute("table:formula").isEmpty()};
        if (!attribute("office:value").isEmpty())
            cell.value = attribute("office:value").toDouble();
        else if (!attribute("office:date-value").isEmpty())
            cell.value = attribute("office:date-value");

        QStringList paragraphs;
        while (m_xml.readNextStartElement()) {
            cell.hasPicture |= is("draw:frame");
            if (is("text:p"))
                paragraphs << readText();
            else
                m_xml.skipCurrentElement();
        }
        cell.text = paragraphs.join('\n');
        if (cell.value.isNull() && !cell.text.isEmpty())
            cell.value = cell.text;
        return cell;
    }

    // Calls itself for each nested element, so text inside spans and links is kept in order. Runs
    // of spaces are stored as an element with a count: a text:s with text:c of 3 yields three
    // spaces.
    QString readText()
    {
        QString text = is("text:s") ? QString(count("text:c"), ' ') : QString();
        while (!m_xml.atEnd() && m_xml.readNext() != QXmlStreamReader::EndElement)
            text += m_xml.isStartElement() ? readText() : m_xml.text().toString();
        return text;
    }

    QXmlStreamReader m_xml;
    QMap<QString, Properties> m_styles;
    std::vector<OpenedSheet> m_sheets;
    QStringList m_columnStyles;
    int m_row = 1;
};

QString convert(const QString& path, const QString& extension, const QDir& folder)
{
    // Shared by all conversions of the process and removed at its end. A separate profile keeps
    // this LibreOffice from handing the job to one that is already running.
    static const QTemporaryDir profile;
    QProcess office;
    office.start("soffice",
                 {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(QUrl::FullyEncoded),
                  "--headless", "--norestore", "--convert-to", extension, "--outdir", folder.path(), path});
    const QString result = folder.filePath(QFileInfo(path).completeBaseName() + '.' + extension);
    // Success is judged by the result file, not by the exit code. A program that cannot start or
    // takes over four minutes throws as well.
    if (!office.waitForFinished(240'000) || !QFile::exists(result))
        throw std::runtime_error("LibreOffice could not convert " + path.toStdString());
    return result;
}

} // namespace

OpenedSheet::Cell OpenedSheet::cell(int row, int column) const
{
    const auto found = cells.find({row, column});
    return found == cells.end() ? Cell{} : found->second;
}

QStringList OpenedSheet::row(int row) const
{
    QStringList texts;
    // The map is ordered by row and then column, so the two bounds enclose exactly this row's
    // cells.
    for (auto each = cells.lower_bound({row, 1}); each != cells.lower_bound({row + 1, 1}); ++each) {
        if (each->second.text.isEmpty())
            continue;
        // Growing to the column number pads the gaps with empty texts: cells in A and C give three
        // entries, the middle one empty.
        texts.resize(each->first.second);
        texts.back() = each->second.text;
    }
    return texts;
}

QStringList OpenedSheet::lines() const
{
    QStringList all;
    // Blank rows between filled ones stay as empty lines, so entry n - 1 is always row n; only
    // those at the end are dropped.
    for (int number = 1; !cells.empty() && number <= cells.rbegin()->first.first; ++number)
        all << row(number).join('|');
    while (!all.isEmpty() && all.back().isEmpty())
        all.removeLast();
    return all;
}

std::vector<OpenedSheet> openSpreadsheet(const QString& path)
{
    // Deleted with its contents on return, by which time the reader has copied everything into the
    // sheets.
    const QTemporaryDir folder;
    QFile flat(convert(path, "fods", folder.path()));
    flat.open(QIODevice::ReadOnly);
    return FlatReader(&flat).read();
}

QString convertDocument(const QString& path, const QString& extension)
{
    return convert(path, extension, QFileInfo(path).absoluteDir());
}
