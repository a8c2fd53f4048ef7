#pragma once

#include "core/database/table_code.h"
#include "core/report/key_sql.h"
#include "core/report/report_key.h"
#include "platform/firebird/database.h"
#include "platform/firebird/database_path.h"
#include "platform/firebird/transaction.h"

#include <QStringList>

/// The quickest way to store the rows of one key, whose row codes and figures are the numbers of the rows: through a
/// server all of them in one EXECUTE BLOCK, the fewest round trips; embedded, where there are none, one INSERT for
/// each row, which the engine runs faster. For the floors of the cases that store keys.
class KeyInsert
{
public:
    KeyInsert(Transaction& transaction, const TableCode& table, const QStringList& valueColumns, int rowCount)
        : m_inBlock(!DatabasePath::parse(transaction.database().name()).isEmbedded())
        , m_statement(transaction, m_inBlock ? sqlOf(table, valueColumns, rowCount) : insertRowSql(table, valueColumns))
        , m_rowCount(rowCount)
        , m_valueCount(int(valueColumns.size()))
    {
    }

    void insert(const ReportKey& key)
    {
        bindKey(m_statement, key);
        int parameter = 7;
        for (int row = 1; row <= m_rowCount; ++row) {
            for (int value = 0; value <= m_valueCount; ++value)
                m_statement.bind(parameter++, row);
            if (!m_inBlock) {
                m_statement.execute();
                parameter = 7;
            }
        }
        if (m_inBlock)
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
            inserts << QString("insert into %1 (%2) values (:%3);")
                           .arg(table.text(), (keys + stored).join(", "), values.join(", :"));
        }
        return QString("execute block (%1) as begin %2 end").arg(parameters.join(", "), inserts.join(" "));
    }

    bool m_inBlock;
    Statement m_statement;
    int m_rowCount;
    int m_valueCount;
};
