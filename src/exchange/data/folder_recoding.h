#pragma once

#include "core/database/current_user.h"
#include "core/protocol/protocol_model.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace exchange {

/// The seven key fields in their order: year, section, region, group, territory, facility, sub-division.
using KeyCodes = std::array<std::optional<int>, 7>;

/// A ticked form of the recoding and its ticked files.
struct RecodingForm
{
    QString code;
    QStringList files;
    /// The first ticked section of the form; none stops the run unless every section is to be recoded.
    std::optional<int> section;
};

struct RecodingRequest
{
    /// The current value of each key, or none for all values. The section's is taken from each form.
    KeyCodes current;
    /// The new value of each key that is recoded.
    KeyCodes recodeTo;
};

/// The answers to a recoding that would give a file two row sets with one key.
enum class CollisionChoice { SkipFile = 1, Cancel = 2 };

struct RecodingSteps
{
    /// The colliding keys, one a line.
    std::function<CollisionChoice(const QString& keys)> askCollision;
    std::function<void(const QString& text)> showError;
    /// Reads the key list again; the files may have changed.
    std::function<void()> reloadKeyList;
};

/// The dBASE condition of the rows whose keys are to be recoded, with the sub-division's part when the file has it.
QString recodingCondition(const KeyCodes& current, bool hasSubdivision);

/// Gives the rows with the current keys in the files of each form their new codes. A file is first checked for keys
/// that the recoding would merge, and is then rewritten whole or, when a code does not fit or the file cannot be
/// written, left as it was. A file in which a recoded row's node, before or after, is one that the rights do not allow
/// is refused with an error line and left as it was. Writes the whole protocol and reloads the key list at the end.
void RecodeFiles(ProtocolModel& protocol, const std::vector<RecodingForm>& forms, const RecodingRequest& request,
                 const RecodingSteps& steps, const EditRights& rights);

} // namespace exchange
