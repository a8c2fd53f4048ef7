#include "exchange/directories/codes/recoding.h"

#include "core/database/connection.h"
#include "core/database/table_code.h"
#include "exchange/directories/codes/code_protocol.h"
#include "exchange/directories/codes/data_tables.h"

#include <QRegularExpression>

#include <algorithm>

namespace exchange {

namespace {

QString indicatorCode(const QString& code)
{
    return u'P' + code.mid(1);
}

bool hasIndicatorCode(const CodeRecodeRequest& request)
{
    return request.withIndicators && request.subject == CodeRecodeRequest::Form && !request.oldCode.startsWith(u'P');
}

QStringList withIndicatorCode(const CodeRecodeRequest& request, const QString& code)
{
    QStringList codes{code};
    if (hasIndicatorCode(request))
        codes << indicatorCode(code);
    return codes;
}

bool isWellFormed(const QString& code, CodeRecodeRequest::Subject subject)
{
    const qsizetype shortest = subject == CodeRecodeRequest::Form ? 3 : 7;
    return (code.size() == shortest || code.size() == shortest + 1) && (code[0] == u'F' || code[0] == u'P');
}

bool isTaken(const QString& code, CodeRecodeRequest::Subject subject)
{
    return GetReadTransaction().hasRows(subject == CodeRecodeRequest::Form
                                            ? "select 1 from SFORMS where upper(SHIFR) = :code"
                                            : "select 1 from STABLES where upper(TABL) = :code",
                                        {{"code", code.toUpper()}});
}

} // namespace

QStringList CodeRecodeRequest::oldCodes() const
{
    return withIndicatorCode(*this, oldCode);
}

QStringList CodeRecodeRequest::newCodes() const
{
    return withIndicatorCode(*this, newCode);
}

CodeRecoding::CodeRecoding(CodeRecodeRequest request)
    : m_request(std::move(request))
    , m_matcher(GetReadTransaction(), m_request.oldCodes())
{
}

QString CodeRecoding::refusal() const
{
    static const QRegularExpression lettersAndDigits(QRegularExpression::anchoredPattern("[A-Za-z0-9]+"));
    const CodeRecodeRequest::Subject subject = m_request.subject;
    if (!isWellFormed(m_request.oldCode, subject))
        return QObject::tr("Не вірний формат старого коду!");

    const QStringList newCodes = m_request.newCodes();
    const bool becomeOne = newCodes.size() > 1 && newCodes.first() == newCodes.last();
    if (!isWellFormed(m_request.newCode, subject) || !lettersAndDigits.match(m_request.newCode).hasMatch() || becomeOne)
        return QObject::tr("Не вірний формат нового коду!");

    // A new table code is stored as the directories' own are, with the same check.
    for (const QString& table : m_matcher.tables()) {
        if (const QString renamed = m_matcher.replaced(table, newCodes); renamed != table) {
            if (const auto fault = reportTableCodeFault(renamed.toUpper()))
                return *fault;
        }
    }
    if (std::ranges::any_of(newCodes, [&](const QString& code) { return isTaken(code, subject); }))
        return subject == CodeRecodeRequest::Form ? QObject::tr("Форма з таким кодом вже існує!")
                                                  : QObject::tr("Таблиця з таким кодом вже існує!");
    return {};
}

bool CodeRecoding::hasDataTables() const
{
    return std::ranges::any_of(m_matcher.tables(), hasTableOfCode);
}

RunResult CodeRecoding::RecodeCodes(bool keepData, const EditRights& rights, const CodeProtocol& protocol,
                                    RunControl& control, const Confirm& goOn) const
{
    const QString& oldCode = m_request.oldCode;
    const QString& newCode = m_request.newCode;
    protocol.stampedLine(QObject::tr("Протокол перекодування коду %1 у %2.").arg(oldCode, newCode));

    const RunResult result = recodeAll(keepData, rights, protocol, control, goOn);
    protocol.blankLine();
    if (result == RunResult::Done)
        protocol.stampedLine(QObject::tr("Перекодування %1 у %2 закінчене.").arg(oldCode, newCode));
    else
        protocol.error(QObject::tr("Перекодування %1 у %2 скасовано. Довідники та таблиці залишено без змін.")
                           .arg(oldCode, newCode),
                       {});
    return result;
}

RunResult CodeRecoding::recodeAll(bool keepData, const EditRights& rights, const CodeProtocol& protocol,
                                  RunControl& control, const Confirm& goOn) const
{
    if (!keepData && !allowDropping(m_matcher.tables(), rights, protocol))
        return RunResult::Failed;
    // Declared first, so that the transaction has let go of the new tables when they are dropped again.
    DataTableMove tables(protocol);
    if (!prepareTables(tables, protocol))
        return RunResult::Failed;

    Transaction transaction(GetDatabase(), Transaction::Snapshot);
    int total = 0;
    for (const spr_info& directory : m_request.scope.directories) {
        const std::optional<int> count = recodeDirectory(transaction, directory, protocol, control, goOn);
        if (!count)
            return RunResult::Cancelled;
        total += *count;
    }
    protocol.line(QObject::tr("Всього перекодовано полів: %1").arg(total));
    protocol.blankLine();

    if (!tables.fill(transaction, keepData, control))
        return RunResult::Failed;
    if (control.cancelled())
        return RunResult::Cancelled;
    transaction.commit();
    tables.finish();
    return RunResult::Done;
}

bool CodeRecoding::prepareTables(DataTableMove& tables, const CodeProtocol& protocol) const
{
    const bool recodesDescriptions = std::ranges::count(m_request.scope.directories, "STABLES", &spr_info::tabl) > 0;
    for (const QString& oldTable : m_matcher.tables()) {
        const QString newTable = m_matcher.replaced(oldTable, m_request.newCodes());
        if (newTable == oldTable || !hasTableOfCode(oldTable))
            continue;
        if (!recodesDescriptions)
            reportNotFilled(newTable, "STABLES is not recoded", protocol);
        else if (!tables.add(oldTable, newTable))
            return false;
    }
    return true;
}

/// The number of values changed; nothing when the run is to end.
std::optional<int> CodeRecoding::recodeDirectory(Transaction& transaction, const spr_info& directory,
                                                 const CodeProtocol& protocol, RunControl& control,
                                                 const Confirm& goOn) const
{
    int total = 0;
    for (const QString& field : directory.fields(m_request.scope.groups)) {
        if (control.cancelled())
            return {};
        try {
            const int count = recodeField(transaction, directory.tabl, field, control);
            protocol.line(
                QObject::tr("Довідник %1 по полю %2 перекодовано записів - %3").arg(directory.tabl, field).arg(count));
            total += count;
        } catch (const DatabaseError& failure) {
            const QString text =
                QObject::tr("Помилка при перекодуванні поля %1 у таблиці %2.").arg(field, directory.tabl);
            protocol.error(text, failure.message());
            if (!goOn(text))
                return {};
        }
    }
    protocol.line(QObject::tr("Довідник %1 всьго полів перекодовано: %2").arg(directory.tabl).arg(total));
    protocol.blankLine();
    return total;
}

int CodeRecoding::recodeField(Transaction& transaction, const QString& directory, const QString& field,
                              RunControl& control) const
{
    Savepoint savepoint(transaction);
    const std::vector<FieldValue> values =
        findValues(transaction, directory, field, [this](const QString& text) { return m_matcher.mentions(text); });
    Statement update(transaction, QString("update %1 set %2 = ? where rdb$db_key = ?").arg(directory, field));
    const QStringList newCodes = m_request.newCodes();

    control.startProgress(QObject::tr("Зачекайте, будь ласка"), int(values.size()));
    for (const FieldValue& value : values) {
        update.bind(0, m_matcher.replaced(value.text, newCodes)).bind(1, value.place).execute();
        control.advance();
    }
    savepoint.release();
    return int(values.size());
}

} // namespace exchange
