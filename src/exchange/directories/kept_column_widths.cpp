#include "exchange/directories/kept_column_widths.h"

#include "core/text.h"
#include "exchange/directories/rows/record_key.h"
#include "platform/data/field.h"
#include "platform/firebird/transaction.h"

#include <algorithm>

namespace exchange {

namespace {

// Both statements have their columns in this order.
const QString selectSql = QStringLiteral("select WIDTHD, WIDTHP, XLPREC, TABL, COL from SCOL order by TABL, COL");
const QString updateSql = QStringLiteral("update SCOL set WIDTHD=%1, WIDTHP=%2, XLPREC=%3 where TABL=%4 and COL=%5");

QString literal(const QVariant& value)
{
    if (value.isNull())
        return "null";
    return value.typeId() == QMetaType::QString ? fix1(value.toString()) : cellText(value);
}

} // namespace

KeptColumnWidths::KeptColumnWidths(Transaction& transaction, const RowSet& file)
{
    const RowSet stored = readRows(transaction.query(selectSql));
    const QStringList keyFields = {"TABL", "COL"};
    const RecordKey storedKey(stored.columns, keyFields);
    const RecordKey::Index fileRows = RecordKey(file.columns, keyFields).index(file.rows);

    std::vector<int> fileColumns;
    for (const SqlColumn& column : stored.columns)
        fileColumns.push_back(findColumn(file.columns, column.name));

    for (const Row& row : stored.rows) {
        const auto differs = [&](int fileRow) {
            for (int column = 0; column < row.size(); ++column) {
                if (cellText(row[column]) != cellText(file.rows[fileRow].value(fileColumns[column])))
                    return true;
            }
            return false;
        };
        if (std::ranges::any_of(fileRows.value(storedKey.text(row)), differs))
            m_kept.push_back(row);
    }
}

QStringList KeptColumnWidths::statements() const
{
    QStringList texts;
    for (const Row& row : m_kept)
        texts << updateSql.arg(literal(row[0]), literal(row[1]), literal(row[2]), literal(row[3]), literal(row[4]));
    return texts;
}

void KeptColumnWidths::restore(Transaction& transaction) const
{
    if (m_kept.empty())
        return;
    Statement update(transaction, updateSql.arg("?", "?", "?", "?", "?"));
    for (const Row& row : m_kept) {
        for (int column = 0; column < row.size(); ++column)
            update.bind(column, row[column]);
        update.execute();
    }
}

} // namespace exchange
