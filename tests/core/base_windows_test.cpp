/*
 * Exercises the base classes of the program's windows: locking during a run, stored placement, the
 * tree font, the protocol panel, Enter in record dialogs and the reporting of exceptions.
 * WorkWindow stands for a typical window with a tool bar, a tree and a protocol. Input goes
 * through simulated keys and clicks, and pending events are processed wherever layout or closing
 * is deferred.
 */
#include "core/ui/actions.h"
#include "core/ui/modal_window.h"
#include "core/ui/protocol_view.h"
#include "core/ui/run_guard.h"
#include "support/dialogs.h"
#include "support/program_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

class WorkWindow : public TfrmModal
{
public:
    WorkWindow()
    {
        cancel->setEnabled(false);
        frame()->addToolBar(bar);
        splitter->addWidget(tree);
        splitter->addWidget(panel);
        frame()->setCentralWidget(splitter);
        resize(800, 500);
        WindowStorage& storage = storeIn("TWork", "Work");
        storage.bind("AutoFit.Checked", panel->AutoFitProtocolAct);
        storage.bind("Splitter", splitter);
    }

    // The initialisers run in this order, so the actions must precede the tool bar that takes
    // them. The widgets made without a parent get one when the constructor puts them into the
    // frame.
    QAction* start = makeAction(this, {"StartAct", "Формувати", "run-build"});
    QAction* cancel = makeAction(this, {"CancelAct", "Скасувати", "process-stop"});
    QToolBar* bar = makeToolBar(this, {start, cancel});
    QSplitter* splitter = new QSplitter;
    QTreeView* tree = new QTreeView;
    ProtocolPanel* panel = new ProtocolPanel("Протокол", {"Таблиця", "Примітка"});
};

} // namespace

using BaseWindows = ProgramFixture;

TEST_F(BaseWindows, RunLocksAllButCancelAndUnlocksOnAnyExit)
{
    WorkWindow window;
    // Disabled before the run, so it must be disabled afterwards too: the guard has to restore the
    // earlier states, not simply enable everything.
    window.panel->ClearProtocolAct->setEnabled(false);
    showAndActivate(window);
    // Disabling the tree takes the focus away from it, so the guard has to give it back at the
    // end.
    window.tree->setFocus();
    try {
        RunGuard guard(window, window.cancel);
        EXPECT_FALSE(window.start->isEnabled() || window.tree->isEnabled());
        EXPECT_TRUE(window.panel->view()->isEnabled());
        EXPECT_FALSE(guard.cancelled());
        QTest::mouseClick(window.bar->widgetForAction(window.cancel), Qt::LeftButton);
        EXPECT_TRUE(guard.cancelled());
        // Leaves the block by an exception, so the unlocking checked below can only come from the
        // guard's destructor.
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(window.bar->widgetForAction(window.start)->isEnabled());
    EXPECT_TRUE(window.tree->hasFocus());
    EXPECT_FALSE(window.cancel->isEnabled() || window.panel->ClearProtocolAct->isEnabled());
}

TEST_F(BaseWindows, ClosingCancelsTheRunFirst)
{
    WorkWindow window;
    window.show();
    {
        RunGuard guard(window);
        // The close request waits in the event queue. Nothing here processes events before
        // cancelled() is asked, so that call has to let them run itself. The window stays visible
        // while the guard lives and closes afterwards.
        QTimer::singleShot(0, &window, &QWidget::close);
        EXPECT_TRUE(guard.cancelled());
        EXPECT_TRUE(window.isVisible());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BaseWindows, WindowMayCloseItselfAsItAppears)
{
    struct Silent : TfrmModal
    {
        void FormShow() override { accept(); }
    };
    EXPECT_EQ(Silent().exec(), QDialog::Accepted);
}

TEST_F(BaseWindows, PlacementAndOptionsComeBack)
{
    QList<int> sizes;
    {
        WorkWindow window;
        window.resize(700, 420);
        showAndActivate(window);
        window.splitter->setSizes({150, 540});
        // Read back rather than assumed, because the splitter may adjust the requested sizes to
        // the room it has.
        sizes = window.splitter->sizes();
        window.panel->AutoFitProtocolAct->trigger();
        // Escape would close an ordinary QDialog; this window has to ignore it.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        window.close();
    }
    WorkWindow window;
    showAndActivate(window);
    EXPECT_EQ(window.size(), QSize(700, 420));
    EXPECT_EQ(window.splitter->sizes(), sizes);
    EXPECT_FALSE(window.findChild<QCheckBox*>()->isChecked());
}

TEST_F(BaseWindows, TreeFontGrowsToItsLimitAndIsStored)
{
    settings().TreeViewFontSize = 13;
    WorkWindow window;
    showAndActivate(window);
    // Two presses from 13 would give 15, so 14 shows the limit. The settings are then reloaded to
    // prove that the size was written.
    for (int press = 0; press < 2; ++press)
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(window.tree->font().pointSize(), 14);
    reloadSettings();
    EXPECT_EQ(settings().TreeViewFontSize, 14);
}

TEST_F(BaseWindows, ProtocolFollowsItsEndUntilTheUserScrollsAway)
{
    WorkWindow window;
    showAndActivate(window);
    const auto addLines = [&](const QString& text) {
        for (int line = 0; line < 100; ++line)
            window.panel->protocol().addLine(LineKind::Done, {text});
        QCoreApplication::processEvents();
    };
    ProtocolView& view = *window.panel->view();
    addLines("F20");
    addLines(QString(30, u'Ж'));
    // Two batches make 200 lines, so a top row beyond 150 means that the view has followed the
    // end. After the user scrolls to row 3, another hundred lines must not move it.
    EXPECT_GT(view.rowAt(0), 150);
    EXPECT_GT(view.columnWidth(0), view.fontMetrics().horizontalAdvance(QString(30, u'Ж')));
    view.verticalScrollBar()->setValue(3);
    addLines("F20");
    EXPECT_EQ(view.rowAt(0), 3);
}

TEST_F(BaseWindows, ProtocolColumnsHoldTheirWholeTextsAndFillTheRoom)
{
    ProtocolPanel panel("Протокол", {"Таблиця", "ЛПЗ", "Розріз", "Примітка"});
    panel.resize(420, 300);
    showAndActivate(panel);
    ProtocolView& view = *panel.view();
    const auto rightEdge = [&] { return view.columnViewportPosition(3) + view.columnWidth(3); };
    const int room = view.viewport()->width();

    panel.protocol().addLine(LineKind::Done, {"F20", "1", "0", "Так"});
    QCoreApplication::processEvents();
    // The last column may end short of the edge by the width of a scroll bar at most, and must not
    // pass it.
    EXPECT_GE(rightEdge(), room - view.verticalScrollBar()->sizeHint().width());
    EXPECT_LE(rightEdge(), room);

    // Wider than the view together: every column still holds its longest text, and the view scrolls instead.
    const QStringList wide{"F201100", "Наддніпрянська обласна клінічна лікарня", "(1) Усе населення",
                           "Розрахунок показників завершено"};
    panel.protocol().addLine(LineKind::Done, wide);
    QCoreApplication::processEvents();
    for (int column = 0; column < 4; ++column)
        EXPECT_GT(view.columnWidth(column), view.fontMetrics().horizontalAdvance(wide[column])) << column;
    EXPECT_GT(rightEdge(), room);

    panel.resize(2000, 300);
    QCoreApplication::processEvents();
    EXPECT_GE(rightEdge(), view.viewport()->width() - view.verticalScrollBar()->sizeHint().width());
}

TEST_F(BaseWindows, EnterWalksThroughARecordDialog)
{
    TDictionaryEditParent dialog;
    auto* layout = new QVBoxLayout(&dialog);
    const QList<QWidget*> fields{new QLineEdit, new QComboBox, new QCheckBox};
    for (QWidget* field : fields)
        layout->addWidget(field);
    layout->addWidget(makeOkCancel(&dialog, "Зберегти"));
    showAndActivate(dialog);
    fields[0]->setFocus();

    // Returns the widget focused after the key. Enter goes from the line edit to the combo box and
    // the check box, Shift+Enter goes one back, and two more presses reach OkBtn. Only Enter on
    // that button accepts the dialog.
    const auto enter = [&](Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return, modifiers);
        return dialog.focusWidget();
    };
    EXPECT_EQ(enter(), fields[1]);
    EXPECT_EQ(enter(), fields[2]);
    EXPECT_EQ(enter(Qt::ShiftModifier), fields[1]);
    enter();
    EXPECT_EQ(enter(), &child(dialog, "OkBtn"));
    EXPECT_TRUE(dialog.isVisible());
    enter();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(BaseWindows, ExceptionInASlotIsLoggedAndShown)
{
    QPushButton button;
    // The exception has to be caught around event delivery, since mouseClick is expected to return
    // normally. The log must also name the Qt function the slot was called from.
    QObject::connect(&button, &QPushButton::clicked, [] { throw std::out_of_range("немає рядка"); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(user.takeMessages(),
              QStringList{"При виконанні програми виникла помилка: std::out_of_range\nз повідомленням немає рядка"});
    EXPECT_THAT(logText(), HasText("error: std::out_of_range\r\nmessage: немає рядка\r\n"));
    EXPECT_THAT(logText(), HasText("QAbstractButton::mouseReleaseEvent"));
}
