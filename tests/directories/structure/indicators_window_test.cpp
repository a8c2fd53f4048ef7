/*
 * Checks how formulas are typeset and how the indicators window works with its tree of forms and
 * tables, its grid of layouts, its grid of indicators and its print page. The fixture opens one
 * window for each test, and the tests act on it by selecting tree nodes, triggering actions and
 * pressing keys. Results are read back from the grids, the database, the stored settings and the
 * spreadsheet that gets opened. Tests that need unusual data change the sample by SQL before the
 * step that reads it, as what is already on display does not follow such a change.
 */
#include "core/folders.h"
#include "core/translations.h"
#include "directories/frame/ui/drop_down.h"
#include "directories/structure/editor_fixture.h"
#include "directories/structure/ui/indicator_dialogs.h"
#include "directories/structure/ui/indicators_window.h"
#include "platform/files/ini_file.h"
#include "platform/widgets/formula_painter.h"
#include "support/opened_spreadsheet.h"

#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

using namespace directories;
using testing::ElementsAre;

namespace {

// The window is shown before the test body starts, so a test that changes what is read at the
// showing has to close it and show it again.
class IndicatorsWindow : public EditorFixture
{
protected:
    IndicatorsWindow() { showAndActivate(window); }

    void select(const QString& form, const QString& table = {}) { tree.setCurrentNode(tree.find(form, table)); }

    // Switches to the print page, checks the given tables in the tree and returns the rows that
    // result, one string per row with its fields joined by bars. Trailing bars are cut off, so a
    // row with nothing after its fourth field ends there, as in "5.3|2|...|77". An empty list of
    // tables gives an empty page.
    QStringList printPage(const QStringList& tables)
    {
        child<QTabWidget>(window, "pcEditPrint").setCurrentIndex(1);
        tree.checkTables(tables);
        QStringList lines;
        const MemTable& rows = *child<Grid>(window, "maket_f_grid").table();
        for (int row = 0; row < rows.rowCount(); ++row)
            lines << QVariant(rows.record(row)).toStringList().join('|').remove(QRegularExpression(R"(\|+$)"));
        return lines;
    }

    // Must stay the first member: the three references below are bound to parts of this window,
    // and members are initialised in the order of their declaration.
    TEditPok window;
    FormsTree& tree = window.tree().GetActiveTree();
    Grid& layouts = child<Grid>(window, "gMaket");
    Grid& indicators = child<Grid>(window, "gPok");
};

TEST(FormulaPainter, LeavesOutOnesAndBracketsASumBeforeItsFactor)
{
    // A denominator of 1 and a factor of 1 both vanish, which leaves the bare numerator. In the
    // next line the factor 100 stays, the suffix follows it, and the asterisk becomes a middle
    // dot.
    EXPECT_EQ(PrepareFormula("F1[1(3)]", "1", "1"), TypesetFormula{"F1[1(3)]"});
    EXPECT_EQ(PrepareFormula("a+b", "2*c", "100", " (7)"), (TypesetFormula{"a+b", "2·c", "· 100 (7)"}));
    // Without a fraction bar the factor would bind to b alone, so the sum gets brackets. The plus
    // in F1[1+2(3)] stands inside square brackets and is no sum of the formula itself, so that
    // numerator is left as it is.
    EXPECT_EQ(PrepareFormula("a+b", "1", "100").numerator, "(a+b)");
    EXPECT_EQ(PrepareFormula("F1[1+2(3)]", "1", "100").numerator, "F1[1+2(3)]");

    // An empty denominator is no "1": the fraction stands, with nothing under its bar.
    EXPECT_EQ(PrepareFormula("a", "", "1"), (TypesetFormula{"a", ""}));
    // Here the bar already holds the sum together, so a+b needs no brackets before the factor.
    EXPECT_EQ(PrepareFormula("a+b", "", "100"), (TypesetFormula{"a+b", "", "· 100"}));
    // The bar reaches out beyond the numerator, where no letter stands.
    const auto hasBar = [](const QImage& picture) {
        // Looks down the third pixel column from the left. Alpha runs to 255, so the limit of 200
        // passes over faint, smoothed edges and takes a solid stroke.
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixelColor(2, y).alpha() > 200)
                return true;
        }
        return false;
    };
    const QFont font("Liberation Sans", 10);
    EXPECT_TRUE(hasBar(formulaImage(PrepareFormula("a", "", "1"), font)));
    EXPECT_FALSE(hasBar(formulaImage(PrepareFormula("a", "1", "1"), font)));
}

TEST_F(IndicatorsWindow, TheTreeFiltersBothListsAndEachShowingStartsAfresh)
{
    window.close();
    // This code begins with P201100 and goes on by one more digit. Selecting P201100 must still
    // list its own four rows, which a comparison by prefix would get wrong.
    sql("insert into pmaket (tabl, strtab) values ('P2011001', 1)");
    showAndActivate(window);

    select("P20", "P201100");
    EXPECT_EQ(listed(window, "STRTAB"), "1,2,3,4");
    EXPECT_EQ(indicators.table()->rowCount(), 6);
    EXPECT_EQ(layouts.content().visibleColumns().size(), 6 + 3);

    // A form node gathers the layouts of its tables, and the visible columns change with the node:
    // 9 for the table above, 20 for the whole form.
    select("P20");
    EXPECT_EQ(layouts.table()->rowCount(), 11);
    EXPECT_EQ(layouts.content().visibleColumns().size(), 6 + 14);

    // The first trigger uncouples the indicators from the tree, so they stay at F20 while P12 is
    // selected. The second couples them again and takes effect at once, without a new selection.
    trigger(window, "SyncFilter");
    select("P12");
    EXPECT_EQ(indicators.table()->current("SHIFR"), "F20");
    trigger(window, "SyncFilter");
    EXPECT_EQ(indicators.table()->current("SHIFR"), "F12");

    // The current node is a form without a table. The four actions together give a single message,
    // and none of them opens a dialog.
    tree.setFocus();
    for (const char* action : {"NewZ", "DeleteZ", "PrintExcelAct", "ExportCurrentAct"})
        trigger(window, action);
    EXPECT_THAT(user.takeMessages(), ElementsAre("Виберіть необхідну таблицю!"));

    window.close();
    showAndActivate(window);
    // The filter by P12 is gone after the window is shown again: 12 rows are the 11 of P20 and the
    // one of P121000.
    EXPECT_EQ(layouts.table()->rowCount(), 12);
}

TEST_F(IndicatorsWindow, TheLayoutDialogOffersTheIndicatorsOfTheRowsGroup)
{
    select("P12", "P121000");
    OnDialog<TEditPokPmaket_Ed> fill([&](TEditPokPmaket_Ed& dialog) {
        const MemTable& offered = child<LookupBox>(dialog, "P14").rows();
        EXPECT_EQ(offered.rowCount(), 1 + 3);
        // The list follows the form field while it is being typed in: it grows from 4 rows to 7
        // with no save in between.
        type(dialog, "dbeForma", "F20");
        EXPECT_EQ(offered.rowCount(), 1 + 6);

        dialog.setValue("P1", 13);
        dialog.setValue("P2", 0);
        // Row 10 is already taken in P121000, so the record is refused as a duplicate although its
        // other values differ.
        type(dialog, "dbeStrTab", "10");
        trigger(dialog, "SaveBtn");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Такий запис вже існує."));
        type(dialog, "dbeStrTab", "20");
        // The second character is the Cyrillic letter З, not the digit 3. The two look alike, and
        // the message quotes the value as it was typed.
        type(dialog, "dbeP3", "1З");
        trigger(dialog, "SaveBtn");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Неприпустиме значення: 1З"));
        type(dialog, "dbeP3", "13");
        trigger(dialog, "SaveBtn");
    });
    trigger(window, "NewZ");
    // The 0 entered for P2 is stored as null. The joined text reads P121000, F20 and 13; in SQL a
    // null among the parts would make the whole of it null.
    EXPECT_EQ(sqlText("select tabl || forma || p1 from pmaket where strtab = 20 and p2 is null"), "P121000F2013");
}

TEST_F(IndicatorsWindow, AnIndicatorThatCannotBeSavedKeepsItsDialogOpen)
{
    sql("create exception refused 'refused'");
    // The trigger makes the database itself refuse number 50, so this failure comes after the
    // dialog's own check for duplicates has passed.
    sql("create trigger refuse for sppok before insert as begin if (new.npokaz = 50) then exception refused; end");
    // Moves the actions over to the indicators: the CopyZ below opens the indicator dialog instead
    // of the one for layouts.
    trigger(window, "act_grid_switch");

    OnDialog<TEditPokSPPOK_Ed> fill([&](TEditPokSPPOK_Ed& dialog) {
        EXPECT_EQ(child<LookupBox>(dialog, "Shifr").rows().text(0, "SHIFR"), "F12");
        // Saving the copy unchanged repeats the number of its original, which gives the first
        // message. The second save, with 50, reaches the trigger.
        trigger(dialog, "SaveBtn");
        type(dialog, "dbeNumber", "50");
        trigger(dialog, "SaveBtn");
        const QStringList messages = user.takeMessages();
        EXPECT_EQ(messages.value(0), "Такий показник вже існує.");
        EXPECT_TRUE(messages.value(1).startsWith("Збереження не можливе!"));
        // The dialog has to survive the database error, since the entry is corrected and saved
        // from the same dialog next.
        ASSERT_TRUE(dialog.isVisible());

        type(dialog, "dbeNumber", "51");
        type(dialog, "dbeNumerator", " F121000[I(2)] ");
        trigger(dialog, "SaveBtn");
    });
    trigger(window, "CopyZ");
    // The angle brackets would show any blank left at either end: the spaces typed around the
    // numerator are trimmed before it is stored.
    EXPECT_EQ(sqlText("select '<' || chislit || '>' from sppok where npokaz >= 50"), "<F121000[I(2)]>");
}

TEST_F(IndicatorsWindow, RowsAreAddedInTheGridWithoutADialog)
{
    select("P12", "P121000");
    trigger(window, "act_grid_editing");

    trigger(window, "NewZ");
    // The two presses of Escape take back the edit and the new row. They must not go on to close
    // the window, which is checked after them.
    QTest::keyClick(&layouts, Qt::Key_Escape);
    QTest::keyClick(&layouts, Qt::Key_Escape);
    EXPECT_EQ(listed(window, "STRTAB"), "10");
    EXPECT_TRUE(window.isVisible());

    trigger(window, "CopyZ");
    // Leaving the copied row tries to store it. It still has number 10, so it is refused and stays
    // current, and the 5 typed next goes into that same row.
    QTest::keyClick(&layouts, Qt::Key_Down);
    EXPECT_THAT(user.takeMessages(), ElementsAre("Такий запис вже існує."));
    QTest::keyClicks(&layouts, "5");
    layouts.commitEdit();
    layouts.setCurrentField("P1");
    OnDialog<Tdrop_down_form_prototype> pick([](QDialog& list) {
        // Row 99 lies beyond the end of so short a list. The pick still yields an indicator: the
        // copy of 10:1 is stored as 5:3.
        list.findChild<Grid*>()->table()->setCurrentRow(99);
        list.accept();
    });
    QTest::keyClick(&layouts, Qt::Key_Space);
    QTest::keyClick(&layouts, Qt::Key_Down);

    EXPECT_THAT(sqlRows("select strtab || ':' || p1 from pmaket where tabl = 'P121000' order by strtab"),
                ElementsAre("5:3", "10:1"));

    // The same action switches editing off again, and Return then moves from field to field.
    trigger(window, "act_grid_editing");
    layouts.setCurrentField("TABL");
    QTest::keyClick(&layouts, Qt::Key_Return);
    EXPECT_EQ(layouts.currentField(), "STRTAB");
}

TEST_F(IndicatorsWindow, TheArrangementAndTheTreeSwitchAreStoredUnderTheirOwnNames)
{
    // The caption names the arrangement that the action leads to, not the present one. Once
    // triggered it offers "top to bottom", while the splitter is horizontal and the grids stand
    // side by side.
    EXPECT_EQ(child<QAction>(window, "TablesPosition").text(), "Таблиці зліва направо");
    trigger(window, "TablesPosition");
    trigger(window, "ShowTree");
    window.close();

    // The window has to be closed first, as its state is read from the file here. The file is
    // found by the class name, while the section inside it drops the leading T.
    const IniFile stored(GetFormStorageIniFileName("TEditPok"));
    EXPECT_EQ(stored.readString("EditPok", "TablesPosition.Caption"), "Таблиці зверху вниз");
    EXPECT_EQ(stored.readString("EditPok", "ShowTree.Checked"), "FALSE");
    TEditPok again;
    EXPECT_EQ(child<QAction>(again, "TablesPosition").text(), "Таблиці зверху вниз");
    EXPECT_EQ(child<QSplitter>(again, "GridsSplitter").orientation(), Qt::Horizontal);
    EXPECT_FALSE(child<QAction>(again, "ShowTree").isChecked());
}

TEST_F(IndicatorsWindow, TakesTheStoredArrangementInTheLanguageThatStoredIt)
{
    // Looks the caption up in the translation file of a language. QTranslator gives an empty
    // string for a text it does not find, and the check in the loop below stops the test in that
    // case.
    const auto inLanguage = [](const QString& language, const char* source) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(translationsFolder() + "zentrav_" + language + ".qm"));
        return translator.translate("directories::TEditPok", source);
    };
    const struct
    {
        QString stored;
        Qt::Orientation orientation;
    } cases[] = {{"Таблиці зверху вниз", Qt::Horizontal},
                 {inLanguage("ru", "Таблиці зліва направо"), Qt::Vertical},
                 {inLanguage("az", "Таблиці зліва направо"), Qt::Vertical},
                 {inLanguage("az", "Таблиці зверху вниз"), Qt::Horizontal}};
    // The arrangement is stored as a translated caption, so the window has to recognise it in
    // other languages too. Each round writes one caption and saves the file before a new window is
    // made to read it.
    for (const auto& [stored, orientation] : cases) {
        ASSERT_NE(stored, "");
        // As a run in Azerbaijani writes it, in UTF-8.
        IniFile file(GetFormStorageIniFileName("TEditPok"), TextEncoding::Utf8);
        file.writeString("EditPok", "TablesPosition.Caption", stored);
        file.save();
        TEditPok shown;
        EXPECT_EQ(child<QSplitter>(shown, "GridsSplitter").orientation(), orientation) << stored.toStdString();
    }
}

TEST_F(IndicatorsWindow, OnlyItsExpandButtonClosesTheRoot)
{
    QTreeView& view = tree;
    const QModelIndex root = view.model()->index(0, 0);
    const QRect label = view.visualRect(root);
    ASSERT_TRUE(view.isExpanded(root));

    // In a QTreeView a double click and the Left key normally collapse an expanded node; for the
    // root both must have no effect.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, label.center());
    view.setCurrentIndex(root);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_TRUE(view.isExpanded(root));

    // The rectangle of an item starts to the right of its expand button, so half an indentation to
    // the left of it is the middle of the button.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint(label.left() - view.indentation() / 2, label.center().y()));
    EXPECT_FALSE(view.isExpanded(root));
}

TEST_F(IndicatorsWindow, ThePrintPageListsEachLayoutOnceInTheOrderOfItsRows)
{
    // The three rows are made to group and sort. Rows 10 and 12 both name indicator 1 in column 1,
    // but the first has no form of its own and takes F20, while the other names F12; hence two
    // lines, both headed "10, 12".
    sql("delete from pmaket where tabl = 'P201100'");
    for (const char* row : {"1, 10, null, 1, null, 9", "2, 5.3, null, null, 77, null", "3, 12, 'F12', 1, null, 9"})
        sql(QString("insert into pmaket (tabl, strtab, shstr, forma, p1, p2, p4) values ('P201100', %1)").arg(row));
    // Without this name, the layout of row 5.3 in column 2 prints a note in place of the column's
    // title.
    sql("delete from scol where tabl = 'P201100' and col = 2");
    sql("update pmaket set p2 = null, p3 = null where tabl = 'P121000'");

    // The tables come out in the order of their codes, not as asked for. Inside P201100, 5.3
    // stands before 10, so rows are ordered as numbers and not as text or by STRTAB. The 9 in P4
    // appears in no line.
    EXPECT_THAT(printPage({"P201100", "P121000"}),
                ElementsAre("P121000|||||||Структура захворюваності дітей",
                            "Всі рядки.|1|Питома вага, % серед усіх хвороб|1|F121000[I(1)]|F121000[1.0(1)]|100",
                            "P201100|||||||Укомплектованість посад",
                            "5.3|2|Стовпець не знайдено в довіднику стовпців!|77",
                            "10, 12|1|Укомплектованість, % у закладі|1|F201100[I(2)]|F201100[I(1)]|100",
                            "10, 12|1|Укомплектованість, % у закладі|1|F121000[I(1)]|F121000[1.0(1)]|100"));
    EXPECT_TRUE(printPage({}).isEmpty());
}

TEST_F(IndicatorsWindow, AFailedRebuildOfThePrintPageKeepsItsRowsAndGivesTheWindowBack)
{
    const QStringList before = printPage({"P121000"});
    ASSERT_FALSE(before.isEmpty());
    // Each layout row of a table now fails as it is fetched.
    sql("alter table pmaket add broken computed by (1 / (strtab - strtab))");

    // The computed column divides by zero for any row. The page therefore keeps the lines of the
    // earlier call, and one message is given for the whole attempt, not one per table.
    EXPECT_EQ(printPage({"P121000", "P201100"}), before);
    const QStringList messages = user.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Помилка при виконанні запиту: "));
    // The grid and the print action must be usable again after the error, or the window would stay
    // locked.
    EXPECT_TRUE(child<Grid>(window, "maket_f_grid").isEnabled());
    EXPECT_TRUE(child<QAction>(window, "PrintExcelAct").isEnabled());
}

TEST_F(IndicatorsWindow, ThePrintPageGoesToASheetWithItsFormulasAsPictures)
{
    // Leaves the layouts pointing at an indicator that no longer exists, so that one printed line
    // has to say so.
    sql("delete from sppok where npokaz = 12");
    // A two-year table computes its even columns from the indicators; the odd ones are last year's.
    QStringList numbers;
    // The first line is the heading of the table and is skipped; the second field of the others is
    // the column number.
    for (const QString& line : printPage({"P203100"}).mid(1))
        numbers << line.section(u'|', 1, 1);
    EXPECT_THAT(numbers, ElementsAre("2", "4", "6"));
    trigger(window, "PrintExcelAct");

    const OpenedSheet sheet = openSpreadsheet(user.opened.at(0)).front();
    const auto last = int(sheet.lines().size());
    EXPECT_EQ(sheet.page["print-orientation"], "landscape");
    // Three lines follow the heading, for columns 2, 4 and 6, which puts the heading at the last
    // line less three. The line before the last is column 4, the one whose indicator was deleted.
    EXPECT_EQ(sheet.cell(last - 3, 1).text, "P203100 - Використання ліжкового фонду за два роки");
    EXPECT_EQ(sheet.cell(last, 3).text, "Летальність, % {рік}");
    EXPECT_EQ(sheet.cell(last - 1, 4).text, "Відсутній в довіднику (12)");
    EXPECT_TRUE(sheet.cell(last, 4).hasPicture);
}

} // namespace
