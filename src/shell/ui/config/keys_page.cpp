/*
 * Edits the key values of the tables: the data level, the own place, the year and the filters for
 * forms and indicators. The constructor copies the place and both filters from the live settings;
 * the buttons work on these copies and store() writes them out. followLevel(), showPlace() and
 * showFilter() bring the controls in line after a change. Names and filter descriptions come from
 * the database, so with no open connection the page shows codes alone and disables the buttons
 * that choose a place or edit the filters.
 */
#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/messages.h"
#include "shell/table_filter.h"
#include "shell/ui/config/config_page.h"
#include "shell/ui/config/config_pages.h"
#include "shell/ui/config/year_box.h"
#include "shell/ui/form_filter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace shell {
namespace {

/// How many codes of the own place, from the region down, count at each data level.
constexpr int codesInUse[] = {1, 3, 5};

QLineEdit* readOnlyEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // Tab skips the field, but a click still gives it the focus, so its text can be selected and
    // copied.
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

class KeysPage : public ConfigPage
{
public:
    explicit KeysPage(PlaceChooser choosePlace)
        : ConfigPage(QObject::tr("Ключові реквізити таблиць"))
        , m_choosePlace(std::move(choosePlace))
        , m_place(OwnPlace::of(get_program_settings()))
        , m_forms{get_program_settings().EnableFormFilter, get_program_settings().FormList}
        , m_indicators{get_program_settings().EnablePokFilter, get_program_settings().PokList}
        , m_level(new QButtonGroup(this))
        , m_year(new YearBox(get_program_settings().DefYear))
        , m_rootName(new QLineEdit(get_program_settings().RootNodeAlternateName))
        , m_filterText(new QPlainTextEdit)
    {
        // layOut() comes first because it creates the level buttons and m_rows. The connection
        // precedes setChecked() so that checking the stored level runs followLevel() and sets the
        // rows for it. That level must be one of the ids given in placeLayout(), since button()
        // returns null for any other.
        layOut();
        connect(m_level, &QButtonGroup::idToggled, this, [this] { followLevel(); });
        m_level->button(get_program_settings().CurSysDataLevel)->setChecked(true);
        if (GetDatabase().isOpen()) {
            readNames();
            showFilter();
        }
        // Done with or without a database, as the codes come from the settings.
        showPlace();
    }

    bool isComplete() const override
    {
        const int level = m_level->checkedId();
        // The level dlUkr needs no code. Any other needs the first one, and dlGrp the second as
        // well: with a region but no group, dlGrp is refused.
        if ((level != dlUkr && m_place.codes[0].isEmpty()) || (level == dlGrp && m_place.codes[1].isEmpty())) {
            ShowWarn(QObject::tr("Необхідно обрати область, групу і територію!"));
            return false;
        }
        return true;
    }

    void store(t_program_settings& settings) const override
    {
        ConfigPage::store(settings);
        // The ids of the level buttons are the numbers of TSysDataLevel, so the checked id
        // converts directly.
        settings.CurSysDataLevel = TSysDataLevel(m_level->checkedId());
        m_place.store(settings);
        // Makes text that is still being typed count before the value is read.
        m_year->interpretText();
        settings.DefYear = m_year->value();
        settings.RootNodeAlternateName = m_rootName->text();
        settings.EnableFormFilter = m_forms.enabled;
        settings.FormList = m_forms.entries;
        settings.EnablePokFilter = m_indicators.enabled;
        settings.PokList = m_indicators.entries;
    }

private:
    struct PlaceRow
    {
        // Kept together so that followLevel() can enable a whole line and showPlace() can fill it.
        QLabel* label;
        QLineEdit* code;
        QLineEdit* name;
    };

    void layOut()
    {
        m_year->setObjectName("DefYear");
        m_rootName->setObjectName("RootNodeAlternateName");

        auto* form = new QFormLayout;
        form->addRow(group(QObject::tr("Рівень обробки інформації"), placeLayout()));
        form->addRow(QObject::tr("Рік:"), row({m_year}));
        form->addRow(group(QObject::tr("Фільтра дерева форм і показників"), filterLayout()));
        form->addRow(row({check(SETTING(ShowPodrazd), QObject::tr("Показувати підрозділи")),
                          check(SETTING(FilterLPUTree), QObject::tr("Показувати тільки обраний заклад"))}));
        form->addRow(QObject::tr("Назва кореневого вузлу:"), m_rootName);
        form->addRow(check(SETTING(SameKeys), QObject::tr("Спільні для всіх вікон")));
        setLayout(form);
    }

    QLayout* placeLayout()
    {
        QWidgetList levels;
        for (const QString& caption :
             {get_program_settings().RootNodeAlternateName, QObject::tr("Обласний"), QObject::tr("Районний")}) {
            auto* button = new QRadioButton(caption);
            button->setObjectName(QString("Level%1").arg(levels.size()));
            // The size before the button is appended serves as its id, giving 0, 1 and 2.
            // followLevel() uses this id as an index into codesInUse, so the order of the captions
            // matters.
            m_level->addButton(button, int(levels.size()));
            levels << button;
        }
        QPushButton* choose = button("SelectLpzBtn", QObject::tr("Вибрати..."), [this] { choosePlace(); });
        // An empty chooser must not be called, as std::function would throw, so the button needs
        // both a chooser and an open database.
        choose->setEnabled(m_choosePlace && GetDatabase().isOpen());

        auto* grid = new QGridLayout;
        grid->addLayout(row(levels), 0, 0, 1, 4);
        for (const QString& caption : {QObject::tr("Область:"), QObject::tr("Група:"), QObject::tr("Територія:"),
                                       QObject::tr("ЛПЗ:"), QObject::tr("Підрозділ:")}) {
            const QString number = QString::number(m_rows.size());
            const PlaceRow place{new QLabel(caption), readOnlyEdit("Code" + number), readOnlyEdit("Name" + number)};
            place.code->setAlignment(Qt::AlignRight);
            place.code->setFixedWidth(fontMetrics().averageCharWidth() * 12);
            m_rows << place;
            const int line = int(m_rows.size());
            grid->addWidget(place.label, line, 0);
            grid->addWidget(place.code, line, 1);
            grid->addWidget(place.name, line, 2);
        }
        grid->addWidget(choose, 1, 3);
        return grid;
    }

    QLayout* filterLayout()
    {
        m_filterText->setObjectName("FilterMemo");
        m_filterText->setReadOnly(true);
        m_filterText->setFocusPolicy(Qt::ClickFocus);
        m_filterText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_filterText->setFixedHeight(fontMetrics().lineSpacing() * 4);
        QPushButton* edit = button("EditFilterBtn", QObject::tr("Правка..."), [this] {
            TFormFilter::show_for_edit(m_forms, m_indicators);
            // Runs whatever the editor's outcome, so the text describes the filters as they now
            // are.
            showFilter();
        });
        edit->setEnabled(GetDatabase().isOpen());

        auto* layout = new QHBoxLayout;
        layout->addWidget(m_filterText);
        layout->addWidget(edit, 0, Qt::AlignTop);
        return layout;
    }

    void followLevel()
    {
        for (int i = 0; i < OwnPlace::Levels; ++i) {
            // Level 1 has 3 codes in use, so rows 0 to 2 are enabled and rows 3 and 4 greyed. With
            // no button checked the id is -1, which max() turns into 0.
            for (QWidget* control : QWidgetList{m_rows[i].label, m_rows[i].code, m_rows[i].name})
                control->setEnabled(i < codesInUse[std::max(m_level->checkedId(), 0)]);
        }
    }

    void readNames()
    {
        try {
            m_place.readNames();
        } catch (const DatabaseError& error) {
            // A failed query is reported here and not passed on, so the page still opens and shows
            // the codes.
            showQueryFailure(error);
        }
    }

    void choosePlace()
    {
        if (m_choosePlace(m_place))
            showPlace();
    }

    void showPlace()
    {
        for (int i = 0; i < OwnPlace::Levels; ++i) {
            m_rows[i].code->setText(m_place.codes[i]);
            m_rows[i].name->setText(m_place.names[i]);
            // Shows the beginning of a name that is longer than its field.
            m_rows[i].name->setCursorPosition(0);
        }
    }

    void showFilter()
    {
        m_filterText->setPlainText(filterLine(QObject::tr("Форми: "), m_forms) + u'\n'
                                   + filterLine(QObject::tr("Показники: "), m_indicators));
    }

    static QString filterLine(const QString& lead, const TableFilter& filter)
    {
        // Each filter has its own try, so when one cannot be described its line stays empty and
        // the other still appears.
        try {
            return lead + describeFilter(filter);
        } catch (const DatabaseError& error) {
            showQueryFailure(error);
            return {};
        }
    }

    PlaceChooser m_choosePlace;
    // Working copies; the live settings do not change while the user edits them.
    OwnPlace m_place;
    TableFilter m_forms;
    TableFilter m_indicators;

    QButtonGroup* m_level;
    QList<PlaceRow> m_rows;
    YearBox* m_year;
    QLineEdit* m_rootName;
    QPlainTextEdit* m_filterText;
};

} // namespace

ConfigPage* makeKeysPage(PlaceChooser choosePlace)
{
    return new KeysPage(std::move(choosePlace));
}

} // namespace shell
