/*
 * Drives the export, import, quick export and recoding windows as a user would, by triggering
 * their actions by object name, and checks the outcome in the database, the exported files and the
 * window protocols. Replies to message boxes and handlers for dialogs are set up before the action
 * that needs them, because the dialog opens while that action is still running. Exports and
 * imports share the fixture's folder, so what one window writes is what the next one reads. Most
 * expected values are taken from the database before the action and not written out as constants.
 */
#include "core/database/db_properties.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/report/data_table.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/forms_tree.h"
#include "directory_fixture.h"
#include "exchange/common/ui/conflict_dialog.h"
#include "exchange/common/ui/path_field.h"
#include "exchange/directories/rows/dbf_rows.h"
#include "exchange/directories/rows/xml_rows.h"
#include "exchange/directories/ui/dos_import_window.h"
#include "exchange/directories/ui/export_window.h"
#include "exchange/directories/ui/import_window.h"
#include "exchange/directories/ui/quick_export_dialog.h"
#include "exchange/directories/ui/rename_form.h"
#include "platform/data/sql_table.h"
#include "platform/files/file_io.h"
#include "support/dialogs.h"
#include "support/paths.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include <list>

using namespace exchange;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DirectoryWindows : public DirectoryFixture
{
protected:
    // Queues the replies in the order in which the action will ask, then triggers it. An action
    // that asks twice needs two replies, such as {Yes, Cancel}.
    void start(QWidget& window, const QString& action, const QList<Answer>& replies = {Answer::Yes})
    {
        for (const Answer reply : replies)
            user.willAnswer(reply);
        trigger(window, action);
    }

    void openExport(TExportSysTables& window)
    {
        showAndActivate(window);
        window.findChild<ExportPathField*>()->setPath(folder);
    }

    void openImport(TImportSysTables& window)
    {
        showAndActivate(window);
        window.findChild<ImportPathField*>()->setChoice({folder});
    }

    static void checkDirectory(QWidget& window, const QString& fileName)
    {
        auto& list = child<QTreeWidget>(window, "lvSysTables");
        // Column 2 holds the file name. A name that is not listed leaves at(0) without an element,
        // so callers must pass one that the list shows.
        list.setCurrentItem(list.findItems(fileName, Qt::MatchExactly, 2).at(0), 2);
        // Space toggles the box of the current item, so a second call for the same name would
        // uncheck it.
        QTest::keyClick(&list, Qt::Key_Space);
    }

    /// Has the user give this answer to the next conflict.
    void onConflict(const QString& button, bool toAll)
    {
        // Captures by value, since the handler runs only when the dialog opens, long after this
        // method has returned.
        conflicts.emplace_back([=](TConfirmExpIpmTablesWarningDlg& dialog) {
            child<QCheckBox>(dialog, "CheckBoxToAll").setChecked(toAll);
            trigger(dialog, button);
        });
    }

    static void checkAdditionalFields(TRenameForm& window)
    {
        for (const int group : {1, 2, 3})
            child<QCheckBox>(window, QString("AdditionalFields%1ChckBx").arg(group)).setChecked(true);
    }

    // A list builds each handler in place and keeps its address while others are added. The
    // handlers live until the end of the test.
    std::list<OnDialog<TConfirmExpIpmTablesWarningDlg>> conflicts;
};

class DirectoryRoundTrip : public DirectoryWindows, public testing::WithParamInterface<TExportFileType>
{
};

} // namespace

TEST_P(DirectoryRoundTrip, ANewOfficeGetsAllDirectoriesAndASecondImportAddsNothing)
{
    // The line break inside the comment is there to show that both file forms carry it through.
    // The change comes before the dump, so it is part of the expected state.
    sql("update SLPU set SUBORDINATION = 2, COMMENT = 'перший рядок' || ascii_char(10) || 'другий' where OBL = 1");
    const QStringList source = dumpDirectories();
    {
        TExportSysTables window;
        openExport(window);
        trigger(window, "ActionCheckAllSysTables");
        // The switch is set both ways, so the XML run does not depend on the window's initial
        // state.
        child<QAction>(window, "ExportDBFAction").setChecked(GetParam() == eftDbf);
        start(window, "ActionExportSysTable");
        EXPECT_EQ(window.protocol().count(LineKind::Done), 20);
        EXPECT_THAT(readLines(GetProtocolTxtFileName("SysTableExportProtocol")),
                    Contains("Експорт таблиці...\t\tSUM47"));
    }

    // From here on, all queries go to a fresh copy of the delivered database. The exported files
    // are the only thing that carries the office's data across.
    disconnectDatabase();
    ASSERT_TRUE(QFile::copy(paths::deliveredDatabase(), path("new.gdb")));
    connectDatabase(path("new.gdb"), administratorCredentials());

    TImportSysTables window;
    openImport(window);
    trigger(window, "ActionCheckAllSysTables");
    trigger(window, GetParam() == eftDbf ? "FormatDbfAct" : "FormatXmlAct");
    start(window, "ActionImportSysTable");
    EXPECT_EQ(dumpDirectories(), source);
    // Read back in the same form, the files agree with what they were read into.
    trigger(window, "CompareAct");
    EXPECT_THAT(lines(window.protocol(), LineKind::Warning), IsEmpty());
    EXPECT_EQ(lines(window.protocol(), LineKind::Note).count("Порівнюються таблиці!"), 20);

    // An answer for all lasts one directory.
    for (int directory = 0; directory < 20; ++directory)
        onConflict(directory % 2 ? "BtnYes" : "BtnNo", true);
    // Directories 0, 2, 4 and so on answer No and the odd ones Yes, ten of each. The files match
    // the database by now, so keeping and replacing must both leave the content unchanged.
    start(window, "ActionImportSysTable");
    EXPECT_EQ(dumpDirectories(), source);
    EXPECT_EQ(window.protocol().count(LineKind::Warning), 20);
    EXPECT_THAT(lines(window.protocol(), LineKind::Error), IsEmpty());

    window.close();
    // Looks past the directory rows: the form trees must know F12 and its data table must exist in
    // the new database.
    EXPECT_TRUE(masterTrees().FormHasRoz("F12"));
    EXPECT_TRUE(TableExists("F121000"));
}

INSTANTIATE_TEST_SUITE_P(Forms, DirectoryRoundTrip, testing::Values(eftXml, eftDbf));

// The list is never empty as delivered; should it be, each run names itself in the warning.
TEST_F(DirectoryWindows, AnEmptyListIsNamedApartFromAListWithNothingChecked)
{
    TImportSysTables importer;
    openImport(importer);
    TExportSysTables exporter;
    openExport(exporter);
    TImportZentravSysTables dosImporter;
    showAndActivate(dosImporter);
    // The window is held by reference, so the three windows above must outlive the table.
    const struct
    {
        QWidget& window;
        const char* action;
        QString text;
    } cases[] = {
        {importer, "ActionImportSysTable", "Не можливо виконати імпорт, оскільки відсутні довідники!"},
        {importer, "CompareAct", "Не можливо виконати порівняння, оскільки відсутні довідники!"},
        {importer, "DelFromSprAct", "Не можливо виконати процедуру, оскільки відсутні довідники!"},
        {importer, "DelFromSprProtocolAct", "Не можливо виконати процедуру, оскільки відсутні довідники!"},
        {exporter, "ActionExportSysTable", "Не можливо виконати експорт, оскільки відсутні довідники!"},
        {dosImporter, "ActionImportSysTable", "Не можливо виконати імпорт, оскільки відсутні довідники!"},
    };
    // First pass, with full lists and nothing checked: all six actions give the same text. Each
    // turn takes the messages out, so the next one starts with none.
    for (const auto& [window, action, text] : cases) {
        trigger(window, action);
        EXPECT_THAT(user.takeMessages(), ElementsAre("Оберіть необхідні довідники!")) << action;
    }
    // Must come after the first pass, since the lists are not filled again.
    for (QWidget* window : std::initializer_list<QWidget*>{&importer, &exporter, &dosImporter})
        child<QTreeWidget>(*window, "lvSysTables").clear();
    // Takes whole boxes instead of texts because the kind is checked as well.
    for (const auto& [window, action, text] : cases) {
        trigger(window, action);
        const QList<MessageRequest> boxes = user.takeBoxes();
        ASSERT_EQ(boxes.size(), 1) << action;
        EXPECT_EQ(boxes[0].text, text) << action;
        EXPECT_EQ(boxes[0].kind, MessageKind::Warning) << action;
    }
}

// Both import windows offer the choice in their pop-up as two items that stand one under the other.
TEST_F(DirectoryWindows, ThePopUpItemsOfTheClearModeFollowAndSetTheSwitches)
{
    TImportSysTables importer;
    showAndActivate(importer);
    TImportZentravSysTables dosImporter;
    showAndActivate(dosImporter);
    for (QWidget* window : std::initializer_list<QWidget*>{&importer, &dosImporter}) {
        QList<QAction*> items;
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            const QList<QAction*> actions = menu->actions();
            // Stops one short of the end because each hit also takes the item after it; a menu
            // with no item or just one is passed over. If the text is not found, the list stays
            // empty and the size check ends the test.
            for (qsizetype at = 0; at + 1 < actions.size(); ++at) {
                if (actions[at]->text() == "Очищати довідники перед імпортом:   Так")
                    items = {actions[at], actions[at + 1]};
            }
        }
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[1]->text().trimmed(), "Ні");
        // The word itself has two letters, so a length above 10 means at least nine characters of
        // padding, which set it under the answer in the item above.
        EXPECT_GT(items[1]->text().size(), 10);
        auto& rewrite = child<QAction>(*window, "ActionReWriteImportData");
        auto& add = child<QAction>(*window, "ActionAddImportData");
        EXPECT_EQ(items[0]->isChecked(), rewrite.isChecked());
        EXPECT_EQ(items[1]->isChecked(), add.isChecked());
        // The link is tested in both directions: first the items set the switches, then a switch
        // sets the items. Each step also checks that the other choice goes off.
        items[1]->trigger();
        EXPECT_TRUE(add.isChecked());
        EXPECT_FALSE(rewrite.isChecked());
        items[0]->trigger();
        EXPECT_TRUE(rewrite.isChecked());
        EXPECT_FALSE(add.isChecked());
        EXPECT_TRUE(items[0]->isChecked());
        add.setChecked(true);
        EXPECT_TRUE(items[1]->isChecked());
        EXPECT_FALSE(items[0]->isChecked());
    }
    // Emptying first keeps nothing of the database's column widths.
    auto& keepWidths = child<QAction>(importer, "SaveFieldsSColAct");
    // The loop left the importer in adding mode, so turning on rewriting below is a real change.
    // It must both clear this switch and lock it.
    keepWidths.setChecked(true);
    child<QAction>(importer, "ActionReWriteImportData").setChecked(true);
    EXPECT_FALSE(keepWidths.isChecked());
    EXPECT_FALSE(keepWidths.isEnabled());
}

TEST_F(DirectoryWindows, CancellingAConflictEndsTheRun)
{
    for (const char* table : {"SFORMS", "SOBL", "SRAS"})
        exportTable(table);
    sql("delete from SFORMS");
    // SOBL loses a single row, so its remaining rows meet their equals in the file and raise a
    // conflict. SFORMS and SRAS are emptied and can raise none.
    sql("delete from SOBL where OBL = 1");
    sql("delete from SRAS");

    TImportSysTables window;
    openImport(window);
    trigger(window, "ActionImportSysTable");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Оберіть необхідні довідники!"));

    for (const char* name : {"SFORMS_S", "SOBL_S", "SRAS_S"})
        checkDirectory(window, name);
    // One handler is enough: Cancel ends the run at the first conflict, even without the box for
    // all.
    onConflict("BtnCancel", false);
    start(window, "ActionImportSysTable");
    // The three checks trace the run: SFORMS was read before the conflict and stays, SOBL stopped
    // without getting its missing row, and SRAS was not reached.
    EXPECT_GT(sqlInt("select count(*) from SFORMS"), 0);
    EXPECT_EQ(sqlInt("select count(*) from SOBL where OBL = 1"), 0);
    EXPECT_EQ(sqlInt("select count(*) from SRAS"), 0);
    EXPECT_EQ(lines(window.protocol(), LineKind::Note).filter("Імпорт довідників скасовано.").size(), 1);
}

TEST_F(DirectoryWindows, FiltersComeFromTheTreeOrFromTypedCodes)
{
    TExportSysTables exporter;
    openExport(exporter);
    checkDirectory(exporter, "STABLES_S");
    trigger(exporter, "ActionFilter");
    auto& tree = child<FormsTree>(exporter, "tvForms");
    // Clicks a whole form, then a single table of another form.
    tree.click(tree.find("F12"));
    tree.click(tree.find("F20", "F202100"));
    start(exporter, "ActionExportSysTable");
    // Three rows: F121000 and F122000 from the whole of F12, plus F202100.
    EXPECT_EQ(readXmlRows(file("STABLES_S.XML")).rows.size(), 3);
    exporter.close();

    sql("delete from STABLES");
    TImportSysTables importer;
    openImport(importer);
    checkDirectory(importer, "STABLES_S");
    trigger(importer, "ActionFilter");
    trigger(importer, "ActionViewFilterTreeEdit");
    // Codes may be typed in lower case. The table code narrows only its own form: of the three
    // exported rows F121000 drops out, while F202100 passes through the form range although it is
    // not named.
    child<QLineEdit>(importer, "EdFilterForm").setText("f11-f20");
    child<QLineEdit>(importer, "EdFilterTable").setText("f122000");
    QTest::keyClick(&importer, Qt::Key_F7);
    start(importer, "ActionImportSysTable");
    EXPECT_THAT(sqlRows("select TABL from STABLES order by 1"), ElementsAre("F122000", "F202100"));
}

TEST_F(DirectoryWindows, AQuickExportForDeletionRemovesThatRecordElsewhere)
{
    // The value ends in one apostrophe, doubled here for SQL, and contains a '>', so the record is
    // found again only if both characters survive the export.
    sql("insert into WCONG (SHIFR, TABL, USLG) values ('F12', 'F121000', 'p1>p2''')");
    const int all = sqlInt("select count(*) from WCONG");
    SqlTable rows(GetReadTransaction(), "select * from WCONG");
    rows.open();
    // The quick export takes the record the table stands on, so the row must be located first.
    ASSERT_TRUE(rows.locate("USLG", "p1>p2'"));

    TSysTableGridExport quickExport;
    {
        // The handler has to exist before the export call, which opens the dialog and returns only
        // after it. The block ends its life before the second export.
        OnDialog<TdfmExportStupidFileDialog> dialog([&](TdfmExportStupidFileDialog& window) {
            window.findChild<ExportPathField*>()->setPath(folder);
            trigger(window, "ActionStupidDelete");
            // Switching to deletion changes the target to a file name of its own, apart from the
            // ordinary WCONG_S.
            EXPECT_EQ(child<QLabel>(window, "lblSysTableFileNameValue").text(), "WCONG_S_DEL.DBF");
            trigger(window, "ActionExport");
            // With both boxes cleared, the next export does not wait for a user; no handler is
            // left to serve it.
            child<QCheckBox>(window, "showBefore").setChecked(false);
            child<QCheckBox>(window, "showAfter").setChecked(false);
        });
        quickExport.ExportCurrentRecord("WCONG", rows, nullptr);
    }
    // The second record goes into the same file, and the dialog opens and closes by itself.
    rows.setCurrentRow(0);
    quickExport.ExportCurrentRecord("WCONG", rows, nullptr);
    // Two rows show that the second export added to the file and did not replace it.
    EXPECT_EQ(readDbfRows(file("WCONG_S_DEL.DBF")).rows.size(), 2);

    TImportSysTables window;
    openImport(window);
    checkDirectory(window, "WCONG_S");
    // Comes before the comparison so that it works on the deletion file, although the directory
    // was checked under its ordinary name.
    trigger(window, "CompareForDelAct");
    trigger(window, "ExcellOutAct");
    trigger(window, "CompareAct");
    // Counts the database rows that the file lacks: with 40 rows in the table and 2 in the file,
    // 38.
    EXPECT_THAT(lines(window.protocol(), LineKind::Warning),
                ElementsAre(QString("Записи відсутні в DBF файлі: %1").arg(all - 2)));
    EXPECT_EQ(user.opened.size(), 1);

    trigger(window, "DelFromSprAct");
    EXPECT_EQ(sqlInt("select count(*) from WCONG"), all - 2);
}

TEST_F(DirectoryWindows, AFormIsRecodedAndThenDeletedWithoutATrace)
{
    // Taken before the recoding, because the figures must turn up unchanged in F771000.
    const QStringList figures = dump("F121000");
    // Makes sure that the indicator form has a data table, so there is one to rename along with
    // the directory rows.
    ASSERT_TRUE(TableExists("P121000") || CreateDataTable("P121000"));
    QStringList expected = dumpDirectories().replaceInStrings("F12", "F77").replaceInStrings("P12", "P77");
    // Replacing the codes upsets the order: a row that began with F12 now belongs after those of
    // F20.
    expected.sort();
    {
        TRenameForm window(TRenameForm::Recode);
        showAndActivate(window);
        trigger(window, "RenameAct");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Не вибрана форма або таблиця для перекодування!"));

        auto& tree = child<FormsTree>(window, "tvForms");
        // Recoding works on the current node, whereas the deletion further down clicks its nodes.
        tree.setCurrentNode(tree.find("F12"));
        child<QCheckBox>(window, "withIndicators").setChecked(true);
        child<QLineEdit>(window, "NewCodeEd").setText("F77");
        checkAdditionalFields(window);
        trigger(window, "RRowList");
        EXPECT_EQ(user.opened.size(), 1);
        // Recoding asks twice. Cancelling at the second question must leave the old table in
        // place, so that the run after it can still succeed.
        start(window, "RenameAct", {Answer::Yes, Answer::Cancel});
        EXPECT_TRUE(TableExists("F121000"));
        start(window, "RenameAct", {Answer::Yes, Answer::Yes});

        // The file name is queued first, as the prompt appears while the action runs.
        user.willEnter(path("Protocol/recoded.rtf"));
        trigger(window, "SaveRep");
        // The new indicator code in the report shows that the recoding reached the P form too, not
        // just the F form chosen in the tree.
        EXPECT_TRUE(readFile(path("Protocol/recoded.rtf")).contains("P771000"));
        EXPECT_EQ(child<QLabel>(window, "protocolHeading").text(), "Протокол контролю (recoded.rtf)");
    }
    EXPECT_EQ(dumpDirectories(), expected);
    EXPECT_EQ(dump("F771000"), figures);
    EXPECT_TRUE(masterTrees().FormHasRoz("F77"));

    TRenameForm window(TRenameForm::Delete);
    showAndActivate(window);
    checkAdditionalFields(window);
    // The indicator form and the main form stand in separate trees, each on its own page, so they
    // are deleted in two runs with two confirmations each.
    for (const auto& [treeName, form] : {std::pair("tvPok", "P77"), {"tvForms", "F77"}}) {
        auto& tree = child<FormsTree>(window, treeName);
        // Brings the tree's page to the front before the click, as a user would have to.
        child<QTabWidget>(window, "treePages").setCurrentWidget(&tree);
        tree.click(tree.find(form));
        start(window, "DeleteAct", {Answer::Yes, Answer::Yes});
    }
    EXPECT_TRUE(user.takeMessages().filter("Форма: F77. Таблиці: F771000,F772000.").size() == 1);
    // What is left to expect is the recoded state without any row that mentions either form.
    expected.removeIf([](const QString& row) { return row.contains("F77") || row.contains("P77"); });
    EXPECT_EQ(dumpDirectories(), expected);
    // Asks the system catalogue, so leftover tables show up under the old code as well as the new:
    // F121000 and P771000 would both match. The closing % is needed because the pattern must cover
    // the whole name.
    EXPECT_THAT(
        sqlRows("select rdb$relation_name from rdb$relations where rdb$relation_name similar to '[FP](12|77)%'"),
        IsEmpty());
}
