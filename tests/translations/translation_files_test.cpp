/*
 * Holds the translation files against the sources and against their own source texts. One test
 * brings copies of the files up to date and looks for messages that are untranslated or no longer
 * used; another compares each filled translation with its source through faultOf; the last tries
 * faultOf itself on sound and spoilt examples.
 */
#include "translations/translation_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

const QStringList languages{"ru", "az"};

QString describe(const QString& file, const TranslatedMessage& message, const QString& fault)
{
    return QString("%1, %2: \"%3\": %4").arg(file, message.context, message.source, fault);
}

/// The numbered arguments and %n, in order of number: the translation may place them otherwise.
QStringList arguments(const QString& text)
{
    static const QRegularExpression argument("%(\\d+|n)");
    QStringList found;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text))
        found << match.captured();
    // The order is that of strings, which is enough for comparing two lists. Repeats stay, so an
    // argument used twice in the source must be used twice in the translation.
    found.sort();
    return found;
}

/// How many "&" mark a mnemonic, and how many "&&" stand for one "&".
std::pair<qsizetype, qsizetype> ampersands(QString text)
{
    // The doubled ones are counted and taken out first, so that what is left marks mnemonics:
    // "&Так && ні" gives one mnemonic and one doubled.
    const qsizetype doubled = text.count("&&");
    text.remove("&&");
    return {text.count('&'), doubled};
}

/// What is wrong with one translation of the message.
QString faultOf(const TranslatedMessage& message, const QString& translation)
{
    // The checks stop at the first fault, so a translation is reported once even when several
    // things are wrong with it. An empty result means that nothing was found.
    if (arguments(translation) != arguments(message.source))
        return "has the arguments " + arguments(translation).join(' ') + " in place of "
               + arguments(message.source).join(' ');
    if (translation.count('\n') != message.source.count('\n') || translation.count('\r') != message.source.count('\r'))
        return "has another number of line breaks";
    if (ampersands(translation) != ampersands(message.source))
        return "lost or added a mnemonic \"&\"";
    // The message is recognised by the beginning of its comment, so rewording that comment in the
    // sources would switch this check off.
    if (message.comment.startsWith("the 31 letters") && translation.size() != 31)
        return QString("has %1 letters").arg(translation.size());
    return {};
}

TEST(TranslationFiles, HoldEveryMessageOfTheSourcesTranslated)
{
    // The update rewrites the files it is given, so it works on copies and the checkout stays as
    // it was.
    const QTemporaryDir copies;
    for (const QString& language : languages) {
        const QString name = "zentrav_" + language + ".ts";
        QFile::copy(sourceFolder() + "/translations/" + name, copies.filePath(name));
    }
    updateTranslations(copies.path(), languages);

    for (const QString& language : languages) {
        const QString name = "zentrav_" + language + ".ts";
        QStringList untranslated;
        QSet<QString> held;
        for (const TranslatedMessage& message : readTranslationFile(copies.filePath(name))) {
            // Also true for a message without any translation, since the list is then empty.
            const bool empty = std::ranges::all_of(message.translations, &QString::isEmpty);
            if (!message.finished || empty)
                untranslated << message.context + ": " + message.source;
            held << message.context + ": " + message.source;
        }
        EXPECT_THAT(untranslated, IsEmpty())
            << language.toStdString() << ": " << untranslated.size() << " messages are missing or unfinished";

        // A message whose source text changed stays behind under its old text unless it is taken out.
        QStringList stale;
        // Here the checkout's own file is read, and the updated copy tells what is still in use.
        for (const TranslatedMessage& message : readTranslationFile(sourceFolder() + "/translations/" + name))
            if (!held.contains(message.context + ": " + message.source))
                stale << message.context + ": " + message.source;
        EXPECT_THAT(stale, IsEmpty()) << language.toStdString() << ": messages that no source holds any more";
    }
}

TEST(TranslationFiles, KeepTheArgumentsLineBreaksAndMnemonicsOfTheirSources)
{
    const QDir folder(sourceFolder() + "/translations");
    const QStringList files = folder.entryList({"*.ts"}, QDir::Files);
    // Without this, a wrong or empty folder would give no faults and the test would pass.
    ASSERT_THAT(files, testing::Contains("qtbase_az.ts"));
    QStringList faults;
    for (const QString& file : files) {
        for (const TranslatedMessage& message : readTranslationFile(folder.filePath(file))) {
            for (const QString& translation : message.translations) {
                // An empty translation has nothing to compare; whether one may be empty is the
                // affair of the test above.
                const QString fault = translation.isEmpty() ? QString() : faultOf(message, translation);
                if (!fault.isEmpty())
                    faults << describe(file, message, fault);
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty());
}

TEST(TranslationFiles, AreCheckedForWhatATranslatorMayLose)
{
    const TranslatedMessage message{.source = "Рядок %1 з %n\n&Так && ні"};
    // The first case only moves the arguments. The others lose %n, the line break, the mnemonic,
    // and one half of "&&" in turn; the last then counts two mnemonics and no doubled "&" in place
    // of one of each.
    const struct
    {
        QString translation;
        bool sound;
    } cases[] = {
        {"%n: строка %1\n&Да && нет", true},   {"Строка %1\n&Да && нет", false},
        {"Строка %1 из %n &Да && нет", false}, {"Строка %1 из %n\nДа && нет", false},
        {"Строка %1 из %n\n&Да & нет", false},
    };
    for (const auto& [translation, sound] : cases)
        EXPECT_EQ(faultOf(message, translation).isEmpty(), sound) << translation.toStdString();

    const TranslatedMessage letters{.source = "АБВГДЕЄЖЗИІЙКЛМНОПРСТУФХЦЧШЩЬЮЯ",
                                    .comment = "the 31 letters that label the columns, in order"};
    // These are 31 letters; the next line adds Z and makes 32.
    EXPECT_EQ(faultOf(letters, "ABCÇDEƏFGĞHXIİJKQLMNOÖPRSŞTUÜVY"), "");
    EXPECT_EQ(faultOf(letters, "ABCÇDEƏFGĞHXIİJKQLMNOÖPRSŞTUÜVYZ"), "has 32 letters");
}

} // namespace
