/*
 * Checks what installing a language changes: the program's texts, the captions of Qt's dialogs, a
 * default in the settings and the bytes of files written as ANSI. Expected texts mostly come from
 * the compiled files, looked up apart from the installed language. Installed translators serve the
 * whole application, so the fixture clears them after each test and puts Ukrainian back.
 */
#include "core/protocol/protocol_file.h"
#include "core/protocol/protocol_model.h"
#include "core/translations.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"
#include "support/program_fixture.h"

#include <QFile>
#include <QTranslator>
#include <gmock/gmock.h>

namespace {

/// An installation whose interface speaks the language that the test installs, and Ukrainian again afterwards.
class LanguagesTest : public ProgramFixture
{
protected:
    ~LanguagesTest() override
    {
        // The list is a copy, so deleting a translator, which takes it out of the application's
        // children, does not disturb the loop.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // Comes after the removal, so that no translator of the test is left to answer for a text
        // that Ukrainian lacks.
        installTranslations("uk");
    }

    /// The text as the file of the language has it; the test fails when it has none.
    QString translated(const QString& language, const char* context, const char* source)
    {
        // Loaded but never installed, so the lookup leaves the language of the program as it is.
        QTranslator translator;
        EXPECT_TRUE(translator.load(translationsFolder() + "zentrav_" + language + ".qm"));
        const QString text = translator.translate(context, source);
        EXPECT_NE(text, "");
        EXPECT_NE(text, source);
        return text;
    }

    // Gives the raw bytes of the written file, so that a byte order mark and the line end can be
    // compared too.
    QByteArray ansiFileWith(const QString& text)
    {
        writeLines(path("Protocol.txt"), {text});
        return readFile(path("Protocol.txt"));
    }
};

TEST_F(LanguagesTest, AzerbaijaniTranslatesTheProgramAndQtsDialogsAndWritesAnsiFilesInUnicode)
{
    const QString country = translated("az", "QObject", "Україна");
    ASSERT_TRUE(installTranslations("az"));
    EXPECT_EQ(QObject::tr("Україна"), country);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "İmtina");
    // Read after the translation, the settings take its default root caption.
    reloadSettings();
    EXPECT_EQ(settings().RootNodeAlternateName, country);

    const QString text = "Cədvəl şəhər";
    // EF BB BF is the byte order mark of UTF-8. Reading the line back must drop it, or the first
    // line would differ from the text.
    EXPECT_EQ(ansiFileWith(text), "\xEF\xBB\xBF" + text.toUtf8() + "\r\n");
    EXPECT_EQ(readLines(path("Protocol.txt")), QStringList{text});
    IniFile ini(path("Ini/print_form.ini"));
    ini.writeString("Rekv", "Name", text);
    ini.save();
    EXPECT_EQ(IniFile(path("Ini/print_form.ini")).readString("Rekv", "Name"), text);
}

TEST_F(LanguagesTest, RussianTranslatesQtsDialogsFromTheSystemAndKeepsAnsiFilesInTheCodePage)
{
    ASSERT_TRUE(installTranslations("ru"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
    EXPECT_EQ(ansiFileWith("Таблица"), toAnsi(u"Таблица") + "\r\n");
}

TEST_F(LanguagesTest, ALanguageWithoutItsFileStaysUkrainianWithNoWord)
{
    ASSERT_TRUE(QFile::remove(path("translations/zentrav_az.qm")));
    EXPECT_FALSE(installTranslations("az"));
    EXPECT_EQ(QObject::tr("Україна"), "Україна");
    // Qt's dialogs and the files too, though Qt's Azerbaijani is there.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Скасувати");
    EXPECT_EQ(ansiFileWith("Таблиця"), toAnsi(u"Таблиця") + "\r\n");
    // A language that never had a file fails the same way, and neither attempt may write to the
    // log.
    EXPECT_FALSE(installTranslations("xx"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Скасувати");
    EXPECT_EQ(logText(), "");
}

TEST_F(LanguagesTest, ATextStoredInAnyLanguageIsKnownForItsSource)
{
    const char* const context = "directories::TEditPok";
    const char* const source = "Таблиці зліва направо";
    for (const QString& stored :
         {QString(source), translated("ru", context, source), translated("az", context, source)})
        EXPECT_TRUE(isTranslationOf(stored, context, source)) << stored.toStdString();
    // The Russian text of another source in the same context must not match: the context alone is
    // not enough.
    EXPECT_FALSE(isTranslationOf(translated("ru", context, "Таблиці зверху вниз"), context, source));
    EXPECT_FALSE(isTranslationOf("", context, source));
}

} // namespace
