/*
 * Runs the window in which the user picks a form, ticks its tables, edits the requisites and
 * prints the form or a blank of it. The constructor builds the controls, loads the forms, binds
 * the stored options and selects a form; FormShow() then fills in the requisites. A start button
 * gathers the state of the controls into one request and hands it to printForm() with a set of
 * hooks, under a guard that lasts as long as the run. The title requisites are kept in an ini
 * file, while those of the form are looked up by the key that the window was opened with.
 */
#include "office/ui/form_print_window.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/ui/actions.h"
#include "core/ui/protocol_view.h"
#include "core/ui/run_guard.h"
#include "office/form_print/form_print.h"
#include "office/form_print/word_processor_document.h"
#include "platform/files/ini_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace office {
namespace {

// The ini section that FillRequisites() reads and SavePrintProps() writes.
const QString Props = QStringLiteral("props");

// No separator is put in between, so the directory must come with its trailing one.
QString requisiteFile()
{
    return GetIniDir() + "print_form.ini";
}

QLineEdit* lineEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // A long value can be read in full.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) { edit->setToolTip(text); });
    return edit;
}

/// The first name that the statement gives, or nothing when it fails.
QString lookUp(const QString& sql, const Parameters& parameters)
{
    try {
        Statement statement(GetReadTransaction(), sql);
        statement.execute(parameters);
        return statement.next() ? statement[0].toString().trimmed() : QString();
    } catch (const DatabaseError& error) {
        // Only logged, without a message: the field stays empty and the user can still type the
        // name.
        logDatabaseError(error);
        return {};
    }
}

} // namespace

// Set from outside the window. It receives the current form's code and may replace it; a result of
// false leaves the window as it is. While no function is set, the directory button does nothing.
std::function<bool(QString& code)> TFormPrint::chooseForm;

// The order matters: the protocol panel must exist before makeControls() puts it into the
// splitter, and the controls before the forms are loaded and the options bound. A blank form code
// is allowed; SelectForm() then does nothing, and FormShow() takes the first form of the list.
TFormPrint::TFormPrint(const QString& form, const ReportKey& key, QWidget* parent)
    : TfrmModal(parent)
    , m_key(key)
    , m_protocol(new ProtocolPanel(tr("Протокол"), {tr("Дія (Опис)"), tr("Ім'я таблиці")}, this))
{
    setObjectName("TFormPrint");
    setWindowTitle(tr("Друк форми"));
    setWindowIcon(QIcon::fromTheme("x-office-document"));
    makeControls();
    resize(1100, 700);

    loadForms();

    // Bound after makeControls() has set the defaults, so that a stored value replaces a default
    // and not the other way round.
    WindowStorage& storage = storeIn("FormParams", "TFormPrint");
    storage.bindPlacement(this);
    storage.bind("PrintTitle", m_printTitle);
    storage.bind("PrintForm", m_printForm);
    storage.bind("TemplateFormat", m_templateFormat);
    storage.bind("UserFormat", m_userFormat);
    storage.bind("FontSize", m_fontSize);
    storage.bind("Alignment", m_alignment);
    storage.bind("Bold", m_bold);
    storage.bind("Algorithm1", m_algorithm1);
    storage.bind("Algorithm2", m_algorithm2);
    storage.bind("ReplaceZero", ReplaceZeroCBox);
    storage.bind("Columns", ListView2->header());
    storage.bind("Protocol", m_splitter);
    // Called by hand because the default format is chosen before the signal is connected, and a
    // stored choice equal to the default changes nothing. Without this the font controls would
    // stay enabled under the template's format.
    RadioButton1Click();

    SelectForm(form);
}

// Leaves the combo box on whatever item it falls on, so each caller goes on to SelectForm(). After
// a failed query the user is told and the list holds only what was read until then.
void TFormPrint::loadForms()
{
    // Clearing and filling move the current item, which no listener should take for a choice.
    const QSignalBlocker quiet(FormLkpCmb);
    FormLkpCmb->clear();
    try {
        Statement forms(GetReadTransaction(), "select SHIFR, NAZV from SFORMS order by 1");
        forms.execute();
        // The name is what the user sees; the code is kept as the item's data, by which
        // SelectForm() finds it.
        while (forms.next())
            FormLkpCmb->addItem(forms[1].toString().trimmed(), forms[0].toString().trimmed());
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
    }
}

// Returns only when the window has been closed; the window lives on the stack and goes with the
// call.
void TFormPrint::show_form(const QString& form, const ReportKey& key)
{
    TFormPrint window(form, key);
    window.exec();
}

void TFormPrint::makeControls()
{
    auto* layout = new QVBoxLayout(this);

    auto* formRow = new QHBoxLayout;
    auto* formLabel = new QLabel(tr("Форма:"), this);
    FormLkpCmb = new QComboBox(this);
    FormLkpCmb->setObjectName("FormLkpCmb");
    FormLkpCmb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    formLabel->setBuddy(FormLkpCmb);
    FormBtn = new QPushButton(QIcon::fromTheme("view-list-details"), {}, this);
    FormBtn->setObjectName("FormBtn");
    FormBtn->setToolTip(tr("Довідник форм"));
    formRow->addWidget(formLabel);
    formRow->addWidget(FormLkpCmb, 1);
    formRow->addWidget(FormBtn);
    layout->addLayout(formRow);
    // This signal comes from the user's choice and not from setCurrentIndex(), so SelectForm()
    // cannot trigger itself through it.
    connect(FormLkpCmb, &QComboBox::activated, this, [this] {
        // Picking the current form again must not reload its tables, because that would tick all
        // of them and lose the user's selection.
        if (FormLkpCmb->currentData().toString() != m_form)
            SelectForm(FormLkpCmb->currentData().toString());
    });
    connect(FormBtn, &QPushButton::clicked, this, [this] {
        QString code = m_form;
        if (!chooseForm || !chooseForm(code))
            return;
        // The directory may have added, renamed or removed forms.
        loadForms();
        // Reloading has lost the position in the list, so the form is selected again even when its
        // code is the same. Its tables come back ticked.
        SelectForm(code);
    });

    auto* groups = new QHBoxLayout;
    groups->addWidget(makeTitleGroup(), 1);
    groups->addWidget(makeFormGroup(), 1);
    groups->addWidget(makeSettingsGroup());
    layout->addLayout(groups);

    // Kept as a member because the constructor binds its position to the stored options.
    m_splitter = new QSplitter(Qt::Vertical, this);
    auto* splitter = m_splitter;
    auto* tables = new QGroupBox(tr("Таблиці"), splitter);
    auto* tablesLayout = new QVBoxLayout(tables);
    ListView2 = new QTreeWidget(tables);
    ListView2->setObjectName("ListView2");
    ListView2->setRootIsDecorated(false);
    ListView2->setHeaderLabels({tr("Код"), tr("Назва")});
    tablesLayout->addWidget(ListView2);
    splitter->addWidget(tables);
    splitter->addWidget(m_protocol);
    layout->addWidget(splitter, 1);
    // The protocol takes half of the lower area.
    splitter->setSizes({1, 1});

    // The two actions serve the popup menu of the list as well as the buttons below, so both ways
    // do the same.
    auto* tick =
        makeAction(this, {"CheckTables", tr("Відмітити всі таблиці"), "edit-select-all"}, [this] { tickAll(true); });
    auto* untick = makeAction(this, {"UnCheckTables", tr("Зняти відмітку з усіх таблиць"), "edit-select-none"},
                              [this] { tickAll(false); });
    setPopupMenu(ListView2, {tick, untick});

    auto* buttons = new QHBoxLayout;
    m_start = new QPushButton(QIcon::fromTheme("document-print"), tr("Сформувати"), this);
    m_cancel = new QPushButton(QIcon::fromTheme("process-stop"), tr("Скасувати"), this);
    m_blank = new QPushButton(QIcon::fromTheme("document-new"), tr("Пустий бланк"), this);
    m_tickAll = new QPushButton(QIcon::fromTheme("edit-select-all"), tr("Відмітити всі табиці"), this);
    m_untickAll = new QPushButton(QIcon::fromTheme("edit-select-none"), tr("Зняти відмітку з усіх таблиць"), this);
    // There is nothing to cancel yet; print() hands this button to the guard of each run.
    m_cancel->setEnabled(false);
    m_start->setObjectName("BitBtn2");
    m_cancel->setObjectName("BitBtn1");
    m_blank->setObjectName("btn1");
    for (QPushButton* button : {m_start, m_cancel, m_blank, m_tickAll, m_untickAll})
        buttons->addWidget(button);
    // Enter in a field must neither start a run nor open the forms directory.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    buttons->addStretch();
    auto* close = new QPushButton(QIcon::fromTheme("window-close"), tr("Вихід"), this);
    close->setToolTip(tr("Закрити вікно (Esc)"));
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // This button is made after the loop that switches the automatic default off, so it needs a
    // call of its own.
    close->setAutoDefault(false);
    connect(m_start, &QPushButton::clicked, this, [this] { print(false); });
    connect(m_blank, &QPushButton::clicked, this, [this] { print(true); });
    connect(m_tickAll, &QPushButton::clicked, tick, &QAction::trigger);
    connect(m_untickAll, &QPushButton::clicked, untick, &QAction::trigger);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// The six text fields made here are kept from one printing to the next, in the file that
// requisiteFile() names.
QWidget* TFormPrint::makeTitleGroup()
{
    auto* group = new QGroupBox(tr("Реквізити титульного листа та підпису"), this);
    auto* form = new QFormLayout(group);
    m_organisation = lineEdit(group);
    m_address = lineEdit(group);
    m_code1 = lineEdit(group);
    m_code2 = lineEdit(group);
    m_director = lineEdit(group);
    m_performer = lineEdit(group);
    m_organisation->setObjectName("org_nazv");
    // Starts at today each time the window is made; the date is neither read from the requisite
    // file nor written to it.
    m_date = new QDateEdit(QDate::currentDate(), group);
    m_date->setDisplayFormat("dd.MM.yyyy");
    m_date->setCalendarPopup(true);
    form->addRow(tr("Організація:"), m_organisation);
    form->addRow(tr("Адреса:"), m_address);
    form->addRow(tr("Код за ЄДРПОУ:"), m_code1);
    // The line break with its \r is part of the text by which tr() finds a translation, so the \r
    // is taken out of the result and not of the source text.
    form->addRow(tr("Код території\r\n(КОАТУУ):").remove(u'\r'), m_code2);
    form->addRow(tr("Керівник:"), m_director);
    form->addRow(tr("Виконавець:"), m_performer);
    form->addRow(tr("Дата звіту:"), m_date);
    return group;
}

// These fields are text for the printout. Changing the year or the region here does not change
// which data is asked for, because the request takes its key from m_key. What is typed is not
// saved either.
QWidget* TFormPrint::makeFormGroup()
{
    auto* group = new QGroupBox(tr("Реквізити форми"), this);
    auto* form = new QFormLayout(group);
    m_year = lineEdit(group);
    m_region = lineEdit(group);
    m_group = lineEdit(group);
    m_territory = lineEdit(group);
    m_facility = lineEdit(group);
    m_subdivision = lineEdit(group);
    m_section = lineEdit(group);
    m_region->setObjectName("obl");
    m_facility->setObjectName("lpz");
    form->addRow(tr("Звітний  рік:"), m_year);
    form->addRow(tr("Область:"), m_region);
    form->addRow(tr("Група:"), m_group);
    form->addRow(tr("Територия:"), m_territory);
    form->addRow(tr("ЛПЗ:"), m_facility);
    form->addRow(tr("Підрозділ:"), m_subdivision);
    form->addRow(tr("Розріз:"), m_section);
    return group;
}

QWidget* TFormPrint::makeSettingsGroup()
{
    auto* group = new QGroupBox(tr("Настройки"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Друкувати в формі"), group), 0, 0, 1, 2);
    m_printTitle = new QCheckBox(tr("Реквізити титульного листа та підпису"), group);
    m_printForm = new QCheckBox(tr("Реквізити форми"), group);
    m_printTitle->setChecked(true);
    m_printForm->setChecked(true);
    grid->addWidget(m_printTitle, 1, 0, 1, 2);
    grid->addWidget(m_printForm, 2, 0, 1, 2);

    ReplaceZeroCBox = new QComboBox(group);
    ReplaceZeroCBox->setObjectName("ReplaceZeroCBox");
    // The order must match the values of ZeroMode, since readRequest() casts the index to it. A
    // new entry needs its value at the same position.
    ReplaceZeroCBox->addItems({tr("Нулі"), tr("Пробіли"), tr("Тире")});
    ReplaceZeroCBox->setCurrentIndex(int(ZeroMode::Blanks));
    auto* zeroLabel = new QLabel(tr("Ставити замість нулів:"), group);
    zeroLabel->setBuddy(ReplaceZeroCBox);
    grid->addWidget(zeroLabel, 3, 0);
    grid->addWidget(ReplaceZeroCBox, 3, 1);

    auto* format = new QGroupBox(tr("Формат виведення даних"), group);
    auto* formatLayout = new QGridLayout(format);
    m_templateFormat = new QRadioButton(tr("Формат шаблону"), format);
    m_userFormat = new QRadioButton(tr("Формат користувача"), format);
    m_templateFormat->setChecked(true);
    m_fontSize = new QComboBox(format);
    // print() converts the shown text into the size, so each entry must be a plain whole number.
    m_fontSize->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20"});
    m_bold = new QCheckBox(tr("Напівжирний"), format);
    m_alignment = new QComboBox(format);
    // print() works out the alignment from the position in this list, so reordering the entries
    // changes what is printed.
    m_alignment->addItems({tr("По правому краю"), tr("По центру"), tr("По лівому краю")});
    formatLayout->addWidget(m_templateFormat, 0, 0);
    formatLayout->addWidget(m_userFormat, 0, 1);
    formatLayout->addWidget(new QLabel(tr("Шрифт: Розмір:"), format), 1, 0);
    auto* font = new QHBoxLayout;
    font->addWidget(m_fontSize);
    font->addWidget(m_bold);
    formatLayout->addLayout(font, 1, 1);
    formatLayout->addWidget(new QLabel(tr("Вирівнювання\r\nзначень в ячейках:").remove(u'\r'), format), 2, 0);
    formatLayout->addWidget(m_alignment, 2, 1);
    grid->addWidget(format, 4, 0, 1, 2);
    grid->setVerticalSpacing(2);
    // One connection is enough: the two format buttons share a parent and exclude each other, so a
    // change of either one toggles this one.
    connect(m_templateFormat, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });

    // Kept with the window's options, as it always was; no run reads it.
    auto* optimisation = new QGroupBox(tr("Оптимізація"), group);
    auto* optimisationLayout = new QHBoxLayout(optimisation);
    // These two sit in a box of their own, which keeps their choice apart from that of the format
    // buttons.
    m_algorithm1 = new QRadioButton(tr("Алгоритм №1"), optimisation);
    m_algorithm2 = new QRadioButton(tr("Алгоритм №2"), optimisation);
    m_algorithm1->setChecked(true);
    optimisationLayout->addWidget(m_algorithm1);
    optimisationLayout->addWidget(m_algorithm2);
    grid->addWidget(optimisation, 5, 0, 1, 2);
    return group;
}

// Size, weight and alignment count only under the user's format, as print() passes none of them on
// otherwise.
void TFormPrint::RadioButton1Click()
{
    const bool user = m_userFormat->isChecked();
    m_fontSize->setEnabled(user);
    m_alignment->setEnabled(user);
    m_bold->setEnabled(user);
}

// A blank code changes nothing. A code that the combo box does not hold still becomes the current
// form: findData() gives -1, the box shows no item, and the tables are looked up all the same.
void TFormPrint::SelectForm(const QString& code)
{
    if (code.trimmed().isEmpty())
        return;
    m_form = code.trimmed();
    FormLkpCmb->setCurrentIndex(FormLkpCmb->findData(m_form));
    ListView2->clear();
    try {
        Statement tables(GetReadTransaction(),
                         "select a.tabl, a.nazv from stables a where a.shifr like :p1 order by a.tabl");
        // The code goes to the query in capitals, while m_form keeps the spelling it was given.
        tables.execute({{"p1", m_form.toUpper()}});
        while (tables.next()) {
            auto* item =
                new QTreeWidgetItem(ListView2, {tables[0].toString().trimmed(), tables[1].toString().trimmed()});
            // Tables start ticked, so a run started at once covers the whole form.
            item->setCheckState(0, Qt::Checked);
        }
    } catch (const DatabaseError& error) {
        // By now m_form is set and the old list is cleared, so after a failure the new form is the
        // current one with a list that is empty or cut short.
        logDatabaseError(error);
        ShowErr(tr("Помилка при виконанні запиту, вибору таблиць!"));
    }
    ListView2->resizeColumnToContents(0);
}

void TFormPrint::FormShow()
{
    // Covers a window opened without a form. It must come before the requisites are filled,
    // because the name of the section is looked up by form and section number.
    if (m_form.isEmpty() && FormLkpCmb->count() > 0)
        SelectForm(FormLkpCmb->itemData(0).toString());
    FillRequisites();
}

// Overwrites each text field of both requisite groups, so a further call would discard what the
// user has typed. The date is left alone.
void TFormPrint::FillRequisites()
{
    m_year->setText(QString::number(m_key.ogod));
    m_section->setText(lookUp("select first 1 a.nazraz from spraz a where a.shifr=:shifr and a.nomraz=:nomraz",
                              {{"shifr", m_form}, {"nomraz", m_key.roz}}));
    // All five codes are passed to each of the queries below, although the shorter ones name only
    // some of them.
    const Parameters codes{
        {"obl", m_key.obl}, {"ngr", m_key.ngr}, {"ter", m_key.ter}, {"nlpu", m_key.nlpu}, {"podrazd", m_key.npodrazd}};
    const QString region = m_key.obl != 0 ? lookUp("select first 1 nazv from sobl where obl = :obl", codes) : "";
    // A level counts only when its own code and those of the levels above it are not zero. With
    // region 5, group 2, territory 0 and facility 14, the names of the region and the group are
    // looked up and the three lower fields stay empty.
    const bool group = m_key.obl != 0 && m_key.ngr != 0;
    const bool territory = group && m_key.ter != 0;
    const bool facility = territory && m_key.nlpu != 0;
    const bool subdivision = facility && m_key.npodrazd != 0;
    m_region->setText(region);
    m_group->setText(group ? lookUp("select first 1 nazv from sgrup where obl = :obl and ngr = :ngr", codes) : "");
    m_territory->setText(
        territory ? lookUp("select first 1 nazv from ster where obl = :obl and ngr = :ngr and ter = :ter", codes) : "");
    m_facility->setText(facility ? lookUp("select first 1 nazv from slpu where obl = :obl and ngr = :ngr and "
                                          "ter = :ter and nlpu = :nlpu",
                                          codes)
                                 : "");
    m_subdivision->setText(subdivision ? lookUp("select first 1 name from spodrazd where obl = :obl and ngr = :ngr "
                                                "and ter = :ter and nlpu = :nlpu and podrazd = :podrazd",
                                                codes)
                                       : "");

    // The keys must be the same as in SavePrintProps(), or a saved value does not come back.
    const IniFile ini(requisiteFile());
    m_organisation->setText(ini.readString(Props, "org_nazv"));
    m_address->setText(ini.readString(Props, "post_addr"));
    m_code1->setText(ini.readString(Props, "code1"));
    m_code2->setText(ini.readString(Props, "code2"));
    m_director->setText(ini.readString(Props, "dir_name"));
    m_performer->setText(ini.readString(Props, "ispol_name"));
}

// A failure is only logged. The printing is over when this is called, and at worst the fields show
// older values the next time.
void TFormPrint::SavePrintProps() const
{
    try {
        IniFile ini(requisiteFile());
        ini.writeString(Props, "org_nazv", m_organisation->text());
        ini.writeString(Props, "post_addr", m_address->text());
        ini.writeString(Props, "code1", m_code1->text());
        ini.writeString(Props, "code2", m_code2->text());
        ini.writeString(Props, "dir_name", m_director->text());
        ini.writeString(Props, "ispol_name", m_performer->text());
        ini.save();
    } catch (const std::exception& error) {
        LogStr(QString::fromUtf8(error.what()));
    }
}

// Takes a copy of the window's state before the run, so printForm() does not have to read the
// controls.
FormFillRequest TFormPrint::readRequest(bool blank) const
{
    FormFillRequest request{.form = m_form, .key = m_key, .zeroMode = ZeroMode(ReplaceZeroCBox->currentIndex())};
    // Nothing is collected for a blank form. The request carries no other mark of it, so an
    // ordinary run with no table ticked asks for the same thing. The codes are trimmed and put in
    // capitals, which gives the set one spelling for each table.
    for (int i = 0; !blank && i < ListView2->topLevelItemCount(); ++i)
        if (ListView2->topLevelItem(i)->checkState(0) == Qt::Checked)
            request.ticked.insert(ListView2->topLevelItem(i)->text(0).trimmed().toUpper());
    const bool title = m_printTitle->isChecked();
    const bool form = m_printForm->isChecked();
    // A requisite that is switched off is still added, with an empty value. The list thus names
    // the same placeholders in each request, and an unwanted one can be replaced by nothing.
    const auto add = [&](const char* placeholder, bool printed, const QString& value) {
        request.requisites.append({QString::fromLatin1(placeholder), printed ? value : QString()});
    };
    // This switch governs the seven values of the title page and signature, including the date,
    // which goes in the way its field shows it.
    add("<org_nazv>", title, m_organisation->text());
    add("<post_addr>", title, m_address->text());
    add("<code1>", title, m_code1->text());
    add("<code2>", title, m_code2->text());
    add("<dir_name>", title, m_director->text());
    add("<ispol_name>", title, m_performer->text());
    add("<date>", title, m_date->text());
    // From here on the other switch decides. The values are the texts of the fields, with whatever
    // the user has changed in them.
    add("<ogod>", form, m_year->text());
    add("<roz>", form, m_section->text());
    add("<obl>", form, m_region->text());
    add("<gr>", form, m_group->text());
    add("<ter>", form, m_territory->text());
    add("<lpz>", form, m_facility->text());
    add("<podr>", form, m_subdivision->text());
    return request;
}

// Serves both start buttons. The request is complete before the guard is set up, and the
// requisites are saved after it has gone.
void TFormPrint::print(bool blank)
{
    const FormFillRequest request = readRequest(blank);
    // Stays without a value under the template's format, so the hook can tell "no format chosen"
    // from a chosen one.
    std::optional<TextFormat> format;
    // The list runs right, centre, left as 0, 1, 2, and the subtraction turns it round: right
    // gives 2, centre 1 and left 0. The size is read from the text of the item, so "12" gives 12.
    if (m_userFormat->isChecked())
        format = TextFormat{.bold = m_bold->isChecked(),
                            .alignment = 2 - m_alignment->currentIndex(),
                            .size = m_fontSize->currentText().toInt()};
    // The format is captured by value, so the hook has its own copy and does not look at the
    // controls again.
    const FormPrintHooks hooks{
        .openInWordProcessor = [format](const QString& path) { return openInWordProcessor(path, format); },
        .show = [](const QString& path) { openDocument(path); },
        .warn = [](const QString& message) { ShowWarn(message); },
        .showError = [](const QString& message) { ShowErr(message); },
    };
    // Declared outside the block because it is needed after the guard's end. The guard must cover
    // the call of printForm() and nothing later, and it is released by its destructor even if that
    // call throws.
    RunResult result;
    {
        // Both starts are locked for the length of a run, "Пустий бланк" as well: a second run would work on the
        // same lists and document.
        RunGuard guard(*this, m_cancel);
        result = printForm(request, m_protocol->protocol(), guard, hooks);
    }
    // A failed run saves the requisites as well; only a cancelled one leaves the file as it was.
    if (result != RunResult::Cancelled)
        SavePrintProps();
}

// Acts on the tables listed now; the ticks do not outlast a change of form, since SelectForm()
// builds the list afresh.
void TFormPrint::tickAll(bool ticked)
{
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
        ListView2->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

} // namespace office
