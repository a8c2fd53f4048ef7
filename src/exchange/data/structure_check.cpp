/*
 * Tests whether a DBF file suits a data table before rows are moved or compared. Failures of the
 * database or the file become a TableFailure worded for the protocol, while a mismatch comes back
 * as text, so the caller decides whether it ends the table or the table can be made anew.
 */
#include "exchange/data/structure_check.h"

#include "core/report/data_table.h"
#include "exchange/data/data_run.h"

#include <QFileInfo>

namespace exchange {

namespace {

QString cannotOpen()
{
    return QObject::tr("Помилка: Не вдається відкрити файл!");
}

} // namespace

TableStructure ReadTableStructure(Transaction& transaction, const TableCode& table)
{
    try {
        return TableStructure::read(transaction, table);
    } catch (const DatabaseError& failure) {
        // The database message may span several lines; simplified() folds it into one for the
        // protocol.
        throw TableFailure(
            QObject::tr("Помилка: Не вдається отримати інформацію про структуру таблиці! (Подробиці :%1)")
                .arg(failure.message().simplified()));
    }
}

DataFile openDataFile(const QString& path)
{
    return orFail(
        cannotOpen(), [&] { return DataFile(dbf::TDBaseTable::Open(path)); }, QFileInfo(path).fileName());
}

bool indexDataFile(DataFile& file, RunControl& control)
{
    return orFail(
        cannotOpen(), [&] { return file.indexGroups(control); }, file.table().TableName());
}

QString CheckDbfColumns(const DataFile& file, const DataTableShape& described)
{
    // The file carries the key fields ahead of the figures: with kgraf 5 it must have 5 columns
    // more than keyFieldCount.
    const int expected = described.kgraf + DataFile::keyFieldCount;
    if (const auto count = file.columns().size(); count != expected)
        return QObject::tr("Не співпадає кількість стовбців існуючої таблиці (%1) та таблиці, що імпортується (%2) !")
            .arg(expected)
            .arg(count);
    // Without figures there is no P1 to measure, and the width check would report it missing.
    return described.kgraf == 0 ? QString() : CheckColumnWidth(file, described.len);
}

QString CheckSameColumns(const DataFile& file, const QStringList& columns)
{
    const QStringList names = file.columns();
    if (names.size() != columns.size())
        return QObject::tr("Не співпадає кількість стовбців існуючої таблиці (%1) та таблиці, що імпортується (%2)!")
            .arg(columns.size())
            .arg(names.size());

    // Records are read by position, so the key must stand where every data table has it.
    if (names != columns || names.mid(0, DataFile::keyFieldCount) != DataFile::standardColumns(0))
        return QObject::tr("Не співпадають стовбці існуючої таблиці та таблиці, що імпортується!");
    return {};
}

QString CheckColumnWidth(const DataFile& file, int len)
{
    const auto field = file.table().FindField("P1");
    if (!field)
        return QObject::tr(
            "Не вдається перевірити відповідність довжини граф існуючої таблиці та таблиці, що імпортується!");
    // Only a table narrower than the file is refused: len 12 accepts a field of 10, while len 10
    // against a field of 12 gives the message. P1 stands for all the figures here.
    if (const int width = file.table().FieldDefs()[*field].Size; len < width)
        return QObject::tr("Довжина графи (%1) існуючої таблиці менше довжини графи (%2) таблиці, що імпортується!")
            .arg(len)
            .arg(width);
    return {};
}

} // namespace exchange
