/*
 * Edits one user's name, password and role ticks, and opens the two restriction dialogs.
 * PrepareComponent() must run before the dialog is shown, since it sets the mode and the name from
 * which FormShow() finds the roles held. FormShow() also records those roles, and
 * GetRoleActionList() later compares the ticks with that record. Nothing is written to the service
 * here: accept() only checks the input, and the caller reads the fields once the dialog has
 * closed.
 */
#include "shell/ui/users/edit_security_ed.h"

#include "core/database/db_properties.h"
#include "core/messages.h"
#include "core/ui/actions.h"
#include "core/ui/upper_case_validator.h"
#include "shell/ui/form_filter.h"
#include "shell/ui/users/lpz_edit_for_user.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace shell {

// Both references must outlive the dialog. The restriction buttons change the caller's object at
// once, and cancelling this dialog does not undo that, so a caller must drop the object when the
// dialog is not accepted.
TEditSecurity_Ed::TEditSecurity_Ed(TSecurityService& service, UserRestrictions& restrictions, QWidget* parent)
    : TDictionaryEditParent(parent)
    , m_service(service)
    , m_restrictions(restrictions)
    , m_name(new QLineEdit)
    , m_password(new QLineEdit)
    , m_confirmation(new QLineEdit)
    , m_nameLabel(new QLabel(tr("Користувач")))
    , m_passwordLabel(new QLabel(tr("Пароль")))
    , m_confirmationLabel(new QLabel(tr("Повторити")))
    , m_changePassword(new QPushButton(tr("Змінити")))
    , m_roles(new QListWidget)
{
    setObjectName("EditSecurity_Ed");
    setWindowTitle(tr("Користувач"));
    m_name->setObjectName("UserNameEdit");
    m_name->setValidator(new UpperCaseValidator(m_name));
    m_name->setMaxLength(31);
    m_password->setObjectName("PasswordEdit");
    m_confirmation->setObjectName("ConfirmationEdit");
    for (QLineEdit* edit : {m_password, m_confirmation}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(31);
    }
    m_changePassword->setObjectName("ChangePasswordBtn");
    m_changePassword->setToolTip(tr("Змінити пароль"));
    m_roles->setObjectName("RolesList");
    // The rows follow the order of dbRoles(), and GetRoleActionList() returns its actions in that
    // same order, so the list must not be sorted.
    for (const QString& role : m_service.dbRoles()) {
        auto* item = new QListWidgetItem(role, m_roles);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layOut();
    // Enabling the fields is also what makes passwordEnabled() true, so after this click the
    // password counts as one to be changed.
    connect(m_changePassword, &QPushButton::clicked, this, [this] {
        enablePassword(true);
        m_password->setFocus();
    });
}

void TEditSecurity_Ed::layOut()
{
    auto* fields = new QFormLayout;
    m_nameLabel->setBuddy(m_name);
    m_passwordLabel->setBuddy(m_password);
    m_confirmationLabel->setBuddy(m_confirmation);
    fields->addRow(m_nameLabel, m_name);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(m_password, 1);
    passwordRow->addWidget(m_changePassword);
    fields->addRow(m_passwordLabel, passwordRow);
    fields->addRow(m_confirmationLabel, m_confirmation);

    auto* roles = new QGroupBox(tr("Ролі"));
    auto* rolesLayout = new QVBoxLayout(roles);
    rolesLayout->addWidget(m_roles);

    auto* filters = new QHBoxLayout;
    auto* tables = new QPushButton(tr("Фільтр таблиць"));
    tables->setObjectName("TableFilterBtn");
    connect(tables, &QPushButton::clicked, this,
            [this] { TFormFilter::show_for_edit(m_restrictions.forms, m_restrictions.indicators); });
    auto* facilities = new QPushButton(tr("Редагування даних ЛПЗ"));
    facilities->setObjectName("FacilityFilterBtn");
    connect(facilities, &QPushButton::clicked, this, [this] {
        // The list of facilities is changed through its reference, but the flag comes back by
        // value and has to be stored.
        m_restrictions.facilitiesOn =
            TLPZEditForUser::show_for_edit(m_restrictions.facilities, m_restrictions.facilitiesOn, this);
    });
    filters->addWidget(tables);
    filters->addWidget(facilities);
    filters->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(roles, 1);
    layout->addLayout(filters);
    layout->addWidget(makeOkCancel(this, tr("Зберегти"), tr("Скасувати")));
    // The button is found by its object name, so this can only follow makeOkCancel().
    findChild<QPushButton*>("OkBtn")->setShortcut(QKeySequence(Qt::Key_F2));
    resize(440, 420);
}

void TEditSecurity_Ed::enablePassword(bool enabled)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_password, m_confirmation, m_passwordLabel, m_confirmationLabel})
        widget->setEnabled(enabled);
}

// The enabled states set here are read again later: FormShow() focuses the name only if it can be
// edited, and passwordEnabled() reports the state of the password field. For an existing user the
// name is fixed and the password stays locked until the change button is pressed.
void TEditSecurity_Ed::PrepareComponent(Mode mode)
{
    m_mode = mode;
    const bool isNew = mode == NewUser;
    m_name->setEnabled(isNew);
    m_nameLabel->setEnabled(isNew);
    enablePassword(isNew);
    m_changePassword->setEnabled(!isNew);
    m_password->clear();
    m_confirmation->clear();
    m_name->setText(isNew ? QString() : m_service.Users().current("LOG_IN").toString().trimmed());
}

void TEditSecurity_Ed::FormShow()
{
    if (m_name->isEnabled())
        m_name->setFocus();
    const QString name = m_name->text().trimmed();
    // The name is empty only for a new user, who has no roles to ask for.
    const QStringList held = name.isEmpty() ? QStringList() : m_service.GetUserPrivilege(name);
    m_shownRoles.clear();
    bool anyRole = false;
    for (int row = 0; row < m_roles->count(); ++row) {
        QListWidgetItem* item = m_roles->item(row);
        const bool holds = held.contains(item->text());
        anyRole = anyRole || holds;
        item->setCheckState(holds ? Qt::Checked : Qt::Unchecked);
        // Recorded before the preset tick below. For a new user the record says false while the
        // box of powerAdminRole is ticked, so the difference yields grantOn. Recorded afterwards,
        // the two would agree and the role would not be granted.
        m_shownRoles << holds;
        // A new user is made an administrator unless the administrator who makes him says otherwise.
        if (name.isEmpty() && item->text() == powerAdminRole)
            item->setCheckState(Qt::Checked);
    }
    // The warning concerns an existing account on a server that holds none of the listed roles.
    // The administrator's own name is exempt.
    if (!TDBProperties::GetInstance().IsLocalConnect() && !name.isEmpty() && name != administratorName && !anyRole)
        ShowWarn(tr("Користувач заведений на сервері, але не має прав в поточній базі даних!"));
}

TRoleActions TEditSecurity_Ed::GetRoleActionList() const
{
    TRoleActions actions;
    for (int row = 0; row < m_roles->count(); ++row) {
        const bool checked = m_roles->item(row)->checkState() == Qt::Checked;
        // A role shown unticked and now ticked gives grantOn, the reverse gives grantOff, and an
        // equal state gives grantNotChange. If the dialog was not shown, there is no record for a
        // row and its tick is reported as it stands.
        if (row < m_shownRoles.size() && checked == m_shownRoles[row])
            actions << grantNotChange;
        else
            actions << (checked ? grantOn : grantOff);
    }
    return actions;
}

QString TEditSecurity_Ed::userName() const
{
    return m_name->text().trimmed();
}

QString TEditSecurity_Ed::password() const
{
    return m_password->text().trimmed();
}

bool TEditSecurity_Ed::passwordEnabled() const
{
    return m_password->isEnabled();
}

void TEditSecurity_Ed::accept()
{
    // Existing names are fetched only for a new user, because the name of an existing one cannot
    // be changed here.
    QStringList names;
    if (m_mode == NewUser)
        names = m_service.GetUserList();
    const auto fault = checkUserRecord({.isNew = m_mode == NewUser,
                                        .name = m_name->text(),
                                        .password = m_password->text(),
                                        .confirmation = m_confirmation->text(),
                                        .passwordEnabled = passwordEnabled(),
                                        .onServer = !TDBProperties::GetInstance().IsLocalConnect(),
                                        .existingNames = names});
    // Returning without the base accept() keeps the dialog open with what was typed. A fault in
    // any field but the name puts the focus on the password.
    if (fault) {
        ShowErr(fault->message);
        (fault->field == UserRecordFault::Name ? m_name : m_password)->setFocus();
        return;
    }
    TDictionaryEditParent::accept();
}

} // namespace shell
