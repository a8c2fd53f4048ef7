/*
 * Drives the export and import windows through their actions, as a user would, against the sample
 * database. The fixture fixes the year, ticks the selection trees and answers the confirmation,
 * while figures() reads the data tables straight from the database so that a round trip can be
 * compared. Answers and dialog handlers are set up before the action that opens the dialog, since
 * the dialog appears while the action is still running. Settings and user filters are changed
 * directly between showings of a window.
 */
#include "core/database/current_user.h"
#include "core/trees/master_trees.h"
#include "exchange/common/ui/conflict_dialog.h"
#include "exchange/common/ui/path_chooser.h"
#include "exchange/data/ui/export_window.h"
#include "exchange/data/ui/import_window.h"
#include "exchange/data/ui/requisites_dialog.h"
#include "exchange/data/user_requisites.h"
#include "platform/files/file_io.h"
#include "platform/widgets/grid/grid.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/opened_spreadsheet.h"
#include "support/paths.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTest>

using namespace exchange;
using testing::ElementsAre;

namespace {

class DataWindows : public SampleFixture
{
protected:
    DataWindows()
    {
        settings().ShowPodrazd = true;
        settings().DefYear = 2025;
        masterTrees().UpdateMainTrees();
    }

    void tickEverything(DataWindow& window)
    {
        SelectionPanel& panel = window.selectionPanel();
        panel.formsTree().checkTables(tables);
        // A click toggles, so on a root that was already ticked the first click clears it and the
        // second ticks it again. Either way the root ends up ticked.
        panel.sectionsTree().click(Outline::Root);
        if (!panel.sectionsTree().isChecked(Outline::Root))
            panel.sectionsTree().click(Outline::Root);
        panel.networkTree().click(Outline::Root, Qt::ControlModifier);
    }

    void runConfirmed(DataWindow& window, const char* action)
    {
        user.willAnswer(Answer::Yes);
        trigger(window, action);
        EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("Ви дійсно бажаєте")));
        EXPECT_EQ(window.protocol().count(LineKind::Error), 0);
    }

    QStringList figures() const
    {
        // The fixed order makes lists from two databases comparable row by row, and the year is
        // the one set in the constructor.
        QStringList rows;
        for (const QString& table : tables)
            rows += sqlRows("select * from " + table + " where ogod = 2025 order by 1, 2, 3, 4, 5, 6, 7, 8");
        return rows;
    }

    static QStringList totalsOf(const ProtocolModel& protocol)
    {
        QStringList totals;
        for (const ProtocolLine& line : protocol.lines())
            totals << line.cells.value(0);
        return totals.mid(totals.lastIndexOf("Розходження:") + 1, 3);
    }

    const QStringList tables{"F121000", "F122000", "F201100", "F203100"};
};

} // namespace

TEST_F(DataWindows, FiguresTravelToASecondInstallation)
{
    const QStringList sent = figures();
    {
        TExportTables window;
        showAndActivate(window);
        trigger(window, "ActionExportTable");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Оберіть необхідні таблиці!"));
        tickEverything(window);
        runConfirmed(window, "ActionExportTable");

        // The first run has left its files in place, so the second meets them and asks. One tick
        // and one Yes answer for all the files, and the action must be disabled while the run is
        // under way.
        OnDialog<TConfirmExpIpmTablesWarningDlg> replaceAll([&](QDialog& dialog) {
            EXPECT_FALSE(child<QAction>(window, "ActionExportTable").isEnabled());
            child<QCheckBox>(dialog, "CheckBoxToAll").setChecked(true);
            trigger(dialog, "BtnYes");
        });
        runConfirmed(window, "ActionExportTable");
    }

    // The second installation has the same directories, two empty data tables and two that were never created.
    const QString second = path("second.gdb");
    ASSERT_TRUE(QFile::copy(paths::sampleDatabase(), second));
    connectDatabase(second, Credentials(GetDatabase().credentials()));
    // Even positions are dropped and odd ones emptied: F121000 and F201100 have to be created by
    // the import, F122000 and F203100 only filled.
    for (int i = 0; i < tables.size(); ++i)
        sql((i % 2 ? "delete from " : "drop table ") + tables[i]);
    masterTrees().UpdateMainTrees();

    TImportTables window;
    showAndActivate(window);
    tickEverything(window);
    trigger(window, "ActionImportTable");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Не заданий шлях імпорту таблиць!"));
    {
        OnDialog<TImportSelectPathDial> choose([&](TImportSelectPathDial& dialog) {
            dialog.showChoice({path("TableExportDBF")});
            trigger(dialog, "ActionSelect");
        });
        trigger(window, "ActionImportPath");
    }
    runConfirmed(window, "ActionImportTable");
    // Without this lower bound two empty lists would also count as equal.
    EXPECT_GT(sent.size(), 1000);
    EXPECT_EQ(figures(), sent);
    // Pending events are handled before the status is read. F121000 did not exist in this database
    // when the window opened, so the tree must have been brought up to date after the import.
    QCoreApplication::processEvents();
    const FormsTree& forms = window.selectionPanel().formsTree();
    EXPECT_EQ(forms.tableAt(forms.find("F12", "F121000"))->status, TableStatus::HasData);

    trigger(window, "CompareAct");
    EXPECT_THAT(totalsOf(window.protocol()), testing::Each(HasText(": 0")));

    // Changing one cell of one row must raise the third total alone. The row count is asserted
    // first, because an update that hits nothing would leave no difference to find.
    ASSERT_EQ(sql("update F122000 set p4 = 424242 where ogod = 2025 and roz = 2 and nlpu = 10301 and shstr = 401"), 1);
    trigger(window, "ExcellOutAct");
    trigger(window, "CompareAct");
    EXPECT_THAT(totalsOf(window.protocol()), ElementsAre(HasText(": 0"), HasText(": 0"), "Записи з відмінностями: 1"));
    // The spreadsheet output is switched on between the two comparisons, so just the second one
    // opens a book.
    ASSERT_EQ(user.opened.size(), 1);
    EXPECT_THAT(openSpreadsheet(user.opened[0]).at(2).lines().filter("2. База"),
                ElementsAre(testing::AllOf(HasText("2025|2|1|1|1|10301|0|401|"), HasText("|424242|"))));
}

TEST_F(DataWindows, SavedTicksLeadToTheExistenceListAndTheTable)
{
    TExportTables window;
    SelectionPanel& panel = window.selectionPanel();
    showAndActivate(window);
    panel.formsTree().checkTables({"F121000", "F202100"});
    panel.sectionsTree().checkOnly({panel.sectionsTree().find("F12", 2)});
    // Shorter keys are filled up with zeros in the saved file: {1} becomes 1|0|0|0|0 and {1, 1, 1,
    // 10301} becomes 1|1|1|10301|0.
    panel.networkTree().checkKeys({{1}, {1, 1, 1, 10301}});
    trigger(window, "SaveCheckedTablesAction");
    EXPECT_THAT(readLines(path("Ini/CheckedTablesForExport.ini")),
                testing::IsSupersetOf({"Tables=F121000,F202100", "Raz=F12|2", "LPU=1|0|0|0|0,1|1|1|10301|0"}));

    // Closing and showing the window again loses the ticks, which is why the first request finds
    // no data and the second, after the saved ticks are restored, does.
    window.reject();
    showAndActivate(window);
    trigger(window, "ShowDataExistenceAction");
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("Дані відсутні!")));
    trigger(window, "CheckSavedTablesAction");
    trigger(window, "ShowDataExistenceAction");
    auto& list = child<Grid>(window, "DataExistenceGrid");
    QStringList states;
    for (int row = 0; row < list.table()->rowCount(); ++row)
        states << list.table()->text(row, "data_exists_text");
    // Two tables and two network keys give four rows, and the second is the one with data that is
    // opened next.
    ASSERT_THAT(states, ElementsAre("Відсутні", "Присутні", "Відсутні", "Відсутні"));

    list.table()->setCurrentRow(1);
    QTest::keyClick(&list, Qt::Key_Return);
    const auto& view = child<Grid>(window, "VisualizationGrid");
    const auto storedTotal = [](int year) {
        return sqlInt("select p1 from F121000 where ogod = :y and roz = 2 and nlpu = 10301 and shstr = 100",
                      {{"y", year}});
    };
    ASSERT_TRUE(view.isVisible());
    EXPECT_EQ(view.table()->integer(0, "P1"), storedTotal(2025));

    // The short entry 26 is completed to 2026. The unfinished 201 is not taken over: the field
    // goes back to 2026, and the grid shows that year.
    for (const char* typed : {"26", "201"}) {
        panel.yearEdit().selectAll();
        QTest::keyClicks(&panel.yearEdit(), typed);
        QTest::keyClick(&panel.yearEdit(), Qt::Key_Return);
        EXPECT_EQ(panel.yearEdit().text(), "2026");
    }
    EXPECT_EQ(view.table()->integer(0, "P1"), storedTotal(2026));
}

TEST_F(DataWindows, EachShowingReadsTheTablesThatTheFiltersAllow)
{
    TImportTables window;
    // Closing and showing again makes each call a fresh showing that reads the current settings. A
    // question mark is put behind tables that do not exist in the database.
    const auto shownTables = [&] {
        window.reject();
        showAndActivate(window);
        QStringList codes;
        for (const ReportForm& form : window.selectionPanel().formsTree().forms()) {
            for (const ReportTable& table : form.tables)
                codes << table.tabl + (table.status == TableStatus::NotCreated ? "?" : "");
        }
        return codes;
    };
    sql("drop table F122000");
    settings().EnableFormFilter = true;
    // An empty list restricts nothing even with the filter enabled.
    settings().FormList = {};
    EXPECT_THAT(shownTables(), testing::IsSupersetOf({"F121000", "F122000?", "F201100"}));
    settings().FormList = {"'F121000'"};
    EXPECT_THAT(shownTables(), ElementsAre("F121000"));

    currentUser().is_UserFormFilter = true;
    currentUser().UserFormFilterList = {"'F201100'"};
    // The user's filter replaces the installation's rather than narrowing it: the lists F121000
    // and F201100 have nothing in common, yet F201100 is shown in both rounds.
    for (const bool installationFilter : {true, false}) {
        settings().EnableFormFilter = installationFilter;
        EXPECT_THAT(shownTables(), ElementsAre("F201100"));
    }
}

TEST_F(DataWindows, UserRequisitesNeedOneFacilityAndRewriting)
{
    TExportTables window;
    showAndActivate(window);
    tickEverything(window);
    trigger(window, "ExportForTrevaskAct");
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("тільки один ЛПЗ")));

    OnDialog<TTrevaskExportProperties> edit([](QDialog& dialog) {
        dialog.findChildren<QSpinBox*>().last()->setValue(9999999);
        trigger(dialog, "FromFile");
        trigger(dialog, "OkBtn");
    });
    trigger(window, "SetPropertiesForTrevaskAct");
    EXPECT_EQ(UserRequisites::load().levels[3].code, 9999999);
    // The ticks are unchanged, but with the requisites stored the message is now about rewriting
    // the file, no longer about choosing one facility.
    trigger(window, "ExportForTrevaskAct");
    EXPECT_THAT(user.takeMessages(), ElementsAre(HasText("Перезаписувати файл!")));
}
