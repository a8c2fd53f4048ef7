#pragma once

#include "core/report/report_key.h"
#include "platform/firebird/statement.h"

#include <QString>

struct TableFacts;

/// A SELECT of a report table, not yet run. Every one has the same columns: OGOD, ROZ, ROZN, OBL, OBLN, NGR, GRN, TER,
/// TERN, NLPU, LPUN, NPODRAZD, NPODRAZDN, SHSTR, SHSTR1, NAIM, LPART, RPART, DIF, SHOWFIRST, then the value columns.
///
/// The text does not depend on the key, so a prepared statement serves another key after
/// `bind(keyParameters(key))`.
struct ReportQuery
{
    QString sql;
    Parameters parameters;
};

enum class ReportRows {
    /// The rows stored under the key.
    Stored,
    /// Every row of the layout, with zeros where nothing is stored under the key.
    WholeLayout,
    /// The stored rows of every key; the given key is not used.
    AllKeys,
};

enum class RowOrder {
    ByCode,
    /// Rows flagged in the row directory come first, if the setting UseFirstRow is on.
    FlaggedFirst,
};

/// The SELECT that shows a report table. Of one key the text is that of any other; only the parameters differ.
ReportQuery GenerateSelectSQL(const TableFacts& table, const ReportKey& key, ReportRows rows,
                              RowOrder order = RowOrder::ByCode);

/// Every row of the layout, labelled with `result`, holding the figures of `first` less those of `second`.
ReportQuery GenerateDifSQL(const TableFacts& table, const ReportKey& first, const ReportKey& second,
                           const ReportKey& result);

/// The first 1,000 rows of the layout with zero keys and values. It needs no data table.
ReportQuery Generate_Empty_Select_SQL(const TableFacts& table, RowOrder order = RowOrder::ByCode);

/// How a table's layout reads its rows: the tables of one kind give the columns of layoutsSelect() one type.
enum class LayoutKind { Directory, ShortMode, Mapped };
LayoutKind layoutKind(const TableFacts& table);

/// The layouts of several tables of one kind in one SELECT, each as Generate_Empty_Select_SQL gives it: TAB is the
/// table's place in the list, SHSTR, SHSTR1 and NAIM are the single select's columns, and ORD orders the rows of one
/// table, each of which has its own. The rows come in no order.
ReportQuery layoutsSelect(const QList<const TableFacts*>& tables);
