#pragma once

#include "platform/data/grid_content.h"
#include "platform/firebird/statement.h"

namespace directories {

/// A list from which a code of another directory is picked: in a drop-down under a cell, or in a dialog's combo box.
struct Lookup
{
    QString select;
    Parameters parameters = {};
    /// The field whose value is picked.
    QString keyField;
    /// The field that a closed combo box shows.
    QString nameField = QStringLiteral("NAZV");
    QList<GridColumn> columns = {};
};

/// The tables, of all forms or of one.
Lookup drop_down_stables(const QString& form = {});
/// The forms, after a row with an empty code: "Пустий запис." unless another name is given.
Lookup drop_down_sforms(const QString& emptyName = {});
/// The indicators, of all groups or of one, after the number 0.
Lookup drop_down_sppok(const std::optional<QString>& group = {});
/// The value columns of a table, after 0 for all of them.
Lookup drop_down_form_scol(const QString& table);
/// The seven kinds of form-47 algorithm.
Lookup drop_down_prizn_sum47();

/// The form that STABLES gives for a table; empty when it has no such table. Throws DatabaseError.
QString formOfTable(const QString& table);

/// The first column of a query, for a filter cell. A failure is shown and gives an empty list.
QStringList listOrNothing(const QString& select);
/// The lists for the filter cell of a column of form codes or table codes.
QStringList formCodes();
QStringList formsWithTables();
QStringList tableCodes();

} // namespace directories
