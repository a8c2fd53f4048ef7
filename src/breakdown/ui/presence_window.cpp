/*
 * Reports, for chosen tables, years and network nodes, whether data is stored, and lets the result
 * be viewed, previewed or written to a workbook. The constructor builds the selection panel, the
 * actions and the grid. form() then checks the choices and collects lines table by table into a
 * local table, which replaces the shown one at the end of an uncancelled run. The preview and the
 * workbook take the grid's present content, with headings made from the years of that last
 * finished run.
 */
#include "breakdown/ui/presence_window.h"

#include "breakdown/presence.h"
#include "core/database/connection.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/ui/actions.h"
#include "core/ui/command_menus.h"
#include "core/ui/run_guard.h"
#include "core/ui/trees/selection_panel.h"
#include "office/grid_output.h"
#include "office/show_workbook.h"
#include "office/ui/grid_preview.h"
#include "platform/data/mem_table.h"
#include "platform/widgets/grid/grid.h"
#include "platform/workbook/workbook.h"
#include "report_frame/year_entry.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>

#include "core/settings.h"
#include "core/ui/splitter.h"

namespace breakdown {

TControlDataTables::TControlDataTables(QWidget* parent)
    : TfrmModal(parent)
    , m_selection(new SelectionPanel(this, {.sharedKeys = false, .yearCaption = tr("Роки:")}))
    , m_years(new QLineEdit)
    , m_lines(new MemTable(this))
    , m_grid(new Grid)
{
    setWindowTitle(tr("Контроль наявності інформації"));
    m_years->setObjectName("EdYears");
    // The panel's own year editor is hidden but stays in the layout, because the position of the
    // list is looked up from it just below.
    m_selection->yearEdit().hide();
    // The list takes the place of the panel's one year, under the panel's caption.
    auto* yearRow = qobject_cast<QBoxLayout*>(m_selection->yearPane()->layout());
    yearRow->insertWidget(yearRow->indexOf(&m_selection->yearEdit()), m_years, 1);
    if (auto* yearLabel = m_selection->yearPane()->findChild<QLabel*>())
        yearLabel->setBuddy(m_years);

    QAction* formAction = makeAction(
        this,
        {"ActionControlData", tr("Формувати"), "view-refresh", "F3", tr("Сформувати звіт про наявність інформації")},
        [this] { form(); });
    // The action gets no handler here and starts disabled; form() and toWorkbook() hand it to
    // their RunGuard for the length of a run.
    m_cancel = makeAction(this, {"ActionCancel", tr("Скасувати"), "process-stop"});
    m_cancel->setEnabled(false);
    QAction* print = makeAction(this, {"ActionPrint", tr("Друк"), "x-office-spreadsheet", "F11", tr("Звіт в файл")},
                                [this] { toWorkbook(); });
    QAction* preview = makeAction(this, {"ActionPreview", tr("Попередній перегляд"), "document-preview", "Ctrl+F11"},
                                  [this] { office::previewGrid(*m_grid, headings()); });
    QAction* fit = makeAction(this, {"ActionAutoFitGridCols", tr("Автопідбір ширини стовпців"), "zoom-fit-width"},
                              [this] { m_grid->fitColumns(); });
    QAction* filter = makeAction(
        this, {.name = "ActionFilterRow", .text = tr("Показувати фільтр"), .icon = "view-filter", .checked = true}, {});
    connect(filter, &QAction::toggled, m_grid, &Grid::setFilterRowVisible);

    setUpReportWindow(
        *this, Command::ControlDataTablesAct,
        {makeMenu(this, tr("Режими"), {formAction, m_cancel}),
         makeMenu(this, tr("Друк"), {print, preview, nullptr, makeCommandAction(this, Command::PrintSetupAct)}),
         makeMenu(this, tr("Вид"),
                  {filter, fit, nullptr, m_selection->ShowEmptyAct, nullptr, m_selection->ConfigTableTreeAction,
                   m_selection->ConfigRozTreeAction, m_selection->ConfigLPUTreeAct})});
    frame()->addToolBar(makeToolBar(this, {formAction, m_cancel, nullptr, print, preview}));
    setUpGrid();
    QSplitter* sides = makeSplitter(Qt::Horizontal, m_selection, 1, m_grid, 3);
    frame()->setCentralWidget(sides);
    // Bound after setUpGrid(), which shows the filter row unconditionally. A hidden state restored
    // before that call would be overridden there, and the action and the grid would disagree.
    storeIn("TControlDataTables", "TControlDataTables").bind("ActionFilterRow.Checked", filter);
    resize(1280, 720);
    m_years->setText(QString::number(get_program_settings().DefYear));
}

TControlDataTables::~TControlDataTables()
{
    // The line table is a child of this window and is destroyed along with its other children, so
    // the grid lets go of it first and cannot reach a table that is already gone.
    m_grid->setTable(nullptr);
}

void TControlDataTables::setUpGrid()
{
    const QString name = tr("Назва");
    m_grid->setObjectName("gControlData");
    // The table gets its fields before the grid is attached, as the columns below refer to them by
    // name. form() builds its local table from the same presenceFields(), which keeps these
    // columns valid after each run.
    m_lines->reset(presenceFields());
    m_grid->setTable(m_lines);
    m_grid->setColumns({{"data_exists_text", tr("Дані")},
                        {"form_code", tr("Форма")},
                        {"form_name", name},
                        {"table_code", tr("Таблиця")},
                        {"table_name", name},
                        {"year", tr("Рік")},
                        {"raz_code", tr("Розріз")},
                        {"raz_name", name},
                        {"obl", tr("Область")},
                        {"obl_name", name},
                        {"grp", tr("Група")},
                        {"grp_name", name},
                        {"ter", tr("Територія")},
                        {"ter_name", name},
                        {"lpu", tr("ЛПЗ")},
                        {"lpu_name", name},
                        {"podr", tr("Підрозділ")},
                        {"podr_name", name},
                        {"rows", tr("Рядки з даними")}});
    m_grid->setFilterRowVisible(true);
    // Lines without data stand out in bold in the first column. The test reads the field
    // data_exists, which is not a column itself, rather than the displayed text, so it does not
    // depend on wording or translation.
    m_grid->hooks.style = [this](int row, const GridColumn& column, GridCellStyle& style) {
        if (column.field == "data_exists_text" && !m_lines->value(row, "data_exists").toBool())
            style.font.setBold(true);
    };
}

// Uses the years of the last finished run, not the text in the editor, which may have been changed
// since. Years 2021 and 2022 give a second line ending in "2021, 2022".
QStringList TControlDataTables::headings() const
{
    QStringList years;
    for (const int year : m_formedYears)
        years << QString::number(year);
    return {windowTitle(), tr("Звіт. рік: ") + years.join(", ")};
}

// Also returns false while another run is going on. A cancelled run returns true, since it did
// start, but leaves the previous lines and years in place.
bool TControlDataTables::form()
{
    if (isRunning())
        return false;
    const report_frame::YearList years = report_frame::ParseYearList(m_years->text());
    if (!years.ok()) {
        ShowWarn(years.error);
        m_years->setFocus();
        return false;
    }
    const Selection selection = m_selection->selection();
    if (selection.forms.empty()) {
        ShowInf(tr("Оберіть необхідні таблиці!"));
        m_selection->formsTree().setFocus();
        return false;
    }
    if (selection.nodes.empty()) {
        ShowInf(tr("Оберіть необхідні ЛПЗ!"));
        m_selection->networkTree().setFocus();
        return false;
    }

    RunGuard guard(*this, m_cancel);
    guard.startProgress(tr("Зачекайте..."), selection.tableCount());
    // Lines gather here and not in m_lines, so the grid keeps a complete earlier report until the
    // new one is complete too.
    MemTable lines(presenceFields());
    for (const SelectedForm& form : selection.forms) {
        for (const ReportTable& table : form.tables) {
            if (guard.cancelled())
                return true;
            const PresenceTable asked{form.shifr, form.name, table.tabl, table.name, form.sectionsToRun()};
            // A database error costs one table, not the report: it is logged, a failure line
            // stands in for the table, and the loop goes on. The transaction is obtained inside
            // the try for each table, so a DatabaseError from getting it is handled the same way.
            try {
                addPresenceLines(GetReadTransaction(), asked, years.years, selection.nodes, lines);
            } catch (const DatabaseError& error) {
                LogStr(table.tabl + ": " + error.message());
                lines.append(presenceFailure(asked));
            }
            guard.advance();
        }
    }
    // Years and lines change together, after the last chance to cancel, so that the headings match
    // the grid. The grid stays attached to the same MemTable object; just its content is replaced.
    m_formedYears = years.years;
    m_lines->resetFrom(std::move(lines));
    m_grid->fitColumns();
    return true;
}

// Does nothing while there are no lines, as before the first run. The headings become one title,
// joined by two spaces, and the workbook is shown only when the output reports success.
void TControlDataTables::toWorkbook()
{
    if (m_lines->totalCount() == 0)
        return;
    Workbook book;
    RunGuard guard(*this, m_cancel);
    if (office::ToExcelEh(book.sheet(0), m_grid->content(),
                          {.Title = headings().join("  "), .progress = &guard, .OwnProgress = true})
            .ok)
        office::showWorkbook(book);
}

} // namespace breakdown
