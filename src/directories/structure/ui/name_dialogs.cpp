/*
 * Builds the record dialogs for row names and column names by binding each record's fields to
 * controls in a form layout. Both end by choosing the first field to fill in, and the column
 * dialog also ties one control's state to the column number.
 */
#include "directories/structure/ui/name_dialogs.h"

#include "core/settings.h"
#include "directories/structure/ui/table_row_column_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace directories {

TEditSras_Ed::TEditSras_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Назви рядків"), parent)
{
    form().addRow(tr("Таблиця"), bindLookup("NZAP", "Tabl", drop_down_stables(), TEditTableRowColumn::selectTableCode));
    form().addRow(tr("№ рядка"), bindEdit("SHSTR", "ShStrEdit"));
    form().addRow(tr("Назва"), bindEdit("NAIM", "NAIMEdit"));
    // Without this setting the box is not made, so the dialog offers no way to change SHOWFIRST.
    if (get_program_settings().UseFirstRow)
        form().addRow(QString(), bindCheckBox("SHOWFIRST", "ShowFirstChckBx", tr("Показувати першим")));
    // When the table is already filled in, typing starts at the row number.
    focusField(record.isBlank("NZAP") ? "NZAP" : "SHSTR");
}

TEditCol_Ed::TEditCol_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Зентрав - Назви стовпців"), parent)
{
    form().addRow(tr("Таблиця"), bindLookup("TABL", "Tabl", drop_down_stables(), TEditTableRowColumn::selectTableCode));
    form().addRow(tr("№ стовпця"), bindEdit("COL", "dbeCol"));
    form().addRow(tr("Назва"), bindMemo("NAME", "dbmName"));
    form().addRow(tr("Ширина (дисплей)"), bindEdit("WIDTHD", "dbeWidthD"));
    form().addRow(tr("Ширина (друк)"), bindEdit("WIDTHP", "dbeWidthP"));
    QLineEdit* decimals = bindEdit("XLPREC", "dbeXLPrec");
    form().addRow(tr("К-ть дес. знаків для друку"), decimals);

    // The label exists only after addRow, so it is looked up here.
    QWidget* caption = form().labelForField(decimals);
    // Label and edit are switched together: column "0" disables both, while "3" or an empty number
    // leaves them enabled.
    bind("COL", caption, [=](const QVariant& column) {
        for (QWidget* control : {caption, static_cast<QWidget*>(decimals)})
            control->setEnabled(cellText(column) != u'0');
    });
    focusField(record.isBlank("TABL") ? "TABL" : "COL");
}

} // namespace directories
