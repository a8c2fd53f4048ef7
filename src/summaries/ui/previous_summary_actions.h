#pragma once

#include "exchange/common/conflict.h"

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace summaries {

/// What the forming actions of the previous-version summary windows do.
enum class SummaryForming { Screen, File, Save };

/// "Формувати", "Формувати в файл", "Формувати і зберегти" and the two options for empty summaries.
struct FormingActions
{
    QAction* screen;
    QAction* file;
    QAction* save;
    QAction* emptyToPrint;
    QAction* emptyToSave;
};

/// The actions of a window whose names have this stem, as "SummaryTable" gives "ActionSummaryTableAndSave" and
/// "ActionEmptySummaryTableToPrint".
FormingActions makeFormingActions(QWidget* owner, const QString& stem, const std::function<void(SummaryForming)>& form);

/// The question before the stored rows of a key are replaced: "Підтвердження збереження зводу", closed as a cancel.
exchange::ConflictAnswer askToReplaceSummary(const QString& table, const QString& line, bool offersAnswerForAll,
                                             QWidget* parent);

} // namespace summaries
