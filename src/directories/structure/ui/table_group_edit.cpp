/*
 * Shows a dialog in which the user ticks the fields to change and gives each one a value, then
 * writes those values to all the tables passed in. Each editor is added through addChoice(), which
 * pairs it with a tick box and records in m_choices how to read its value. accept() walks that
 * list, collects the ticked fields and hands them to editTables(). If the table's column count or
 * number format was among them, it finishes by offering to recreate the data tables.
 */
#include "directories/structure/ui/table_group_edit.h"

#include "core/messages.h"
#include "core/ui/actions.h"
#include "core/ui/font_box.h"
#include "directories/frame/ui/lookup_box.h"
#include "directories/structure/bulk_edits.h"
#include "directories/structure/tables_directory.h"
#include "directories/structure/ui/tables_page.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

namespace directories {

namespace {

/// The most that a width column holds.
constexpr int widestColumn = 327;

} // namespace

// The form lives only for this call and works on its own list of records. Cancelling gives false
// with nothing written, since the only write is in accept().
bool TTableGroupEditForm::showForm(std::vector<DirectoryRecord> tables, QWidget* parent)
{
    return TTableGroupEditForm(std::move(tables), parent).exec() == Accepted;
}

TTableGroupEditForm::TTableGroupEditForm(std::vector<DirectoryRecord> tables, QWidget* parent)
    : TDictionaryEditParent(parent)
    , m_tables(std::move(tables))
{
    setWindowTitle(tr("Групове редагування довідника таблиць"));
    auto* layout = new QGridLayout(this);
    // The window follows the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(makeStructure(), 0, 0);
    layout->addWidget(makeWidths(tr("Ширина стовбців розшифровки рядків для дисплея (знаків)"), "DLSHSTRD", "DLD"), 1,
                      0);
    layout->addWidget(makeWidths(tr("Ширина стовбців розшифровки рядків для друку (знаків)"), "DLSHSTRP", "DLP"), 2, 0);
    layout->addWidget(makePrintPage(), 0, 1, 3, 1);
    layout->addWidget(makeOkCancel(this, tr("Зберегти")), 3, 0, 1, 2);
}

// The numbers are the least, the most and the starting value. The editors do not show what the
// tables hold now: ticking KSTROK and leaving its editor alone sets 1 row in every table.
QGroupBox* TTableGroupEditForm::makeStructure()
{
    auto* group = new QGroupBox(tr("Структура"));
    // The group box owns the layout, so the reference stays valid while the group exists.
    auto& rows = *new QFormLayout(group);
    addNumber(rows, "KSTROK", tr("Кількість рядків"), 1, 999, 1);
    addNumber(rows, "KGRAF", tr("Кількість граф"), 1, 999, 1);
    addNumber(rows, "LEN", tr("Довжина графи"), 1, 18, 1);
    addNumber(rows, "KZPT", tr("Кіль-ть десяткових знаків"), 0, 18, 0);
    addTable(rows, "NSH", tr("Розшифровка граф"));
    addTable(rows, "NRASTR", tr("Розшифровка рядків"));
    addFlag(rows, "PRKODIR", tr("Перекодування"));
    addFlag(rows, "PRVGR", tr("Розрахунок всіх граф"));
    return group;
}

QGroupBox* TTableGroupEditForm::makeWidths(const QString& title, const QString& numberField, const QString& nameField)
{
    auto* group = new QGroupBox(title);
    auto& rows = *new QFormLayout(group);
    addNumber(rows, numberField, tr("№ п/п"), 0, widestColumn, 5);
    addNumber(rows, nameField, tr("Найменування"), 0, widestColumn, 40);
    return group;
}

QGroupBox* TTableGroupEditForm::makePrintPage()
{
    auto* group = new QGroupBox(tr("Параметри сторінки друку"));
    auto& rows = *new QFormLayout(group);

    auto* orientation = new QWidget;
    auto* portrait = new QRadioButton(tr("Книжна"));
    auto* landscape = new QRadioButton(tr("Альбомна"));
    portrait->setObjectName("PortraitORIENTRadioBatton");
    landscape->setObjectName("LandscapeORIENTRadioBatton");
    // One side must be chosen from the start, because ticking ORIENT alone already sends a value:
    // 0, for portrait.
    portrait->setChecked(true);
    auto* sides = new QHBoxLayout(orientation);
    sides->setContentsMargins({});
    sides->addWidget(portrait);
    sides->addWidget(landscape);
    // Gives 1 for landscape and 0 for portrait, the same coding the single-record dialog uses.
    addChoice(rows, "ORIENT", tr("Орієнтація"), orientation, [landscape] { return int(landscape->isChecked()); });

    auto* margins = new QGroupBox(tr("Поля (см)"));
    auto& marginRows = *new QFormLayout(margins);
    for (const auto& [caption, field] : {std::pair{tr("Верхнє"), "TMARGIN"},
                                         {tr("Нижнє"), "BMARGIN"},
                                         {tr("Ліве"), "LMARGIN"},
                                         {tr("Праве"), "RMARGIN"}}) {
        auto* margin = new QDoubleSpinBox;
        margin->setRange(0, 10);
        // The box shows two decimals by default, so one step is its smallest visible change.
        margin->setSingleStep(0.01);
        margin->setValue(1.5);
        margin->setAlignment(Qt::AlignRight);
        margin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The rows go into the inner group, yet the choice joins the same m_choices list as the
        // rest, so accept() needs no special case for margins.
        addChoice(marginRows, field, caption, margin, [margin] { return margin->value(); });
    }
    rows.addRow(margins);

    auto* font = new QGroupBox(tr("Шрифт"));
    auto& fontRows = *new QFormLayout(font);
    auto* names = new FontBox;
    names->setFontName(QStringLiteral("Arial"));
    addChoice(fontRows, "FONTNAME", tr("Назва"), names, [names] { return names->currentText(); });
    addNumber(fontRows, "FONTSIZE", tr("Розмір"), 0, 24, 8);
    rows.addRow(font);
    return group;
}

// The value comes as a function, not as a ready value, because it must be read when the user
// accepts and not while the form is being built. The function holds a pointer to the editor, which
// the form owns.
void TTableGroupEditForm::addChoice(QFormLayout& rows, const QString& field, const QString& caption, QWidget* editor,
                                    std::function<QVariant()> value)
{
    auto* box = new QCheckBox(caption);
    // An editor that is itself a check box would clash with the tick box over the name, hence the
    // two patterns: PRVGR gives PRVGREnabledCheckBox and PRVGRCheckBox, while KSTROK gives
    // KSTROKCheckBox and KSTROKEdit.
    box->setObjectName(field + (qobject_cast<QCheckBox*>(editor) ? "EnabledCheckBox" : "CheckBox"));
    editor->setObjectName(field + (qobject_cast<QCheckBox*>(editor) ? "CheckBox" : "Edit"));
    // Matches the unticked box at the start; toggled is sent only when the state changes.
    editor->setEnabled(false);
    connect(box, &QCheckBox::toggled, editor, &QWidget::setEnabled);
    rows.addRow(box, editor);
    m_choices.push_back({field, box, std::move(value)});
}

// Values outside least and most cannot be entered, so accept() does no range check of its own.
void TTableGroupEditForm::addNumber(QFormLayout& rows, const QString& field, const QString& caption, int least,
                                    int most, int start)
{
    auto* number = new QSpinBox;
    number->setRange(least, most);
    number->setValue(start);
    number->setAlignment(Qt::AlignRight);
    number->setFixedWidth(fontMetrics().horizontalAdvance(u'0') * 11);
    addChoice(rows, field, caption, number, [number] { return number->value(); });
}

void TTableGroupEditForm::addTable(QFormLayout& rows, const QString& field, const QString& caption)
{
    auto* tables = new LookupBox(drop_down_stables(), field);
    tables->setMinimumWidth(fontMetrics().horizontalAdvance(u'0') * 45);
    // Starts on the list's current row, so that ticking the field without picking a table still
    // sends that row's code.
    tables->setKey(tables->rows().current("TABL"));
    addChoice(rows, field, caption, tables, [tables] { return tables->key(); });
}

void TTableGroupEditForm::addFlag(QFormLayout& rows, const QString& field, const QString& caption)
{
    auto* flag = new QCheckBox(tr("Так"));
    // Flags are sent as 1 or 0. An enabled but unticked flag is a real choice: it clears the field
    // in every table.
    addChoice(rows, field, caption, flag, [flag] { return int(flag->isChecked()); });
}

void TTableGroupEditForm::accept()
{
    QVariantMap values;
    for (const Choice& choice : m_choices) {
        if (choice.box->isChecked())
            values[choice.field] = choice.value();
    }
    // Returning before the base accept() keeps the form open, so the user can tick something or
    // cancel.
    if (values.isEmpty())
        return ShowInf(tr("Треба змінити хоча б одне поле!"));

    editTables(m_tables, values);
    TDictionaryEditParent::accept();
    // Other fields do not lead to the offer: changing FONTSIZE alone asks nothing, while changing
    // LEN does.
    if (values.contains("KGRAF") || values.contains("LEN") || values.contains("KZPT")) {
        QStringList codes;
        // TABL cannot be changed in this form, so these codes still name the edited tables.
        for (const DirectoryRecord& table : m_tables)
            codes << table.text("TABL");
        offerRecreation(codes, askTableRecreation);
    }
}

} // namespace directories
