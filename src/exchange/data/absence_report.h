#pragma once

#include "platform/workbook/sheet_range.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace office {
class SheetDocument;
}

namespace exchange {

/// The parts of a key set that the absence report compares: file, year, section, region, group, territory, facility.
struct AbsenceParts
{
    std::array<bool, 7> counted{true, true, true, true, true, true, true};
    /// A constant takes the place of the list's value; a number is given as its integer text.
    std::array<std::optional<QString>, 7> constants;
};

/// One key set of either side.
struct AbsenceRow
{
    enum Status { Found = 0, MissingInFiles = 1, MissingInList = 2 };

    QString fileName;
    QString year;
    int roz = 0;
    int obl = 0;
    int ngr = 0;
    int ter = 0;
    int nlpu = 0;
    Status status = Found;

    /// As the grid shows it: "ОК" in Cyrillic letters.
    QString statusText() const;
    /// As the workbook shows it: "OK" in Latin letters.
    QString workbookStatusText() const;
};

/// The rows of the list from row 4 down to the first whose column 1 is empty, columns 1 to 11. Throws
/// std::runtime_error.
ValueRows readAbsenceList(const office::SheetDocument& document);

/// Compares the key sets of the files with those of the list, case-blind: the list's first, each found or not, then
/// those of the files that the list lacks, sorted. A file that cannot be opened or lacks the sub-division's field
/// stops the comparison: `failed` gets the message and the result is empty. A list cell that is not an integer where
/// one is due throws std::runtime_error.
std::vector<AbsenceRow> BuildAbsenceReport(const QStringList& files, const ValueRows& list, const AbsenceParts& parts,
                                           const std::function<void(const QString& message)>& failed);

} // namespace exchange
