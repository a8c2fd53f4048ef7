/*
 * Shows the directory of form 47's algorithms as a grid beside a tree of tables, and edits one
 * record in a dialog. The window registers the dialog with its page, gives the coded columns their
 * lookups and turns a choice in the tree into a filter on TABL. In both the grid and the dialog
 * the list of columns depends on the table chosen in the same record.
 */
#include "summaries/calculated/ui/form47_editor.h"

#include "core/messages.h"
#include "core/version.h"
#include "directories/structure/ui/table_row_column_window.h"
#include "office/ui/grid_preview.h"
#include "platform/widgets/grid/grid.h"
#include "summaries/calculated/form47_directory.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

using namespace directories;

namespace summaries {

namespace {

const QString form47 = QStringLiteral("F47");

} // namespace

TEditSum47::TEditSum47()
    : TableDirectoryWindow(
        {.command = Command::F47Dov, .name = "EditSum47", .caption = windowCaption(title()), .VidFilterZ = true},
        {.kinds = {FormKind::Report}, .onlyForm = form47, .canHideTree = true, .withVisualisation = true})
    , m_algorithms(addPage(new DirectoryPage(form47Directory())))
{
    m_algorithms->editIn<TEditSum47_Ed>();
    m_algorithms->hooks.confirmDeletion = [](const DirectoryRecord&) {
        return ShowQuestion(tr("Ви дійсно бажаєте вилучити цей запис?"));
    };
    m_algorithms->setCellLookup("TABL", [] { return drop_down_stables(form47); });
    // Looks at the current row each time it is called, so the columns offered belong to the table
    // which that row names at that moment.
    m_algorithms->setCellLookup(
        "GR47", [this] { return drop_down_form_scol(cellText(m_algorithms->table().current("TABL"))); });
    m_algorithms->setCellLookup("PRZN", drop_down_prizn_sum47);

    tree().GetActiveTree().expandAll();
    tree().follow(*m_algorithms, "TABL");
    gridEditingAction();
    setUp(m_algorithms, standardBars());
}

// The window is a temporary that lives until exec() returns.
void TEditSum47::show_for_edit()
{
    TEditSum47().exec();
}

QString TEditSum47::title()
{
    return tr("Довідник алгоритмів розрахунку форми №47");
}

void TEditSum47::treeChosen()
{
    // The order of the algorithms runs across tables, so stepping through the list must not narrow it to one.
    if (m_algorithms->grid().hasFocus())
        return;
    // The narrowest choice wins: a table filters by its exact code, a form by the first three
    // characters of its own, so that F47 finds the codes beginning with F47. With neither chosen
    // the present filter stays.
    if (tree().hasReturnedToRoot())
        cancelFilter();
    else if (!tree().table().isEmpty())
        m_algorithms->filterByCode("TABL", tree().table());
    else if (!tree().form().isEmpty())
        m_algorithms->filterByPrefix("TABL", tree().form().left(3));
}

void TEditSum47::printPreview()
{
    office::previewGrid(m_algorithms->grid(), {title()});
}

// Binds each control to a field of the record and then lays them out in the order in which they
// are filled in.
TEditSum47_Ed::TEditSum47_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Алгоритми форми №47"), parent)
{
    QLineEdit* order = bindEdit("NPP", "dbeNpp");
    LookupBox* tables = bindLookup("TABL", "Tabl", drop_down_stables(form47), TEditTableRowColumn::selectTableCode);
    QLineEdit* rows = bindEdit("STR47", "dbeStr47");
    LookupBox* columns = bindLookup("GR47", "Gr47", numberedColumns(record.text("TABL")));
    tables->setCodeEditable();
    columns->setCodeEditable();
    // The validator goes on the line edit inside the lookup box and admits whole numbers from 0 to
    // 999. The dialog owns it.
    columns->findChild<QLineEdit*>()->setValidator(new QIntValidator(0, 999, this));
    // The list made above fits only the table the record had on opening. A change of TABL has to
    // load the columns of the new one, or those of the old table would still be offered.
    connect(this, &RecordDialog::fieldChanged, this, [this, columns](const QString& field) {
        if (field == u"TABL")
            columns->setLookup(numberedColumns(this->record().text("TABL")));
    });

    form().addRow(tr("№ п/п"), order);
    form().addRow(tr("Таблиця"), tables);
    form().addRow(tr("№ рядка"), rows);
    form().addRow(tr("№ графи"), columns);
    LookupBox* kinds = bindLookup("PRZN", "Przn", drop_down_prizn_sum47());
    // Room for about a hundred digits in the current font, so that the width follows the font
    // size.
    kinds->setMinimumWidth(fontMetrics().horizontalAdvance(u'0') * 100);
    form().addRow(tr("Признак"), kinds);
    form().addRow(tr("Умова"), bindEdit("USLTYP", "dbeUslTyp"));
    form().addRow(tr("Алгоритм"), bindEdit("ALG47", "dbeAlg47"));
    focusField("NPP");
}

} // namespace summaries
