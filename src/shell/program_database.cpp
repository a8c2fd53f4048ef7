#include "shell/program_database.h"

#include "core/database/db_properties.h"
#include "platform/firebird/database.h"
#include "platform/firebird/transaction.h"

#include <QObject>
#include <QRegularExpression>
#include <array>

namespace shell {

std::optional<QString> foreignDatabaseReason(const QString& databaseName)
{
    static constexpr std::array delivered{"SOBL",   "SGRUP",   "STER", "SLPU",
                                          "SFORMS", "STABLES", "SCOL", "V_PARAM_VALUES"};
    Database probe(databaseName, administratorCredentials());
    Transaction transaction(probe, Transaction::Read);
    for (const char* table : delivered) {
        if (!transaction.hasRows("select 1 from rdb$relations where rdb$relation_name = :name",
                                 {{"name", QString::fromLatin1(table)}}))
            return QObject::tr("у ній немає таблиці %1").arg(QString::fromLatin1(table));
    }
    const QStringList version = transaction.texts("select F_STR_VAL from V_PARAM_VALUES where F_PARAM_NAME = 'db_ver'");
    static const QRegularExpression versionForm(QStringLiteral("^\\s*\\d+(\\.\\d+)+"));
    if (version.size() != 1 || !versionForm.match(version.first()).hasMatch())
        return QObject::tr("у ній немає версії бази даних");
    return std::nullopt;
}

} // namespace shell
