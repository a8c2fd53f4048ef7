/*
 * Carries out the steps common to the kinds of checks: it walks the forms, sections and tables for
 * one node, applies the rules and writes the protocols. Check() sets the node's key and passes
 * each form to checkForm(), which sets the section and calls checkTable() for each created table.
 * What differs by kind, such as preparing a rule and the column titles, is reached through calls
 * like prepareRule() and columnTitles(). Prepared rules are kept by table code and outlast a
 * single Check(), while the error counts and the cancel flag are reset. Output to the text and the
 * workbook goes through WriteProtocolLine().
 */
#include "control/check/checker.h"

#include "control/protocol/workbook_protocol.h"
#include "core/run_control.h"
#include "core/text.h"
#include "core/text_columns.h"

#include <QObject>

namespace control {

namespace {

const QString blank = QStringLiteral(" ");

} // namespace

TChecker::TChecker(RuleKind kind, TCalculator& calculator, CheckOptions options, std::vector<int> columnWidths)
    : m_kind(kind)
    , m_calculator(calculator)
    , m_options(std::move(options))
    , m_columnWidths(std::move(columnWidths))
{
    // Each column takes its width and one separator, and the last step adds the outer bar: widths
    // 25, 25 and 7 give 26 + 26 + 8 + 1 = 61. With no columns nothing is added, and
    // WriteUpperLine() then writes no rule.
    for (const int width : m_columnWidths)
        m_tableWidth += width + 1;
    m_tableWidth += !m_columnWidths.empty();
}

// Checks one node. After a cancel the remaining forms are skipped, but the footer is still written
// with the errors counted so far.
void TChecker::Check(const Selection& selection, const NetworkPlace& node)
{
    const ProtocolUpdate update(m_options.PrimaryProtocol);
    m_canceled = false;
    m_totalErrorCount = 0;

    // The sheet must exist before the header, which is the first output to go to it.
    if (TXlProtocol* workbook = m_options.SecondaryProtocol) {
        workbook->AddSheet(describe(m_kind).title());
        SetupExcelSheet(*workbook);
    }

    // The section is 0 for now; checkForm() fills it in before any table is checked.
    setRequisites(node.key.reportKey(selection.year, 0), node.lpu_type);
    WriteHeader(selection, node);
    for (const SelectedForm& form : selection.forms) {
        if (!m_canceled)
            checkForm(form);
    }
    WriteFooter();
}

// Prepares the rule and runs it at once, without a node, type filters or a look for data. Faults
// come out through the calculator, so the caller has to supply one that collects them.
void TChecker::SyntaxCheck(const Rule& rule, const QString& table)
{
    SetTable(table);
    prepareRule(rule, m_calculator.GetCachedTable(table).facts())();
}

// The prepared rules were built from the calculator's facts about the tables, so both caches are
// dropped together.
void TChecker::ClearCache()
{
    m_rules.clear();
    m_calculator.ClearCache();
}

void TChecker::checkForm(const SelectedForm& form)
{
    m_form = form.shifr;
    WriteFormName(form);
    WriteColumnHeader();

    // Taken by value, because the caption may be replaced for a form without sections.
    for (Section section : form.sectionsToRun()) {
        if (!form.hasSections)
            section.caption = QObject::tr("Форма в цілому");
        m_key.roz = section.roz;
        WriteCutHeader(section);

        for (const ReportTable& table : form.tables) {
            // Asked before each table, so a cancel takes effect between tables and not within one.
            // Check() sees the flag and goes on to no further form.
            m_canceled = m_options.control && m_options.control->cancelled();
            if (m_canceled)
                return;
            // A table without a data table is skipped, yet the progress below still advances, as
            // the total in runChecks() includes it.
            if (table.status != TableStatus::NotCreated)
                checkTable(table);
            UpdateProgressText();
        }
    }
}

// Adds the table's errors to the node's total. The remarks on missing data or no errors appear
// only with WriteDetails.
void TChecker::checkTable(const ReportTable& table)
{
    SetTable(table.tabl, table.name);
    const bool hasData = CheckTable();
    m_totalErrorCount += m_errorCount;

    if (!m_options.WriteDetails)
        return;
    if (!hasData)
        WriteProtocolLine({{m_table + " - " + QObject::tr("відсутні дані по заданих реквізитах")}, Line::Bold});
    else if (m_errorCount == 0)
        WriteTableNoErrors();
}

void TChecker::setRequisites(const ReportKey& key, int nodeType)
{
    m_key = key;
    m_nodeType = nodeType;
}

void TChecker::SetTable(const QString& code, const QString& name)
{
    m_table = code;
    m_tableName = name;
}

// The query is prepared at first use and then run again for other tables. That works because the
// kind of a checker does not change, only the table code.
std::vector<Rule> TChecker::readTableRules()
{
    if (!m_selectRules)
        m_selectRules.emplace(m_calculator.transaction(), rulesSql(m_kind));
    return readRules(*m_selectRules, m_kind, m_table);
}

// Reads the rules again but prepares them anew only if the list differs from the one kept, so an
// unchanged table costs one query and no parsing.
void TChecker::reloadRules()
{
    std::vector<Rule> rules = readTableRules();
    const auto known = m_rules.find(m_table);
    if (known == m_rules.end() || known->second.rules != rules)
        keepRules(std::move(rules));
}

const TChecker::TableRules& TChecker::keepRules(std::vector<Rule> rules)
{
    TableRules parsed{std::move(rules), {}};
    for (const Rule& rule : parsed.rules) {
        // Rules passed over here stay in parsed.rules, so that reloadRules() compares like with
        // like. Without them a run limited to one rule would look changed each time.
        if (!m_options.SelectedContr.isEmpty() && m_options.SelectedContr != rule.key())
            continue;
        parsed.prepared.push_back({{TypeList(rule["LPU_TYPE_FILTER"]), TypeList(rule["PODR_TYPE_FILTER"])},
                                   prepareRule(rule, m_calculator.GetCachedTable(m_table).facts())});
    }
    // Moving keeps the rules at their addresses, so a prepared check may go on referring to its
    // rule. Replacing an entry destroys its former checks; it must not happen while CheckTable()
    // is going through them.
    return m_rules[m_table] = std::move(parsed);
}

// Returns false only when the rows were looked for and not found. True can also mean that nobody
// looked, as with a table that has no rules when no details are wanted.
bool TChecker::CheckTable()
{
    m_errorCount = 0;
    BeginTableCheck();

    const auto known = m_rules.find(m_table);
    const TableRules& rules = known != m_rules.end() ? known->second : keepRules(readTableRules());
    // Looking for the rows may mean reading them, so it is done only if a rule will use them or
    // the details have to say that data is missing.
    const bool matters = !rules.prepared.empty() || m_options.WriteDetails;
    if (matters && !LocateRequisites())
        return false;

    for (const PreparedRule& rule : rules.prepared) {
        // A rule may be limited to certain types of facility or subdivision; for other nodes it is
        // passed over without a message.
        if (rule.types.TypeFilterAccepts(NetworkKey::of(m_key), m_nodeType))
            rule.check();
    }
    return true;
}

// A kind that does not need the table's own data counts as located even if the table has no rows
// for the key.
bool TChecker::LocateRequisites()
{
    return !needsData() || !m_calculator.GetCachedTable(m_table).rows(m_key).empty();
}

// Builds the expression once, for use with many pairs of values. A blank operation gives an empty
// expression. The text keeps its original case for the calculator, while the parsed form is made
// from capitals.
TChecker::Comparison TChecker::comparison(const QString& operation)
{
    const QString text =
        operation.trimmed().isEmpty() ? QString() : Expression::operand + operation + Expression::operand;
    return {text, Expression(text.toUpper())};
}

/// As the calculator's CalcPostfix() of the text, without looking the text up for every pair; a fault is left to it to
/// report.
bool TChecker::holds(const Comparison& comparison, Value left, Value right)
{
    const std::array operands{left, right};
    bool invalid = false;
    const Value result = comparison.expression.evaluate(
        [&](size_t index) {
            // Only positions 0 and 1 exist. An expression that asks for a third operand gets an
            // empty value and is marked invalid, which sends the whole comparison to the
            // calculator.
            invalid |= index >= operands.size();
            return index < operands.size() ? operands[index] : Value();
        },
        invalid);
    return (invalid ? m_calculator.CalcPostfix(comparison.text, operands) : result).isTrue();
}

QString TChecker::formatted(double number)
{
    const int scale = m_calculator.GetCachedTable(m_table).facts().kzpt;
    // Shows one decimal more than the table has, so a deviation just below its last digit stays
    // visible: 2 decimals give 3. Tables of whole numbers get none.
    return decimalText(number, scale == 0 ? 0 : scale + 1);
}

// Writes one line to whichever protocols are set, unless a flag keeps it out of one. A table row
// becomes a single padded string between bars in the text, but separate bordered cells in the
// workbook.
void TChecker::WriteProtocolLine(const Line& line)
{
    const bool tableRow = line.flags & Line::TableRow;
    if (TProtocol* text = m_options.PrimaryProtocol; text && !(line.flags & Line::ExcelOnly)) {
        if (tableRow)
            text->WriteLn(MsgType::Plain, {u'|' + TextToCol(m_columnWidths, line.cells) + u'|'});
        else
            text->WriteLn(MsgType::Plain, line.cells);
    }

    if (TXlProtocol* workbook = m_options.SecondaryProtocol; workbook && !(line.flags & Line::TextOnly)) {
        workbook->ApplyBorder = tableRow;
        workbook->ApplyBold = line.flags & Line::Bold;
        workbook->ApplyMerge = line.flags & Line::Merge;
        workbook->WriteLn(MsgType::Plain, line.cells);
        // The switches belong to the protocol, which the calculator may also write to, so they are
        // cleared and do not carry over to lines from elsewhere.
        workbook->ApplyBorder = workbook->ApplyBold = workbook->ApplyMerge = false;
    }
}

void TChecker::WriteHeader(const Selection& selection, const NetworkPlace& node)
{
    // A run over the network writes a header for every facility, and each reading of the local time looks at the time
    // zone: it is read once a second.
    if (const qint64 now = QDateTime::currentSecsSinceEpoch(); now != m_headerSecond) {
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(now);
        m_headerSecond = now;
        m_headerDate = dateText(moment.date());
        m_headerTime = timeText(moment.time());
    }
    WriteProtocolLine(
        {{QObject::tr("ПРОТОКОЛ %1 КОНТРОЛЮ ВІД %2 %3").arg(GetCheckTypeNameGenitive(), m_headerDate, m_headerTime)}});

    QStringList codes;
    for (const SelectedForm& form : selection.forms)
        codes << form.shifr;
    const QString forms =
        QObject::tr("СПИСОК ФОРМ: ") + (selection.allForms ? QObject::tr("всі форми") : codes.join(u','));
    // The list of forms can be long: the text protocol gets it fitted to the protocol's width, the
    // workbook gets it whole in a merged line.
    WriteProtocolLine({{TextToCol(std::array{GetProtocolWidth()}, {forms}, {})}, Line::TextOnly});
    WriteProtocolLine({{forms}, Line::ExcelOnly | Line::Merge});

    WriteProtocolLine({{QObject::tr("Звітний рік: ") + QString::number(selection.year)}});
    const std::array levels{QObject::tr("Область: "), QObject::tr("Група: "), QObject::tr("Територія: "),
                            QObject::tr("ЛПЗ: "), QObject::tr("Підрозділ: ")};
    for (size_t level = 0; level < levels.size(); ++level) {
        // The five levels use captions 1 to 5; entry 0 is not printed. Levels without a name, such
        // as the subdivision of a whole facility, leave no line.
        if (const QString& name = node.captions[level + 1]; !name.isEmpty())
            WriteProtocolLine({{levels[level] + name}});
    }
}

QString TChecker::GetCheckTypeNameGenitive() const
{
    return describe(m_kind).genitiveName;
}

void TChecker::WriteFormName(const SelectedForm& form)
{
    WriteProtocolLine({{blank}, Line::TextOnly});
    WriteProtocolLine({{form.caption}, Line::Bold});
}

void TChecker::WriteUpperLine()
{
    if (m_tableWidth > 0)
        WriteProtocolLine({{QString(m_tableWidth, u'-')}, Line::TextOnly});
}

void TChecker::WriteColumnHeader()
{
    WriteUpperLine();
    if (const QStringList titles = columnTitles(); !titles.isEmpty())
        WriteProtocolLine({titles, Line::Bold | Line::TableRow});
}

void TChecker::WriteCutHeader(const Section& section)
{
    const QString heading = QObject::tr("Розріз:       %1 - %2").arg(QString::number(section.roz), section.caption);
    const QString framed = "=== " + heading + u' ';
    WriteProtocolLine({{blank}, Line::TextOnly});
    // Filled with "=" up to the protocol's width. A heading that is already longer is neither cut
    // nor filled.
    WriteProtocolLine({{framed.leftJustified(GetProtocolWidth(), u'=')}, Line::TextOnly});
    WriteProtocolLine({{heading}, Line::ExcelOnly | Line::Bold});
}

void TChecker::WriteComment(const Rule& rule)
{
    if (const QString comment = rule["COMMENT"]; !comment.trimmed().isEmpty())
        WriteProtocolLine({{QObject::tr("Коментар: %1").arg(comment)}});
}

void TChecker::WriteTableNoErrors()
{
    WriteProtocolLine({{m_table + " - " + QObject::tr("не має помилок")}});
}

void TChecker::WriteFooter()
{
    // The closing rule is drawn only if errors were counted.
    if (m_totalErrorCount > 0)
        WriteUpperLine();
    WriteProtocolLine({{blank}});
    WriteProtocolLine({{QObject::tr("Загальна кількість помилок: ") + QString::number(m_totalErrorCount)}, Line::Bold});
    WriteProtocolLine({{QString(50, u'*')}, Line::TextOnly});
    WriteProtocolLine({{blank}});
}

// Called once per table and section, which is the unit runChecks() counts in. The number of errors
// shown is that of this checker for the current node, not of the whole run.
void TChecker::UpdateProgressText()
{
    if (!m_options.control)
        return;

    m_options.control->advance();
    m_options.control->setProgressText(QObject::tr("Зачекайте, будь ласка. %1 контроль таблиці %2. Помилок %3")
                                           .arg(describe(m_kind).name, m_table, QString::number(m_totalErrorCount)));
}

} // namespace control
