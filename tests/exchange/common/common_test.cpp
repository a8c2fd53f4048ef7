/*
 * Tests how import files are chosen and how conflicts are answered. A PathChoice, given directly
 * or picked in the chooser dialog and kept by the path field, is turned into a file list, and the
 * tests compare the files that list finds by name. The dialogs are driven by scripts installed
 * before the action that opens them.
 */
#include "exchange/common/ui/conflict_dialog.h"
#include "exchange/common/ui/path_chooser.h"
#include "exchange/common/ui/path_field.h"
#include "platform/files/file_io.h"
#include "support/dialogs.h"
#include "support/program_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace exchange;

namespace {

class ExchangeCommon : public ProgramFixture
{
protected:
    // Names differ in case, and A.DBF exists both in the folder and in its subfolder, so that
    // matching and precedence can be told apart.
    ExchangeCommon()
    {
        QDir().mkpath(path("in/sub/deep"));
        for (const char* name : {"a.dbf", "A.XML", "B.DBF", "sub/A.DBF", "sub/C.DBF", "sub/deep/D.DBF"})
            writeFile(path("in/") + name, "");
    }

    // Looks up four fixed names, so the result is in the order A, B, C, D however the list is
    // sorted. A name that is not found leaves a gap, which simplified() closes.
    QString found(const PathChoice& choice, const QString& extension = ".DBF")
    {
        const TImportFileList list(choice, extension);
        QStringList paths;
        for (const char* name : {"A", "b", "C", "D"})
            paths << list.find(name).remove(path("in/"));
        return paths.join(' ').simplified();
    }
};

} // namespace

TEST_F(ExchangeCommon, ListsTheFilesOfAChoice)
{
    const QString in = path("in");
    EXPECT_EQ(found({in}), "a.dbf B.DBF");
    EXPECT_EQ(found({in}, ".XML"), "A.XML");
    // With recursion the subfolders are added, but A still resolves to the folder's own a.dbf and
    // not to sub/A.DBF.
    EXPECT_EQ(found({in, {}, true}), "a.dbf B.DBF sub/C.DBF sub/deep/D.DBF");
    // A picked file with another extension is dropped, and a picked folder gives its own files
    // without those of deeper folders.
    EXPECT_EQ(found({in, {in + "/A.XML", in + "/B.DBF", in + "/sub"}}), "sub/A.DBF B.DBF sub/C.DBF");
    EXPECT_EQ(found({}), "");
}

TEST_F(ExchangeCommon, ChooserTakesFilesAndFoldersAndReturnsToThem)
{
    using Chooser = TImportSelectPathDial;
    ImportPathField field;
    // The script must be in place before the trigger, because the dialog is opened and closed
    // within that call.
    const auto browse = [&](const std::function<void(Chooser&)>& script) {
        OnDialog<Chooser> user(script);
        field.browseAction()->trigger();
    };
    const auto pressEnter = [](Chooser& dialog) { QTest::keyClick(&child(dialog, "ShellListView"), Qt::Key_Return); };

    browse([&](Chooser& dialog) {
        dialog.showChoice({path("in"), {path("in/sub"), path("in/B.DBF")}});
        trigger(dialog, "ActionRecursive");
        pressEnter(dialog);
    });
    const QString picked = "sub/A.DBF B.DBF sub/C.DBF sub/deep/D.DBF";
    EXPECT_EQ(found(field.choice()), picked);
    // Two picked items, so one separator.
    EXPECT_EQ(field.path().count(';'), 1);

    // Cancelling leaves the field's choice alone. The next opening accepts at once, so it returns
    // the earlier files only if the chooser restored both items and the recursion, without which
    // D.DBF would not be found.
    browse([&](Chooser& dialog) {
        dialog.showChoice({path("in/sub")});
        trigger(dialog, "ActionCancel");
    });
    browse([](Chooser& dialog) { trigger(dialog, "ActionSelect"); });
    EXPECT_EQ(found(field.choice()), picked);

    // Enter on a single folder steps into it and keeps the dialog open; OK then returns the folder
    // that was entered.
    browse([&](Chooser& dialog) {
        dialog.showChoice({path("in"), {path("in/sub")}});
        pressEnter(dialog);
        EXPECT_TRUE(dialog.isVisible());
        trigger(dialog, "OkBtn");
    });
    EXPECT_EQ(field.path(), path("in/sub"));
}

TEST_F(ExchangeCommon, AnEmptyFieldOpensTheChooserInItsStartFolderWithEachButtonOnce)
{
    const struct
    {
        // A start folder that does not exist falls back to the fixture's root folder.
        QString start;
        QString opened;
    } cases[] = {{path("in/sub"), path("in/sub")}, {path("missing"), QDir::cleanPath(path(""))}};
    for (const auto& [start, opened] : cases) {
        ImportPathField field(start);
        OnDialog<TImportSelectPathDial> look([&](TImportSelectPathDial& dialog) {
            const auto& tree = child<QTreeView>(dialog, "ShellTreeView");
            EXPECT_EQ(static_cast<QFileSystemModel*>(tree.model())->filePath(tree.currentIndex()), opened);
            for (const QString caption : {"Вибрати", "Скасувати"}) {
                const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
                EXPECT_EQ(std::ranges::count_if(buttons,
                                                [&](QAbstractButton* button) {
                                                    // Hidden buttons are not counted, and the mnemonic
                                                    // mark is removed before the captions are compared.
                                                    return button->isVisible() && button->text().remove('&') == caption;
                                                }),
                          1)
                    << caption.toStdString();
            }
        });
        field.browseAction()->trigger();
    }
}

TEST_F(ExchangeCommon, ConflictDialogAnswers)
{
    // The key is used when no button is named. Return without a choice means Skip, so the default
    // answer overwrites nothing; the tick widens Yes and No to their "all" forms but leaves Cancel
    // as it is.
    const std::tuple<bool, const char*, Qt::Key, ConflictAnswer> cases[] = {
        {false, nullptr, Qt::Key_Return, ConflictAnswer::Skip}, {false, "BtnYes", {}, ConflictAnswer::Replace},
        {true, "BtnYes", {}, ConflictAnswer::ReplaceAll},       {true, "BtnNo", {}, ConflictAnswer::SkipAll},
        {true, "BtnCancel", {}, ConflictAnswer::Cancel},        {true, nullptr, Qt::Key_Escape, ConflictAnswer::Cancel},
    };
    const auto question = ConflictQuestion::onImport("F121000", ConflictQuestion::Subject::Table, "Рік: 2025");
    for (const auto& [toAll, button, key, expected] : cases) {
        OnDialog<> user([&](QDialog& dialog) {
            child<QCheckBox>(dialog, "CheckBoxToAll").setChecked(toAll);
            button ? trigger(dialog, button) : QTest::keyClick(&dialog, key);
        });
        EXPECT_EQ(TConfirmExpIpmTablesWarningDlg::ask(question, {}, nullptr), expected);
    }
}
