#pragma once

#include "core/settings.h"
#include "support/printers.h"
#include "support/scripted_user.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

/// A fresh installation for one test: a program folder with nothing but the translations, default settings, a
/// configuration folder of its own for the user's key, and a scripted user in place of the message boxes.
class ProgramFixture : public testing::Test
{
protected:
    ProgramFixture();
    ~ProgramFixture() override;

    /// A path in the program folder.
    QString path(const QString& relative) const;
    /// All that the program has logged.
    QString logText() const;
    /// Reads the settings anew, as a restart does.
    void reloadSettings();
    t_program_settings& settings() { return get_program_settings(); }

    ScriptedUser user;

private:
    QTemporaryDir m_root;
};
