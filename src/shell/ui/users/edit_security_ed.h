#pragma once

#include "core/database/security_service.h"
#include "core/ui/modal_window.h"
#include "shell/user_rules.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace shell {

/// The record of one user: name, password, roles, and buttons for the restrictions, which are edited in place in the
/// working set that the list window gives.
class TEditSecurity_Ed : public TDictionaryEditParent
{
    Q_OBJECT

public:
    enum Mode { NewUser = 0, EditUser = 1 };

    TEditSecurity_Ed(TSecurityService& service, UserRestrictions& restrictions, QWidget* parent = nullptr);

    void PrepareComponent(Mode mode);
    /// For each role, whether its tick changed since the dialog was shown, and how.
    TRoleActions GetRoleActionList() const;

    QString userName() const;
    QString password() const;
    bool passwordEnabled() const;

    void accept() override;

protected:
    void FormShow() override;

private:
    void layOut();
    void enablePassword(bool enabled);

    TSecurityService& m_service;
    UserRestrictions& m_restrictions;
    Mode m_mode = NewUser;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
    QLabel* m_nameLabel;
    QLabel* m_passwordLabel;
    QLabel* m_confirmationLabel;
    QPushButton* m_changePassword;
    QListWidget* m_roles;
    QList<bool> m_shownRoles;
};

} // namespace shell
