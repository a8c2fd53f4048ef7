#pragma once

#include "core/ui/modal_window.h"
#include "platform/firebird/database.h"

#include <optional>

class QComboBox;
class QLineEdit;

namespace shell {

/// Asks for a user's name, password and role.
class TLogOnForm : public TfrmModal
{
    Q_OBJECT

public:
    enum class DatabaseLink { Hidden, Shown };

    /// Nothing when the user declines. The name comes in upper case.
    static std::optional<Credentials> ask_log_on(DatabaseLink link);

    void accept() override;

private:
    TLogOnForm(DatabaseLink link, QWidget* parent);

    void layOut(DatabaseLink link);
    void showRecentUsers();
    Credentials credentials() const;

    QComboBox* bUser;
    QLineEdit* ePswd;
    QComboBox* bRole;
};

/// The whole log-on, with up to three attempts, of which the first uses the stored account when the settings say
/// so and its password could be read. False when all have failed or the user has declined.
bool LogOnToDatabase();

} // namespace shell
