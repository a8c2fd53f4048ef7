#pragma once

#include "core/trees/network.h"
#include "core/trees/report_forms.h"
#include "core/trees/sections.h"

#include <QStringList>

#include <optional>

class TTablesState;

// The trees' contents, read from the directories on the read transaction. Failures throw DatabaseError.

/// One query for each level.
Network readNetwork(const NetworkOptions& options);

/// The forms of one kind with their tables, by code; with `onlyTables`, only the tables of those codes.
ReportForms readReportForms(FormKind kind, const TTablesState& states, const std::optional<QStringList>& onlyTables);
/// The same, but for SYSDBA and on a local connection it also creates the data tables that report forms lack. It
/// fills no tree view, whatever its name says.
ReportForms FillFormPokTrVw(FormKind kind, const TTablesState& states,
                            const std::optional<QStringList>& onlyTables = {});

/// The state of one data table, as committed.
TableStatus readTableStatus(const QString& tableCode);

/// The named sections of all forms, by form code and number; it reads them and fills no tree view.
std::vector<FormSections> FillContextTrVw();
