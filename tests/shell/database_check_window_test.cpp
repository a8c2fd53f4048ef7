/*
 * Drives the database check window through its named actions and reads the result from its grids,
 * its pages and the database. Faults are planted before the window opens. Then both checks run,
 * the choices are changed in the settings dialog, and each deletion is confirmed or refused
 * through a prepared answer.
 */
#include "platform/widgets/grid/grid.h"
#include "shell/database_check/check_choices.h"
#include "shell/database_check/directory_checks.h"
#include "shell/ui/database_check/fix_db_settings.h"
#include "shell/ui/database_check/fix_db_window.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <gmock/gmock.h>

using namespace shell;

namespace {

using DatabaseCheckWindowTest = SampleFixture;

TEST_F(DatabaseCheckWindowTest, ListsAndDeletesTheFaultsOfTheTicked)
{
    // Doubles one row, which is the single table fault expected below.
    sql("insert into F121000 select first 1 * from F121000 where OGOD = 2025 and ROZ = 1 and SHSTR = 401");
    sql("insert into SGRUP (OBL, NGR, NAZV) values (9, 1, 'Без області')");
    sql("insert into STABLES (SHIFR, TABL, NAZV, KGRAF) values ('F99', 'F129999', 'Без форми', 2)");
    TfFixDB window;
    showAndActivate(window);
    auto& pages = child<QTabWidget>(window, "Pages");
    // Looks the grid up by name on every call, so a count shows the state after the latest action.
    const auto rows = [&](const QString& grid) { return child<Grid>(window, grid).table()->rowCount(); };

    trigger(window, "CheckTablesAct");
    EXPECT_EQ(pages.currentIndex(), TfFixDB::TablesPage);
    EXPECT_EQ(rows("TablesWithErrorsGrid"), 1);
    EXPECT_EQ(rows("TablesWithBadPropsGrid"), 0);

    trigger(window, "CheckSysTablesAct");
    EXPECT_EQ(pages.currentIndex(), TfFixDB::MainDirectoriesPage);
    // The grid's name ends with the number of the finding, so the order of that enumeration is
    // part of the names.
    EXPECT_EQ(rows(QString("FindingGrid%1").arg(DirectoryChecks::Groups)), 1);
    EXPECT_EQ(rows(QString("FindingGrid%1").arg(DirectoryChecks::Tables)), 1);
    EXPECT_TRUE(child<Grid>(window, "FindingGrid0").isVisibleTo(&window));

    // With the directory boxes off, the clean-up leaves the group alone.
    {
        // Has to be in place before SettingsAct is triggered, since it acts on the dialog which
        // that action opens.
        OnDialog<TFixDBSettings> untick([](TFixDBSettings& settings) {
            EXPECT_TRUE(child<QCheckBox>(settings, "CheckBox17").isChecked());
            EXPECT_FALSE(child<QCheckBox>(settings, "CheckBox22").isChecked());
            trigger(settings, "DirectoriesGroupUncheckAll");
            trigger(settings, "TablesGroupUncheckAll");
            // Still ticked after both groups were cleared, so this box is outside their reach.
            EXPECT_TRUE(child<QCheckBox>(settings, "CheckBox17").isChecked());
            child<QCheckBox>(settings, "CheckBox14").setChecked(true);
            settings.accept();
        });
        trigger(window, "SettingsAct");
    }
    // Accepting the dialog has changed the choices that checkChoices gives everywhere.
    EXPECT_FALSE(checkChoices()[18]);
    EXPECT_TRUE(checkChoices()[14]);
    EXPECT_FALSE(checkChoices()[16]);

    // The refusal comes first, to show that the listed row stays until the user agrees.
    user.willAnswer(Answer::No);
    trigger(window, "DeleteTablesErrAct");
    EXPECT_EQ(rows("TablesWithErrorsGrid"), 1);
    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteTablesErrAct");
    EXPECT_EQ(rows("TablesWithErrorsGrid"), 0);
    user.willAnswer(Answer::Yes);
    trigger(window, "DeleteSysTablesErrAct");
    EXPECT_EQ(sqlInt("select count(*) from SGRUP where OBL = 9"), 1);
    // The grid is empty although the row still stands in SGRUP, so after this clean-up an empty
    // grid does not mean that the group was deleted.
    EXPECT_EQ(rows(QString("FindingGrid%1").arg(DirectoryChecks::Groups)), 0);
    (void)user.takeMessages();
}

} // namespace
