#pragma once

#include <QMap>
#include <QStringList>

namespace exchange {

/// How the delivered database defines a directory, from the SQL that makes it: the CREATE TABLE statement, then
/// those of its indexes. Empty for a table that it does not define.
struct DeliveredDefinition
{
    QString table;
    QStringList indexes;
};

DeliveredDefinition deliveredDefinition(const QString& table);

/// Every table that the delivered database makes, with the names of its columns in their order, upper case.
QMap<QString, QStringList> deliveredTables();

} // namespace exchange
