#pragma once

#include "core/database/table_code.h"
#include "core/report/report_key.h"
#include "platform/firebird/statement.h"

#include <QString>
#include <QStringList>

/// The seven key columns of a data table, in their order.
inline constexpr char keyColumns[] = "ogod, roz, obl, ngr, ter, nlpu, npodrazd";

/// "t.ogod = :ogod and …" over the seven key columns. `suffix` follows each parameter's name, for a statement that
/// holds several keys.
QString keyCondition(const QString& alias = {}, const QString& suffix = {});

/// The values of those parameters.
Parameters keyParameters(const ReportKey& key, const QString& suffix = {});

/// The quick way to bind a key to a statement whose first seven parameters are the key's, in their order.
Statement& bindKey(Statement& statement, const ReportKey& key);

/// The key in the seven columns of the current row that start at `firstColumn`.
ReportKey readKey(const Statement& row, int firstColumn = 0);

/// The INSERT of one row, with a parameter named after each column: the key, SHSTR, then the value columns.
QString insertRowSql(const TableCode& table, const QStringList& valueColumns);
