/*
 * Loads the row codes that a table accepts and keeps them twice, as an ordered list for output and
 * as a set for quick lookups. The first letter of the table code picks the source: a row directory
 * for F, the table's own indicator rows for P. Invalid() judges by the table loaded last, so
 * LoadShStrs() has to run first.
 */
#include "core/report/row_code_checker.h"

#include "core/report/table_facts.h"
#include "platform/firebird/transaction.h"

#include <QObject>
#include <QStringList>

namespace {

QList<RowCode> enteredRows(Transaction& transaction, const QString& table)
{
    const QVariant directory = transaction.value(
        "select coalesce(nullif(nrastr, ''), tabl) from stables where tabl = :tabl", {{"tabl", table}});
    return readDirectoryRows(transaction, directory.toString().trimmed().toUpper());
}

QList<RowCode> indicatorRows(Transaction& transaction, const QString& table)
{
    QList<RowCode> codes;
    if (const auto layout = readShortLayout(transaction, table)) {
        // The codes are computed from the first row number and the position, one for each caption
        // row.
        for (qsizetype position = 0; position < layout->captionRows.size(); ++position)
            codes << RowCode(shortModeRowNumber(layout->firstRow, position));
        return codes;
    }

    for (const Statement& row :
         transaction.query("select strtab from pmaket where tabl = :tabl order by strtab", {{"tabl", table}}))
        codes << RowCode(row[0].toDouble());
    return codes;
}

} // namespace

TShStrChecker::TShStrChecker(Transaction& transaction)
    : m_transaction(transaction)
{
}

void TShStrChecker::LoadShStrs(const QString& tableName)
{
    // Cleared first, so that after a failed load Invalid() rejects each code instead of judging by
    // the previous table.
    m_codes.clear();
    m_valid.clear();

    const QString table = tableName.trimmed().toUpper();
    if (table.startsWith(u'F'))
        m_codes = enteredRows(m_transaction, table);
    else if (table.startsWith(u'P'))
        m_codes = indicatorRows(m_transaction, table);
    else
        throw DatabaseError(QObject::tr("Таблиця %1 не має переліку рядків.").arg(table));
    m_valid = {m_codes.cbegin(), m_codes.cend()};
}

QString TShStrChecker::GetShStrsAsDelimitedText(const QString& tableName)
{
    LoadShStrs(tableName);
    QStringList texts;
    for (const RowCode code : std::as_const(m_codes))
        texts << code.toString();
    return texts.join(u',');
}
