/*
 * Asks for a database account and logs on with it, in a limited number of attempts.
 * LogOnToDatabase() drives the loop: credentialsFor() supplies the account for each attempt, from
 * the settings or from the dialog, and logOn() tries it. The dialog itself never touches the
 * connection; it only checks and returns what was typed.
 */
#include "shell/ui/log_on_form.h"

#include "core/database/db_properties.h"
#include "core/database/log_on.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/settings.h"
#include "core/ui/actions.h"
#include "core/ui/dialog_channel.h"
#include "core/ui/focus_tint.h"
#include "core/ui/upper_case_validator.h"
#include "shell/recent_users.h"
#include "shell/ui/link_label.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace shell {
namespace {

constexpr int attemptLimit = 3;

// The stored account serves the first attempt only. If it is refused, the second attempt opens the
// dialog instead of repeating the same failure.
std::optional<Credentials> credentialsFor(int attempt)
{
    const t_program_settings& settings = get_program_settings();
    // A password that could not be read back, from a file of another account say, is empty: the user is asked.
    if (attempt == 1 && settings.auto_login && !settings.login_user_pass.isEmpty())
        return Credentials{settings.login_user_name, settings.login_user_pass, settings.login_user_role};
    return TLogOnForm::ask_log_on(TLogOnForm::DatabaseLink::Shown);
}

} // namespace

std::optional<Credentials> TLogOnForm::ask_log_on(DatabaseLink link)
{
    TLogOnForm form(link, frontWindow());
    if (form.exec() != Accepted)
        return std::nullopt;
    return form.credentials();
}

TLogOnForm::TLogOnForm(DatabaseLink link, QWidget* parent)
    : TfrmModal(parent)
    , bUser(new QComboBox)
    , ePswd(new QLineEdit)
    , bRole(new QComboBox)
{
    setWindowTitle(tr("Вхід до системи"));
    bUser->setObjectName("bUser");
    bUser->setEditable(true);
    bUser->setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn a new name into a longer one that has logged on before.
    bUser->setCompleter(nullptr);
    bUser->setValidator(new UpperCaseValidator(this));
    ePswd->setObjectName("ePswd");
    ePswd->setEchoMode(QLineEdit::Password);
    bRole->setObjectName("bRole");
    bRole->addItems({QString(), powerAdminRole});

    auto* tint = new FocusTint(this);
    for (QWidget* control : QWidgetList{bUser, ePswd, bRole})
        control->installEventFilter(tint);

    layOut(link);
    showRecentUsers();
    // Name and role may be filled in by now, which leaves the password to type.
    ePswd->setFocus();
}

void TLogOnForm::layOut(DatabaseLink link)
{
    bUser->setMinimumWidth(220);
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow(tr("Ім'я користувача"), bUser);
    form->addRow(tr("Пароль"), ePswd);
    form->addRow(tr("Роль"), bRole);
    form->addRow(makeOkCancel(this, tr("Вхід"), tr("Відмова")));
    if (link == DatabaseLink::Shown) {
        form->addRow(new LinkLabel("ConfigDBLbl", tr("Розташування файлу бази даних"), [this] {
            navigation().showSettings(SettingsPage::DatabasePath);
            // The user comes back to type the password for the database chosen.
            ePswd->setFocus();
        }));
    }
}

void TLogOnForm::showRecentUsers()
{
    const RecentUsers users = load_user_name_list();
    bUser->addItems(users.names);
    // A stored role that is not in the list gives -1, which clears the selection, and
    // credentials() then returns an empty role.
    bRole->setCurrentIndex(bRole->findText(users.role));
}

Credentials TLogOnForm::credentials() const
{
    // Typing " ivan " gives "IVAN", while the password is passed on exactly as typed, spaces
    // included.
    return {bUser->currentText().trimmed().toUpper(), ePswd->text(), bRole->currentText()};
}

void TLogOnForm::accept()
{
    const Credentials given = credentials();
    // The name has been put in upper case by credentials(), so it matches however it was typed.
    // Returning without the base call keeps the dialog open with the role in focus.
    if (given.user == administratorName && !given.role.isEmpty()) {
        bRole->setFocus();
        ShowWarn(tr("Для користувача SYSDBA, роль вказувати не потрібно!"));
        return;
    }
    TfrmModal::accept();
}

bool LogOnToDatabase()
{
    // Failures at attempts 1 and 2 go round again; attempt 3 returns its result either way, so the
    // loop needs no end condition. Declining the dialog leaves at once and saves no name.
    for (int attempt = 1;; ++attempt) {
        const std::optional<Credentials> credentials = credentialsFor(attempt);
        if (!credentials)
            return false;
        const bool loggedOn = logOn(*credentials);
        if (loggedOn || attempt == attemptLimit) {
            save_user_name_list(*credentials);
            return loggedOn;
        }
    }
}

} // namespace shell
