#include "core/commands.h"
#include "core/navigation.h"
#include "shell/started_program.h"
#include "support/paths.h"
#include "translations/translation_file.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <gmock/gmock.h>

namespace {

const QString opening = "⟦";
const QString closing = "⟧";

QString keyOf(const QString& context, const QString& source, const QString& comment)
{
    return context + u'\x1f' + source + u'\x1f' + comment;
}

/// Marks the translation of every message that lupdate finds in the sources, under the context and disambiguation
/// that it finds them with: a text looked up otherwise, or never looked up, shows unmarked. Qt's own texts are marked
/// too, since their translation is Qt's affair.
class PseudoTranslator : public QTranslator
{
public:
    PseudoTranslator()
    {
        const QTemporaryDir folder;
        updateTranslations(folder.path(), {"uk"});
        for (const TranslatedMessage& message : readTranslationFile(folder.filePath("zentrav_uk.ts")))
            m_messages.insert(keyOf(message.context, message.source, message.comment));
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        const QString text = QString::fromUtf8(source);
        const QString scope = QString::fromUtf8(context);
        const bool qts = scope.startsWith('Q') && scope != u"QObject" && !scope.contains("::");
        if (qts || m_messages.contains(keyOf(scope, text, QString::fromUtf8(disambiguation))))
            return opening + text + closing;
        return {};
    }

private:
    QSet<QString> m_messages;
};

/// The language of the run, installed before any window or setting is made, as the program installs its translation:
/// the pseudo-language, or one of the compiled translations of the build.
class InstalledLanguage
{
protected:
    explicit InstalledLanguage(const QString& language)
    {
        if (language.isEmpty()) {
            m_translator = std::make_unique<PseudoTranslator>();
        } else {
            m_translator = std::make_unique<QTranslator>();
            EXPECT_TRUE(m_translator->load(paths::translations() + "/zentrav_" + language + ".qm"));
        }
        QCoreApplication::installTranslator(m_translator.get());
    }
    ~InstalledLanguage() { QCoreApplication::removeTranslator(m_translator.get()); }

private:
    std::unique_ptr<QTranslator> m_translator;
};

/// Names stored in the database, which are never translated.
QStringList storedNames;

/// Whether some of the text is outside the marks and Cyrillic: a text of the program that bypasses the translation.
bool bypasses(QString text)
{
    for (const QString& name : storedNames)
        text.remove(name);
    static const QRegularExpression marked(opening + "[^" + opening + closing + "]*" + closing);
    for (qsizetype length = -1; length != text.size();) {
        length = text.size();
        text.remove(marked);
    }
    static const QRegularExpression cyrillic("[\\x{0400}-\\x{04FF}]");
    return text.contains(cyrillic);
}

/// The letters that mark two entries of one menu.
QStringList sharedMnemonics(QWidget& window)
{
    QStringList shared;
    QList<QWidget*> menus;
    for (QMenu* menu : window.findChildren<QMenu*>())
        menus << menu;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        menus << bar;
    for (QWidget* menu : menus) {
        QSet<QChar> letters;
        for (const QAction* action : menu->actions()) {
            const QString text = QString(action->text()).remove("&&");
            const qsizetype mark = text.indexOf('&');
            if (mark < 0 || mark + 1 >= text.size())
                continue;
            const QChar letter = text[mark + 1].toLower();
            if (letters.contains(letter))
                shared << menu->windowTitle() + " " + action->text();
            letters.insert(letter);
        }
    }
    return shared;
}

/// The texts that a window shows, or shows on a click: captions, labels, buttons, tabs, titles, menus, tool tips.
/// The contents of trees, lists, grids and combo boxes are data and left out.
QStringList shownTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    const auto fromActions = [&texts](const QList<QAction*>& actions) {
        for (const QAction* action : actions)
            texts << action->text() << action->toolTip() << action->statusTip();
    };
    fromActions(window.findChildren<QAction*>());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Qt's date controls speak the language of the locale, which here is Ukrainian.
        if (widget->parentWidget()
            && (qobject_cast<QCalendarWidget*>(widget->parentWidget())
                || qobject_cast<QDateTimeEdit*>(widget->parentWidget())))
            continue;
        texts << widget->toolTip() << widget->windowTitle();
        fromActions(widget->actions());
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->placeholderText();
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            texts << menu->title();
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts << tabs->tabText(tab) << tabs->tabToolTip(tab);
        } else if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
            for (int section = 0; section < header->count(); ++section)
                texts << header->model()->headerData(section, header->orientation()).toString();
        }
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

/// Reads every modal window that opens, then closes it, so that each command's window is seen once.
class WindowReader : public QObject
{
public:
    WindowReader()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(100);
    }

    /// Only the pseudo-language marks every translated text.
    bool checksBypasses = true;
    /// "window: text" for each text that bypasses the translation, or each menu entry whose mnemonic another has.
    QStringList faults;
    QStringList windows;

private:
    void look()
    {
        QWidget* window = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog || !dialog->isVisible())
            return;
        // A window fills itself as it is first shown; it is read when the event loop has come back to it twice.
        if (m_seen != dialog) {
            m_seen = dialog;
            return;
        }
        const QString name = dialog->metaObject()->className();
        windows << name;
        for (const QString& text : shownTexts(*dialog)) {
            if (checksBypasses && bypasses(text))
                faults << name + ": " + text;
        }
        for (const QString& entry : sharedMnemonics(*dialog))
            faults << name + ": a mnemonic shared in a menu: " + entry;
        m_seen = nullptr;
        dialog->reject();
    }

    QTimer m_timer;
    QPointer<QDialog> m_seen;
};

/// The main window in a language, after its start sequence, with the database's stored names at hand.
class LanguageRun : public testing::WithParamInterface<QString>, public InstalledLanguage, public StartedProgram
{
protected:
    LanguageRun()
        : InstalledLanguage(GetParam())
    {
    }
};

TEST_P(LanguageRun, NoWindowOfTheCommandTableBypassesTheTranslationOrRepeatsAMnemonicInAMenu)
{
    const bool pseudo = GetParam().isEmpty();
    // What asks a question or leaves the program before its window; each of those windows is reached from others.
    const QSet<Command> left{Command::SrvRestore, Command::SrvFix, Command::ExitAct, Command::CheckForNewVersionAct,
                             Command::CheckForNewDirectoryVersionAct};
    for (const char* names : {"select nazv from sforms", "select nazv from stables", "select nazraz from spraz"})
        storedNames << sqlRows(names);
    storedNames.removeAll(QString());
    // Longer first, so that a name inside another is not taken out of it.
    std::ranges::sort(storedNames, std::greater{}, &QString::size);
    QStringList faults;
    for (const QString& text : shownTexts(mainWindow)) {
        if (pseudo && bypasses(text))
            faults << "TForm1: " + text;
    }
    WindowReader reader;
    reader.checksBypasses = pseudo;
    for (int index = 0; index <= int(Command::ExitAct); ++index) {
        const auto command = Command(index);
        if (left.contains(command) || !navigation().isEnabled(command))
            continue;
        if (command == Command::SrvReserve)
            user.willEnter(std::nullopt);
        navigation().run(command);
        for (const QString& message : user.takeMessages()) {
            if (pseudo && bypasses(message))
                faults << QString(commandInfo(command).name) + " message: " + message;
        }
    }
    faults << reader.faults;
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GE(reader.windows.size(), 30) << reader.windows.join(' ').toStdString();
}

// The pseudo-language, in which every text that passes through the translation is marked, and the languages of the
// program.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageRun, testing::Values(QString(), QString("ru"), QString("az")),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.isEmpty() ? std::string("pseudo") : info.param.toStdString();
                         });

} // namespace
