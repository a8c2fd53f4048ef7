#pragma once

#include <QList>
#include <QStringList>

#include <array>

namespace exchange {

/// Which of the three groups of additional fields take part: the formulas, the references of output forms, and the
/// title and references of a table's description.
using FieldGroups = std::array<bool, 3>;

/// A directory in which form and table codes stand.
struct spr_info
{
    QString tabl;
    QString tabl_title;
    /// All fields that may hold a code.
    QStringList cols_form;
    /// Those of them that belong to each additional group.
    std::array<QStringList, 3> cols_dop = {};

    QStringList fields(const FieldGroups& groups) const;
};

const QList<spr_info>& spr_tables();

/// Where codes are looked for.
struct CodeScope
{
    QList<spr_info> directories = spr_tables();
    FieldGroups groups = {};
};

} // namespace exchange
