#include "exchange/directories/codes/form_deletion.h"

#include "core/database/connection.h"
#include "core/run_control.h"
#include "exchange/directories/codes/code_matcher.h"
#include "exchange/directories/codes/code_protocol.h"
#include "exchange/directories/codes/data_tables.h"

#include <QRegularExpression>

#include <algorithm>

namespace exchange {

namespace {

int deleteRows(Transaction& transaction, const QString& directory, const QString& field,
               const std::function<bool(const QString&)>& isConcerned)
{
    const std::vector<FieldValue> rows = findValues(transaction, directory, field, isConcerned);
    if (!rows.empty()) {
        Statement remove(transaction, QString("delete from %1 where rdb$db_key = ?").arg(directory));
        for (const FieldValue& row : rows)
            remove.bind(0, row.place).execute();
    }
    return int(rows.size());
}

int deleteByField(const QString& directory, const QString& field, const CodeMatcher& matcher,
                  const CodeProtocol& protocol)
{
    try {
        Transaction transaction(GetDatabase(), Transaction::Snapshot);
        const int count =
            deleteRows(transaction, directory, field, [&](const QString& text) { return matcher.mentionsAlone(text); });
        transaction.commit();
        protocol.line(QObject::tr("Довідник %1 по полю %2 видалено записів - %3").arg(directory, field).arg(count));
        return count;
    } catch (const DatabaseError& failure) {
        protocol.error(QObject::tr("Помилка при виконанні запиту: %1").arg(failure.sql()), failure.message());
        return 0;
    }
}

} // namespace

void DeleteFormFromBase(const FormChoice& choice, bool dropDataTables, const EditRights& rights, const CodeScope& scope,
                        const CodeProtocol& protocol, RunControl& control)
{
    protocol.stampedLine(QObject::tr("Протокол видалення форми %1.").arg(choice.form));
    const CodeMatcher matcher(GetReadTransaction(), choice.codes());
    if (dropDataTables && !allowDropping(matcher.tables(), rights, protocol))
        return;
    if (dropDataTables) {
        for (const QString& table : matcher.tables()) {
            if (hasTableOfCode(table) && dropDataTable(table, protocol))
                protocol.line(QObject::tr("Видалено таблицю: %1").arg(table));
        }
        protocol.blankLine();
    }

    int total = 0;
    for (const spr_info& directory : scope.directories) {
        int count = 0;
        for (const QString& field : directory.fields(scope.groups)) {
            if (control.cancelled())
                return;
            count += deleteByField(directory.tabl, field, matcher, protocol);
        }
        total += count;
        protocol.line(QObject::tr("Довідник %1 всьго записів видалено: %2").arg(directory.tabl).arg(count));
        protocol.blankLine();
    }

    protocol.blankLine();
    protocol.line(QObject::tr("Всього видалено записів: %1").arg(total));
    protocol.blankLine();
    protocol.stampedLine(QObject::tr("Видалення %1 закінчене.").arg(choice.form));
}

TImportFormRemover::TImportFormRemover(const QString& commaText, bool useAlgorithmFields, bool useReferenceFields)
    : m_forms(commaText.split(QRegularExpression(R"([,"\s])"), Qt::SkipEmptyParts))
    , m_groups{useAlgorithmFields, useReferenceFields, useReferenceFields}
{
}

void TImportFormRemover::DeleteFromSysTable(Transaction& transaction, const QString& directory) const
{
    const auto described = std::ranges::find(spr_tables(), directory, &spr_info::tabl);
    if (described == spr_tables().end())
        return;

    std::vector<CodeMatcher> matchers;
    for (const QString& form : m_forms)
        matchers.emplace_back(transaction, QStringList{form});
    for (const QString& field : described->fields(m_groups)) {
        deleteRows(transaction, directory, field, [&](const QString& text) {
            return std::ranges::any_of(matchers, [&](const CodeMatcher& form) { return form.mentionsAlone(text); });
        });
    }
}

} // namespace exchange
