/*
 * Sets the program up once before its first window, and keeps it running when an event handler
 * throws. setUpApplication() installs a style over Fusion, makes C the default locale and chooses
 * an icon theme. From then on the style works by itself, giving calendars and date fields their
 * language as each is polished, while notify() hands what escapes from event delivery to
 * runGuarded().
 */
#include "core/ui/application.h"

#include "core/errors.h"
#include "core/translations.h"
#include "platform/widgets/dialog_activation.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QIcon>
#include <QProxyStyle>

namespace {

class ProgramStyle : public QProxyStyle
{
public:
    explicit ProgramStyle(const QLocale& language)
        : QProxyStyle("Fusion")
        , m_language(language)
    {
    }

    using QProxyStyle::polish;

    /// The default locale is the neutral one for the sake of numbers, but calendars speak the user's language.
    void polish(QWidget* widget) override
    {
        if (qobject_cast<QCalendarWidget*>(widget) || qobject_cast<QDateTimeEdit*>(widget))
            widget->setLocale(m_language);
        QProxyStyle::polish(widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_DialogButtonLayout:
            return QDialogButtonBox::WinLayout;
        case SH_ComboBox_Popup:
        case SH_ItemView_ActivateItemOnSingleClick:
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

private:
    QLocale m_language;
};

void setUpIcons()
{
    // Without a desktop Qt knows neither a theme nor where themes are.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setFallbackThemeName("breeze");
    // "hicolor" is only the base theme that others fall back on, so it counts as having none. A
    // real desktop theme is kept.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
        QIcon::setThemeName("breeze");
}

} // namespace

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Rethrows the exception in hand, so that runGuarded() meets it with its own type. This
        // works only while the catch block is active.
        return runGuarded([] { throw; });
    }
}

void setUpApplication(const QString& language)
{
    QApplication::setApplicationName("Zentrav");
    const bool translated = installTranslations(language);
    // QApplication takes ownership of the style. Without a translation the texts stay in
    // Ukrainian, so the calendars follow them and not the requested language.
    QApplication::setStyle(new ProgramStyle(QLocale(translated ? language : QString("uk"))));
    QLocale::setDefault(QLocale::c());
    manageDialogActivation(*qApp);
    setUpIcons();
    QApplication::setWindowIcon(QIcon::fromTheme("office-chart-bar"));
}
