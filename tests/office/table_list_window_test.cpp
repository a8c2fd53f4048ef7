/*
 * Drives the window that prints a list of tables through its own widgets and actions, found by
 * object name, and reads the outcome from its options, its protocol and the shared keys. The
 * fixture puts the shared keys, the year and the main trees in place before the window is built.
 * Tests then tick tables and network nodes in the selection panel and trigger actions. File
 * prompts are answered through the user object, which must get its answer before the click that
 * asks, and which also collects the messages and opened files.
 */
#include "core/folders.h"
#include "core/report/shared_keys.h"
#include "core/trees/master_trees.h"
#include "core/ui/protocol_view.h"
#include "core/ui/trees/selection_panel.h"
#include "office/print_settings.h"
#include "office/ui/table_list_window.h"
#include "platform/files/file_io.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"
#include "support/opened_spreadsheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>
#include <gmock/gmock.h>

using namespace office;
using testing::ElementsAre;

namespace {

class TableListWindowTest : public SampleFixture
{
protected:
    TableListWindowTest()
    {
        sharedKeys() = {};
        settings().DefYear = 2026;
        masterTrees().UpdateMainTrees();
        window = std::make_unique<TPrintTableList>();
        window->show();
    }

    SelectionPanel& panel() { return *window->findChild<SelectionPanel*>(); }
    ProtocolModel& protocol() { return window->findChild<ProtocolPanel*>()->protocol(); }
    QComboBox& combo(const QString& name) { return child<QComboBox>(*window, name); }

    // Read afresh at each call, because the window refills this list when other controls change.
    QStringList headerModes()
    {
        QStringList texts;
        for (int item = 0; item < combo("cbHeaderMode").count(); ++item)
            texts << combo("cbHeaderMode").itemText(item);
        return texts;
    }

    std::unique_ptr<TPrintTableList> window;
};

} // namespace

TEST_F(TableListWindowTest, HeaderListFollowsPlacingOrderAndSplitting)
{
    EXPECT_THAT(headerModes(), ElementsAre("При зміні", "Для всіх", "Ніколи"));
    // The first placing adds a fourth mode, so index 3 exists only from here on.
    combo("cbDataPlacing").setCurrentIndex(0);
    EXPECT_THAT(headerModes(), ElementsAre("При зміні", "Для всіх", "Ніколи", "Вперше+крізна для всіх"));
    combo("cbHeaderMode").setCurrentIndex(3);
    EXPECT_EQ(window->options().header, HeaderMode::FirstAndRepeated);

    // This action takes the fourth mode away while it is the selected one, and the choice must
    // fall back to ForAll.
    trigger(*window, "PrintByLPZAct");
    EXPECT_EQ(headerModes().size(), 3);
    EXPECT_EQ(window->options().header, HeaderMode::ForAll);

    // Index 2 stands for "Ніколи", yet splitting makes the options report ForAll and locks the
    // box.
    combo("cbHeaderMode").setCurrentIndex(2);
    child<QCheckBox>(*window, "cbSplitTbl").setChecked(true);
    EXPECT_EQ(window->options().header, HeaderMode::ForAll);
    EXPECT_FALSE(combo("cbHeaderMode").isEnabled());
}

TEST_F(TableListWindowTest, PrintsTheTickedTablesForARegionIntoAShownWorkbook)
{
    // Tables are checked before the network: with nothing ticked, only the message about tables
    // appears.
    trigger(*window, "PrintAct");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Не вибрано жодної таблиці!"));

    panel().formsTree().checkTables({"F121000", "F122000"});
    trigger(*window, "PrintAct");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Не вибрано жодного ЛПЗ!"));

    panel().networkTree().checkKeys({{1, 1, 1, 10101, 0}, {1, 1, 1, 10301, 0}});
    // A copy, so a setting that printing changed and did not restore would show up in the
    // comparison.
    const PrintSettings before = printSettings();
    trigger(*window, "PrintAct");
    EXPECT_EQ(printSettings(), before);
    ASSERT_EQ(user.opened.size(), 1);
    EXPECT_TRUE(user.opened[0].endsWith(".xlsx"));
    // Each matching line adds 1; two tables for two ticked nodes give 4.
    int printed = 0;
    for (const ProtocolLine& line : protocol().lines())
        printed += line.cells.last() == "Надруковано";
    EXPECT_EQ(printed, 2 * 2);

    const std::vector<OpenedSheet> sheets = openSpreadsheet(user.opened[0]);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].name, "Друк списку таблиць");
    // One sheet takes all the prints, so this heading occurs once for each of the two tables.
    EXPECT_EQ(sheets[0].lines().filter("ЛПЗ: (10301) Вербицька міська лікарня №1").size(), 2);
}

TEST_F(TableListWindowTest, AppendingNeedsAFileThatExistsAndTheProtocolIsSavedOnClosing)
{
    QCheckBox& append = child<QCheckBox>(*window, "CheckBox1");
    user.willEnter(path("missing.xlsx"));
    append.click();
    EXPECT_FALSE(append.isChecked());

    // An empty file will do: ticking the box asks for a file that exists, not for a readable
    // workbook.
    writeFile(path("book.xlsx"), "");
    user.willEnter(path("book.xlsx"));
    append.click();
    EXPECT_TRUE(append.isChecked());
    EXPECT_EQ(child<QLineEdit>(*window, "JvComboEdit1").text(), path("book.xlsx"));

    protocol().AddProtocolLine(LineKind::Done, "Початок друку");
    window->close();
    EXPECT_TRUE(QFile::exists(GetProtocolTxtFileName("printtablelist")));
}

TEST_F(TableListWindowTest, TheSectionsKeepAHundredPixelsWhateverTheSplitterAsks)
{
    window->resize(1366, 740);
    QApplication::processEvents();
    QSplitter* trees = panel().splitter();
    // For a panel height of 1 the forms get 0.370 and the sections 0.259, a ratio of 0.7.
    const int forms = trees->sizes().value(0);
    const int sections = trees->sizes().value(1);
    // The forms and the network each take the panel's height over 2.7, the sections what is left.
    EXPECT_NEAR(double(sections) / forms, (1 - 2 / 2.7) / (1 / 2.7), 0.05);
    EXPECT_NEAR(double(panel().width()) / window->width(), 0.25, 0.03);

    // A size of 0 asks the splitter to collapse the sections, once in favour of each neighbour.
    trees->setSizes({2000, 0, 1});
    EXPECT_GE(panel().sectionsPane()->height(), 100);
    trees->setSizes({1, 0, 2000});
    EXPECT_GE(panel().sectionsPane()->height(), 100);
}

TEST_F(TableListWindowTest, TheSectionBoxOffersTheCurrentFormsSectionsTheTreeThoseOfTheTickedForms)
{
    QComboBox& sections = combo("Roz1");
    const auto items = [&sections] {
        QStringList texts;
        for (int item = 0; item < sections.count(); ++item)
            texts << sections.itemText(item);
        return texts;
    };
    // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so it is emitted
    // by hand.
    const auto choose = [&sections](int item) {
        sections.setCurrentIndex(item);
        emit sections.activated(item);
    };
    // A reference, so the checks below see what the window has written since.
    const ReportKeys& keys = sharedKeys();

    panel().positionOn("F12", "F121000");
    EXPECT_TRUE(panel().sectionsTree().outline().isEmpty());
    EXPECT_THAT(items(), ElementsAre("Усе населення", "Міські жителі", "Сільські жителі"));
    EXPECT_EQ(sections.currentText(), "Усе населення");
    EXPECT_TRUE(sections.isEnabled());
    choose(1);
    EXPECT_EQ(sections.currentText(), "Усе населення") << "the tree has no section to put the table in";
    EXPECT_EQ(keys.KeyRoz, "0");

    // Ticking the form fills the tree, and now the same kind of choice reaches the keys and the
    // tree's current node.
    panel().formsTree().checkTables({"F121000"});
    choose(2);
    EXPECT_EQ(keys.KeyRozForm + '|' + keys.KeyRoz, "F12|2");
    EXPECT_EQ(panel().sectionsTree().outline().caption(panel().sectionsTree().currentNode()), "Сільські жителі");
    EXPECT_THAT(items(), ElementsAre("Усе населення", "Міські жителі", "Сільські жителі"));

    panel().formsTree().checkTables({});
    EXPECT_EQ(sections.currentText(), "Усе населення");
    EXPECT_EQ(keys.KeyRoz, "0");

    panel().positionOn("F20", "F201100");
    EXPECT_TRUE(items().isEmpty());
    EXPECT_FALSE(sections.isEnabled());
}
