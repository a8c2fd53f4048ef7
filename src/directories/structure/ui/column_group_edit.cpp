/*
 * Offers three fields, each with a check box that switches its edit on, and applies the chosen
 * values to a whole set of column names. Texts are parsed into m_values, a working copy of the
 * current record, and shown again from there. Accepting gathers the fields that are switched on
 * and hands them to editColumns together with all the records.
 */
#include "directories/structure/ui/column_group_edit.h"

#include "core/messages.h"
#include "core/text.h"
#include "core/ui/actions.h"
#include "directories/structure/bulk_edits.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace directories {

namespace {

// Decides a field's validator, its format on screen and what an erased text means.
bool isWidth(const QString& field)
{
    return field != "XLPREC";
}

QString shownText(const DirectoryRecord& values, const QString& field)
{
    return isWidth(field) ? fixedText(values.number(field), 2) : values.text(field);
}

} // namespace

void TColumnSprGroupEditFrm::show_for_edit(std::vector<DirectoryRecord> columns, const DirectoryRecord& current,
                                           QWidget* parent)
{
    TColumnSprGroupEditFrm(std::move(columns), current, parent).exec();
}

TColumnSprGroupEditFrm::TColumnSprGroupEditFrm(std::vector<DirectoryRecord> columns, DirectoryRecord current,
                                               QWidget* parent)
    : TDictionaryEditParent(parent)
    , m_columns(std::move(columns))
    , m_values(std::move(current))
{
    setWindowTitle(tr("Групове редагування довідника назв стовпців"));
    auto& rows = *new QGridLayout(this);
    rows.setSizeConstraint(QLayout::SetFixedSize);
    rows.setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(u'0') * 40);
    addField(rows, "WIDTHD", "WidthD", tr("Ширина дисплей"));
    addField(rows, "WIDTHP", "WidthP", tr("Ширина (друк)"));
    addField(rows, "XLPREC", "XLPrec", tr("Кількість десятинних") + u'\n' + tr("знаків для друку"));
    rows.addWidget(makeOkCancel(this, tr("Зберегти")), rows.rowCount(), 0, 1, 3);
}

void TColumnSprGroupEditFrm::addField(QGridLayout& rows, const QString& field, const QString& name,
                                      const QString& caption)
{
    auto* edit = new QLineEdit(shownText(m_values, field));
    edit->setObjectName(name + "Edt");
    edit->setAlignment(Qt::AlignRight);
    edit->setEnabled(false);
    // Either decimal separator may be typed: a width goes up to "99,99", the decimals up to five
    // digits. An empty text passes too, and takeText deals with it.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(isWidth(field) ? "\\d{0,2}([.,]\\d{0,2})?" : "\\d{0,5}"), edit));
    connect(edit, &QLineEdit::editingFinished, this, [this, field] { takeText(field); });
    m_edits[field] = edit;

    auto* box = new QCheckBox;
    box->setObjectName(name + "ChckBx");
    connect(box, &QCheckBox::toggled, edit, [edit](bool chosen) {
        edit->setEnabled(chosen);
        if (chosen)
            edit->setFocus(Qt::TabFocusReason);
    });

    // The edit is already in the map, so its size less one is the new row: 0 for the first field,
    // 2 for the third.
    const int row = int(m_edits.size()) - 1;
    rows.addWidget(new QLabel(caption), row, 0);
    rows.addWidget(edit, row, 1);
    rows.addWidget(box, row, 2);
}

/// A width that is erased comes back; erased decimals mean those of the table.
void TColumnSprGroupEditFrm::takeText(const QString& field)
{
    QLineEdit* edit = m_edits[field];
    if (const auto number = parseNumber(edit->text()))
        m_values.set(field, *number);
    else if (!isWidth(field))
        m_values.set(field, {});
    // Shows the value as it was understood: a typed "7,5" comes back with two decimals, an erased
    // width as it was before.
    edit->setText(shownText(m_values, field));
}

void TColumnSprGroupEditFrm::accept()
{
    QVariantMap values;
    // An enabled edit means a ticked box. The text is taken again here, so the result does not
    // depend on editingFinished having come first. Erased decimals enter the map as an empty value
    // and count as a change.
    for (const QString& field : m_edits.keys()) {
        if (m_edits[field]->isEnabled()) {
            takeText(field);
            values[field] = m_values.value(field);
        }
    }
    // Returns without calling the base accept, so the dialog stays open.
    if (values.isEmpty())
        return ShowInf(tr("Треба змінити хоча б одне поле!"));
    editColumns(m_columns, values);
    TDictionaryEditParent::accept();
}

} // namespace directories
