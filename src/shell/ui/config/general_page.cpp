/*
 * Holds the general options: correction period, automatic log on, language, office suite and
 * several switches. Plain switches are bound by the ConfigPage factories, while the language is
 * copied by hand in store(). The correction period belongs to correctionSchedule() and not to the
 * program settings, so it waits for finish(). Two of the check boxes ask a question when the user
 * turns them on, and stay on if the answer is accepted.
 */
#include "core/database/database_parameters.h"
#include "core/messages.h"
#include "core/text.h"
#include "shell/ui/config/config_page.h"
#include "shell/ui/config/config_pages.h"
#include "shell/ui/log_on_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace shell {
namespace {

class GeneralPage : public ConfigPage
{
public:
    GeneralPage()
        : ConfigPage(QObject::tr("Загальні"))
        , m_period(new QSpinBox)
        , m_autoLogOn(check(SETTING(auto_login), QObject::tr("Не запитувати пароль")))
        , m_language(new QComboBox)
        , m_editDirectories(check(SETTING(EditDov), QObject::tr("Дозволити редагування довідників")))
    {
        m_period->setObjectName("GBackPeriod");
        // Set before the value, which is clamped to it: a stored 0 would show as 1.
        m_period->setRange(1, 60);
        m_period->setAlignment(Qt::AlignRight);
        m_period->setValue(correctionSchedule().GBackPeriod);

        m_language->setObjectName("LanguageForUse");
        m_language->addItem(QObject::tr("Українська"), "uk");
        m_language->addItem(QObject::tr("Російська"), "ru");
        m_language->addItem(QObject::tr("Азербайджанська"), "az");
        // findData() gives -1 for a code that is not listed, and max() turns this into 0, the
        // first language.
        m_language->setCurrentIndex(std::max(m_language->findData(get_program_settings().LanguageForUse), 0));

        layOut();
        // The box has already flipped when the click arrives, so isChecked() is the new state.
        // Turning it off asks nothing because && stops there; turning it on and giving no account
        // clears it again.
        onClick(m_autoLogOn, [this] { m_autoLogOn->setChecked(m_autoLogOn->isChecked() && askForAccount()); });
        onClick(m_editDirectories,
                [this] { m_editDirectories->setChecked(m_editDirectories->isChecked() && askForAccessCode()); });
        // Connected after the list is filled and the stored language selected, since both change
        // the index and would show the notice while the page is being built.
        connect(m_language, &QComboBox::currentIndexChanged, this,
                [] { ShowInf(QObject::tr("Мова інтерфейсу зміниться при наступному вході в програму!")); });
    }

    void store(t_program_settings& settings) const override
    {
        ConfigPage::store(settings);
        settings.LanguageForUse = m_language->currentData().toString();
        // Reads the flag that ConfigPage::store() has just copied. With automatic log on off,
        // empty credentials wipe the user, password and role from the settings.
        if (!settings.auto_login)
            setAccount(settings, {});
    }

    void finish(bool saved) override
    {
        // Without saving, the schedule keeps its old period.
        if (saved)
            correctionSchedule().GBackPeriod = m_period->value();
    }

private:
    void layOut()
    {
        auto* form = new QFormLayout(this);
        // Keeps the fields at their natural width instead of stretching them across the page.
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        form->addRow(QObject::tr("Періодичність корегування (днів):"), m_period);
        form->addRow(QObject::tr("Дата останнього корегування:"), new QLabel(dateText(correctionSchedule().GBackDate)));
        form->addRow(m_autoLogOn);
        form->addRow(
            check(SETTING(CheckForInetUpdates), QObject::tr("Перевіряти на наявність оновлень програми при вході")));
        form->addRow(check(SETTING(CheckForDirectoryInetUpdates),
                           QObject::tr("Перевіряти на наявність оновлень довідників при вході")));
        form->addRow(check(SETTING(ProgPath), QObject::tr("Показувати шлях до робочої папки в шапці програми")));
        form->addRow(QObject::tr("Мова"), m_language);
        // The index of the item is the stored number, so the order of the names must match the
        // values of OfficeSuite.
        form->addRow(QObject::tr("Офісний пакет"),
                     indexCombo(SETTING(OfficePackage), {"Microsoft Office", "OpenOffice.org"}));
        form->addRow(check(SETTING(ShowEditForm), QObject::tr("Активація перегляду/редагування при старті програми")));
        form->addRow(m_editDirectories);
    }

    static void setAccount(t_program_settings& settings, const Credentials& account)
    {
        settings.login_user_name = account.user;
        settings.login_user_pass = account.password;
        settings.login_user_role = account.role;
    }

    static bool askForAccount()
    {
        // The result is optional: when it is empty, the live settings keep their account and the
        // caller clears the check box.
        const auto account = TLogOnForm::ask_log_on(TLogOnForm::DatabaseLink::Hidden);
        if (account)
            setAccount(get_program_settings(), *account);
        return account.has_value();
    }

    static bool askForAccessCode()
    {
        // The comparison is exact, including letter case.
        return askPassword(QObject::tr("Запит пароля"), QObject::tr("Введіть пароль"))
               == get_program_settings().EditDovCode;
    }

    QSpinBox* m_period;
    QCheckBox* m_autoLogOn;
    QComboBox* m_language;
    QCheckBox* m_editDirectories;
};

} // namespace

ConfigPage* makeGeneralPage()
{
    return new GeneralPage;
}

} // namespace shell
