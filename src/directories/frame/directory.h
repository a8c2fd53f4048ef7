#pragma once

#include "directories/frame/directory_record.h"
#include "platform/data/grid_content.h"
#include "platform/firebird/statement.h"

#include <functional>
#include <optional>

class Sheet;

namespace directories {

/// Why a record was not saved.
struct Refusal
{
    enum Kind {
        /// A check before the write.
        Invalid,
        /// The database's unique key.
        DuplicateKey,
        Failure,
    };

    QString message;
    /// The field at fault, if there is one.
    QString field = {};
    Kind kind = Invalid;

    /// Tells the user: of a failure in an error box, otherwise in a warning.
    void show() const;
};

/// How a directory's list goes to a spreadsheet.
struct SheetLayout
{
    /// Writes the lines that tell the shared report keys.
    bool withRequisites = false;
    /// Landscape, and one page wide.
    bool wide = false;
    bool fullStopAfterTitle = true;
    /// Adjusts the columns to the page; see directory_print.h.
    std::function<void(Sheet&)> fit = {};
};

/// All that the list window and the record dialog need to know of one directory.
struct Directory
{
    static constexpr int AllFields = -1;

    /// The table that is written; empty for a list that is only read.
    QString table;
    /// It may join other tables, whose columns are then only shown.
    QString select;
    /// The first values of the select's parameters.
    Parameters parameters = {};
    /// The fields that find a record again. Leave it empty when the table has no unique key: all fields then count,
    /// and of several equal records only one is changed or deleted.
    QStringList keyFields = {};
    QList<GridColumn> columns = {};
    /// The values of a new record.
    QVariantMap defaults = {};

    /// Texts lose their outer blanks before they are checked.
    bool trimsTexts = false;
    /// The checks of fields and dependencies, for dialog and grid alike. It may amend the record.
    std::function<std::optional<Refusal>(DirectoryRecord&)> check = {};
    /// So many leading fields are looked up before the write, to refuse a duplicate; 0 leaves that to the database.
    int uniqueFields = 0;
    /// Replaces the common text when that look-up finds one.
    std::function<QString(const DirectoryRecord&)> duplicateMessage = {};
    /// The field that gets the focus after a duplicate.
    QString codeField = {};

    /// Heads the prints: "Довідник форм".
    QString title = {};
    SheetLayout sheet = {};
    bool titledPreview = true;
};

/// Whether the settings allow directories to be edited; tells the user when they do not.
bool checkEditRight();

/// Commits, and forgets what the table cache has read from the directories.
void commitDirectoryChange(Transaction& transaction);

} // namespace directories
