/*
 * The constructor sets up the program folder and the configuration folder under one temporary root
 * and only then reloads the settings, so they come from there and not from an earlier test.
 */
#include "support/program_fixture.h"

#include "core/folders.h"
#include "core/log.h"
#include "core/navigation.h"
#include "platform/files/file_io.h"
#include "support/paths.h"

#include <QDir>

ProgramFixture::ProgramFixture()
{
    QDir(m_root.path()).mkdir("program");
    setAppDir(m_root.filePath("program"));
    // As an installation has them, so that a test may switch the language.
    QDir().mkpath(path("translations"));
    for (const QString& name : QDir(paths::translations()).entryList({"*.qm"}, QDir::Files))
        QFile::copy(paths::translations() + "/" + name, path("translations/" + name));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath("config")));
    reloadSettings();
}

ProgramFixture::~ProgramFixture()
{
    // Runs before the scripted user and the temporary folder are destroyed, and while the program
    // folder is still set.
    navigation().reset();
    setAppDir({});
}

QString ProgramFixture::path(const QString& relative) const
{
    return GetAppDir() + relative;
}

QString ProgramFixture::logText() const
{
    // No log file yet means that nothing was logged.
    return fileExists(logFileName()) ? QString::fromUtf8(readFile(logFileName())) : QString();
}

void ProgramFixture::reloadSettings()
{
    get_program_settings() = t_program_settings();
}
