/*
 * Builds the text of one EXECUTE BLOCK in the constructor and runs it again for each key with
 * other parameters. The order of the parameters ties the two halves together: sqlOf() declares the
 * key first and then the columns of row after row, and insert() binds by position in that same
 * order.
 */
#pragma once

#include "core/database/table_code.h"
#include "core/report/key_sql.h"
#include "core/report/report_key.h"
#include "platform/firebird/transaction.h"

#include <QStringList>

/// The fewest statements that store the rows of one key: all of them in one EXECUTE BLOCK, whose row codes and figures
/// are the numbers of the rows. For the floors of the cases that store keys.
class BlockInsert
{
public:
    BlockInsert(Transaction& transaction, const TableCode& table, const QStringList& valueColumns, int rowCount)
        : m_statement(transaction, sqlOf(table, valueColumns, rowCount))
        , m_rowCount(rowCount)
        , m_valueCount(int(valueColumns.size()))
    {
    }

    void insert(const ReportKey& key)
    {
        bindKey(m_statement, key);
        // The key takes parameters 1 to 6 and the rows take the rest: with 20 rows and 6 value
        // columns the last one is 6 + 20 × 7 = 146.
        int parameter = 7;
        for (int row = 1; row <= m_rowCount; ++row) {
            // Runs once more than there are value columns, since shstr comes before them.
            for (int value = 0; value <= m_valueCount; ++value)
                m_statement.bind(parameter++, row);
        }
        m_statement.execute();
    }

private:
    static QString sqlOf(const TableCode& table, const QStringList& valueColumns, int rowCount)
    {
        const QStringList keys = QString(keyColumns).split(", ");
        const QStringList stored = QStringList("shstr") + valueColumns;
        QStringList parameters;
        for (const QString& column : keys)
            parameters << QString("%1 type of column %2.%1 = ?").arg(column, table.text());
        QStringList inserts;
        for (int row = 0; row < rowCount; ++row) {
            QStringList values(keys);
            for (const QString& column : stored) {
                parameters << QString("%1_%2 type of column %3.%1 = ?").arg(column).arg(row).arg(table.text());
                values << QString("%1_%2").arg(column).arg(row);
            }
            // The join puts a colon before every name but the first, whose colon is in the
            // pattern.
            inserts << QString("insert into %1 (%2) values (:%3);")
                           .arg(table.text(), (keys + stored).join(", "), values.join(", :"));
        }
        return QString("execute block (%1) as begin %2 end").arg(parameters.join(", "), inserts.join(" "));
    }

    Statement m_statement;
    int m_rowCount;
    int m_valueCount;
};
