/*
 * Checks what the two question dialogs of the folder import return for the different ways of
 * answering them. The OnDialog object with the user's action is set up first, because the call
 * that shows the dialog returns its answer only once the dialog is closed.
 */
#include "exchange/data/ui/folder_dialogs.h"
#include "support/dialogs.h"
#include "support/program_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace exchange;

namespace {

using FolderDialogs = ProgramFixture;

TEST_F(FolderDialogs, TheEqualKeyQuestionOpensOnCancelAndCancelIgnoresTheBox)
{
    // A case names a button or, with nullptr, the key to press.
    const std::tuple<const char*, Qt::Key, EqualKeyAnswer> cases[] = {
        {"BitBtn1", {}, EqualKeyAnswer::SkipAllRows},
        {"BitBtn2", {}, EqualKeyAnswer::Cancel},
        {nullptr, Qt::Key_Escape, EqualKeyAnswer::Cancel},
    };
    for (const auto& [button, key, expected] : cases) {
        OnDialog<> user([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Імпорт DBF файлів");
            EXPECT_EQ(child<QLabel>(dialog, "LabelInfo").text(),
                      "У файлі \"F201100.DBF\" знайдено записи з однаковими ключами!");
            EXPECT_FALSE(child<QCheckBox>(dialog, "CheckBoxToAll").isChecked());
            EXPECT_EQ(dialog.focusWidget(), &child<QPushButton>(dialog, "BitBtn2"));
            // The box is ticked in all three cases: it turns the answer of BitBtn1 into
            // SkipAllRows, but both ways of cancelling must still give Cancel.
            child<QCheckBox>(dialog, "CheckBoxToAll").setChecked(true);
            button ? trigger(dialog, button) : QTest::keyClick(&dialog, key);
        });
        EXPECT_EQ(TConfirmImpTablesFromDBFWarningDlg::ask("F201100.DBF", "Год: 2025\r\nSHSTR=1", nullptr), expected);
    }
    // With the box left alone the same button skips a single row.
    OnDialog<> user([&](QDialog& dialog) { trigger(dialog, "BitBtn1"); });
    EXPECT_EQ(TConfirmImpTablesFromDBFWarningDlg::ask("F201100.DBF", "", nullptr), EqualKeyAnswer::SkipRow);
}

TEST_F(FolderDialogs, TheDuplicateQuestionSkipsOnlyByItsButton)
{
    OnDialog<> skip([&](QDialog& dialog) { trigger(dialog, "SkipTblBtn"); });
    EXPECT_EQ(TDoubleRecDBFUserChoiceFrm::show_form("Рік: 2025."), 1);
    // Closing the window must not count as consent to skip: it gives 2, while 1 belongs to the
    // button.
    OnDialog<> close([&](QDialog& dialog) { dialog.close(); });
    EXPECT_EQ(TDoubleRecDBFUserChoiceFrm::show_form("Рік: 2025."), 2);
}

} // namespace
