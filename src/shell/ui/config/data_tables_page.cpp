/*
 * Lays out the widths of table columns, on screen and in print, and some options for table rows.
 * One set of methods builds both width tabs; what differs is the WidthSettings passed in, which
 * says which fields the controls edit. The controls with a value come from the ConfigPage
 * factories, so the inherited store() saves them and the page needs none of its own.
 * fixedWidthRow() adds the one dependency between controls: widths can be edited just while their
 * radio button is checked.
 */
#include "shell/ui/config/config_page.h"
#include "shell/ui/config/config_pages.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace shell {
namespace {

/// The widths on the screen, or those in print.
struct WidthSettings
{
    // The last two are radio buttons that exclude each other, while the first is a check box
    // independent of them.
    Setting<bool> rowsFromDirectory, rowsFixed, rowsFitted;
    Setting<double> numberWidth, nameWidth;
    // Here three radio buttons, fixed, proportional and fitted, share one choice, each with a flag
    // of its own.
    Setting<bool> dataFromDirectory, dataFixed, dataProportional, dataFitted;
    Setting<double> dataWidth;
};

// The values go to the members by position. The compiler would notice a bool in the place of a
// double, but not two flags swapped, so keep the order of WidthSettings in both tables.
const WidthSettings onScreen = {SETTING(DovShStrWidthDisp),
                                SETTING(FixedShStrWidthDisp),
                                SETTING(AutoShStrWidthDisp),
                                SETTING(FixedShStrWidthValueDisp),
                                SETTING(FixedShStrNameWidthValueDisp),
                                SETTING(DovWidthDisp),
                                SETTING(FixedWidthDisp),
                                SETTING(MaxWidthDisp),
                                SETTING(AutoWidthDisp),
                                SETTING(FixedWidthValueDisp)};
const WidthSettings inPrint = {SETTING(DovShStrWidthPrn),
                               SETTING(FixedShStrWidthPrn),
                               SETTING(AutoShStrWidthPrn),
                               SETTING(FixedShStrWidthValuePrn),
                               SETTING(FixedShStrNameWidthValuePrn),
                               SETTING(DovWidthPrn),
                               SETTING(FixedWidthPrn),
                               SETTING(MaxWidthPrn),
                               SETTING(AutoWidthPrn),
                               SETTING(FixedWidthValuePrn)};

class DataTablesPage : public ConfigPage
{
public:
    DataTablesPage()
        : ConfigPage(QObject::tr("Таблиці даних"))
    {
        auto* widths = new QTabWidget;
        widths->addTab(widthsTab(onScreen), QObject::tr("Дисплей"));
        // The second argument tells translators which sense of the word is meant.
        widths->addTab(widthsTab(inPrint), QObject::tr("Друк", "column widths on paper"));
        setLayout(
            column({widths, check(SETTING(AutoConfirmTableChanges), QObject::tr("Автоматично підтверджувати зміни")),
                    check(SETTING(UseFirstRow), QObject::tr("Показувати відмічені рядки в першу чергу")),
                    group(QObject::tr("Послідовна нумерація рядків"),
                          row({check(SETTING(TableRowsSequentialNumbering), QObject::tr("Таблиць")),
                               check(SETTING(PokRowsSequentialNumbering), QObject::tr("Показників"))})),
                    check(SETTING(allowsShortPokNames),
                          QObject::tr("Дозволяти короткий код для таблиць показників (від 5 символів)"))}));
    }

private:
    QWidget* widthsTab(const WidthSettings& widths)
    {
        auto* tab = new QWidget;
        // The two group boxes also keep the two sets of radio buttons apart, so a choice for the
        // rows does not undo the one for the data.
        tab->setLayout(column({group(QObject::tr("Ширина номера та найменування рядка"), rowWidths(widths)),
                               group(QObject::tr("Ширина стовпців даних"), dataWidths(widths))}));
        return tab;
    }

    QLayout* rowWidths(const WidthSettings& widths)
    {
        QSpinBox* number = widthSpin(widths.numberWidth);
        // The captions are in the list too, so that they are greyed together with their spin
        // boxes.
        const QWidgetList values{new QLabel(QObject::tr("№ п/п:")), number, new QLabel(QObject::tr("Найменування:")),
                                 widthSpin(widths.nameWidth)};
        auto* layout = new QVBoxLayout;
        layout->addWidget(check(widths.rowsFromDirectory, QObject::tr("з довідника таблиць")));
        // The nested row does not separate the radio buttons: its widgets get the same group box
        // as parent as the button added below, and Qt makes buttons with one parent exclusive.
        layout->addLayout(fixedWidthRow(widths.rowsFixed, values, number));
        layout->addWidget(radio(widths.rowsFitted, QObject::tr("автопідбір")));
        return layout;
    }

    QLayout* dataWidths(const WidthSettings& widths)
    {
        QSpinBox* width = widthSpin(widths.dataWidth);
        auto* layout = new QVBoxLayout;
        layout->addWidget(check(widths.dataFromDirectory, QObject::tr("з довідника стовпців")));
        layout->addLayout(fixedWidthRow(widths.dataFixed, {width}, width));
        layout->addWidget(radio(widths.dataProportional, QObject::tr("пропорційно довжині графи")));
        layout->addWidget(radio(widths.dataFitted, QObject::tr("автопідбір")));
        return layout;
    }

    /// The radio button that enables the values beside it.
    QLayout* fixedWidthRow(Setting<bool> setting, const QWidgetList& values, QWidget* first)
    {
        QRadioButton* fixed = radio(setting, QObject::tr("фіксована ширина (знаків)"));
        for (QWidget* value : values) {
            // radio() has already set the button before the connection exists, so the first state
            // is applied by hand. Disabled widths keep their numbers and are still stored.
            value->setEnabled(fixed->isChecked());
            connect(fixed, &QRadioButton::toggled, value, &QWidget::setEnabled);
        }
        // A click is reported after toggled, so the spin box is already enabled and can take the
        // focus. Building the page moves no focus, as setChecked() is not a click.
        onClick(fixed, [first] { first->setFocus(); });
        return row(QWidgetList{fixed} + values);
    }
};

} // namespace

ConfigPage* makeDataTablesPage()
{
    return new DataTablesPage;
}

} // namespace shell
