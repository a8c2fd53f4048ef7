#include "shell/program_database.h"

#include "core/database/db_properties.h"
#include "exchange/directories/delivered_directories.h"
#include "platform/firebird/database.h"
#include "platform/firebird/transaction.h"
#include "shell/structure_fixups.h"

#include <QObject>
#include <QRegularExpression>
#include <QSet>

namespace shell {
namespace {

/// A list for a message: the first names, and how many more.
QString namesList(const QStringList& names)
{
    constexpr qsizetype shown = 12;
    QString text = names.mid(0, shown).join(", ");
    if (names.size() > shown)
        text += QObject::tr(" та ще %1").arg(names.size() - shown);
    return text;
}

/// Whether the start makes the table, or the column of it, in a database that lacks it.
bool startMakes(const QString& table, const QString& column, const QSet<QString>& present)
{
    for (const StartAddition& addition : startAdditions()) {
        if (addition.table != table || addition.column != column)
            continue;
        if (addition.olderColumns.isEmpty())
            return true;
        for (const QString& older : addition.olderColumns) {
            if (present.contains(older))
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<QString> foreignDatabaseReason(const QString& databaseName, const Credentials& credentials)
{
    Database probe(databaseName, credentials);
    Transaction transaction(probe, Transaction::Read);
    // Tables and their columns as "TABLE" and "TABLE.COLUMN"; views are no tables.
    const QStringList columns = transaction.texts(
        "select trim(f.rdb$relation_name) || '.' || trim(f.rdb$field_name) from rdb$relation_fields f "
        "join rdb$relations r on r.rdb$relation_name = f.rdb$relation_name "
        "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null");
    QSet<QString> present(columns.begin(), columns.end());
    for (const QString& column : columns)
        present.insert(column.section(u'.', 0, 0));

    QStringList missingTables;
    QStringList missingColumns;
    const QMap<QString, QStringList> delivered = exchange::deliveredTables();
    for (auto table = delivered.begin(); table != delivered.end(); ++table) {
        if (!present.contains(table.key())) {
            if (!startMakes(table.key(), {}, present))
                missingTables << table.key();
            continue;
        }
        for (const QString& column : table.value()) {
            if (!present.contains(table.key() + u'.' + column) && !startMakes(table.key(), column, present))
                missingColumns << table.key() + u'.' + column;
        }
    }
    if (!missingTables.isEmpty())
        return QObject::tr("у ній немає таблиць програми: %1").arg(namesList(missingTables));
    if (!missingColumns.isEmpty())
        return QObject::tr("у ній немає стовпців програми: %1").arg(namesList(missingColumns));

    const QStringList version = transaction.texts("select F_STR_VAL from V_PARAM_VALUES where F_PARAM_NAME = 'db_ver'");
    static const QRegularExpression versionForm(QStringLiteral("^\\s*\\d+(\\.\\d+)+"));
    if (version.size() != 1 || !versionForm.match(version.first()).hasMatch())
        return QObject::tr("у ній немає версії бази даних");
    return std::nullopt;
}

} // namespace shell
