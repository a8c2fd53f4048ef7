#pragma once

#include "core/database/db_properties.h"
#include "shell/ui/log_on_form.h"
#include "shell/ui/main_window.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include "support/paths.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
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

/// Copies the documents of the help menu that the build made into the folder, as an installation has them; true when
/// all but those left out were copied.
inline bool copyHelpDocuments(const QString& folder, const QStringList& leftOut = {})
{
    QDir().mkpath(folder);
    bool copied = true;
    for (const QString& name : QDir(paths::helpDocuments()).entryList({"*.doc"}, QDir::Files)) {
        if (!leftOut.contains(name))
            copied = QFile::copy(paths::helpDocuments() + "/" + name, folder + "/" + name) && copied;
    }
    return copied;
}

/// The main window on the sample, after its start sequence, with the help documents in place.
class StartedProgram : public SampleFixture
{
protected:
    StartedProgram()
    {
        const LogsOn administrator;
        EXPECT_TRUE(mainWindow.FormActivate());
    }

    // Before the main window, which looks for them when it is made.
    const bool helpDocumentsCopied = copyHelpDocuments(path("Doc"));
    shell::TForm1 mainWindow;
};
