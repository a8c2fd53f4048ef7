/*
 * Checks stored rules kind by kind and writes a section for each into the protocol: a heading, the
 * faults and a summary. The heading and the fault rows pick their fields by the same test and in
 * the same order, since together they form one table; change both or neither. Cancelling is
 * noticed between tables and between kinds, never within the check of one table.
 */
#include "control/editor/syntax_check.h"

#include "control/check/check_run.h"
#include "core/run_control.h"
#include "core/text.h"

#include <QObject>

namespace control {

namespace {

QStringList cellsOf(const SyntaxError& error, const QString& table)
{
    QStringList cells{error.summary(), table};
    for (const RuleField& field : describe(error.rule.kind).fields) {
        if (field.protocolEdge > 0)
            cells << (field.inCapitals ? error.rule[field.name].toUpper() : error.rule[field.name]);
    }
    return cells;
}

} // namespace

TSyntaxCheck::TSyntaxCheck(Transaction& transaction, QTextDocument& document, RunControl& control)
    : m_transaction(transaction)
    , m_protocol(document)
    , m_control(control)
{
    m_protocol.Clear();
}

void TSyntaxCheck::Check(const std::vector<RuleKind>& kinds, const QStringList& tables)
{
    // One step for each table of each kind, matching the single advance per table in checkKind: 2
    // kinds and 5 tables make 10.
    m_control.startProgress(QObject::tr("Зачекайте, будь ласка"), int(kinds.size() * tables.size()));
    for (const RuleKind kind : kinds) {
        // Stopping here leaves no heading for a kind that was not begun.
        if (m_control.cancelled())
            return;
        checkKind(kind, tables);
        m_protocol.ShowText();
    }
}

void TSyntaxCheck::checkKind(RuleKind kind, const QStringList& tables)
{
    const RuleKindInfo& info = describe(kind);
    writeHeading(info);

    int errorCount = 0;
    for (const QString& table : tables) {
        if (m_control.cancelled())
            return writeSummary(errorCount, false);
        // A fault of a rule stored under A but met from B is skipped at B when A is also listed,
        // and written at B when it is not.
        for (const SyntaxError& error : checkSyntax(m_transaction, table, kind)) {
            // A rule between forms is met from every table that it names, and belongs under its own.
            if (const QString own = error.rule["TABL"]; own != table && tables.contains(own))
                continue;
            m_protocol.WriteLn(MsgType::Error, cellsOf(error, table));
            // Counted after the skip, so the summary agrees with the rows written.
            ++errorCount;
        }
        m_control.advance();
        m_control.setProgressText(
            QObject::tr("Зачекайте, будь ласка. Перевірка синтаксису алгоритмів %1 контролю таблиці %2. Помилок %3")
                .arg(info.genitiveName.toLower(), table, QString::number(errorCount)));
    }
    writeSummary(errorCount, true);
}

void TSyntaxCheck::writeHeading(const RuleKindInfo& info)
{
    // The first two columns match the two cells that cellsOf starts with.
    QList<int> edges{3000, 4000};
    QStringList titles{QObject::tr("Опис помилки"), QObject::tr("Таблиця")};
    for (const RuleField& field : info.fields) {
        if (field.protocolEdge > 0) {
            edges << field.protocolEdge;
            titles << (field.protocolTitle.isEmpty() ? field.caption : field.protocolTitle);
        }
    }
    m_protocol.writeParagraph(QObject::tr("Протокол перевірки синтаксису %1 контролю %2 %3")
                                  .arg(info.genitiveName.toLower(), dateText(), timeText()),
                              {.bold = true});
    m_protocol.SetColumnWidth(edges);
    m_protocol.writeHeader(titles);
}

void TSyntaxCheck::writeSummary(int errorCount, bool complete)
{
    // An interrupted check with 3 faults gets both this line and the count; with none it gets this
    // line alone, as the unread tables may still hold faults.
    if (!complete)
        m_protocol.writeParagraph(QObject::tr("Перевірку перервано."));
    if (errorCount > 0)
        m_protocol.writeParagraph(QObject::tr("Виявлено помилок: %1").arg(errorCount), {.color = Qt::red});
    else if (complete)
        m_protocol.writeParagraph(QObject::tr("Помилок не виявлено."));
}

} // namespace control
