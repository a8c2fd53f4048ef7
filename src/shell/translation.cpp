#include "shell/translation.h"

#include "core/folders.h"
#include "platform/files/file_io.h"

#include <QCoreApplication>
#include <QTranslator>

namespace shell {

void installTranslation(const QString& language)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(resolvePath(GetAppDir() + "translations/zentrav_" + language + ".qm")))
        QCoreApplication::installTranslator(translator);
}

} // namespace shell
