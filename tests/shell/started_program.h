#pragma once

#include "core/database/db_properties.h"
#include "shell/ui/log_on_form.h"
#include "shell/ui/main_window.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QComboBox>
#include <QLineEdit>

/// Plays the user in the next log-on dialog.
class LogsOn : public OnDialog<shell::TLogOnForm>
{
public:
    explicit LogsOn(const Credentials& account = administratorCredentials())
        : OnDialog([account](shell::TLogOnForm& form) { enter(form, account); })
    {
    }

    static void enter(shell::TLogOnForm& form, const Credentials& account)
    {
        child<QComboBox>(form, "bUser").setEditText(account.user);
        child<QLineEdit>(form, "ePswd").setText(account.password);
        child<QComboBox>(form, "bRole").setCurrentText(account.role);
        trigger(form, "OkBtn");
    }
};

/// The main window on the sample, after its start sequence.
class StartedProgram : public SampleFixture
{
protected:
    StartedProgram()
    {
        const LogsOn administrator;
        EXPECT_TRUE(mainWindow.FormActivate());
    }

    shell::TForm1 mainWindow;
};
