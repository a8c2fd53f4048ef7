#pragma once

#include "exchange/data/absence_report.h"
#include "exchange/data/dbf_folder.h"

#include <QStringList>

#include <vector>

class ProtocolModel;
class Sheet;

// The lists of a folder of exchange files as worksheets, each with its title in A1, the column titles in row 3 and
// the rows from row 4, all bordered. Each writes its lines to the protocol, and its file at the end.

namespace exchange {

/// A form that the ticked files hold, with its name.
struct FormPresenceRow
{
    QString code;
    QString name;
};

/// The ticked form codes with their names; `codeFilter` keeps only the form of that code, and a name filter other
/// than empty or "Всі" only the forms of that name. `nameChoices` gets "Всі" and the names listed.
std::vector<FormPresenceRow> FillFormsPresence(const QStringList& codes, const NetworkNames& names,
                                               const QString& codeFilter, const QString& nameFilter,
                                               QStringList& nameChoices);

void FormsPresenceToSheet(Sheet& sheet, const std::vector<FormPresenceRow>& rows, ProtocolModel& protocol);
/// All fourteen columns, whichever the grid shows.
void TablesPresenceToSheet(Sheet& sheet, const std::vector<TablePresenceRow>& rows, ProtocolModel& protocol);
/// Only the visible columns of "Файл", "Рік", "Розріз", "Область", "Група", "Територія", "ЛПЗ" and "Статус", closed up.
void AbsenceReportToSheet(Sheet& sheet, const std::vector<AbsenceRow>& rows, const std::array<bool, 8>& visible,
                          ProtocolModel& protocol);

} // namespace exchange
