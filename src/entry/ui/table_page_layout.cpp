/*
 * Builds the table page's actions, widgets and columns, and keeps what the grid and the check
 * panels show in step with m_table. makeActions() has to run before the other methods here that
 * use the actions, since layOut(), bindTo() and the rest take the pointers as they are. The grid
 * works on m_table's own rows and calls back through hooks to colour cells, store edits and move
 * on at the end. Changes to the cursor, an edit or the order of rows end in showState(), which
 * copies the state of m_table to the panels and repaints the grid.
 */
#include "core/errors.h"
#include "core/grid/report_columns.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/ui/actions.h"
#include "core/ui/grid/column_chooser.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/window_storage.h"
#include "entry/existing_data.h"
#include "entry/ui/live_check_panel.h"
#include "entry/ui/table_page.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolBar>

namespace entry {
namespace {

// styleCell() picks one of these for an entry cell: its row is in error, the cell itself is, or
// both are. The first two also go to the horizontal and vertical panels, so a change here
// recolours a panel together with its cells.
constexpr QColor rowErrorColor(0xF0, 0x80, 0x80);
constexpr QColor cellErrorColor(0x80, 0xA0, 0x80);
constexpr QColor doubleErrorColor(0xF0, 0xF0, 0x80);

// Pairs a column's field with the member of RowError that fills it, so that one loop in
// layOutColumns() serves all three. For "DIF" the expression error->*part reads error->dif.
constexpr std::pair<const char*, QString LiveChecks::RowError::*> differenceColumns[] = {
    {"LPART", &LiveChecks::RowError::lpart},
    {"RPART", &LiveChecks::RowError::rpart},
    {"DIF", &LiveChecks::RowError::dif},
};

} // namespace

void TablePage::makeActions()
{
    // The spec is taken by value, so setting its checked state alters only this copy. A switch
    // made without a handler passes an empty function on.
    const auto makeSwitch = [this](ActionSpec spec, bool checked, std::function<void()> handler = {}) {
        spec.checked = checked;
        return makeAction(this, spec, std::move(handler));
    };
    // The test is made when the switch is flipped, not when the action is made, so a flip on an
    // inactive page changes the switch but processes nothing.
    const auto reprocess = [this] {
        if (m_isActive)
            ProcessTable();
    };
    // Both switches are read when this runs, so it may be defined before either exists. Each of
    // them passes both states, because one call sets both title lines.
    const auto retitle = [this] { m_grid->setTitleLines(NPPAct->isChecked(), ColCaptionsAct->isChecked()); };

    EditAct = makeSwitch({"EditAct", tr("Редагування"), "document-edit", "F4"}, false, [this] { applyEditMode(); });
    SaveChangesAct = makeAction(this, {"SaveChangesAct", tr("Зберегти зміни в таблиці"), "document-save", "Ctrl+S"},
                                [this] { SaveTableChanges(true); });
    ConGAct = makeSwitch({"ConGAct", tr("Горизонтальний"), "object-rows", "Ctrl+F2", tr("Горизонтальний контроль")},
                         false, [this] { applyLiveChecks(); });
    ConVAct = makeSwitch({"ConVAct", tr("Вертикальний"), "object-columns", "Ctrl+F3", tr("Вертикальний контроль")},
                         false, [this] { applyLiveChecks(); });
    ConGAct->setIconText(tr("Горизонтальний контроль"));
    ConVAct->setIconText(tr("Вертикальний контроль"));

    ClearTableAct =
        makeAction(this, {"ClearTableAct", tr("Очистити таблицю"), "edit-clear-all"}, [this] { clearTable(); });
    ClearRowAct =
        makeAction(this, {"ClearRowAct", tr("Очистити рядок"), "edit-table-delete-row"}, [this] { clearRow(); });
    ClearColumnAct = makeAction(this, {"ClearColumnAct", tr("Очистити стовпчик"), "edit-table-delete-column"},
                                [this] { clearColumn(); });
    RndTblAct = makeAction(this, {"RndTblAct", tr("Заповнити т-цю випадковими даними"), {}, "Ctrl+Shift+R"},
                           [this] { fillRandomly(); });

    // These two starting states, one key set and empty rows shown, are also the ones under which
    // styleCell() may number the rows.
    AllLPZ = makeSwitch({"AllLPZ", tr("Всі таблиці")}, false, reprocess);
    EmptyStrings = makeSwitch({"EmptyStrings", tr("Пусті строки")}, true, reprocess);
    NPPAct = makeSwitch({"NPPAct", tr("Нумерація стовпців")}, true, retitle);
    ColCaptionsAct = makeSwitch({"ColCaptionsAct", tr("Назви стовпців")}, true, retitle);
    Columns = makeAction(this, {"Columns", tr("Настройка списку стовпців"), "view-list-details"}, [this] {
        if (!m_table.rows().isEmpty())
            TEditColumns::show_form(*m_grid);
    });

    // The three have no handlers: choosing one only moves the check mark within the exclusive
    // group, which starts at the automatic choice.
    MoveToTheNextTableNoAct = makeSwitch({"MoveToTheNextTableNoAct", tr("Ні")}, false);
    MoveToTheNextTableWarningAct = makeSwitch({"MoveToTheNextTableWarningAct", tr("Попередження")}, false);
    MoveToTheNextTableAutoAct = makeSwitch({"MoveToTheNextTableAutoAct", tr("Автоматично")}, true);
    makeExclusive({MoveToTheNextTableNoAct, MoveToTheNextTableWarningAct, MoveToTheNextTableAutoAct});
}

void TablePage::bindTo(WindowStorage& storage)
{
    // The key comes from the object name: an action named NPPAct is kept under "NPPAct.Checked".
    // Renaming an action therefore loses its stored state. AllLPZ, the edit switch and the two
    // check switches are not bound here.
    for (QAction* action : {ColCaptionsAct, EmptyStrings, NPPAct, MoveToTheNextTableNoAct, MoveToTheNextTableWarningAct,
                            MoveToTheNextTableAutoAct})
        storage.bind(action->objectName() + ".Checked", action);
}

void TablePage::layOut()
{
    setObjectName("tsViewEdit");
    m_grid->setObjectName("Grid");

    // Added first, the label is page 0 of the stack, which QStackedWidget shows until another page
    // is made current.
    m_noTable = new QLabel;
    m_noTable->setAlignment(Qt::AlignCenter);
    m_noTable->setForegroundRole(QPalette::PlaceholderText);
    m_stack = new QStackedWidget;
    m_stack->addWidget(m_noTable);
    m_stack->addWidget(m_grid);

    // The strip is a child of the page but joins none of the layouts below, so it has to be placed
    // elsewhere.
    m_toolStrip = new QWidget(this);
    // Beside the tabs there is room for the pictures only; the captions are the tool tips, and the same switches
    // stand named in the requisites panel.
    QToolBar* tools = makeToolBar(m_toolStrip, {EditAct, nullptr, ConGAct, ConVAct}, Qt::ToolButtonIconOnly);
    tools->setIconSize({16, 16});
    m_unsaved = new QLabel;
    m_unsaved->setContentsMargins(0, 0, 6, 0);
    m_unsaved->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_unsaved->setForegroundRole(QPalette::Link);
    auto* strip = new QHBoxLayout(m_toolStrip);
    strip->setContentsMargins({});
    strip->setSpacing(0);
    strip->addWidget(m_unsaved);
    strip->addWidget(tools);

    pnlInteractiveHC = new LiveCheckPanel("pnlInteractiveHC", tr("Гориз. контроль:"), rowErrorColor);
    pnlInteractiveVC = new LiveCheckPanel("pnlInteractiveVC", tr(" Верт. контроль:"), cellErrorColor);
    auto* reports = new QHBoxLayout;
    // The stretch factors share the spare width 2 to 3: of 500 pixels the horizontal report gets
    // about 200 and the vertical about 300.
    reports->addWidget(pnlInteractiveHC, 2);
    reports->addWidget(pnlInteractiveVC, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_stack, 1);
    layout->addLayout(reports);

    setPopupMenu(m_grid, {EditAct, SaveChangesAct, nullptr, ConGAct, ConVAct});
}

void TablePage::connectGrid()
{
    // The grid gets the address of the rows, so it shows what m_table holds at the time and needs
    // m_table to outlive its use of them.
    m_grid->setTable(&m_table.rows());
    m_grid->setEnterMove(Grid::EnterMove::Right);

    GridHooks& hooks = m_grid->hooks;
    hooks.style = std::bind_front(&TablePage::styleCell, this);
    hooks.key = std::bind_front(&TablePage::isRefusedKey, this);
    hooks.endOfTable = [this] { return moveToNextTable(); };
    hooks.invalidInput = [](const QString& text) { ShowInf(tr("Не вірне числове значення: ") + text); };
    hooks.acceptEdit = [this](const CellEdit& edit) {
        // Stays false unless store() returns true, so the grid learns that an edit was not taken.
        // The state is shown in both cases, as a store may change the checks and the unsaved mark.
        bool stored = false;
        runGuarded([&] { stored = m_table.store(edit.field, edit.before); });
        showState();
        return stored;
    };

    connect(m_grid, &Grid::currentCellChanged, this, [this] {
        // The cursor field must reach m_table before showState(), which asks m_table.cursor()
        // whether the current row and cell are in error.
        runGuarded([this] { m_table.setCursorField(m_grid->currentField()); });
        // A table that is being shown or saved shows its state once that is done.
        if (!m_isBusy)
            showState();
    });
    // Changes are saved while the rows still stand in their old order; the live checks are reset
    // once the new order is in place.
    connect(m_grid, &Grid::aboutToSort, this, [this] { runGuarded([this] { SaveTableChanges(false); }); });
    connect(m_grid, &Grid::sorted, this, [this] {
        m_table.ResetLiveChecks();
        showState();
    });
}

void TablePage::setActive(bool active)
{
    // reprocess in makeActions() reads this flag. Editing, saving and the two check switches are
    // not in the list below and keep their state.
    m_isActive = active;
    for (QAction* action :
         {AllLPZ, EmptyStrings, NPPAct, ColCaptionsAct, Columns, ClearTableAct, ClearRowAct, ClearColumnAct, RndTblAct})
        action->setEnabled(active);
}

void TablePage::layOutColumns()
{
    m_grid->UpdateTitles(m_table.facts(), m_shown.key().ogod);

    // This is a copy: nothing done to it shows until setColumns() hands it back. The three
    // difference fields must be among the columns, as the found index is used directly.
    QList<GridColumn> columns = m_grid->columns();
    for (const auto& [field, part] : differenceColumns) {
        GridColumn& column = columns[findColumn(columns, field)];
        column.visible = ConGAct->isChecked();
        // The two extra digits leave some room beside the title, measured in the grid's own font.
        column.width = m_grid->fontMetrics().horizontalAdvance(column.title + "00");
        // The text is looked up by row code each time it is asked for, so it follows the live
        // checks without the columns being laid out again. A row without an error gives an empty
        // text.
        column.displayText = [this, part = part](const MemTable&, int row) {
            const LiveChecks::RowError* error = m_table.checks().rowError(m_table.rowCode(row));
            return error ? error->*part : QString();
        };
        column.figureText = true;
    }
    m_grid->setColumns(std::move(columns));
    // Rows of many key sets cannot be told apart without their year and names.
    if (AllLPZ->isChecked())
        m_grid->revealFields(QStringList("OGOD") + existingNameFields());
    m_grid->setTitleLines(NPPAct->isChecked(), ColCaptionsAct->isChecked());
}

void TablePage::styleCell(int row, const GridColumn& column, GridCellStyle& style) const
{
    // With both a row and a cell error the double colour wins; with one of them its own colour is
    // used; with neither the background is left as it came.
    if (column.entry) {
        const RowCode code = m_table.rowCode(row);
        const bool inCell = m_table.checks().hasCellError({code, column.field});
        if (m_table.checks().rowError(code))
            style.background = inCell ? doubleErrorColor : rowErrorColor;
        else if (inCell)
            style.background = cellErrorColor;
    } else if (column.field == u"SHSTR1") {
        const t_program_settings& settings = get_program_settings();
        const bool numbered =
            m_table.facts().isIndicator() ? settings.PokRowsSequentialNumbering : settings.TableRowsSequentialNumbering;
        // The number is the place in the grid, not a stored value: row 0 shows "1", and after a
        // sort the numbers still run from the top. If any of the three conditions fails, the
        // branch below may blank the text instead, and otherwise the stored text stays.
        if (numbered && !AllLPZ->isChecked() && EmptyStrings->isChecked()) {
            style.text = QString::number(row + 1);
            style.alignment = Qt::AlignRight;
        } else if (settings.UseFirstRow && m_grid->table()->integer(row, "ShowFirst") == 1) {
            style.text.clear();
        }
    }
}

void TablePage::showState()
{
    const LiveChecks& checks = m_table.checks();
    const LiveChecks::Cell cursor = m_table.cursor();
    // A panel needs both its switch on and a table open; it is still given its contents while
    // hidden.
    pnlInteractiveHC->setVisible(ConGAct->isChecked() && m_table.isOpen());
    pnlInteractiveVC->setVisible(ConVAct->isChecked() && m_table.isOpen());
    pnlInteractiveHC->display(checks.horizontal(), checks.rowError(cursor.row));
    pnlInteractiveVC->display(checks.vertical(), checks.hasCellError(cursor), true);
    m_unsaved->setText(m_table.isChanged() ? tr("Є незбережені зміни") : QString());
    // Cell colours and difference texts are worked out on painting, so a repaint is enough to
    // bring them up to date.
    m_grid->viewport()->update();
}

} // namespace entry
