#include "platform/widgets/grid/grid.h"
#include "platform/widgets/grid/grid_delegate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int valueCount = 12;

class GridTest : public testing::Test
{
protected:
    GridTest()
    {
        QList<Field> fields = {{"NAME"}};
        QList<GridColumn> columns = {{.field = "NAME", .title = "Назва", .width = 150, .readOnly = true}};
        for (int n = 1; n <= valueCount; ++n) {
            const QString name = "P" + QString::number(n);
            fields.append({name, FieldType::Decimal, 0, 1});
            columns.append({.field = name, .title = "Усього|" + name, .width = 80, .entry = true, .emptyValue = 0});
        }
        table.reset(fields);
        table.append({"Київ", 3, 1});
        table.append({"Біла", 1, 1});
        table.append({"Суми", 2, 0});

        grid.setTable(&table);
        grid.setColumns(columns);
        grid.setFrozenCount(1);
        grid.setEditable(true);
        grid.setEnterMove(Grid::EnterMove::Right);
        grid.setFilterRowVisible(true);
        grid.setCurrentField("P1");
        window.resize(700, 400);
        grid.resize(600, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60000));
        grid.setFocus();
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void type(const QString& keys)
    {
        for (const QChar key : keys)
            key == '\n' ? press(Qt::Key_Return) : QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }
    std::string column(const char* field) const
    {
        QStringList texts;
        for (int row = 0; row < table.rowCount(); ++row)
            texts.append(table.text(row, field));
        return texts.join(' ').toStdString();
    }
    std::string place() const { return std::to_string(table.currentRow()) + grid.currentField().toStdString(); }
    QWidget* header() const { return grid.horizontalHeader()->viewport(); }
    QPoint title(int index) const { return {grid.columnViewportPosition(index) + 30, 25}; }
    QPoint filterCell(int index, int x) const
    {
        return {grid.columnViewportPosition(index) + x, header()->height() - 8};
    }
    void drag(QPoint from, QPoint to) const
    {
        QTest::mousePress(header(), Qt::LeftButton, {}, from);
        for (const QPoint point : {(from + to) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, point, header()->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(header(), &move);
        }
        QTest::mouseRelease(header(), Qt::LeftButton, {}, to);
    }

    MemTable table;
    QWidget window;
    Grid grid{&window};
};

TEST_F(GridTest, TypingStoresEachFigureOnceAndMovesOn)
{
    QStringList edits;
    grid.hooks.acceptEdit = [&](const CellEdit& edit) {
        edits << edit.field + ':' + cellText(edit.before) + '>' + table.text(edit.row, edit.field);
        return true;
    };
    type("12,5\n1\n7");
    press(Qt::Key_Down);
    type("9");
    press(Qt::Key_Escape);
    press(Qt::Key_Home);
    press(Qt::Key_Left);
    press(Qt::Key_Delete);
    press(Qt::Key_Tab);
    EXPECT_EQ(edits.join(' ').toStdString(), "P1:3>12.5 P3:>7 P1:1>0");
    EXPECT_EQ(place(), "1P2");
    EXPECT_TRUE(grid.hasFocus());
}

TEST_F(GridTest, TheEditorTakesTypedCharactersAndItsUndoBringsTheCellsTextBack)
{
    type("4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5, Qt::KeypadModifier);
    type("0");
    press(Qt::Key_Backspace);
    EXPECT_EQ(grid.editor()->text(), "45");
    for (int press = 0; press < 5 && grid.editor()->text() != "3"; ++press)
        QTest::keyClick(grid.editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid.editor()->text(), "3");
    QTest::keyClick(grid.editor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(grid.editor()->text(), "3");

    press(Qt::Key_Escape);
    type("7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    type("8\n");
    EXPECT_EQ(column("P1"), "8 1 2");
}

/// The cell's text reaches the editor's undo only when something else than typing comes; the undo goes back as far as
/// it would have gone had the text been there all along.
TEST_F(GridTest, UndoAfterTypingOverACellGoesBackAsFarAsForTextThatWasInTheEditor)
{
    struct Case
    {
        const char* afterTyping;
        std::function<void()> steps;
        const char* undone;
    };
    const Case cases[] = {
        {"nothing", [] {}, "3"},
        {"a click at the start and one more character",
         [this] {
             QTest::mouseClick(grid.editor(), Qt::LeftButton, {}, {3, grid.editor()->height() / 2});
             type("9");
         },
         "45"},
        {"a refused figure, and a character over it",
         [] {
             type("x\n");
             type("5");
         },
         "45x"},
    };
    for (const Case& each : cases) {
        type("45");
        each.steps();
        QTest::keyClick(grid.editor(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(grid.editor()->text(), each.undone) << each.afterTyping;
        press(Qt::Key_Escape);
        EXPECT_EQ(column("P1"), "3 1 2") << each.afterTyping;
    }
}

TEST_F(GridTest, ControlKeysCopyAndSelectWhileTheirLettersAreTyped)
{
    QApplication::clipboard()->clear();
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Київ\t3\t1")) << lines[0].toStdString();
    EXPECT_FALSE(grid.isEditing());

    QApplication::clipboard()->clear();
    QTest::keyClicks(QApplication::focusWidget(), "ca");
    EXPECT_EQ(grid.editor()->text(), "ca");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(GridTest, EnterFollowsTheChosenDirectionToTheEndOfTheTable)
{
    int ends = 0;
    grid.hooks.endOfTable = [&] { return ++ends == 1; };
    press(Qt::Key_End);
    type("\n");
    EXPECT_EQ(place(), "1P1");

    grid.setEnterMove(Grid::EnterMove::Down);
    type("\n\n");
    EXPECT_EQ(place(), "0P2");

    press(Qt::Key_End, Qt::ControlModifier);
    type("\n");
    EXPECT_EQ(place(), "2P12");
    type("\n");
    EXPECT_EQ(place(), "0P12");
}

TEST_F(GridTest, RefusedInputLeavesTheValueAndThePlace)
{
    QString invalid;
    grid.hooks.invalidInput = [&](const QString& text) { invalid = text; };
    grid.hooks.acceptEdit = [](const CellEdit& edit) { return cellNumber(edit.after) < 100; };
    grid.hooks.isReadOnly = [](int row, const GridColumn&) { return row == 1; };
    type("1x\n500\n");
    EXPECT_EQ(invalid, "1x");
    EXPECT_EQ(place(), "0P1");
    press(Qt::Key_Down);
    type("8\n");

    grid.hooks.acceptEdit = [](const CellEdit&) -> bool { throw std::runtime_error("lost"); };
    table.setCurrentRow(2);
    grid.setCurrentField("P1");
    EXPECT_THROW(grid.editCurrentCell(4), std::runtime_error);
    EXPECT_EQ(column("P1"), "3 1 2");
}

TEST_F(GridTest, AFigureBeingTypedIsNotLostToAShortcutAClickOrTheFocus)
{
    std::string saved;
    window.addAction("save", QKeySequence("Ctrl+S"), [&] { saved = column("P1"); });
    type("40");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, "40 1 2");

    type("41");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(2, 1)).center());
    type("42");
    QLineEdit other(&window);
    other.show();
    other.setFocus();
    EXPECT_EQ(column("P1"), "41 1 42");
    EXPECT_TRUE(other.hasFocus());
}

TEST_F(GridTest, ARefusedRowHoldsTheUserUntilEscRestoresIt)
{
    bool closed = false;
    window.addAction("close", QKeySequence("Esc"), [&] { closed = true; });
    grid.hooks.acceptRow = [](int, const MemTable::Record&) { return false; };
    type("7\n8");
    press(Qt::Key_Down);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(2, 1)).center());
    EXPECT_EQ(place(), "0P2");

    press(Qt::Key_Escape);
    EXPECT_FALSE(closed);
    EXPECT_EQ(column("P1") + '/' + column("P2"), "3 1 2/1 1 0");
    press(Qt::Key_Escape);
    EXPECT_TRUE(closed);
}

TEST_F(GridTest, FrozenColumnsStayWhileTheOthersScroll)
{
    press(Qt::Key_End);
    EXPECT_EQ(grid.columnAt(10), 0);
    EXPECT_GT(grid.columnAt(160), 1);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())));

    grid.findChild<QScrollBar*>("sideBar")->setValue(2);
    grid.toggleSort(1);
    EXPECT_EQ(grid.columnAt(160), 3);
    press(Qt::Key_Home);
    EXPECT_EQ(grid.columnAt(160), 1);
    EXPECT_EQ(grid.columnWidth(1), 80);

    grid.changeColumn("NAME", [](GridColumn& name) { name.width = 900; });
    press(Qt::Key_End);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())));
}

TEST_F(GridTest, TheCellBeingTypedIntoIsBroughtIntoView)
{
    const auto shownWhole = [&] { return grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())); };
    // Past the right edge of the view and back to the first column of the next row.
    for (int cell = 0; cell < valueCount + 2; ++cell) {
        type("5");
        EXPECT_TRUE(shownWhole()) << cell;
        EXPECT_EQ(grid.editor()->geometry(), grid.visualRect(grid.currentIndex())) << cell;
        type("\n");
        EXPECT_TRUE(shownWhole()) << cell;
    }
    EXPECT_EQ(place(), "1P3");

    auto* sideBar = grid.findChild<QScrollBar*>("sideBar");
    sideBar->setValue(sideBar->maximum());
    ASSERT_FALSE(shownWhole());
    type("6");
    EXPECT_TRUE(shownWhole());
    EXPECT_EQ(grid.editor()->geometry(), grid.visualRect(grid.currentIndex()));
}

TEST_F(GridTest, TitlesSortMoveAndResize)
{
    QTest::mouseClick(header(), Qt::LeftButton, {}, title(2));
    QTest::mouseClick(header(), Qt::LeftButton, Qt::ControlModifier, title(1));
    EXPECT_EQ(column("NAME"), "Суми Біла Київ");
    EXPECT_EQ(place(), "2P1");
    EXPECT_EQ(grid.selectedRows(), QList<int>{2});

    int edits = 0;
    QObject::connect(&grid, &Grid::layoutEdited, [&] { ++edits; });
    drag({229, 25}, {259, 25});
    drag(title(1), title(3) + QPoint(30, 0));
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(grid.columnIndex("P1"), 3);
    EXPECT_EQ(grid.columns()[3].width, 110);
    EXPECT_EQ(grid.columnWidth(3), 110);
    EXPECT_EQ(grid.columnAt(160), 1);
    EXPECT_EQ(column("NAME"), "Суми Біла Київ");
}

TEST_F(GridTest, TheFilterRowFiltersAsOneTypesOrPicks)
{
    QTest::mouseClick(header(), Qt::LeftButton, {}, filterCell(1, 20));
    type(">1\n");
    EXPECT_EQ(column("NAME"), "Київ Суми");
    EXPECT_TRUE(grid.hasFocus());

    QTest::mouseClick(header(), Qt::LeftButton, {}, filterCell(0, 142));
    auto* list = grid.findChild<QListView*>("valueList");
    ASSERT_TRUE(list);
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(column("NAME"), "Суми");

    grid.clearFilters();
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(grid.currentIndex().row(), 2);

    // A window that refuses a typed filter clears it, and the editor shows so.
    QObject::connect(&grid, &Grid::filtered, &grid, [&] {
        if (grid.filterText("P1") == "1x")
            grid.setFilterText("P1", {});
    });
    QTest::mouseClick(header(), Qt::LeftButton, {}, filterCell(1, 20));
    type("1x");
    EXPECT_EQ(grid.findChild<QLineEdit*>("filterEditor")->text(), "");
    EXPECT_EQ(grid.filterText("P1"), "");
}

TEST_F(GridTest, ButtonsAndCheckBoxesEditTheCurrentCell)
{
    grid.changeColumn("P1", [](GridColumn& column) { column.button = CellButton::Ellipsis; });
    grid.changeColumn("P2", [](GridColumn& column) { column.checkBox = true; });
    QObject::connect(&grid, &Grid::buttonClicked, [&] { grid.editCurrentCell(55); });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.currentIndex()).topRight() + QPoint(-5, 5));
    type("\n ");
    EXPECT_EQ(column("P1") + '/' + column("P2"), "55 1 2/0 1 0");

    grid.changeColumn("P3", [](GridColumn& column) { column.pickList = {"10", "20"}; });
    type("\n ");
    auto* list = grid.findChild<QListView*>("valueList");
    ASSERT_TRUE(list);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(table.integer(0, "P3"), 20);
}

TEST_F(GridTest, AFlagShowsInTheCurrentRowButNotUnderTheSelection)
{
    const QColor flag(240, 128, 128);
    grid.hooks.style = [&](int, const GridColumn& column, GridCellStyle& style) {
        if (column.field == "P1" || column.field == "P2")
            style.background = flag;
    };
    const QImage picture = grid.viewport()->grab().toImage();
    const auto color = [&](int row, int index) {
        return picture.pixelColor(grid.visualRect(grid.model()->index(row, index)).center());
    };
    EXPECT_EQ(color(0, 1), QColor(30, 110, 185));
    EXPECT_EQ(color(0, 2), flag);
    EXPECT_EQ(color(0, 3), QColor(0, 9, 181));
    EXPECT_EQ(color(1, 2), flag);
    EXPECT_EQ(color(1, 3), Grid::commonLook().evenRowColor);
}

TEST_F(GridTest, FittingMeasuresTheTextAndFontThatACellIsPaintedWith)
{
    const QString absent = "Відсутні дані за звітний рік";
    table.setValue(1, "NAME", absent);
    grid.hooks.style = [&](int row, const GridColumn& column, GridCellStyle& style) {
        if (column.field == "NAME" && row == 1)
            style.font.setBold(true);
        if (column.field == "P1" && row == 2)
            style.text = "значення, що довше за число";
    };
    grid.fitColumns();
    QFont bold = grid.font();
    bold.setBold(true);
    EXPECT_GE(grid.columnWidth(0), QFontMetrics(bold).horizontalAdvance(absent) + 2 * GridDelegate::textMargin);
    EXPECT_GE(grid.columnWidth(1),
              grid.fontMetrics().horizontalAdvance("значення, що довше за число") + 2 * GridDelegate::textMargin);
}

TEST_F(GridTest, AListSelectsWholeRowsAndActivatesThem)
{
    int activated = -1;
    QObject::connect(&grid, &Grid::rowActivated, [&](int row) { activated = row; });
    grid.setEditable(false);
    grid.setEnterMove(Grid::EnterMove::Activate);
    grid.setSelectionBehavior(Grid::SelectRows);
    press(Qt::Key_Down);
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.selectedRows(), (QList<int>{1, 2}));
    type("5\n");
    EXPECT_EQ(activated, 2);

    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, {20, 5});
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(column("P1"), "3 1 2");
}

TEST_F(GridTest, WrappedRowsFollowTheirTextThroughSortingAndResizing)
{
    const int usual = grid.rowHeight(0);
    table.setValue(0, "NAME", QString("Яготинська районна лікарня ").repeated(3));
    grid.changeColumn("NAME", [](GridColumn& column) { column.wordWrap = true; });
    const int tall = grid.rowHeight(0);
    EXPECT_GT(tall, 2 * usual);
    EXPECT_EQ(grid.rowHeight(1), usual);

    grid.toggleSort(0);
    EXPECT_EQ(grid.rowHeight(0), usual);
    EXPECT_EQ(grid.rowHeight(2), tall);

    grid.setColumnWidth(0, 2000);
    EXPECT_EQ(grid.rowHeight(2), usual);
}

TEST_F(GridTest, FollowsItsTableThroughChangesAndDeath)
{
    table.setCurrentRow(2);
    table.insert(0, {"Нова"});
    table.remove(3);
    EXPECT_EQ(grid.currentIndex().row(), 2);

    auto other = std::make_unique<MemTable>(QList<Field>{{"P1"}});
    other->append({"x"});
    grid.setTable(other.get());
    type("y");
    other.reset();
    type("z\n");
    grid.grab();
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

} // namespace
