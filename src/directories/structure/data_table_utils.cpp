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

/// The engine cannot fill a table in the transaction that defines it, so a re-creation takes several. Each leaves the
/// rows whole in the data table or in the work table, which has its own name for every data table.
class Recreation
{
public:
    explicit Recreation(const QString& tableCode)
        : m_table(tableCode)
        , m_work("TMP_TABLE_" + m_table.text())
        , m_shape(readDataTableShape(GetReadTransaction(), m_table.text()))
    {
    }

    void run()
    {
        if (hasRows(m_work)) {
            resume();
            return;
        }
        discardWorkTable();
        if (!hasRows(m_table)) {
            replaceTable();
            return;
        }

        try {
            copyAside();
            replaceTable();
        } catch (const DatabaseError&) {
            if (hasRows(m_table))
                discardWorkTable();
            throw;
        }
        moveBack();
    }

private:
    /// An earlier re-creation stopped half way.
    void resume()
    {
        if (hasRows(m_table))
            throw std::runtime_error(whereRowsAre().toStdString());
        replaceTable();
        moveBack();
    }

    void copyAside()
    {
        Transaction transaction(GetDatabase());
        defineDataTable(transaction, m_work, m_shape);
        transaction.commit();
        copyRows(transaction, m_table, m_work);
        transaction.commit();
    }

    void replaceTable()
    {
        Transaction transaction(GetDatabase(), Transaction::Schema);
        if (exists(m_table))
            transaction.execute("DROP TABLE " + m_table.text());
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
            throw std::runtime_error((error.message() + u'\n' + whereRowsAre()).toStdString());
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

    QString whereRowsAre() const
    {
        return QObject::tr("Рядки таблиці %1 збережено в робочій таблиці %2. Їх буде повернуто, коли буде "
                           "перестворено порожню таблицю %1.")
            .arg(m_table.text(), m_work.text());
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

    tableWrongConsistensyMessage = faults.join("\r\n");
    return faults.isEmpty();
}

bool TDataTableUtils::recreateDataTable(const QString& tableCode, QString& failure)
{
    return attempt(tableCode, failure, [&] { Recreation(tableCode).run(); });
}

} // namespace directories
