/*
 * Builds the version text and the window captions from one version constant.
 */
#include "core/version.h"

#include "core/folders.h"
#include "core/settings.h"

#include <QObject>

QString programVersion(bool fourParts)
{
    // Never below the version of the delivered database.
    const QString version = "1.16.1.0";
    return fourParts ? version : version.section(u'.', 0, 2);
}

QString CaptionVersionText()
{
    // chopped(1) drops the last character of the folder's path.
    return get_program_settings().ProgPath ? programVersion() + "  {" + GetAppDir().chopped(1) + u'}'
                                           : programVersion();
}

QString windowCaption(const QString& title)
{
    const QString program = QObject::tr("Зентрав") + u' ' + CaptionVersionText();
    return title.isEmpty() ? program : program + " - " + title;
}
