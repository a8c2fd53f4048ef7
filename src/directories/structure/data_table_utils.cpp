#include "directories/structure/data_table_utils.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/database/table_code.h"
#include "core/log.h"
#include "core/report/data_table.h"
#include "core/report/key_sql.h"
#include "platform/firebird/transaction.h"

#include <QObject>

#include <functional>
#include <stdexcept>

namespace directories {

namespace {

bool attempt(const QString& tableCode, QString& failure, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
        LogStr(tableCode + ": " + failure);
        return false;
    }
}

bool exists(const TableCode& table)
{
    return TableExists(table.text());
}

bool hasRows(const TableCode& table)
{
    return exists(table) && !isDataTableEmpty(table);
}

void drop(const TableCode& table)
{
    Transaction transaction(GetDatabase(), Transaction::Schema);
    transaction.execute("DROP TABLE " + table.text());
    transaction.commit();
}

/// Each of the target's value columns gets the source's column of that name, or 0.
void copyRows(Transaction& transaction, const TableCode& source, const TableCode& target)
{
    const QStringList available = readValueColumns(transaction, source.text()).value();
    QStringList values = readValueColumns(transaction, target.text()).value();
    for (QString& column : values) {
        if (!available.contains(column))
            column = "0";
    }
    transaction.execute(QString("INSERT INTO %1 SELECT %2, SHSTR, %3 from %4")
                            .arg(target.text(), keyColumns, values.join(", "), source.text()));
}

TableCode workTableOf(const TableCode& table)
{
    return TableCode("TMP_TABLE_" + table.text());
}

QString whereRowsAre(const TableCode& table)
{
    return QObject::tr("Рядки таблиці %1 збережено в робочій таблиці %2. Їх буде повернуто, коли буде "
                       "перестворено порожню таблицю %1.")
        .arg(table.text(), workTableOf(table).text());
}

/// The engine cannot fill a table in the transaction that defines it, so a re-creation takes several. Each leaves the
/// rows whole in the data table or in the work table, which has its own name for every data table.
class Recreation
{
public:
    explicit Recreation(const QString& tableCode)
        : m_table(tableCode)
        , m_work(workTableOf(m_table))
        , m_shape(readDataTableShape(GetReadTransaction(), m_table.text()))
    {
    }

    void run()
    {
        // Rows in the work table are those of an earlier re-creation that stopped half way.
        const bool resuming = hasRows(m_work);
        if (!resuming)
            renewWorkTable();
        try {
            replaceTable(resuming);
        } catch (const DatabaseError&) {
            if (!hasRows(m_work))
                discardWorkTable();
            throw;
        }
        moveBack();
    }

private:
    void renewWorkTable()
    {
        discardWorkTable();
        Transaction transaction(GetDatabase());
        defineDataTable(transaction, m_work, m_shape);
        transaction.commit();
    }

    /// Other workstations cannot write to the old table from before its rows are copied until it is gone.
    void replaceTable(bool resuming)
    {
        Transaction transaction(GetDatabase(), Transaction::Schema);
        if (exists(m_table)) {
            transaction.execute("SET TRANSACTION WAIT LOCK TIMEOUT 3 READ COMMITTED RECORD_VERSION RESERVING "
                                + m_table.text() + " FOR PROTECTED WRITE");
            if (resuming && transaction.hasRows("select first 1 1 from " + m_table.text()))
                throw std::runtime_error(whereRowsAre(m_table).toStdString());
            copyRows(transaction, m_table, m_work);
            transaction.execute("DROP TABLE " + m_table.text());
        }
        defineDataTable(transaction, m_table, m_shape);
        defineDataIndex(transaction, m_table);
        transaction.commit();
    }

    /// The work table is emptied in the same transaction, so one that has rows has not been copied back.
    void moveBack()
    {
        try {
            Transaction transaction(GetDatabase());
            copyRows(transaction, m_work, m_table);
            transaction.execute("DELETE FROM " + m_work.text());
            transaction.commit();
        } catch (const DatabaseError& error) {
            throw std::runtime_error((error.message() + u'\n' + whereRowsAre(m_table)).toStdString());
        }
        discardWorkTable();
    }

    /// Only for a work table whose rows are also in the data table.
    void discardWorkTable()
    {
        QString failure;
        attempt(m_work.text(), failure, [this] {
            if (exists(m_work))
                drop(m_work);
        });
    }

    TableCode m_table;
    TableCode m_work;
    DataTableShape m_shape;
};

} // namespace

bool TDataTableUtils::createDataTable(const QString& tableCode, const QString& tableName, QString& failure)
{
    return attempt(tableCode, failure, [&] {
        ::createDataTable(GetDatabase(), TableCode(tableName.isEmpty() ? tableCode : tableName),
                          readDataTableShape(GetReadTransaction(), tableCode));
    });
}

bool TDataTableUtils::dropDataTable(const QString& tableCode, QString& failure)
{
    return attempt(tableCode, failure, [&] { drop(TableCode(tableCode)); });
}

bool TDataTableUtils::isDataTableConsistent(const QString& tableCode, QString& tableWrongConsistensyMessage)
{
    Transaction& transaction = GetReadTransaction();
    const auto columns = readValueColumns(transaction, tableCode);
    if (!columns)
        return true;

    QStringList faults;
    if (transaction.hasRows("select 1 from stables where tabl = :tabl and kgraf <> :columns",
                            {{"tabl", tableCode}, {"columns", int(columns->size())}}))
        faults << QObject::tr("Структура таблиці в базі не відповідає опису в довіднику таблиць!");
    if (transaction.hasRows(
            "select 1 from stables st "
            "join rdb$relation_fields rf on rf.rdb$relation_name = st.tabl "
            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
            "where st.tabl = :tabl and rf.rdb$field_name starting 'P' and st.kzpt <> -f.rdb$field_scale",
            {{"tabl", tableCode}}))
        faults << QObject::tr("Формат графи таблиці в базі не відповідає опису в довіднику таблиць!");
    if (const auto table = TableCode::parse(tableCode); table && hasRows(workTableOf(*table)))
        faults << whereRowsAre(*table);

    tableWrongConsistensyMessage = faults.join("\r\n");
    return faults.isEmpty();
}

bool TDataTableUtils::recreateDataTable(const QString& tableCode, QString& failure)
{
    return attempt(tableCode, failure, [&] { Recreation(tableCode).run(); });
}

} // namespace directories
