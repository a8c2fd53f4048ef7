/*
 * Builds the two record dialogs for indicator layouts and indicator definitions by binding the
 * record's columns to edits and lookup boxes. In the layout dialog the lists behind the indicator
 * boxes depend on a group worked out from the form and the table. That group is read before the
 * boxes are made, and a later change of either field passes through followField, which exchanges
 * the lists when the group differs. The definition dialog has no such dependence.
 */
#include "directories/structure/ui/indicator_dialogs.h"

#include "core/database/queries.h"
#include "directories/structure/indicator_directories.h"
#include "directories/structure/ui/forms_window.h"
#include "directories/structure/ui/table_row_column_window.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace directories {

namespace {

LookupBox* withTypedCode(LookupBox* box)
{
    box->setCodeEditable();
    return box;
}

Lookup indicatorsOf(const QString& group)
{
    // The lookup must arrive with at least two columns: the first is dropped, and the one that
    // moves into its place takes the new title.
    Lookup lookup = drop_down_sppok(group);
    lookup.columns.removeFirst();
    lookup.columns.first().title = QObject::tr("№ п/п");
    return lookup;
}

/// An indicator belongs to a form, so there is no empty choice.
Lookup formsOnly()
{
    // The new statement has no placeholders, so the parameters of the old one are cleared with it.
    Lookup lookup = drop_down_sforms();
    lookup.select = "select SHIFR, NAZV from SFORMS order by 1";
    lookup.parameters = {};
    return lookup;
}

} // namespace

TEditPokPmaket_Ed::TEditPokPmaket_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Макет"), parent)
    , m_group(groupOfRecord())
{
    const CodePicker pickTable = TEditTableRowColumn::selectTableCode;
    LookupBox* tableBox = withTypedCode(bindLookup("TABL", "Tabl", drop_down_stables(), pickTable));
    form().addRow(tr("Таблиця"), tableBox);
    form().addRow(tr("№ рядка"), bindEdit("STRTAB", "dbeStrTab"));
    form().addRow(tr("Таблиця розшифровки"), withTypedCode(bindLookup("NZAP", "Nzap", drop_down_stables(), pickTable)));
    form().addRow(tr("№ рядка розшифровки"), bindEdit("SHSTR", "dbeShstr"));
    form().addRow(tr("Форма"), withTypedCode(bindLookup("FORMA", "Forma", drop_down_sforms(tr("Не обрано")),
                                                        TEditForms::select_form_id)));
    form().addRow(tr("Рядок"), bindEdit("STROKA", "dbeStroka"));
    form().addRow(makeIndicatorBoxes());

    // Connected once m_indicators is filled, so the handler does not meet a half-built set of
    // boxes.
    connect(this, &RecordDialog::fieldChanged, this, &TEditPokPmaket_Ed::followField);
    tintFocusedControl();
    tableBox->setFocus();
}

QWidget* TEditPokPmaket_Ed::makeIndicatorBoxes()
{
    // The boxes run down one half and then the other. If the count were 20, rows would be 10, and
    // index 13 would land in row 3 with its label in grid column 2 and its box in column 3.
    constexpr int rows = LayoutColumnCount / 2;
    auto* boxes = new QWidget;
    boxes->setMinimumWidth(fontMetrics().horizontalAdvance(u'0') * 90);
    auto* layout = new QGridLayout(boxes);
    layout->setContentsMargins(0, 8, 0, 0);
    for (int index = 0; index < LayoutColumnCount; ++index) {
        const QString field = layoutField(index + 1);
        const int column = index / rows * 2;
        m_indicators.push_back(withTypedCode(bindLookup(field, field, indicatorsOf(m_group))));
        layout->addWidget(new QLabel(field), index % rows, column, Qt::AlignRight);
        layout->addWidget(m_indicators.back(), index % rows, column + 1);
        layout->setColumnStretch(column + 1, 1);
    }
    return boxes;
}

// The constructor calls this before any box exists. A failed query is shown and gives an empty
// group, so the dialog still opens.
QString TEditPokPmaket_Ed::groupOfRecord() const
{
    try {
        return indicatorGroup(record().text("FORMA"), record().text("TABL"));
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
        return {};
    }
}

void TEditPokPmaket_Ed::followField(const QString& field)
{
    // The list's first line, number 0, empties the column.
    if (field.startsWith(u'P') && record().text(field) == u"0")
        return setValue(field, {});
    if (field != u"TABL" && field != u"FORMA")
        return;
    // The lists are replaced only when the group really differs, since many changes of table or
    // form leave it the same. The old indicator values stay in the record.
    if (const QString group = groupOfRecord(); group != m_group) {
        m_group = group;
        for (LookupBox* box : m_indicators)
            box->setLookup(indicatorsOf(group));
    }
}

TEditPokSPPOK_Ed::TEditPokSPPOK_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Показники"), parent)
{
    LookupBox* formBox = withTypedCode(bindLookup("SHIFR", "Shifr", formsOnly(), TEditForms::select_form_id));
    form().addRow(tr("Форма"), formBox);
    form().addRow(tr("Група"), bindEdit("NGRUP", "dbeGroup"));
    form().addRow(tr("№ показника"), bindEdit("NPOKAZ", "dbeNumber"));
    form().addRow(tr("Чисельник"), bindEdit("CHISLIT", "dbeNumerator"));
    form().addRow(tr("Знаменник"), bindEdit("ZNAMET", "dbeDenominator"));
    form().addRow(tr("Множник"), bindEdit("MNOJIT", "dbeMultiplier"));
    tintFocusedControl();
    formBox->setFocus();
}

} // namespace directories
