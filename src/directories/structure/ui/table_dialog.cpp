/*
 * Builds the two-tab dialog that edits one table description: its structure on the first tab, its
 * print layout on the second. The make… methods create the groups and bind each control to a
 * record field, so edits go through the record that RecordDialog holds. The constructor then hooks
 * focus changes on the text, list and number controls, and eventFilter() passes a real departure
 * to leave(), which fills in or checks related fields. That path recognises controls by object
 * name, so the names given while building must match those tested there.
 */
#include "directories/structure/ui/table_dialog.h"

#include "core/grid/print_formats.h"
#include "core/ui/actions.h"
#include "core/ui/font_box.h"
#include "core/ui/help_window.h"
#include "core/ui/step_edit.h"
#include "directories/structure/tables_directory.h"
#include "directories/structure/ui/forms_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace directories {

namespace {

// Replaces the lookup's columns with the key and NAZV, so the query behind it must deliver both.
Lookup withTitles(Lookup lookup)
{
    lookup.columns = {{lookup.keyField, QObject::tr("Код форми"), 100}, {"NAZV", QObject::tr("Назва"), 420}};
    return lookup;
}

// Null is allowed, because focusWidget() returns null when nothing has the focus. The cast relies
// on the name "Margin" being given to StepEdit boxes alone, as makeMargins() does.
bool isWrongMargin(const QWidget* control)
{
    return control && control->objectName() == "Margin"
           && !CheckMarginCorrect(static_cast<const StepEdit*>(control)->text());
}

} // namespace

TEditTables_Ed::TEditTables_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Таблиці"), parent)
{
    setClosesAfterFailedPost();
    auto* pages = new QTabWidget;
    pages->setObjectName("Pages");
    pages->addTab(makeTablePage(), tr("Таблиця"));
    pages->addTab(makePrintPage(), tr("Параметри сторінки друку"));
    form().addRow(pages);

    // The search goes through the dialog's children, so it must come after the pages were added to
    // the form.
    auto* allColumns = findChild<QCheckBox*>("PRVGR");
    // Only a form code that begins with P, in either case, lets the user change PRVGR: "P12" or
    // "p12" enables the box, "F1" or an empty code disables it.
    bind("SHIFR", allColumns, [allColumns](const QVariant& form) {
        allColumns->setEnabled(form.toString().startsWith(u'P', Qt::CaseInsensitive));
    });
    // Runs after both pages are built, since controls added later would not be watched. Push
    // buttons, check boxes and radio buttons are left out, as leave() has nothing to do for them.
    for (QWidget* control : pages->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)
            || qobject_cast<QAbstractSpinBox*>(control))
            control->installEventFilter(this);
    }
    tintFocusedControl();
    focusField("SHIFR");
}

QWidget* TEditTables_Ed::makeTablePage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->addWidget(makeRequisites(), 0, 0, 1, 2);
    layout->addWidget(makeFields(tr("Структура"), {{tr("Кількість рядків"), "KSTROK"},
                                                   {tr("Кількість граф"), "KGRAF"},
                                                   {tr("Довжина графи"), "LEN"},
                                                   {tr("Кіль-ть десяткових знаків"), "KZPT"}}),
                      1, 0, 1, 2);
    layout->addWidget(makeNamesSource(tr("Розшифровка граф"), "NSH", "Nsh"), 2, 0);
    layout->addWidget(makeNamesSource(tr("Розшифровка рядків"), "NRASTR", "Nrastr"), 2, 1);
    layout->addWidget(makeFields(tr("Ширина стовбців розшифровки рядків для дисплея (знаків)"),
                                 {{tr("№ п/п"), "DLSHSTRD"}, {tr("Найменування"), "DLD"}}),
                      3, 0);
    layout->addWidget(makeFields(tr("Ширина стовбців розшифровки рядків для друку (знаків)"),
                                 {{tr("№ п/п"), "DLSHSTRP"}, {tr("Найменування"), "DLP"}}),
                      3, 1);
    layout->addWidget(makeFlag(tr("Номера рядків"), "PRKODIR", tr("Перекодування"),
                               tr("Якщо відмічено, то номера рядків такі: 1.0, 5.3, 10.28.\r\n"
                                  "Якщо не відмічено, то: 1, 2, 28.")),
                      4, 0);
    layout->addWidget(
        makeFlag(tr("Показники"), "PRVGR", tr("Розрахунок всіх граф (1 рік)"),
                 tr("Для розрахунку показників за 2 роки - необхідно зняти відмітку.\r\n \r\n"
                    "У даному випадку парні графи (2, 4, 6...) будуть розраховуватися відповідно довідника Алгоритмів "
                    "розрахунку показників. А непарні (1, 3, 5...) будуть копіюватись з парних граф минулого року "
                    "(наприклад графа 1 минулого року буде скопійована в графу 2 поточного року).\r\n \r\n"
                    "У довіднику Алгоритмів розрахунку показників, повинно бути описано у два рази менше граф ніж в "
                    "даному довіднику таблиць, так як друга половина буде копіюватися з минулого року.")),
        4, 1);

    auto* headers = new QGroupBox(tr("Рядки заголовків"));
    auto* lines = new QGridLayout(headers);
    const QStringList captions{tr("Заголовок 1"), tr("Заголовок 2"), tr("Заголовок 3"), tr("Заголовок 4")};
    // Two captioned edits share a grid row. For i = 2 the label lands in row 1, column 0 and its
    // edit in column 1; for i = 3 they take columns 2 and 3 of that row, bound to STR4.
    for (int i = 0; i < captions.size(); ++i) {
        const QString field = QString("STR%1").arg(i + 1);
        lines->addWidget(new QLabel(captions[i]), i / 2, i % 2 * 2);
        lines->addWidget(bindEdit(field, field), i / 2, i % 2 * 2 + 1);
    }
    layout->addWidget(headers, 5, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

QGroupBox* TEditTables_Ed::makeRequisites()
{
    auto* group = new QGroupBox(tr("Реквізити"));
    auto* layout = new QFormLayout(group);
    LookupBox* forms =
        bindLookup("SHIFR", "Shifr", withTitles({.select = "select * from sforms order by shifr", .keyField = "SHIFR"}),
                   TEditForms::select_form_id);
    // The shortcut opens the same picker as the lookup box itself, so both ways of choosing a form
    // end in the same field.
    makeAction(this, {"SelectFormAct", tr("Форми"), {}, "Ctrl+F1"}, [forms] { forms->pick(); });
    layout->addRow(tr("Форма"), forms);

    auto* code = new QHBoxLayout;
    layout->addRow(tr("Код, Назва"), code);
    // leave() looks for the name TABL to offer this code as the source of row names.
    code->addWidget(bindCodeEdit("TABL", "TABL"));
    code->addWidget(bindEdit("NAZV", "NAZV"));
    return group;
}

// Each field name serves as the control's name too. For LEN and KZPT this matters, because leave()
// picks them out by it.
QGroupBox* TEditTables_Ed::makeFields(const QString& title,
                                      std::initializer_list<std::pair<QString, const char*>> fields)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QHBoxLayout(group);
    for (const auto& [caption, field] : fields) {
        layout->addWidget(new QLabel(caption));
        layout->addWidget(bindEdit(field, field));
        layout->addStretch();
    }
    return group;
}

// Both sources of names, for columns and for rows, choose from the same list of tables.
QGroupBox* TEditTables_Ed::makeNamesSource(const QString& title, const char* field, const QString& name)
{
    auto* group = new QGroupBox(title);
    LookupBox* tables = bindLookup(field, name, withTitles(drop_down_stables()));
    // A new table names itself here before it is in the list.
    tables->setCodeEditable();
    (new QFormLayout(group))->addRow(tr("Код"), tables);
    return group;
}

QGroupBox* TEditTables_Ed::makeFlag(const QString& title, const char* field, const QString& text,
                                    const QString& explanation)
{
    auto* group = new QGroupBox(title);
    auto* explain = new QPushButton(QIcon::fromTheme("help-contextual"), tr("Роз’яснення"));
    // Without a focus policy a click on the button leaves the focus in the current field, so
    // asking for an explanation does not count as leaving it.
    explain->setFocusPolicy(Qt::NoFocus);
    connect(explain, &QPushButton::clicked, this, [explanation] { TFHelp::ShowInstance(explanation); });
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(bindCheckBox(field, field, text), 1);
    layout->addWidget(explain);
    return group;
}

QWidget* TEditTables_Ed::makePrintPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(makeOrientation());
    layout->addWidget(makeMargins());
    layout->addWidget(makeFont());
    layout->addStretch();
    return page;
}

QGroupBox* TEditTables_Ed::makeOrientation()
{
    auto* group = new QGroupBox(tr("Орієнтація"));
    auto* portrait = new QRadioButton(tr("Книжна"), group);
    auto* landscape = new QRadioButton(tr("Альбомна"), group);
    // 0 selects portrait and any other number landscape. A value that does not convert to a number
    // also reads as 0, so an unset field shows portrait.
    bind("ORIENT", portrait,
         [=](const QVariant& stored) { (stored.toInt() == 0 ? portrait : landscape)->setChecked(true); });
    // clicked comes only from the user, not from setChecked(), so showing a stored value does not
    // write it back to the record.
    connect(portrait, &QRadioButton::clicked, this, [this] { setValue("ORIENT", 0); });
    connect(landscape, &QRadioButton::clicked, this, [this] { setValue("ORIENT", 1); });
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(portrait);
    layout->addWidget(landscape, 1);
    return group;
}

QGroupBox* TEditTables_Ed::makeMargins()
{
    auto* group = new QGroupBox(tr("Поля (см)"));
    auto* layout = new QHBoxLayout(group);
    for (const auto& [caption, field] : {std::pair{tr("Верхнє"), "TMARGIN"},
                                         {tr("Нижнє"), "BMARGIN"},
                                         {tr("Ліве"), "LMARGIN"},
                                         {tr("Праве"), "RMARGIN"}}) {
        // The bound edit becomes the line edit of the step box, so typing and stepping change the
        // same text. The limits apply to stepping only; typed text is checked by isWrongMargin()
        // when the box loses focus.
        auto* margin = new StepEdit(bindEdit(field, field), 0.1, 0, 10);
        // All four boxes share one name, which lets a single test cover them; the field names stay
        // on the inner edits.
        margin->setObjectName("Margin");
        layout->addWidget(new QLabel(caption));
        layout->addWidget(margin);
        layout->addStretch();
    }
    return group;
}

QGroupBox* TEditTables_Ed::makeFont()
{
    auto* group = new QGroupBox(tr("Шрифт"));
    auto* names = new FontBox;
    names->setObjectName("FONTNAME");
    bind("FONTNAME", names, [names](const QVariant& name) { names->setFontName(name.toString()); });
    // The combo box has no bound line edit, so its text is carried to the record by hand.
    connect(names, &QComboBox::currentTextChanged, this, [this](const QString& name) { setValue("FONTNAME", name); });

    auto* layout = new QGridLayout(group);
    layout->addWidget(new QLabel(tr("Назва")), 0, 0);
    layout->addWidget(names, 0, 1);
    layout->addWidget(new QLabel(tr("Розмір")), 0, 2);
    layout->addWidget(new StepEdit(bindEdit("FONTSIZE", "FONTSIZE"), 1, 1, 20), 0, 3);
    layout->setColumnStretch(1, 1);

    auto* sample = new QLabel;
    sample->setFixedHeight(48);
    layout->addWidget(sample, 1, 1);
    // The size is limited before it reaches QFont, which needs a positive point size: 0 is shown
    // as 1 and 30 as 20. The record itself keeps the number entered.
    const auto showSample = [this, sample] {
        sample->setText(record().text("FONTNAME"));
        sample->setFont(QFont(sample->text(), int(std::clamp(record().number("FONTSIZE"), 1.0, 20.0))));
    };
    // With the label as context, the connection ends when the label is destroyed and the lambda
    // cannot run with a dead pointer.
    connect(this, &RecordDialog::fieldChanged, sample, showSample);
    // The signal reports changes only, so the first sample is drawn directly.
    showSample();
    return group;
}

bool TEditTables_Ed::eventFilter(QObject* watched, QEvent* event)
{
    // Losing the focus to another window or to a popup, such as an opened drop-down list, is not a
    // departure: the user is still busy with the field. The event is passed on in either case, so
    // the controls' own handling goes ahead.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leave(static_cast<QWidget*>(watched));
    }
    return RecordDialog::eventFilter(watched, event);
}

// At most one branch applies, chosen by the control's name and, for TABL, by the state of NRASTR.
void TEditTables_Ed::leave(QWidget* control)
{
    const QString name = control->objectName();
    // A table uses its own row names unless told otherwise: leaving TABL with "T1" in it puts "T1"
    // into a blank NRASTR. Once NRASTR is filled, later changes of TABL do not touch it.
    if (name == "TABL" && record().isBlank("NRASTR")) {
        setValue("NRASTR", record().value("TABL"));
    } else if (name == "LEN" || name == "KZPT") {
        // The fitting is done on a copy, so the dialog's record changes only through setValue().
        // Both fields are written whichever of them was left, because fitting one may alter the
        // other.
        DirectoryRecord fitted = record();
        fitPrecision(fitted);
        for (const char* field : {"LEN", "KZPT"})
            setValue(field, fitted.value(field));
    } else if (isWrongMargin(control)) {
        // The buttons must stay within reach: one cancels, the other says what is wrong.
        QTimer::singleShot(0, control, [this, control] {
            // The zero timer lets the focus settle, so focusWidget() is the control the user moved
            // to. A margin that is no longer visible is not called back. If the new control is a
            // wrong margin as well, it keeps the focus; otherwise the two would send it back and
            // forth without end.
            if (control->isVisible() && !qobject_cast<QPushButton*>(focusWidget()) && !isWrongMargin(focusWidget()))
                control->setFocus();
        });
    }
}

} // namespace directories
