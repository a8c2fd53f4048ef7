/*
 * Edits the common print settings of tables in a dialog with tabs for the table, the paper and
 * printing by rows. The constructor builds the tabs, fills the first two from printSettings() and
 * greys out what the caller's switches forbid. On OK, accept() validates the input, reads the
 * controls back through entered(), saves the result and replaces the shared settings, which stay
 * untouched until then. The by-rows tab takes a separate path: its controls are bound by name to
 * m_byRows as they are made, and that object saves them.
 */
#include "office/ui/print_setup.h"

#include "core/grid/print_formats.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/ui/actions.h"
#include "core/ui/font_box.h"
#include "core/ui/step_edit.h"
#include "office/print_settings.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>

namespace office {

namespace {

// These indexes follow the order of the addTab() calls in the constructor, counted from 0; moving
// a tab means changing them too.
constexpr int paperPage = 1;
constexpr int byRowsPage = 2;
// The validator in makeFontBox() spells out the same limit as text, so the two have to change
// together.
constexpr int largestFont = 20;

// The object name is more than a label for by-rows radio buttons: choice() binds them under
// objectName().
template <class Control>
Control* makeControl(const QString& name, const QString& text)
{
    auto* control = new Control(text);
    control->setObjectName(name);
    return control;
}

// The layout makes the row the parent of its controls. enableControls() relies on this when it
// disables a whole row through one control's parentWidget().
QWidget* makeRow(const QList<QWidget*>& controls)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch();
    return row;
}

// Returns the owner it was given, so that calls can be nested to build a page in one expression.
// The owner becomes the parent of the controls, which also makes radio buttons stacked in one box
// exclude each other.
QWidget* stack(QWidget* owner, const QList<QWidget*>& controls)
{
    auto* layout = new QVBoxLayout(owner);
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch();
    return owner;
}

StepEdit* makeStepEdit(const QString& name, double step, double least, double most)
{
    auto* edit = new StepEdit(new QLineEdit, step, least, most);
    edit->setObjectName(name);
    return edit;
}

} // namespace

bool ShowPrintSetup(QWidget* parent, const PrintSetupSwitches& switches)
{
    return TPrintSetup(switches, parent).exec() == QDialog::Accepted;
}

TPrintSetup::TPrintSetup(const PrintSetupSwitches& switches, QWidget* parent)
    : TDictionaryEditParent(parent)
    , m_switches(switches)
    , m_byRows("FormParams", "PrintSetup")
    , m_pages(new QTabWidget)
{
    setWindowTitle(tr("Загальні параметри друку таблиць"));
    m_pages->setObjectName("Pages");
    m_pages->addTab(makeTablePage(), tr("Таблиця"));
    m_pages->addTab(makePaperPage(), tr("Сторінка"));
    m_pages->addTab(makeByRowsPage(), tr("Режим: Формувати в файл"));
    // A hidden tab keeps its index and its controls, so m_byRows still saves their values on OK.
    m_pages->setTabVisible(byRowsPage, switches.PrintByRowsVis);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(makeOkCancel(this, tr("ОК")));

    // Must come before the connections below. With fitting switched off and 3 pages stored,
    // setting the spin box would otherwise emit valueChanged and tick the fit box on opening.
    load(printSettings());
    // Called by hand because the template box is not connected yet, and loading may leave it
    // unchanged and so emit nothing.
    enableControls();
    connect(m_byTemplate, &QCheckBox::toggled, this, &TPrintSetup::enableControls);
    // Changing the number of pages implies that fitting is wanted; ticking the box in turn moves
    // the focus to the number.
    connect(m_pagesWide, &QSpinBox::valueChanged, this, [this] { m_fit->setChecked(true); });
    connect(m_fit, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_pagesWide->setFocus();
    });
    m_pages->setFocus();
}

QWidget* TPrintSetup::makeTablePage()
{
    m_byTemplate = makeControl<QCheckBox>("ByTemplate", tr("Друк за шаблоном (при його наявновсті)"));
    m_titleRows = makeControl<QCheckBox>("PrintTitleRows", tr("Заголовки стовпців на кожній сторінці"));
    m_titleRowsFull = makeControl<QCheckBox>("PrintTitleRowsFull", tr("Повна шапка"));
    m_borderColumns = makeControl<QCheckBox>("PrintBorderCols", tr("Стовпці"));
    m_borderRows = makeControl<QCheckBox>("PrintBorderRows", tr("Рядки"));
    m_titleColumns = makeControl<QCheckBox>("PrintTitleColumns", tr("Крізні стовпці"));

    QWidget* templateBox = stack(new QGroupBox(tr("Шаблон")), {m_byTemplate});
    // The template box is hidden, yet its check box still takes part: load() fills it, entered()
    // returns it, and enableControls() lets it lock the borders and the full heading.
    templateBox->hide();
    return stack(new QWidget, {templateBox, stack(new QGroupBox(tr("Шапка")), {m_titleRows, m_titleRowsFull}),
                               stack(new QGroupBox(tr("Межі")), {m_borderColumns, m_borderRows}),
                               stack(new QGroupBox(tr("Крізні стовпці")), {m_titleColumns})});
}

QWidget* TPrintSetup::makePaperPage()
{
    m_portrait = makeControl<QRadioButton>("Portrait", tr("Книжна"));
    m_landscape = makeControl<QRadioButton>("Landscape", tr("Альбомна"));
    m_fit = makeControl<QCheckBox>("FitToPageWideUse", tr("Розташувати на"));
    m_pagesWide = new QSpinBox;
    m_pagesWide->setObjectName("FitToPageWide");
    // The spin box clamps what load() gives it, so a stored 0 appears, and is saved on OK, as 1.
    m_pagesWide->setRange(1, 32767);
    m_commonPage = makeControl<QRadioButton>("UseCommonPageParams",
                                             tr("Для всіх таблиць загальні параметри задані в даному вікні"));
    m_ownPage = makeControl<QRadioButton>("UseTablePageParams",
                                          tr("Для кожної таблиці відповідні параметри з довідника таблиць"));

    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->addWidget(stack(new QGroupBox(tr("Орієнтація")), {m_portrait, m_landscape}), 0, 0);
    layout->addWidget(makeMarginsBox(), 0, 1);
    layout->addWidget(makeFontBox(), 1, 0, 1, 2);
    layout->addWidget(
        stack(new QGroupBox(tr("Масштаб")), {makeRow({m_fit, m_pagesWide, new QLabel(tr("стор. в ширину"))})}), 2, 0, 1,
        2);
    layout->addWidget(stack(new QGroupBox(tr("Застосування параметрів друку")), {m_commonPage, m_ownPage}), 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    return page;
}

// The order top, bottom, left, right fixes the indexes 0 to 3 of m_margins, which load(),
// validate() and entered() use without names.
QWidget* TPrintSetup::makeMarginsBox()
{
    const QStringList names{"TopMargin", "BottomMargin", "LeftMargin", "RightMargin"};
    const QStringList captions{tr("Верхнє"), tr("Нижнє"), tr("Ліве"), tr("Праве")};
    auto* box = new QGroupBox(tr("Поля (см)"));
    auto* layout = new QGridLayout(box);
    for (int side = 0; side < names.size(); ++side) {
        m_margins[side] = makeStepEdit(names[side], 0.1, 0, 10);
        // Sides fill the grid column by column, two per column pair. Side 2, the left margin, gets
        // row 0 with its label in column 2 and its editor in column 3; side 1, the bottom one,
        // gets row 1 and columns 0 and 1.
        layout->addWidget(new QLabel(captions[side]), side % 2, side / 2 * 2, Qt::AlignRight);
        layout->addWidget(m_margins[side], side % 2, side / 2 * 2 + 1);
    }
    return box;
}

QWidget* TPrintSetup::makeFontBox()
{
    m_fontName = new FontBox;
    m_fontName->setObjectName("FontName");
    m_fontSize = makeStepEdit("FontSize", 1, 1, largestFont);
    // Accepts whole sizes from 1 to 20; the empty last alternative lets the user clear the field
    // before typing another size. Typing 0 or 21 is blocked.
    m_fontSize->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression("[1-9]|1\\d|20|"), this));
    connect(m_fontSize->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& size) {
        // A cleared field converts to 0, which is no usable point size, so the list keeps the last
        // valid one.
        if (size.toInt() > 0)
            m_fontName->view()->setFont(QFont(font().family(), size.toInt()));
    });
    return stack(new QGroupBox(tr("Шрифт")),
                 {makeRow({new QLabel(tr("Назва")), m_fontName, new QLabel(tr("Розмір")), m_fontSize})});
}

QWidget* TPrintSetup::makeByRowsPage()
{
    // The default is set before binding, and the name serves both as object name and as key in
    // m_byRows.
    const auto option = [this](const QString& name, const QString& text, bool on = true) {
        auto* box = makeControl<QCheckBox>(name, text);
        box->setChecked(on);
        m_byRows.bind(name, box);
        return box;
    };
    // The two buttons have no common parent yet at this point, so the group is what makes them
    // exclude each other while they are checked and bound. Both are bound, each under its own
    // name.
    const auto choice = [this](QRadioButton* first, QRadioButton* second) {
        auto* group = new QButtonGroup(this);
        group->addButton(first);
        group->addButton(second);
        first->setChecked(true);
        m_byRows.bind(first->objectName(), first);
        m_byRows.bind(second->objectName(), second);
    };

    auto* named = makeControl<QRadioButton>("RequisiteNames", tr("Так"));
    auto* unnamed = makeControl<QRadioButton>("NoRequisiteNames", tr("Ні"));
    choice(named, unnamed);
    QWidget* heading =
        stack(new QGroupBox(tr("Заголовок")),
              {makeRow({new QLabel(tr("Друкувати назви реквізитів: ")), named, unnamed}),
               option("SummaryDate", tr("Дата зводу")), option("FormName", tr("Назва форми")),
               option("Requisites", tr("Реквізити")),
               option("RequisiteInOneColumn", tr("Назва та значення реквізиту") + tr(" в одному стовбці"), false),
               option("TableName", tr("Назва таблиці")), option("RowNumber", tr("Номер рядка перед назвою")),
               option("RowName", tr("Назва рядка"))});

    auto* configured = makeControl<QRadioButton>("ConfiguredNameWidth", tr("З конфігурації"));
    auto* fixed = makeControl<QRadioButton>("FixedNameWidth", tr("Фіксована"));
    choice(configured, fixed);
    auto* width = new QSpinBox;
    width->setObjectName("NameWidth");
    width->setRange(0, 9999);
    width->setValue(30);
    m_byRows.bind("NameWidth", width);
    // The connection below reports only later changes, so the starting state is read from the
    // button here, after it has been bound.
    width->setEnabled(fixed->isChecked());
    connect(fixed, &QRadioButton::toggled, width, &QWidget::setEnabled);
    QWidget* table = stack(new QGroupBox(tr("Таблиця")),
                           {option("RowNameInTable", tr("Друкувати назву рядка в  таблиці")),
                            makeRow({new QLabel(tr("Ширина стовбця - Найменування: ")), fixed, width, configured})});

    return stack(new QWidget,
                 {heading, table, option("RowOnNewPage", tr("Починати друк рядка з нової сторінки"), false)});
}

// The counterpart of entered(): a setting added to one needs its line in the other, or OK would
// not keep it. Only the chosen button of each radio pair is checked, as its partner in the same
// group box then clears itself.
void TPrintSetup::load(const PrintSettings& settings)
{
    m_byTemplate->setChecked(settings.ByTemplate);
    m_titleRows->setChecked(settings.PrintTitleRows);
    m_titleRowsFull->setChecked(settings.PrintTitleRowsFull);
    m_titleColumns->setChecked(settings.PrintTitleColumns);
    m_borderColumns->setChecked(settings.PrintBorderCols);
    m_borderRows->setChecked(settings.PrintBorderRows);

    (settings.PrintPageOrientation == PageOrientation::Landscape ? m_landscape : m_portrait)->setChecked(true);
    (settings.UseCommonPageParams ? m_commonPage : m_ownPage)->setChecked(true);
    m_margins[0]->lineEdit()->setText(QString::number(settings.TopMargin));
    m_margins[1]->lineEdit()->setText(QString::number(settings.BottomMargin));
    m_margins[2]->lineEdit()->setText(QString::number(settings.LeftMargin));
    m_margins[3]->lineEdit()->setText(QString::number(settings.RightMargin));

    m_fontName->setFontName(settings.FontName);
    m_fontSize->lineEdit()->setText(QString::number(settings.FontSize));
    m_fit->setChecked(settings.FitToPageWideUse);
    m_pagesWide->setValue(settings.FitToPageWide);
}

// Runs once on opening and again whenever the template box is toggled. Greying out a control does
// not clear it, so its value is still saved on OK.
void TPrintSetup::enableControls()
{
    // The template counts only if the caller allows it: with ByTemplateEnabled false, a ticked box
    // leaves the borders and the full heading to their own switches.
    const bool byTemplate = m_switches.ByTemplateEnabled && m_byTemplate->isChecked();
    m_byTemplate->setEnabled(m_switches.ByTemplateEnabled);
    m_titleRows->setEnabled(m_switches.TitleRowsEnabled);
    m_titleRowsFull->setEnabled(m_switches.TitleRowsFullEnabled && !byTemplate);
    m_titleColumns->setEnabled(m_switches.TitleColsEnabled);
    m_borderColumns->setEnabled(m_switches.BorderColsEnabled && !byTemplate);
    m_borderRows->setEnabled(m_switches.BorderRowsEnabled && !byTemplate);
    // The parent is the row made by makeRow(), so the check box, the number and the label are
    // disabled together.
    m_fit->parentWidget()->setEnabled(m_switches.FitToPageWideEnabled);
    // Here the parent is the group box, which covers both radio buttons.
    m_commonPage->parentWidget()->setEnabled(m_switches.PageParamsUsingEnabled);
}

// Stops at the first bad field, so the user gets one message at a time. It has to pass before
// entered() runs, because that method unwraps the parsed numbers with value().
bool TPrintSetup::validate()
{
    const QStringList sides{tr("верхнього"), tr("нижнього"), tr("лівого"), tr("правого")};
    for (int side = 0; side < sides.size(); ++side) {
        if (!CheckMarginCorrect(m_margins[side]->text()))
            return refuse(tr("Невірно задано значення %1 поля!").arg(sides[side]), m_margins[side]);
    }
    if (m_fontName->currentText().isEmpty())
        return refuse(tr("Не вказано назва шрифту!"), m_fontName);
    if (!parseNumber(m_fontSize->text()))
        return refuse(tr("Не вказано значення розміру шрифту!"), m_fontSize);
    return true;
}

// Always returns false, so validate() can report and fail in one statement. It opens the paper tab
// whatever the control, which fits as long as the checked fields are all on that tab.
bool TPrintSetup::refuse(const QString& message, QWidget* control)
{
    Msg_Dlg(message, MessageKind::Warning, {Answer::Ok}, Answer::Ok, windowTitle());
    // The tab is switched first, since a control on a hidden page cannot take the keyboard focus
    // at once.
    m_pages->setCurrentIndex(paperPage);
    control->setFocus();
    return false;
}

// Designated initialisers must keep the order in which PrintSettings declares its fields. The font
// size is rounded to a whole number because the parsed value need not be one.
PrintSettings TPrintSetup::entered() const
{
    return {.ByTemplate = m_byTemplate->isChecked(),
            .PrintTitleRows = m_titleRows->isChecked(),
            .PrintTitleRowsFull = m_titleRowsFull->isChecked(),
            .PrintTitleColumns = m_titleColumns->isChecked(),
            .PrintBorderCols = m_borderColumns->isChecked(),
            .PrintBorderRows = m_borderRows->isChecked(),
            .UseCommonPageParams = m_commonPage->isChecked(),
            .PrintPageOrientation = m_landscape->isChecked() ? PageOrientation::Landscape : PageOrientation::Portrait,
            .TopMargin = parseNumber(m_margins[0]->text()).value(),
            .BottomMargin = parseNumber(m_margins[1]->text()).value(),
            .LeftMargin = parseNumber(m_margins[2]->text()).value(),
            .RightMargin = parseNumber(m_margins[3]->text()).value(),
            .FontName = m_fontName->currentText(),
            .FontSize = qRound(parseNumber(m_fontSize->text()).value()),
            .FitToPageWideUse = m_fit->isChecked(),
            .FitToPageWide = m_pagesWide->value()};
}

void TPrintSetup::accept()
{
    // Returning without calling the base class keeps the dialog open for correction.
    if (!validate())
        return;
    const PrintSettings settings = entered();
    settings.save();
    // Assigns to the shared object itself, so later readers of printSettings() see the new values
    // without loading them again.
    printSettings() = settings;
    m_byRows.save();
    // Comes last, since it ends the dialog and everything should be stored by the time the caller
    // of ShowPrintSetup() gets true.
    TDictionaryEditParent::accept();
}

} // namespace office
