#pragma once

#include "core/trees/node_style.h"

#include <QString>

#include <vector>

/// Report forms have codes that begin with "F", indicator forms with "P".
enum class FormKind { Report, Indicator };

FormKind kindOfCode(const QString& formOrTableCode);

/// The state of a report table's data table.
enum class TableStatus { HasData = 0, NotCreated = 1, Empty = 2 };

struct ReportTable
{
    QString tabl;
    QString name = {};
    /// As the trees show it: the name, with the code when the settings ask for that.
    QString caption = {};
    TableStatus status = TableStatus::HasData;
};

struct ReportForm
{
    QString shifr;
    QString name = {};
    QString caption = {};
    std::vector<ReportTable> tables = {};
};

using ReportForms = std::vector<ReportForm>;

/// Which tables a window's tree takes from a master list.
struct TFormsTreeProps
{
    /// Only this form; empty for all.
    QString FForm = {};
    bool FShowNotCreated = true;
    bool FShowEmpty = true;
    /// A text that a table's caption must contain, in the same case; blanks around it do not count.
    QString FFilter = {};
};

/// The tables that pass the filter, in the given order. A form that is left without tables is dropped.
ReportForms copyForms(const ReportForms& forms, const TFormsTreeProps& filter, TreeOrder order);
