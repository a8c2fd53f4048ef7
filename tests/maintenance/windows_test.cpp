/*
 * Drives the maintenance windows as a user would: it sets fields, ticks tables, triggers actions
 * by name and answers the dialogs that come up. The constructor sets the shared key that the
 * windows start from, and the tests then read the stored rows, the protocol and the messages to
 * other windows. An answer to a dialog is prepared before the action that opens it and stays in
 * scope while the action runs.
 */
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/trees/master_trees.h"
#include "core/trees/refresh.h"
#include "core/ui/progress_windows.h"
#include "core/ui/protocol_view.h"
#include "core/ui/trees/selection_panel.h"
#include "maintenance/ui/confirm_save_dialog.h"
#include "maintenance/ui/confirm_tables_dialogs.h"
#include "maintenance/ui/create_tables_window.h"
#include "maintenance/ui/row_windows.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>

using namespace maintenance;

namespace {

/// The windows open on F121000 of one facility in 2026.
class RowWindowsTest : public SampleFixture
{
protected:
    RowWindowsTest()
    {
        // Trees and shared key are set before a window is opened, since the windows take their
        // starting form, table and key set from them.
        masterTrees().UpdateMainTrees();
        sharedKeys() = {.KeyForm = "F12", .KeyTabl = "F121000"};
        sharedKeys().setKey({2026, 0, 1, 1, 1, 10101, 0});
    }

    template <class Window>
    std::unique_ptr<Window> open()
    {
        auto window = std::make_unique<Window>();
        window->show();
        return window;
    }

    static QStringList stored(int year, int facility = 10101)
    {
        return sqlRows("select shstr, p1, p2 from F121000 where ogod = :ogod and roz = 0 and nlpu = :nlpu order by 1",
                       {{"ogod", year}, {"nlpu", facility}});
    }

    static ProtocolModel& protocol(QWidget& window) { return window.findChild<ProtocolPanel*>()->protocol(); }

    /// The messages that reach other windows.
    std::vector<RefreshMessage> heard;
    // Serves as the context of the connection made in listen(): Qt drops the connection when this
    // object is destroyed. It is declared after "heard" and so is destroyed before it, which keeps
    // a late message from reaching a list that is gone.
    QObject listener;

    void listen()
    {
        QObject::connect(&RefreshMessages::instance(), &RefreshMessages::arrived, &listener,
                         [this](RefreshMessage message, const QObject*) { heard.push_back(message); });
    }
};

template <class Dialog>
OnDialog<Dialog> press(const QString& button)
{
    return OnDialog<Dialog>([button](Dialog& dialog) { trigger(dialog, button); });
}

} // namespace

TEST_F(RowWindowsTest, CopyingAsksBeforeItReplacesAndCancelChangesNothing)
{
    const QStringList source = stored(2026);
    auto window = open<TCopyTabl>();
    child<QSpinBox>(*window, "Ogod2").setValue(2027);
    listen();

    trigger(*window, "RunCurrentAct");
    EXPECT_EQ(stored(2027), source);
    // The messages are checked after the event loop has had a turn, so one that is delivered
    // through the event queue is counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, std::vector{WM_TABLES_CHANGED});

    sql("update F121000 set p1 = p1 + 1 where ogod = 2026 and nlpu = 10101");
    {
        // The target year now has rows that differ from the source, so this second copy has to
        // ask.
        const auto cancel = press<TConfirmSaveDlg>("BtnCancel");
        trigger(*window, "RunCurrentAct");
    }
    EXPECT_EQ(stored(2027), source);
    EXPECT_EQ(protocol(*window).lines().back().kind, LineKind::Separator);

    window->close();
    EXPECT_TRUE(QFile::exists(GetProtocolTxtFileName("copytabl")));
}

TEST_F(RowWindowsTest, DeletingAsksOnceForTheTickedTables)
{
    auto window = open<TDeleteTabl>();
    // RunListAct works on the ticked tables, whereas RunCurrentAct in the other tests works on the
    // current one.
    window->findChild<SelectionPanel*>()->formsTree().checkTables({"F121000"});
    {
        const auto no = press<TConfirmTablesWarningDlg>("BtnNo");
        trigger(*window, "RunListAct");
    }
    EXPECT_FALSE(stored(2026).isEmpty());
    {
        const auto yes = press<TConfirmTablesWarningDlg>("BtnYes");
        trigger(*window, "RunListAct");
    }
    EXPECT_TRUE(stored(2026).isEmpty());
    EXPECT_FALSE(stored(2025).isEmpty());
}

TEST_F(RowWindowsTest, OneRecordModeRecodesTheChosenLineOnly)
{
    const QStringList line = stored(2025);
    auto window = open<TRecodeTabl>();
    window->hide();
    // The line of another table than the current one.
    sharedKeys().KeyTabl = "F202100";
    // The year 2025 also differs from the shared key's 2026, so a window that followed the shared
    // key instead of the line would move the wrong rows.
    window->setOneRecord("F12", "F121000", {"2025", "0", "1", "1", "1", "10101", "0"});
    window->show();
    child<QSpinBox>(*window, "Ogod2").setValue(2030);
    EXPECT_FALSE(child<QAction>(*window, "RunListAct").isEnabled());
    EXPECT_FALSE(child<QSpinBox>(*window, "Ogod1").isEnabled());
    // Another form in the tree lists its sections, but the old key set stays the line's.
    SelectionPanel& panel = *window->findChild<SelectionPanel*>();
    // Going to another form and back makes the panel refill its section lists, which must not
    // unlock the fields of the old key set.
    panel.PosTrees({.KeyForm = "F20", .KeyTabl = "F201100"});
    panel.PosTrees({.KeyForm = "F12", .KeyTabl = "F121000"});
    EXPECT_GT(child<QComboBox>(*window, "Roz2").count(), 0);
    EXPECT_TRUE(child<QWidget>(*window, "SelectRoz2").isEnabled());
    EXPECT_FALSE(child<QComboBox>(*window, "Roz1").isEnabled());
    EXPECT_FALSE(child<QWidget>(*window, "SelectRoz1").isEnabled());

    trigger(*window, "RunCurrentAct");
    EXPECT_EQ(stored(2030), line);
    EXPECT_TRUE(stored(2025).isEmpty());
    // Leaving the mode gives back the list action and the old year that it had locked.
    window->clearOneRecord();
    EXPECT_TRUE(child<QAction>(*window, "RunListAct").isEnabled());
    EXPECT_TRUE(child<QSpinBox>(*window, "Ogod1").isEnabled());
}

TEST_F(RowWindowsTest, TheTableWindowDropsAndCreatesTheTickedTables)
{
    auto window = open<TCreateTables>();
    SelectionPanel& panel = *window->findChild<SelectionPanel*>();
    panel.formsTree().checkTables({"F202100"});
    {
        const auto yes = press<TConfirmTablesWarningDlg>("BtnYes");
        trigger(*window, "DropTablesAct");
    }
    EXPECT_FALSE(TableExists("F202100"));
    // Creating needs no prepared answer, unlike the drop before it.
    trigger(*window, "CreateTablesAct");
    EXPECT_TRUE(TableExists("F202100"));

    // A table with rows is asked about on its own, with the run's progress out of the way.
    panel.formsTree().checkTables({"F121000"});
    {
        const auto yes = press<TConfirmTablesWarningDlg>("BtnYes");
        // Starts as true so that the check below also fails when the dialog never comes up. The
        // first dialog approves the list, the second asks about the one table that has rows.
        bool progressShown = true;
        const OnDialog<TConfirmTablesDialog> no([&](TConfirmTablesDialog& dialog) {
            const TProgress* progress = window->findChild<TProgress*>();
            // A window without a progress child counts as not showing one.
            progressShown = progress && progress->isVisible();
            trigger(dialog, "BtnNo");
        });
        trigger(*window, "DropTablesAct");
        EXPECT_FALSE(progressShown);
    }
    EXPECT_TRUE(TableExists("F121000"));

    listen();
    window->close();
    QCoreApplication::processEvents();
    // Other messages may arrive on closing as well, so the test looks for this one among them.
    EXPECT_NE(std::find(heard.begin(), heard.end(), WM_UPDATE_FORM_TREE), heard.end());
}
