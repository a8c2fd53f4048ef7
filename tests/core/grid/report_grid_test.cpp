/*
 * Drives a ReportGrid over the sample table F121000 and checks its titles, editing, stored layout
 * and column chooser, then the saving and restoring of a plain Grid's columns. The fixture shows
 * the table in its own grid before each test body runs. Tests of stored layouts change that grid,
 * have the layout saved, and then show the table again, often in a second grid that can know the
 * changes only from storage.
 */
#include "core/ui/grid/report_grid.h"

#include "core/report/table_facts.h"
#include "core/ui/grid/column_chooser.h"
#include "core/ui/grid/grid_settings.h"
#include "platform/widgets/check_tree.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QCheckBox>
#include <QTest>

namespace {

// Joins the full titles of the first visible columns. Fewer than count are returned when fewer are
// visible, because mid() stops at the end of the list.
QString visibleTitles(const Grid& grid, int count)
{
    QStringList titles;
    for (const int column : grid.content().visibleColumns().mid(0, count))
        titles.append(grid.columns()[column].fullTitle());
    return titles.join("; ");
}

class ReportGridTest : public SampleFixture
{
protected:
    ReportGridTest() { show(grid); }

    // The key is fixed, so repeated calls show the same report. Passing a transaction lets a test
    // show figures that are not committed yet.
    static void show(ReportGrid& grid, Transaction& transaction = GetReadTransaction())
    {
        grid.showTable(transaction, loadTableFacts("F121000"), {2026, 0, 1, 1, 1, 10101, 0});
    }

    ReportGrid grid;
};

TEST_F(ReportGridTest, ShowsCaptionsNumbersAndOnlyValuesToEdit)
{
    EXPECT_EQ(visibleTitles(grid, 3),
              "№ п/п|А; Найменування класів і окремих хвороб|Б; Зареєстровано захворювань|усього|1");
    // The year in this caption comes from the key passed to showTable.
    EXPECT_EQ(grid.columns()[grid.columnIndex("P5")].fullTitle(), "Під наглядом на кінець 2026 року|5");
    EXPECT_EQ(grid.columns().last().fullTitle(), "Різниця|Д");
    // The frozen part ends just before P1, which is also where the cursor starts.
    EXPECT_EQ(grid.columnIndex("P1"), grid.frozenCount());
    EXPECT_EQ(grid.currentField(), "P1");
    EXPECT_EQ(grid.table()->rowCount(), 10);

    grid.setEditable(true);
    EXPECT_TRUE(grid.canEdit(0, grid.columnIndex("P1")));
    EXPECT_FALSE(grid.canEdit(0, grid.columnIndex("NAIM")));

    // The first flag keeps the line of letters and numbers, the second the captions.
    grid.setTitleLines(true, false);
    EXPECT_EQ(visibleTitles(grid, 3), "А; Б; 1");
    grid.setTitleLines(false, true);
    EXPECT_EQ(visibleTitles(grid, 1), "№ п/п");
}

TEST_F(ReportGridTest, ShowingATableNeitherCommitsNorDropsUnsavedFigures)
{
    Transaction entry(GetDatabase());
    Statement(entry, "update F121000 set P1 = 777").execute();
    // A filter left from the previous showing would apply to the new figures, so showing the table
    // has to clear it.
    grid.setFilterText("P1", "-1");
    show(grid, entry);
    EXPECT_EQ(grid.table()->integer(0, "P1"), 777);
    EXPECT_EQ(grid.filterText("P1"), "");
    // This count does not go through entry, so 0 proves that showing the table did not commit the
    // update.
    EXPECT_EQ(sqlInt("select count(*) from F121000 where P1 = 777"), 0);
}

TEST_F(ReportGridTest, KeyColumnsComeBackAsTheUserLeftThem)
{
    grid.setFieldsVisible({"LPUN", "OBLN"}, true);
    QList<GridColumn> columns = grid.columns();
    columns[grid.columnIndex("LPUN")].width = 200;
    // Both indexes still come from the grid, whose order does not change until setColumns, so they
    // fit the copied list.
    columns.move(grid.columnIndex("LPUN"), grid.columnIndex("OBLN"));
    grid.setColumns(columns);
    // The signal announces an edit by the user, after which the second grid must find the new
    // order and width. The letters follow the new order: LPUN gets А although it was not first
    // before.
    emit grid.layoutEdited();

    ReportGrid next;
    show(next);
    EXPECT_EQ(visibleTitles(next, 3), "ЛПЗ|А; Область|Б; № п/п|В");
    EXPECT_EQ(next.columns()[next.columnIndex("LPUN")].width, 200);
}

TEST_F(ReportGridTest, KeyCodesAreNeverCutButANameStaysAsNarrowAsTheUserMadeIt)
{
    const auto width = [&](const char* field) { return grid.columns()[grid.columnIndex(field)].width; };
    // 10101 is the NLPU value of the key that show() uses, so its text width is the least that
    // column may have.
    const int code = grid.fontMetrics().horizontalAdvance("10101");
    grid.setFieldsVisible({"NLPU", "LPUN"}, true);
    EXPECT_GT(width("NLPU"), code);
    EXPECT_GT(width("LPUN"), 100);

    // Both columns are narrowed to 20, but after saving and showing again the code column is wider
    // than its text while the name column keeps 20.
    for (const char* field : {"NLPU", "LPUN"})
        grid.changeColumn(field, [](GridColumn& column) { column.width = 20; });
    grid.saveLayout();
    show(grid);
    EXPECT_GT(width("NLPU"), code);
    EXPECT_EQ(width("LPUN"), 20);
}

TEST_F(ReportGridTest, TheChooserWorksByGroupsAndSavesOnEsc)
{
    // The handler is set up before show_form, which opens the dialog it works on.
    OnDialog<TEditColumns> choose([&](TEditColumns& chooser) {
        auto& tree = child<CheckTree>(chooser, "tvCaptions");
        auto& keys = child<QCheckBox>(chooser, "cbShowKeys");
        EXPECT_EQ(tree.outline().caption(16), "ст. 1");
        keys.click();
        // Hiding one key column acts on the grid at once, while the dialog is still open, and
        // leaves the group box fully checked. The click on item 1 makes it partial.
        tree.click(12);
        EXPECT_FALSE(grid.columns()[grid.columnIndex("NPODRAZD")].visible);
        EXPECT_EQ(keys.checkState(), Qt::Checked);
        tree.click(1);
        EXPECT_EQ(keys.checkState(), Qt::PartiallyChecked);

        trigger(chooser, "cbShowData");
        EXPECT_FALSE(grid.isFrozen());
        // After the first trigger column 1 is checked in the tree; the second one leaves the grid
        // unfrozen, which is the state the next grid has to load after Esc.
        trigger(chooser, "cbFrozenCols");
        EXPECT_TRUE(tree.isChecked(16));
        trigger(chooser, "cbFrozenCols");
        QTest::keyClick(&tree, Qt::Key_Escape);
    });
    TEditColumns::show_form(grid);

    ReportGrid next;
    show(next);
    EXPECT_EQ(visibleTitles(next, 2), "Роз. код|А; Обл. код|Б");
    EXPECT_FALSE(next.isFrozen());
}

using GridSettingsTest = ProgramFixture;

TEST_F(GridSettingsTest, RestoresWidthsAloneUnlessAskedForMore)
{
    Grid grid;
    grid.setObjectName("Grid");
    grid.setColumns({{"B", "b", 70}, {"A", "a", 90, false}});
    SaveGridColumns(grid, "EditForms");

    // The order differs from the saved one and NEW was not saved. Widths are matched by field, so
    // A gets its 90 in first place, and NEW keeps 30.
    grid.setColumns({{"A", "a", 10}, {"B", "b", 20}, {"NEW", "new", 30}});
    RestoreGridColumns(grid, "EditForms");
    EXPECT_EQ(visibleTitles(grid, 3), "a; b; new");
    EXPECT_EQ(grid.columnWidth(0), 90);
    EXPECT_EQ(grid.columnWidth(2), 30);

    // Order and visibility now follow the saved layout too: A is hidden but still holds index 1,
    // between B and NEW.
    RestoreGridColumns(grid, "EditForms", StoredLayout::Everything);
    EXPECT_EQ(visibleTitles(grid, 3), "b; new");
    EXPECT_EQ(grid.columnIndex("A"), 1);
}

} // namespace
