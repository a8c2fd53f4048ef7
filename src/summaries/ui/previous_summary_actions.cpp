/*
 * Builds the set of forming actions that a summary window puts in its menus, and asks whether
 * stored rows may be replaced when a summary is saved. The three forming actions all lead to one
 * callback, which is told the kind of output wanted, while the two options for empty summaries
 * only hold a tick for the window to read.
 */
#include "summaries/ui/previous_summary_actions.h"

#include "core/ui/actions.h"
#include "exchange/common/ui/conflict_dialog.h"

#include <QAction>

namespace summaries {

// The result is filled by position, so the order of the actions here must match the order of the
// fields in FormingActions.
FormingActions makeFormingActions(QWidget* owner, const QString& stem, const std::function<void(SummaryForming)>& form)
{
    // The inner lambda holds its own copy of the callback, because the actions outlive the
    // parameter it came from.
    const auto forming = [&form](SummaryForming what) { return [form, what] { form(what); }; };
    // Cuts the last five characters, so the stem has to end in "Table": "SummaryRozTable" gives
    // "SummaryRoz" and then "ActionEmptySummaryRozToPrint".
    const QString empty = stem.left(stem.size() - QStringLiteral("Table").size());
    return {
        makeAction(
            owner,
            {"Action" + stem, QObject::tr("Формувати"), "view-refresh", "F3", QObject::tr("Формувати звід на екран")},
            forming(SummaryForming::Screen)),
        makeAction(owner,
                   {"Action" + stem + "AndPrint", QObject::tr("Формувати в файл"), "x-office-spreadsheet", "Ctrl+F3",
                    QObject::tr("Формувати звід в файл")},
                   forming(SummaryForming::File)),
        makeAction(owner,
                   {"Action" + stem + "AndSave", QObject::tr("Формувати і зберегти"), "document-save", "Ctrl+F4",
                    QObject::tr("Формувати звід із збереженням")},
                   forming(SummaryForming::Save)),
        makeAction(owner, {.name = "ActionEmpty" + empty + "ToPrint",
                           .text = QObject::tr("Формування пустих зводів в файл"),
                           .checked = false}),
        makeAction(
            owner,
            {.name = "Empty" + empty + "ToSaveAct", .text = QObject::tr("Збереження пустих зводів"), .checked = true}),
    };
}

exchange::ConflictAnswer askToReplaceSummary(const QString& table, const QString& line, bool offersAnswerForAll,
                                             QWidget* parent)
{
    exchange::ConflictQuestion question;
    question.info =
        QObject::tr("%1 \"%2\" вже містить записи, ключові реквізити яких,\rспівпадають із зведеними даними!")
            .arg(QObject::tr("Таблиця"), table);
    question.lineHeading = QObject::tr("Реквізити зводу:");
    question.line = line;
    question.question = QObject::tr("Замінити існуючі записи даними, що %1?").arg(QObject::tr("сформовано"));
    // An answer for all the keys that follow means something only in a run of many tables.
    question.offersAnswerForAll = offersAnswerForAll;
    return exchange::TConfirmExpIpmTablesWarningDlg::ask(question, QObject::tr("Підтвердження збереження зводу"),
                                                         parent);
}

} // namespace summaries
