/*
 * Checks that the four help documents are real Word files with the expected titles and that their
 * menu entries open them. The first test has LibreOffice turn them all into text in one run,
 * compares the first lines, then runs each command and looks at the path handed over for opening.
 * The second starts the main window with only the guide left out and expects just that entry to be
 * disabled.
 */
#include "core/navigation.h"
#include "platform/files/file_io.h"
#include "shell/started_program.h"

#include <QAction>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// Both the reading back and the test walk this table, so a document added here is checked in full.
const struct
{
    Command command;
    QString file;
    QString title;
    bool illustrated;
} documents[] = {
    {Command::OpenDoc0Act, "ZentravReleaseNotes.doc", "Зміни в программі", false},
    {Command::OpenDoc1Act, "ZentravGuide.doc", "Посібник користувача", true},
    {Command::OpenDoc2Act, "zentrav-install-update.doc", "Інструкція з встановлення та оновлення програми, довідників",
     true},
    {Command::OpenDoc3Act, "install-network-version.doc", "Інструкція з встановлення мережевої версії програми", false},
};

/// The first line of each document's text as LibreOffice reads it back, under a profile of its own.
QMap<QString, QString> titlesReadBack(const QString& folder)
{
    QTemporaryDir work;
    // A separate profile keeps the run apart from a LibreOffice that is already open and from the
    // user's settings.
    QStringList arguments{"-env:UserInstallation=file://" + work.filePath("profile"),
                          "--headless",
                          "--norestore",
                          "--convert-to",
                          "txt:Text (encoded):UTF8",
                          "--outdir",
                          work.path()};
    for (const auto& document : documents)
        arguments << folder + "/" + document.file;
    QProcess office;
    office.start("soffice", arguments);
    // Three minutes at most, for all the documents together.
    EXPECT_TRUE(office.waitForFinished(180000)) << office.errorString().toStdString();

    QMap<QString, QString> titles;
    for (const auto& document : documents) {
        QFile text(work.filePath(QFileInfo(document.file).completeBaseName() + ".txt"));
        // The byte order mark at the start of the text would otherwise stay in front of the title.
        // A document that was not converted gets no title, and so fails the comparison.
        if (text.open(QIODevice::ReadOnly))
            titles[document.file] = QString::fromUtf8(text.readLine()).remove(QChar(0xFEFF)).trimmed();
    }
    return titles;
}

bool entryEnabled(const QWidget& window, Command command)
{
    const auto* action = window.findChild<QAction*>(commandInfo(command).name);
    // A missing action is reported here and counts as disabled, so the pointer is not followed.
    EXPECT_TRUE(action);
    return action && action->isEnabled();
}

using HelpDocumentsTest = StartedProgram;

TEST_F(HelpDocumentsTest, EachDocumentReadsBackWithItsTitleAndItsEntryOpensIt)
{
    ASSERT_TRUE(helpDocumentsCopied);
    const auto titles = titlesReadBack(path("Doc"));
    for (const auto& document : documents) {
        SCOPED_TRACE(document.file.toStdString());
        // A Word 97 file is a compound document, whatever LibreOffice would read besides.
        const QByteArray bytes = readFile(path("Doc/" + document.file));
        EXPECT_TRUE(bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
        // The screenshots travel inside the file, not as links to the sources.
        EXPECT_EQ(bytes.contains("\x89PNG\r\n"), document.illustrated);
        EXPECT_EQ(titles.value(document.file), document.title);
        ASSERT_TRUE(entryEnabled(mainWindow, document.command));
        user.opened.clear();
        navigation().run(document.command);
        EXPECT_THAT(user.opened, testing::ElementsAre(QDir::cleanPath(path("Doc/" + document.file))));
    }
}

class MissingGuideTest : public SampleFixture
{
protected:
    // Declared before the window, because members are initialised in the order of declaration and
    // the files must lie there when the window is made.
    const bool copied = copyHelpDocuments(path("Doc"), {"ZentravGuide.doc"});
    shell::TForm1 mainWindow;
};

TEST_F(MissingGuideTest, AnEntryWhoseFileIsMissingAtStartStaysDisabled)
{
    ASSERT_TRUE(copied);
    const LogsOn administrator;
    ASSERT_TRUE(mainWindow.FormActivate());
    EXPECT_FALSE(entryEnabled(mainWindow, Command::OpenDoc1Act));
    // The other three stay enabled, so one missing file does not switch off the rest.
    for (const Command command : {Command::OpenDoc0Act, Command::OpenDoc2Act, Command::OpenDoc3Act})
        EXPECT_TRUE(entryEnabled(mainWindow, command));
}

} // namespace
