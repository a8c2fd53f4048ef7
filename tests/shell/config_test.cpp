/*
 * Drives the settings dialog as a user would and checks what its buttons store, undo and refresh.
 * The tests go through edit(), which opens the dialog, plays a script in it, presses OK or Cancel
 * and returns the refresh messages that followed. Answers, file names and log-ons have to be
 * prepared before the click that asks for them. The checks then look at the settings in memory, at
 * the trees and grids that use them, and, after reloadSettings(), at what was really written.
 */
#include "core/database/database_parameters.h"
#include "core/trees/master_trees.h"
#include "core/trees/refresh.h"
#include "core/ui/trees/forms_tree.h"
#include "platform/files/file_io.h"
#include "platform/widgets/grid/grid.h"
#include "shell/started_program.h"
#include "shell/ui/form_filter.h"
#include "support/paths.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ConfigTest : public StartedProgram
{
protected:
    /// Plays the script in the dialog, presses the button, and gives the refresh messages that followed.
    QList<int> edit(const std::function<void(TConfig&)>& script, const QString& button = "OkBtn",
                    SettingsPage page = SettingsPage::First)
    {
        QList<int> messages;
        // Declared after the list, the listener is destroyed before it, which ends the connection
        // while the list that the lambda refers to still exists.
        const QObject listener;
        QObject::connect(&RefreshMessages::instance(), &RefreshMessages::arrived, &listener,
                         [&messages](RefreshMessage message) { messages << message; });
        // The script has to be in place before showSettings opens the dialog. The button is
        // pressed after the script, so a script that presses OK in vain still gets its dialog
        // closed by "CancelBtn".
        const OnDialog<TConfig> plays([&](TConfig& dialog) {
            script(dialog);
            trigger(dialog, button);
        });
        navigation().showSettings(page);
        // Refresh messages may still wait in the event queue when the dialog has closed.
        // Delivering them here puts them into the list before it is returned.
        QCoreApplication::sendPostedEvents();
        return messages;
    }

    static void choose(TConfig& dialog, const QString& combo, int index)
    {
        child<QComboBox>(dialog, combo).setCurrentIndex(index);
    }

    // Clicks one node of the filter's tree and accepts the filter, while the settings dialog stays
    // open and can still be cancelled. Empty names for form and table choose the node whose click
    // clears the whole tree.
    static void untick(TConfig& dialog, const QString& form, const QString& table)
    {
        const OnDialog<TFormFilter> unticks([&](TFormFilter& filter) {
            auto& tree = child<FormsTree>(filter, "tvForms");
            tree.click(tree.find(form, table));
            trigger(filter, "OkBtn");
        });
        trigger(dialog, "EditFilterBtn");
    }
};

TEST_F(ConfigTest, SavingUntouchedPagesChangesNothingAndEachChangeRefreshesOnlyItsTree)
{
    // Writing the file first gives a fair comparison: both versions then come from the same
    // writer, and a difference can only come from pressing OK.
    settings().WriteConfigIni();
    const QByteArray before = readFile(settings().ConfigFileName);
    EXPECT_THAT(edit([](TConfig&) {}), IsEmpty());
    EXPECT_EQ(readFile(settings().ConfigFileName), before);

    const auto inNetworkPage = [](TConfig& dialog) {
        // The visible check box proves that the dialog opened on the page asked for, not on its
        // first one.
        EXPECT_TRUE(child(dialog, "SortAll2").isVisible());
        trigger(dialog, "SortAll2");
    };
    EXPECT_THAT(edit(inNetworkPage, "OkBtn", SettingsPage::NetworkTree), ElementsAre(WM_RELOAD_CONFIG));
    EXPECT_THAT(edit([](TConfig& d) { trigger(d, "SortRozTreeMode"); }), ElementsAre(WM_UPDATE_ROZ_TREE));
    EXPECT_THAT(edit([](TConfig& d) { trigger(d, "ShowFormNodeCodeTableTree"); }), ElementsAre(WM_UPDATE_FORM_TREE));
    EXPECT_TRUE(masterTrees().forms(FormKind::Report).front().caption.contains("F12"));
}

TEST_F(ConfigTest, SavedSettingsWorkAtOnceAndSurviveARestart)
{
    edit([this](TConfig& dialog) {
        trigger(dialog, "ProgPath");
        trigger(dialog, "FixedWidthPrn");
        trigger(dialog, "DefaultFontsBtn");
        trigger(dialog, "Level1");
        child<QSpinBox>(dialog, "FixedWidthValuePrn").setValue(12);
        child<QSpinBox>(dialog, "GBackPeriod").setValue(45);
        child<QLineEdit>(dialog, "RootNodeAlternateName").setText("Мережа");
        choose(dialog, "LanguageForUse", 2);
        // Taking the message here proves that it appears while the dialog is still open, and
        // leaves the list empty for later checks.
        EXPECT_EQ(user.takeMessages().size(), 1);
        // The log-on is prepared before the click on auto_login, which asks for the account to
        // remember.
        const LogsOn account({"olha", "таємно", "POWERADMIN"});
        trigger(dialog, "auto_login");
    });
    // These three checks come before reloadSettings(), so they show that the new values work
    // without a restart.
    EXPECT_FALSE(mainWindow.windowTitle().contains(u'{'));
    EXPECT_EQ(Grid::commonLook().titleFont.pointSize(), 7);
    EXPECT_EQ(get_param_2("GBackPeriod"), 45);

    reloadSettings();
    const t_program_settings& s = settings();
    // Ticking the fixed width for printing switches off the automatic one, while the pair for the
    // screen keeps its values: each pair excludes only within itself.
    EXPECT_EQ(std::tie(s.FixedWidthPrn, s.AutoWidthPrn, s.FixedWidthValuePrn, s.FixedWidthDisp, s.AutoWidthDisp),
              std::tuple(true, false, 12.0, false, true));
    EXPECT_EQ(s.CurSysDataLevel, dlObl);
    // The entry at index 2 of the language list is stored as "az". The user name typed as "olha"
    // comes back in capitals, the password exactly as typed.
    EXPECT_THAT((QStringList{s.RootNodeAlternateName, s.LanguageForUse, s.login_user_name, s.login_user_pass}),
                ElementsAre("Мережа", "az", "OLHA", "таємно"));

    // A second click unticks the box, which has to wipe the stored account. The joined string
    // below is empty only if name, password and role all are.
    edit([](TConfig& dialog) { trigger(dialog, "auto_login"); });
    reloadSettings();
    EXPECT_EQ(s.login_user_name + s.login_user_pass + s.login_user_role, "");
}

TEST_F(ConfigTest, AnUnknownLanguageShowsUkrainianAndIsStoredAsIt)
{
    settings().LanguageForUse = "de";
    // Nothing is chosen in the script: showing the dialog and pressing OK is enough to replace the
    // unknown code.
    edit([](TConfig& dialog) { EXPECT_EQ(child<QComboBox>(dialog, "LanguageForUse").currentText(), "Українська"); });
    reloadSettings();
    EXPECT_EQ(settings().LanguageForUse, "uk");
}

TEST_F(ConfigTest, CancellingUndoesTheColourAndTheWholeFilter)
{
    const QColor color = settings().EvenStrColor;
    const auto messages = edit(
        [](TConfig& dialog) {
            // The colour dialog and the filter are both accepted inside the settings dialog, so
            // only the outer Cancel can undo them.
            const OnDialog<QColorDialog> picks([](QColorDialog& colors) {
                colors.setCurrentColor(Qt::yellow);
                colors.accept();
            });
            trigger(dialog, "EvenStrColor");
            // The grids take the new colour while the dialog is still open, so Cancel has to
            // restore their look as well as the setting.
            EXPECT_EQ(Grid::commonLook().evenRowColor, QColor(Qt::yellow));
            untick(dialog, "F12", "F122000");
        },
        "CancelBtn");
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(Grid::commonLook().evenRowColor, color);
    EXPECT_EQ(settings().EvenStrColor, color);
    EXPECT_FALSE(settings().EnableFormFilter);
    EXPECT_THAT(settings().FormList, IsEmpty());
}

TEST_F(ConfigTest, TheFilterNarrowsTheTreesKeepsQuotesAndDropsVanishedTables)
{
    sql("insert into stables (shifr, tabl, nazv) values ('P12', 'P9''9', 'З лапкою')");
    settings().EnablePokFilter = true;
    // List entries are quoted as SQL literals, with an inner quote doubled: the table P9'9 is kept
    // as 'P9''9'. No row exists for PGONE, so accepting the filter drops it.
    settings().PokList = QStringList{"'P9''9'", "'PGONE'"};
    const auto messages = edit([](TConfig& dialog) {
        untick(dialog, "F12", "F122000");
        const QString memo = child<QPlainTextEdit>(dialog, "FilterMemo").toPlainText();
        // F12 has lost one table and is marked as partial, while F20 is still whole and appears by
        // its bare name.
        EXPECT_TRUE(memo.startsWith("Форми: F12(частк.),F20")) << memo;
    });
    EXPECT_THAT(messages, ElementsAre(WM_UPDATE_FORM_TREE));
    EXPECT_THAT(settings().PokList, ElementsAre("'P9''9'"));
    EXPECT_EQ(masterTrees().forms(FormKind::Report).front().tables.size(), 1U);

    user.willAnswer(Answer::Ok);
    // With the filter off, its window starts with every table ticked, so a single click on the top
    // node leaves none and brings up the question answered above.
    settings().EnableFormFilter = false;
    edit([](TConfig& dialog) { untick(dialog, {}, {}); });
    EXPECT_THAT(user.takeMessages(), ElementsAre("Не вибрано жодної статистичної таблиці!\nПродовжити?"));
    EXPECT_TRUE(masterTrees().forms(FormKind::Report).empty());
}

TEST_F(ConfigTest, OkAtOnceListsEveryTableAndATreeWithoutTablesWarnsOnlyWhenFiltered)
{
    sql("delete from stables where shifr starting with 'P'");
    // The same empty tree is accepted twice. With its filter off no question comes, so no answer
    // is prepared; with the filter on the warning appears and Ok continues.
    for (const bool filtered : {false, true}) {
        settings().EnablePokFilter = filtered;
        if (filtered)
            user.willAnswer(Answer::Ok);
        edit([](TConfig& dialog) {
            const OnDialog<TFormFilter> accepts([](TFormFilter& filter) { trigger(filter, "OkBtn"); });
            trigger(dialog, "EditFilterBtn");
        });
        const QStringList expected{"Не вибрано жодної таблиці показників!\nПродовжити?"};
        EXPECT_EQ(user.takeMessages(), filtered ? expected : QStringList()) << filtered;
        EXPECT_EQ(settings().EnablePokFilter, filtered);
    }
    // Accepting the window fills the list with every form table but does not switch the form
    // filter on.
    EXPECT_FALSE(settings().EnableFormFilter);
    EXPECT_EQ(settings().FormList.size(), sqlInt("select count(*) from stables where shifr starting with 'F'"));
}

TEST_F(ConfigTest, TheYearIsCompletedClampedOrUndone)
{
    const auto typeYears = [](TConfig& dialog) {
        auto& year = child<QSpinBox>(dialog, "DefYear");
        // The order matters, because an undone entry falls back to the year before it: 7 becomes
        // 2007, 123 is refused and leaves 2007, 25 becomes 2025, x leaves 2025, and 5000 is cut to
        // the upper limit 2999.
        for (const auto& [typed, expected] :
             {std::pair{"7", 2007}, {"123", 2007}, {"25", 2025}, {"x", 2025}, {"5000", 2999}, {"2024", 2024}}) {
            year.selectAll();
            QTest::keyClicks(&year, typed);
            QTest::keyClick(&year, Qt::Key_Return);
            EXPECT_EQ(year.text(), QString::number(expected)) << typed;
        }
        // Return confirms the year only; it must not press the dialog's OK button.
        EXPECT_TRUE(dialog.isVisible());
    };
    EXPECT_THAT(edit(typeYears), ElementsAre(WM_RELOAD_CONFIG));
    EXPECT_EQ(settings().DefYear, 2024);
}

TEST_F(ConfigTest, EditingDirectoriesNeedsTheInstallationsCode)
{
    settings().EditDov = false;
    settings().EditDovCode = "11111";
    // The refused first code leaves EditDov false, so the second round starts from the same
    // unticked box.
    for (const auto& [code, allowed] : {std::pair{"73806", false}, {"11111", true}}) {
        user.willEnter(code);
        edit([](TConfig& dialog) { trigger(dialog, "EditDov"); });
        EXPECT_EQ(settings().EditDov, allowed) << code;
    }
}

TEST_F(ConfigTest, AnIncompletePlaceOrAFailedWriteStoresNothing)
{
    // Presses OK itself and expects the dialog to stay open. The "CancelBtn" given to edit() then
    // closes it, without which the dialog would have no way out.
    const auto triesToSave = [](TConfig& dialog) {
        trigger(dialog, "SameKeys");
        trigger(dialog, "OkBtn");
        EXPECT_TRUE(dialog.isVisible());
    };
    settings().OblID = "2";
    settings().GrpID.clear();
    edit(
        [&](TConfig& dialog) {
            EXPECT_EQ(child<QLineEdit>(dialog, "Name0").text(), "Подільська область");
            triesToSave(dialog);
        },
        "CancelBtn");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Необхідно обрати область, групу і територію!"));

    settings().GrpID = "0";
    // The start sequence has written the file already, with the date of its monthly archive.
    QFile::remove(settings().ConfigFileName);
    // A directory in the place of the configuration file makes the write fail.
    QDir().mkpath(settings().ConfigFileName);
    edit(triesToSave, "CancelBtn");
    EXPECT_EQ(user.takeMessages().size(), 1);
    // Both attempts clicked SameKeys before OK, so a value that slipped into the settings would
    // show here.
    EXPECT_TRUE(settings().SameKeys);
}

TEST_F(ConfigTest, AnotherPathLogsOnAnewAndTheProgramsOwnPathTicksItsBox)
{
    const auto moveTo = [this](const QString& name) {
        // Opening another database asks for a log-on again, so it is prepared before the dialog
        // closes.
        const LogsOn again;
        return edit([&](TConfig& dialog) {
            child<QCheckBox>(dialog, "UseProgramDBPath").setChecked(false);
            user.willEnter(name);
            trigger(dialog, "SelectDbBtn");
        });
    };
    ASSERT_TRUE(QFile::copy(paths::deliveredDatabase(), path("other.gdb")));
    EXPECT_THAT(moveTo(path("other.gdb")), ElementsAre(WM_UPDATE_FORM_TREE, WM_UPDATE_ROZ_TREE, WM_UPDATE_LPZ_TREE));
    EXPECT_TRUE(masterTrees().forms(FormKind::Report).empty());

    // The script unticks UseProgramDBPath, yet it ends up ticked, because the chosen file is the
    // one at the program's own path.
    moveTo(path("ZENTRAV.gdb"));
    EXPECT_EQ(user.takeMessages().size(), 1);
    EXPECT_TRUE(settings().UseProgramDBPath);
    EXPECT_FALSE(masterTrees().forms(FormKind::Report).empty());
}

TEST_F(ConfigTest, TheEntryWindowOfAnotherDatabaseOpensOnlyWhenTheSettingsAreAllStored)
{
    ASSERT_TRUE(QFile::copy(paths::deliveredDatabase(), path("other.gdb")));
    // Stays empty if the window never opens, which keeps that case apart from opening with an old
    // period.
    std::optional<int> periodAtOpening;
    navigation().setHandler(Command::ShowTables, [&] { periodAtOpening = get_param_2("GBackPeriod"); });
    const LogsOn again;
    edit([this](TConfig& dialog) {
        trigger(dialog, "UseProgramDBPath");
        child<QLineEdit>(dialog, "DBPath").setText(path("other.gdb"));
        trigger(dialog, "ShowEditForm");
        // The period is set after ShowEditForm is ticked, so the handler can read 7 only if the
        // window waits until everything is stored.
        child<QSpinBox>(dialog, "GBackPeriod").setValue(7);
    });
    EXPECT_EQ(periodAtOpening, 7);
}

TEST_F(ConfigTest, ANewFontSizeKeepsTheNameOfAFontThatThisMachineSubstitutes)
{
    edit([](TConfig& dialog) {
        const OnDialog<QFontDialog> enlarges([](QFontDialog& fonts) {
            // Starting from the dialog's current font changes the size alone. The name stored must
            // remain the configured one, not that of the font drawn in its place.
            QFont font = fonts.currentFont();
            font.setPointSize(12);
            fonts.setCurrentFont(font);
            fonts.accept();
        });
        trigger(dialog, "DataFontBtn");
    });
    EXPECT_EQ(settings().GridDataFont.name, "Arial");
    EXPECT_EQ(settings().GridDataFont.size, 12);
}

TEST_F(ConfigTest, TheDatabaseIsNotChangedUnderAWindowThatWillNotClose)
{
    struct Unsaved : TfrmModal
    {
        // Refusing to close is what must stop the change of database. No log-on is prepared, since
        // none may be asked for.
        bool FormCloseQuery() override { return false; }
    } window;
    window.setModal(true);
    window.show();

    edit([this](TConfig& dialog) {
        trigger(dialog, "UseProgramDBPath");
        child<QLineEdit>(dialog, "DBPath").setText(path("other.gdb"));
    });
    EXPECT_EQ(user.takeMessages().size(), 1);
    EXPECT_TRUE(GetDatabase().isOpen());
    // Reading the file again shows that the refused path was not written either.
    reloadSettings();
    EXPECT_EQ(settings().DBPath, databaseFile());
}

} // namespace
