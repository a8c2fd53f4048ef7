/*
 * Writes the chosen data tables to DBF files named after them. A table first has to exist, hold
 * rows and hold some for at least one of the wanted keys, so a file is neither created nor opened
 * for a table with nothing to give. Then the file is made anew or opened for appending, and a
 * GroupExport writes the key groups into it. One TableExport serves the whole run, so the conflict
 * resolver, the recoding dialogue and the mark for replaced figures carry over from table to
 * table.
 */
#include "exchange/data/table_export.h"

#include "core/messages.h"
#include "exchange/data/group_export.h"
#include "exchange/data/structure_check.h"
#include "platform/files/file_io.h"

#include <QDir>

#include <algorithm>

namespace exchange {

namespace {

class TableExport
{
public:
    TableExport(const DataRun& run, const ExportRequest& request, const Confirm& confirmRecoding)
        : m_run(run)
        , m_request(request)
        , m_transaction(run.database, Transaction::Read)
        , m_conflicts(run.askConflict)
        , m_recoding(confirmRecoding)
    {
    }

    void ExportTable(const SelectedForm& form, const TableCode& table)
    {
        const TableStructure structure = ReadTableStructure(m_transaction, table);
        if (!structure.exists())
            return m_run.warning(QObject::tr("Відсутня таблиця, що експортується!"), table.text());
        // Tested before the keys, so that a wholly empty table gets its own message; "first 1"
        // stops at the first row.
        if (!m_transaction.hasRows("select first 1 1 from " + table.text()))
            return m_run.warning(QObject::tr("Відсутні дані в таблиці, що експортується!"), table.text());

        const KeyGroups groups = keyGroupsOf(m_request.selection, form, m_request.mode);
        const auto reading = StoredTable::readingFor(m_request.selection.nodes.size());
        auto stored = orFail(QObject::tr("Помилка: Не вдається підготувати запит!"),
                             [&] { return StoredTable(m_transaction, table, structure.valueColumns(), reading); });
        const bool hasData = orFail(QObject::tr("Помилка: Не вдається отримати наявні реквізити таблиці!"), [&] {
            // Probes the groups one by one and stops at the first that has a row. Only a selection
            // with no data at all goes through them all.
            return std::ranges::any_of(groups, [&](const KeyGroup& group) { return stored.hasRows(group.key); });
        });
        if (!hasData)
            return m_run.warning(QObject::tr("Відсутні дані в таблиці по заданим реквізитам!"), table.text());

        m_run.note(QObject::tr("Експорт таблиці..."), table.text());
        ExportTableToDbf(table, structure, stored, groups);
    }

    bool isFieldLenErr() const { return m_fieldLenErr; }

private:
    void ExportTableToDbf(const TableCode& table, const TableStructure& structure, StoredTable& stored,
                          const KeyGroups& groups)
    {
        // The question comes before the file is opened, so a refusal leaves an existing file as it
        // was. Without user requisites the key's own codes are written and nothing is asked.
        const auto recoding = m_request.userRequisites ? m_recoding.askForTable() : Recoding(&DataFile::codesOf);
        if (!recoding)
            return;
        auto file = openFile(table, structure);
        // No file here means that openToAppend() gave its warning or the run was cancelled, so the
        // table ends without an exception.
        if (!file)
            return;

        GroupExport writer(m_run, m_request, m_conflicts, {m_transaction, table, stored}, *file, *recoding);
        m_run.forEachGroup(groups, [&](const KeyGroup& group) { writer.write(group); });
        // Closed explicitly, inside orFail(), so that a failure while saving the data is reported
        // as a failure of this table.
        orFail(QObject::tr("Помилка: Виникла помилка підчас збереження даних в файл! Таблицю не експортовано."),
               [&] { file->close(); });
        // Accumulates over the tables: one with replaced figures is enough, and a later table
        // without them does not clear the mark.
        m_fieldLenErr |= writer.replacedFigures();
    }

    std::optional<DataFile> openFile(const TableCode& table, const TableStructure& structure)
    {
        const QString name = table.text() + ".DBF";
        const QString path = QDir(m_request.folder).filePath(name);
        // len is 0 when P1 is missing or has no precision. The figures then get a length of 18
        // with 2 decimals; otherwise they take the length and scale of P1, such as 12 and 3.
        const auto layout = structure.len > 0
                                ? DataFile::layout(structure.valueColumns(), structure.len, structure.kzpt)
                                : DataFile::layout(structure.valueColumns(), 18, 2);
        // Appending to a file that does not exist yet falls through to creating it.
        if (m_request.append && fileExists(path))
            return openToAppend(table, path, layout);
        return orFail(QObject::tr("Помилка: Не вдається створити файл \"%1\".").arg(name),
                      [&] { return DataFile(dbf::TDBaseTable::CreateTableEx(path, layout)); });
    }

    // Opens an existing file and makes sure that it can take more groups, before anything is
    // written to it. An empty result skips the table; a structure that does not fit ends it with a
    // TableFailure.
    std::optional<DataFile> openToAppend(const TableCode& table, const QString& path,
                                         const dbf::TDBaseFieldDefs& layout)
    {
        // Exclusive access, because groups are going to be added to the file.
        auto file = orFail(QObject::tr("Помилка: Не вдається відкрити файл!"),
                           [&] { return DataFile(dbf::TDBaseTable::Open(path, dbf::TDBaseTable::Access::Exclusive)); });
        // Tested ahead of canHold(), so that the user is told how to deal with an old file and not
        // just that the structure differs.
        if (file.isOlderLayout()) {
            const QString text = QObject::tr(
                "Формат файлу (DBF-файл), у який експортуються дані, несумісний з версією 2.0.0!\nНеобхідно: або видалити усі застарілі DBF-файли з папки експорту, або увімкнути режим експорту – «Перезаписувати файл».");
            m_run.warning(text, table.text());
            ShowWarn(text);
            return {};
        }
        if (!file.canHold(layout))
            throw TableFailure(QObject::tr("Помилка: Структура файлу \"%1\" не відповідає таблиці! Файл не змінено.")
                                   .arg(file.table().TableName()));
        // The index shows which key groups the file already holds; without it a group could be
        // added a second time.
        const bool indexed = orFail(QObject::tr("Експорт таблиці не виконаний. Не вдається перевірити унікальність "
                                                "ключових реквізитів даних, що додаються!"),
                                    [&] { return file.indexGroups(m_run.control); });
        if (!indexed)
            return {};
        return file;
    }

    const DataRun& m_run;
    const ExportRequest& m_request;
    Transaction m_transaction;
    ConflictResolver m_conflicts;
    RecodingDialogue m_recoding;
    bool m_fieldLenErr = false;
};

} // namespace

void RunExport(const DataRun& run, const ExportRequest& request, const Confirm& confirmRecoding)
{
    beginRun(run.protocol, QObject::tr("Початок експорту таблиць."));
    TableExport tables(run, request, confirmRecoding);
    const bool finished = run.forEachTable(
        request.selection,
        [&](const SelectedForm& form, const QString& table) { tables.ExportTable(form, TableCode(table)); },
        [&] { run.protocol.AddProtocolSeparator(); });
    endRun(run.protocol,
           finished ? QObject::tr("Експорт таблиць виконано.") : QObject::tr("Експорт таблиць скасовано."),
           "TableExportProtocol");

    // Shown once, after the last table and after the protocol has been ended, since the text sends
    // the user there for details.
    if (tables.isFieldLenErr())
        ShowWarn(QObject::tr("Під час експорту виникли помилки!\n"
                             "Деякі дані в таблицях перевищують максимально допустимі для цих таблиць значення.\n"
                             "Такі дані в експортованих таблицях було замінено нулями.\n"
                             "Деталі в протоколі."));
}

} // namespace exchange
