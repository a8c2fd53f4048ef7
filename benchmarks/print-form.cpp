/*
 * Benchmarks filling a Word template with one facility's figures and checks the printed result.
 * The constructor builds the template, the request and the facts of ten tables; floor() and work()
 * then each fill that template on their own. floor() finds its places by the exact markup that
 * text() and cell() produce, so the template builder and the scan have to change together. check()
 * looks only at the document whose path work() left in m_saved, so it needs a work() before it.
 */
#include "core/database/connection.h"
#include "core/folders.h"
#include "core/protocol/protocol_model.h"
#include "core/report/report_sql.h"
#include "core/report/table_facts.h"
#include "harness/bench_case.h"
#include "office/form_print/form_print.h"
#include "office/form_print/word_package.h"

#include <QDir>
#include <QFile>

namespace {

// Names the template file; table() and floor() repeat the same prefix as a literal.
constexpr char Form[] = "F10";
constexpr int Rows = 50;
constexpr int Columns = 12;
// check() spells this key out again in its SQL, so the two have to change together.
const ReportKey Facility{.ogod = 2026, .roz = 0, .obl = 1, .ngr = 1, .ter = 1, .nlpu = 10111, .npodrazd = 0};

QString table(int number)
{
    // Table 1 gives 1 * 100 + 900 = 1000, so F101000, and table 10 gives F101900. floor() reverses
    // this arithmetic to get from a tag to its index.
    return QString("F10%1").arg(number * 100 + 900);
}

QString text(const QString& value)
{
    // Escaping turns the angle brackets of a placeholder into entities, which floor() searches
    // for; left bare they would be read as XML elements.
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + value.toHtmlEscaped() + "</w:t></w:r></w:p>";
}

QString cell(const QString& value)
{
    return "<w:tc>" + text(value) + "</w:tc>";
}

/// Tables 1 to 5 as 3,000 numbered placeholders, one paragraph for each row, and tables 6 to 10 tagged.
QByteArray templateBody()
{
    QString body;
    QStringList list;
    for (int n = 1; n <= 5; ++n) {
        list << table(n);
        for (int row = 1; row <= Rows; ++row) {
            QString line = QString("Рядок %1:").arg(row);
            for (int column = 1; column <= Columns; ++column)
                line += QString(" <%1|%2|%3>").arg(n).arg(row).arg(column);
            body += text(line);
        }
    }
    for (int n = 6; n <= 10; ++n) {
        // The grid has two columns more than the figures, for the row's name and code. The tag
        // stands in the very first cell, so floor() meets it before the rows it has to fill.
        body += "<w:tbl><w:tblGrid>" + QString("<w:gridCol/>").repeated(Columns + 2) + "</w:tblGrid><w:tr>"
                + cell("<" + table(n) + ">") + cell("Код");
        for (int column = 1; column <= Columns; ++column)
            body += cell("Графа");
        body += "</w:tr><w:tr>" + cell("А") + cell("Б");
        for (int column = 1; column <= Columns; ++column)
            body += cell(QString::number(column));
        body += "</w:tr>";
        for (int row = 1; row <= Rows; ++row) {
            // The code goes into the second cell, where floor() reads it, and the cells after it
            // stay empty as the places for the figures.
            body += "<w:tr>" + cell("Рядок") + cell(QString::number(row));
            for (int column = 1; column <= Columns; ++column)
                body += cell("");
            body += "</w:tr>";
        }
        body += "</w:tbl>" + text("");
    }
    body += text(list.join(" | "));
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document "
            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
            + body + "</w:body></w:document>")
        .toUtf8();
}

/// A form printed for one facility into a .dotx, as the form printing window does it. The floor fetches the same
/// selects, reads the package and writes the same document from one pass over its text: the placeholders replaced
/// from a hash, the tagged tables' cells filled, zeros as dashes and the list of tables left out.
class PrintFormCase : public BenchCase
{
public:
    PrintFormCase()
    {
        QDir().mkpath(GetAppDir() + "Templates");
        m_template = GetAppDir() + "Templates/" + Form + ".dotx";
        WordPackage::write(m_template,
                           {{"[Content_Types].xml",
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats."
                             "org/package/2006/content-types\"><Default Extension=\"xml\" "
                             "ContentType=\"application/xml\"/></Types>"},
                            {"word/document.xml", templateBody()}});
        for (int n = 1; n <= 10; ++n) {
            m_request.ticked.insert(table(n));
            m_facts.push_back(TableFacts::read(GetReadTransaction(), table(n)));
        }
        m_request.form = Form;
        m_request.key = Facility;
        m_request.zeroMode = ZeroMode::Dash;
    }

    double budget() const override { return 3; }

    void prepare() override { QFile::remove(GetTmpDir() + Form + ".dotx"); }

    void floor() override
    {
        // The numbered placeholders' texts by their placeholder, and the rows of each tagged table by their code.
        QHash<QString, QString> values;
        // Index 0 is table 6 and index 4 is table 10.
        std::vector<QHash<QString, QStringList>> tagged(5);
        for (int n = 1; n <= 10; ++n) {
            const ReportQuery query = GenerateSelectSQL(m_facts[n - 1], Facility, ReportRows::WholeLayout);
            Statement select(GetReadTransaction(), query.sql);
            select.execute(query.parameters);
            const int shown = select.findColumn("SHSTR1");
            // The figures are read by their offset from P1, so P1 to P12 have to stand side by
            // side in the select.
            const int first = select.findColumn("P1");
            while (select.next()) {
                // The trimmed code has to equal the row number written in the template, as it
                // becomes part of the placeholder or the key of a tagged row.
                const QString row = select[shown].toString().trimmed();
                QStringList* cells = n > 5 ? &tagged[n - 6][row] : nullptr;
                for (int column = 1; column <= Columns; ++column) {
                    QString value = select[first + column - 1].toString();
                    // Only the exact text 0 becomes a dash; a value such as 0.5 stays as it is.
                    if (value == u"0")
                        value = QStringLiteral("-");
                    if (cells)
                        cells->append(value);
                    else
                        values.insert(QString("<%1|%2|%3>").arg(n).arg(row).arg(column), value);
                }
            }
        }
        WordPackage package(m_template);
        QString xml = QString::fromUtf8(*package.part("word/document.xml"));
        // The list of tables is the last paragraph, which the printout leaves out.
        const qsizetype list = xml.lastIndexOf(u"<w:p>");
        xml.remove(list, xml.indexOf(u"</w:body>", list) - list);
        QString out;
        out.reserve(xml.size() + xml.size() / 16);
        // Here at marks the first character not yet copied. Each turn copies the text before the
        // next placeholder, writes the replacement and moves at past it.
        for (qsizetype at = 0; at < xml.size();) {
            const qsizetype open = xml.indexOf(u"&lt;", at);
            const qsizetype close = open < 0 ? -1 : xml.indexOf(u"&gt;", open);
            if (close < 0) {
                out += QStringView(xml).sliced(at);
                break;
            }
            // Both bracket entities are four characters long, hence the 4 on either side of the
            // key.
            const QStringView key = QStringView(xml).sliced(open + 4, close - open - 4);
            out += QStringView(xml).sliced(at, open - at);
            at = close + 4;
            if (key.startsWith(u"F10")) {
                // A tagged table loses its tag, and the empty cells of each row after its name and code take the
                // row's values in order.
                const QHash<QString, QStringList>& rows = tagged[key.sliced(3).toInt() / 100 - 15];
                const qsizetype end = xml.indexOf(u"</w:tbl>", at);
                const QStringView empty = u"<w:t xml:space=\"preserve\"></w:t>";
                // The search starts behind the tag, inside the heading row, so the first row it
                // finds is the second one. That row's code is a letter and not a row number, so it
                // is copied unchanged along with the rest of the heading row.
                for (qsizetype row = xml.indexOf(u"<w:tr>", at); row >= 0 && row < end;) {
                    qsizetype next = xml.indexOf(u"<w:tr>", row + 1);
                    // The last row ends at the closing table tag, which keeps the empty paragraph
                    // after the table from being filled like a cell.
                    if (next < 0 || next > end)
                        next = end;
                    // The first closing cell tag ends the name, so the next text is the code; 10
                    // is the length of the searched string.
                    const qsizetype code = xml.indexOf(u"preserve\">", xml.indexOf(u"</w:tc>", row)) + 10;
                    const auto found = rows.constFind(xml.sliced(code, xml.indexOf(u'<', code) - code));
                    qsizetype from = at;
                    int column = 0;
                    for (qsizetype cell = xml.indexOf(empty, row);
                         found != rows.cend() && cell >= 0 && cell < next && column < Columns;
                         cell = xml.indexOf(empty, cell + empty.size()), ++column) {
                        // Six is the length of the closing text tag: the value goes in just before
                        // it, and copying resumes at that tag.
                        out += QStringView(xml).sliced(from, cell + empty.size() - 6 - from);
                        out += found->at(column);
                        from = cell + empty.size() - 6;
                    }
                    out += QStringView(xml).sliced(from, next - from);
                    at = next;
                    row = next < end ? next : -1;
                }
                continue;
            }
            // A placeholder without a figure is copied back together with its brackets.
            const auto found = values.constFind(u'<' + key.toString() + u'>');
            out += found != values.cend() ? QStringView(*found) : QStringView(xml).sliced(open, close + 4 - open);
        }
        package.setPart("word/document.xml", out.toUtf8());
        package.save(GetTmpDir() + "floor.dotx");
    }

    void work() override
    {
        RunControl control;
        ProtocolModel protocol;
        m_result = printForm(m_request, protocol, control, {.show = [this](const QString& file) { m_saved = file; }});
    }

    void check() override
    {
        require(m_result == RunResult::Done, "the run ends without an error");
        const QString xml = QString::fromUtf8(*WordPackage(m_saved).part("word/document.xml"));
        // Placeholders of column 1 end in |1 and a bracket, which those of column 11 do not, so
        // the first search looks at one placeholder in each row of tables 1 to 5.
        require(!xml.contains("|1&gt;") && !xml.contains("&lt;F10"), "every placeholder and tag is filled");
        const QString total = GetReadTransaction()
                                  .value("select p1 from F101000 where ogod = 2026 and roz = 0 and obl = 1 and ngr = 1 "
                                         "and ter = 1 and nlpu = 10111 and npodrazd = 0 and shstr = 1")
                                  .toString();
        // A total of 123.00 is looked for as 123, and the space after it keeps it from matching
        // the start of 1234.
        require(xml.contains("Рядок 1: " + total.split('.').first() + " "), "row 1 of the first table is filled");
    }

private:
    QString m_template;
    FormFillRequest m_request;
    std::vector<TableFacts> m_facts;
    RunResult m_result = RunResult::Failed;
    QString m_saved;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<PrintFormCase>();
}
