#include "core/translations.h"

#include "core/folders.h"
#include "core/log.h"
#include "platform/files/code_page.h"
#include "platform/files/file_io.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <map>
#include <memory>

namespace {

QString ownFile(const QString& folder, const QString& language)
{
    return resolvePath(folder + "zentrav_" + language + ".qm");
}

bool install(std::unique_ptr<QTranslator> translator)
{
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    translator.release()->setParent(QCoreApplication::instance());
    return true;
}

void installQtTranslation(const QString& language)
{
    // Debian brings Qt's texts in Ukrainian and Russian; a language that it lacks comes with the program.
    const QString systemFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const auto& [name, folder] : {std::pair{language, translationsFolder()}, std::pair{language, systemFolder},
                                       std::pair{QString("uk"), systemFolder}}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(resolvePath(folder + "/qtbase_" + name + ".qm")) && install(std::move(translator)))
            return;
    }
}

} // namespace

const QStringList& interfaceLanguages()
{
    static const QStringList languages{"uk", "ru", "az"};
    return languages;
}

QString translationsFolder()
{
    return GetAppDir() + "translations/";
}

bool installTranslations(const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    const QString file = ownFile(translationsFolder(), language);
    bool loaded = language != u"uk" && fileExists(file);
    if (loaded && !translator->load(file)) {
        LogStr("The translation " + file + " could not be read");
        loaded = false;
    }
    // Without the program's own texts the whole interface stays Ukrainian, Qt's dialogs and the files included.
    const QString spoken = loaded ? language : QString("uk");
    // Windows-1251 has no ə, ğ, ı or ş.
    setAnsiWritesUnicode(spoken == u"az");
    installQtTranslation(spoken);
    return loaded && install(std::move(translator));
}

bool isTranslationOf(const QString& text, const char* context, const char* source, const char* disambiguation)
{
    if (text == QString::fromUtf8(source))
        return true;
    // Loaded once for each folder; a folder that lacks a language is asked again, since its file may come.
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    for (const QString& language : interfaceLanguages().sliced(1)) {
        const QString file = ownFile(translationsFolder(), language);
        auto& translator = loaded[file];
        if (!translator) {
            auto candidate = std::make_unique<QTranslator>();
            if (!fileExists(file) || !candidate->load(file))
                continue;
            translator = std::move(candidate);
        }
        const QString translated = translator->translate(context, source, disambiguation);
        if (!translated.isEmpty() && translated == text)
            return true;
    }
    return false;
}
