// Opens every window of the menus on the sample at the size of the test screen, and the dialogs that their own menus
// open, and fails on cut captions and on lists too low to use. ZENTRAV_LANGUAGE names the interface language (uk
// when unset); for another one ZENTRAV_TRANSLATIONS names the folder of its zentrav_<language>.qm and
// qtbase_<language>.qm, the build's own translations when unset. Pictures of every page go to the build tree, under
// layout/<language>/<area>. With ZENTRAV_SCREENSHOTS set, the first picture of each window of the menus goes to
// <language>/<window>.png in that folder as well, the pictures of the documentation.

#include "core/navigation.h"
#include "core/protocol/protocol_model.h"
#include "core/report/shared_keys.h"
#include "core/ui/modal_window.h"
#include "core/ui/protocol_view.h"
#include "dbf/table.h"
#include "exchange/data/data_file.h"
#include "exchange/data/ui/folder_window.h"
#include "platform/data/mem_table.h"
#include "platform/widgets/check_tree.h"
#include "shell/started_program.h"
#include "ui/layout_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <gmock/gmock.h>

namespace {

QString language()
{
    const QString named = qEnvironmentVariable("ZENTRAV_LANGUAGE");
    return named.isEmpty() ? "uk" : named;
}

/// Qt's texts and ours in the language of the run, before the first window is made; Ukrainian needs nothing, since
/// it is the source.
struct InLanguage
{
    InLanguage()
    {
        if (language() == "uk")
            return;
        const QString named = qEnvironmentVariable("ZENTRAV_TRANSLATIONS");
        const QString folder = named.isEmpty() ? QString(LAYOUT_TRANSLATIONS) : named;
        for (const QString& name : {"zentrav_" + language(), "qtbase_" + language()}) {
            auto* translator = new QTranslator(qApp);
            if (translator->load(name, folder)
                || (name.startsWith("qtbase")
                    && translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))))
                QApplication::installTranslator(translator);
            else
                ADD_FAILURE() << "no " << name.toStdString() << ".qm in " << folder.toStdString();
        }
    }
};

/// Says no to every question and cancels every file dialog, so that whatever a window asks on the way it stays as it
/// was. Error boxes are kept: a window that fails to open is a fault of the walk.
class RefusingUser : public UserChannel
{
public:
    QStringList errors;

private:
    Answer showMessage(const MessageRequest& request) override
    {
        if (request.kind == MessageKind::Error)
            errors << request.text;
        return request.refusal();
    }
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    std::optional<QString> askPath(const PathRequest&) override { return std::nullopt; }
    bool open(const QUrl&) override { return false; }
};

/// Actions of the windows' own menus that open a dialog and change nothing when it is cancelled.
const QStringList dialogActions = {
    "NewAct",
    "EditAct",
    "NewZ",
    "EditZ",
    "CopyZ",
    "InsertRowAct",
    "GroupEditAct",
    "TableGroupEditAction",
    "FilterZ",
    "FilterOptAct",
    "ActionFilter",
    "ActionFilterAdditionalOptions",
    "SettingsAct",
    "SettingsMenuAct",
    "ProtocolSettingsAct",
    "SetPropertiesForTrevaskAct",
    "SetLPUTypesAct",
    "SelectLPUByTypeAct",
    "SelectPodrByTypeAct",
    "FacilityTypesAct",
    "SubdivisionTypesAct",
    "FldsWidthAct",
    "Columns",
    "ActionCofig",
    "ConfigLPUTreeAct",
    "ConfigRozTreeAction",
    "ConfigTableTreeAction",
    "ActionLpuFilter",
    "TableFilterAct",
    "SetTableFilterAction",
    "FacilityFilterAct",
    "PickTypeAct",
    "MapPropsAct",
    "ChartPropsAct",
    "EditGradationAct",
};

/// Windows that Esc leaves open: the report windows, which leave only through their menus, and the exchange and
/// directory exchange windows, whose Esc cancels a run. Every other window of the menus closes on Esc.
const QStringList keptOpenByEscape = {
    "TControlDataTables", "TCopyTabl", "TDeleteTabl",       "TDifTabl",       "TEditForm", "TExportSysTables",
    "TExportTables",      "TF47",      "TImportSysTables",  "TImportTables",  "TPok",      "TRTables",
    "TRecodeTabl",        "TSummary",  "TSummaryRozTables", "TSummaryTables",
};

/// Faults accepted for the time being, each by the start of its description, as in "TSummary: list ControlProtocol".
/// The walk prints those that it still finds.
const QStringList allowed = {};

/// The program on the sample, its main window filling the screen, with a user who refuses everything.
class LayoutWalk : private InLanguage, public SampleFixture
{
protected:
    /// As the program starts: the main window logs on as it first shows.
    LayoutWalk()
    {
        const LogsOn administrator;
        mainWindow.setGeometry(mainWindow.screen()->availableGeometry());
        showAndActivate(mainWindow);
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return !QApplication::activeModalWidget() && mainWindow.frame()->menuBar()->isEnabled(); }));
        // The windows open on a table and a facility of the sample, so that their boxes and grids show texts to judge.
        ReportKeys& keys = sharedKeys();
        keys.KeyOgod = "2026";
        keys.KeyForm = "F12";
        keys.KeyFormName = "Звіт про захворювання населення";
        keys.KeyTabl = "F121000";
        keys.KeyTablName = "Захворювання дітей віком 0-17 років";
        keys.KeyRozForm = "F12";
        keys.KeyRozName = "Усе населення";
        keys.KeyObl = keys.KeyNgr = keys.KeyTer = "1";
        keys.KeyNlpu = "10301";
        keys.KeyOblName = "Наддніпрянська область";
        keys.KeyNgrName = "Міста";
        keys.KeyTerName = "м. Вербичі";
        keys.KeyNlpuName = "Вербицька міська лікарня №1";
    }

    ~LayoutWalk() override
    {
        EXPECT_THAT(refusing.errors, testing::IsEmpty());
        for (const QString& fault : check.allowedFound())
            std::cout << "allowed: " << fault.toStdString() << "\n";
        std::cout << "pictures in " << pictures.toStdString() << "\n";
    }

    /// Runs each command, and looks at the window that it opens and at the dialogs of that window's menus.
    void walk(const QList<Command>& commands)
    {
        for (const Command command : commands) {
            const char* name = commandInfo(command).name;
            // A window that is not built yet stays disabled.
            if (!navigation().isEnabled(command)) {
                std::cout << "disabled: " << name << "\n";
                continue;
            }
            EXPECT_TRUE(inspectNextWindow([command] { navigation().run(command); }, true))
                << name << " opened no window";
        }
        EXPECT_THAT(check.faults(), testing::IsEmpty());
    }

    /// Runs the call and looks at the first window of ours that it opens, then closes it; false when none opened.
    /// Qt's own dialogs are closed unseen.
    bool inspectNextWindow(const std::function<void()>& open, bool withMenus)
    {
        const QPointer<QWidget> before = QApplication::activeModalWidget();
        bool opened = false;
        QTimer look;
        look.callOnTimeout([&] {
            const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == before)
                return;
            look.stop();
            opened = true;
            auto* ours = qobject_cast<TfrmModal*>(dialog.data());
            // The settings dialog, for one, opens from nearly every window.
            if (ours && (withMenus || !check.inspected().contains(windowName(*ours)))) {
                showAndActivate(*ours);
                // Before the check turns its pages.
                if (withMenus)
                    keepScreenshot(*ours);
                check.inspect(*ours);
                if (withMenus)
                    openMenuDialogs(*ours);
            }
            if (ours && withMenus && !keptOpenByEscape.contains(windowName(*ours)))
                pressEscape(dialog);
            close(dialog);
        });
        look.start(1);
        open();
        return opened;
    }

    void openMenuDialogs(QWidget& window)
    {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (!dialogActions.contains(action->objectName()) || !action->isEnabled() || !isOwnedBy(*action, window))
                continue;
            inspectNextWindow([action] { action->trigger(); }, false);
        }
    }

    /// Not an action of a dialog that the window keeps hidden.
    static bool isOwnedBy(const QAction& action, const QWidget& window)
    {
        for (QObject* owner = action.parent(); owner; owner = owner->parent())
            if (auto* widget = qobject_cast<QWidget*>(owner))
                return widget->window() == &window;
        return false;
    }

    /// The window as it opens, for the documentation.
    static void keepScreenshot(QWidget& window)
    {
        const QString folder = qEnvironmentVariable("ZENTRAV_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        const QString languageFolder = folder + "/" + language();
        QDir().mkpath(languageFolder);
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(languageFolder + "/" + windowName(window) + ".png", "PNG", 0))
            << "cannot write into " << languageFolder.toStdString();
    }

    /// Esc closes every window of the menus, whichever of its controls has the focus, once the window is the active
    /// one, as it is under the user's hands. A loaded machine may give the activation and the closing time.
    void pressEscape(const QPointer<QDialog>& dialog)
    {
        showAndActivate(*dialog);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == dialog ? focus : dialog.data(), Qt::Key_Escape);
        if (!QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 5000))
            ADD_FAILURE() << windowName(*dialog).toStdString() << ": Esc does not close it";
    }

    static void close(const QPointer<QDialog>& dialog)
    {
        if (!dialog || !dialog->isVisible())
            return;
        dialog->reject();
        QApplication::processEvents();
        if (dialog && dialog->isVisible())
            dialog->QDialog::done(QDialog::Rejected);
    }

    const bool helpDocumentsCopied = copyHelpDocuments(path("Doc"));
    shell::TForm1 mainWindow;
    RefusingUser refusing;
    const QString pictures = QString(LAYOUT_PICTURES) + "/" + language() + "/"
                             + testing::UnitTest::GetInstance()->current_test_info()->name();
    LayoutCheck check{pictures, allowed};
};

QList<Command> commandsOf(MainMenu menu, bool withPreviousSummaries = false)
{
    QList<Command> commands;
    for (const QList<Command>& group : menuLayout(menu, withPreviousSummaries).groups)
        commands << group;
    return commands;
}

// The walk passes only as far as the check sees: a window with one of each fault and its sound twins; a menu wider than
// the screen is found under the entry that opens it.
TEST(LayoutCheck, NamesWhatIsCutOrTooLowAndNothingElse)
{
    TfrmModal window;
    auto* layout = new QGridLayout(&window);
    const auto add = [&](QWidget* widget, const QString& name, int row, int column) {
        widget->setObjectName(name);
        layout->addWidget(widget, row, column);
        return widget;
    };
    add(new QLabel("Рік звіту"), "whole", 0, 0);
    add(new QLabel("Рік звіту"), "cut", 0, 1)->setFixedWidth(20);
    add(new QCheckBox("Автоширина"), "wholeBox", 1, 0);
    add(new QCheckBox("Автоширина"), "cutBox", 1, 1)->setFixedWidth(40);
    auto* tall = static_cast<QListWidget*>(add(new QListWidget, "tall", 2, 0));
    auto* low = static_cast<QListWidget*>(add(new QListWidget, "low", 2, 1));
    low->setFixedHeight(low->fontMetrics().height() * 2);
    for (QListWidget* list : {tall, low})
        list->addItems({"1", "2", "3", "4"});
    for (const char* name : {"wholeCombo", "cutCombo"}) {
        auto* combo = static_cast<QComboBox*>(add(new QComboBox, name, 3, name[0] == 'w' ? 0 : 1));
        combo->addItem("Звіт про захворювання населення");
    }
    window.findChild<QComboBox*>("cutCombo")->setFixedWidth(80);
    auto* bar = static_cast<QMenuBar*>(add(new QMenuBar, "bar", 4, 0));
    bar->addMenu("Звіти")->addAction("Звіт");
    bar->addMenu("Довгий")->addMenu("Вкладений")->addAction(QString(300, QChar(u'Ш')));
    for (const char* name : {"wholeTools", "cutTools"}) {
        auto* tools = static_cast<QToolBar*>(add(new QToolBar, name, 5, name[0] == 'w' ? 0 : 1));
        tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tools->addActions({new QAction("Формувати", tools), new QAction("Друк", tools)});
    }
    auto* twins = static_cast<QToolBar*>(add(new QToolBar, "twinTools", 5, 2));
    twins->setToolButtonStyle(Qt::ToolButtonTextOnly);
    twins->addActions({new QAction("Друк", twins), new QAction("Друк", twins)});
    window.findChild<QToolBar*>("cutTools")->setFixedWidth(60);
    ProtocolModel lines({"Дія", "Таблиця"});
    lines.AddProtocolLine(LineKind::Done, "Імпорт таблиці виконано: рядків записано 7", "F201100");
    for (const char* name : {"wholeProtocol", "cutProtocol"})
        add(new ProtocolView(&lines), name, 6, name[0] == 'w' ? 0 : 1);
    auto* cutProtocol = window.findChild<ProtocolView*>("cutProtocol");
    cutProtocol->setAutoWidth(false);
    cutProtocol->setColumnWidth(0, 60);
    cutProtocol->setColumnWidth(1, 200);
    window.resize(900, 700);
    showAndActivate(window);

    LayoutCheck check(QString(LAYOUT_PICTURES) + "/check", {});
    check.inspect(window);
    ASSERT_EQ(check.faults().size(), 9) << check.faults().join('\n').toStdString();
    EXPECT_TRUE(check.faults()[0].startsWith("TfrmModal: label cut \"Рік звіту\": needs"));
    EXPECT_TRUE(check.faults()[1].startsWith("TfrmModal: check box cutBox \"Автоширина\": needs"));
    EXPECT_TRUE(check.faults()[2].startsWith("TfrmModal: list low: room for"));
    EXPECT_TRUE(
        check.faults()[3].startsWith("TfrmModal: combo box cutCombo \"Звіт про захворювання населення\": needs"));
    EXPECT_TRUE(check.faults()[4].startsWith("TfrmModal: menu \"Вкладений\": "));
    EXPECT_EQ(check.faults()[5], "TfrmModal: tool bar cutTools: buttons out of sight");
    EXPECT_EQ(check.faults()[6], "TfrmModal: tool bar twinTools: two buttons \"Друк\"");
    EXPECT_TRUE(check.faults()[7].startsWith("TfrmModal: protocol cutProtocol, column 1: lines need"));
    EXPECT_TRUE(check.faults()[8].startsWith("TfrmModal: protocol cutProtocol: columns leave"));
}

TEST_F(LayoutWalk, Directories)
{
    walk(commandsOf(MainMenu::Directories));
}

TEST_F(LayoutWalk, DataEntryAndSummaries)
{
    const QList<Command> reports = commandsOf(MainMenu::Reports, true);
    walk(reports.mid(0, reports.indexOf(Command::RecodeTablAct)));
}

TEST_F(LayoutWalk, TableServices)
{
    const QList<Command> reports = commandsOf(MainMenu::Reports, true);
    walk(reports.mid(reports.indexOf(Command::RecodeTablAct)));
}

// The backup and restore of the database begin with a file dialog of Qt's own, the site checks go to the network, the
// help documents open outside and the last command ends the program: none of them has a window to look at.
TEST_F(LayoutWalk, ServiceAndHelp)
{
    QList<Command> commands = commandsOf(MainMenu::Service) << commandsOf(MainMenu::Help);
    for (const Command outside :
         {Command::SrvReserve, Command::SrvRestore, Command::OpenDoc0Act, Command::OpenDoc1Act, Command::OpenDoc2Act,
          Command::OpenDoc3Act, Command::OpenWebAct, Command::CheckForNewVersionAct,
          Command::CheckForNewDirectoryVersionAct, Command::ExitAct})
        commands.removeAll(outside);
    walk(commands);
}

// After an import, the protocol of the DBF folders window holds the lines of a run; they show whole.
TEST_F(LayoutWalk, DbfFoldersWindowAfterAnImport)
{
    const QString folder = path("Dbf");
    QDir().mkpath(folder);
    const auto layout = exchange::DataFile::layout({"P1", "P2", "P3", "P4", "P5"}, 9, 2);
    auto file = dbf::TDBaseTable::CreateTableEx(folder + "/F201100.DBF", layout);
    for (const int row : {1, 2, 3}) {
        const QVariantMap values{{"OGOD", 2030},  {"ROZ", 0},      {"OBL", 1},     {"NGR", 1},      {"TER", 1},
                                 {"NLPU", 10101}, {"NPODRAZD", 0}, {"SHSTR", row}, {"P1", 10 * row}};
        file.Append();
        for (int field = 0; field < file.FieldCount(); ++field)
            file.setValue(field, values.value(layout[field].FieldName));
        file.Post();
    }
    file.Close();

    exchange::TControlDataDBF window;
    showAndActivate(window);
    window.loadChoice({folder});
    window.pages().setCurrentIndex(1);
    window.activeTree().click(Outline::Root);
    window.ControlDBFActExecute();
    ASSERT_EQ(window.tablesList().rowCount(), 1);
    window.tablesList().setValue(0, "isImport", true);
    window.ImportTablesActExecute();
    ASSERT_EQ(sqlInt("select count(*) from F201100 where ogod = 2030"), 3);
    ASSERT_EQ(window.protocol().count(LineKind::Error), 0);

    check.inspect(window);
    EXPECT_THAT(check.faults(), testing::IsEmpty());
    pressEscape(&window);
}

TEST_F(LayoutWalk, MainWindow)
{
    keepScreenshot(mainWindow);
    check.inspect(mainWindow);
    EXPECT_THAT(check.faults(), testing::IsEmpty());
}

} // namespace
