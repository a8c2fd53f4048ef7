/*
 * Makes the controls of a settings page and moves values between them and the settings. A factory
 * such as check() fills its control from the live settings, then gives bind() a small function
 * that reads the control back. bind() wraps this in a closure kept in m_stores, and store() runs
 * the closures on the settings it is given. The closures hold plain pointers to the controls, so a
 * bound control must live as long as its page may be stored.
 */
#include "shell/ui/config/config_page.h"

#include "core/errors.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace shell {
namespace {

QLayout* lineUp(QBoxLayout::Direction direction, const QWidgetList& widgets)
{
    auto* layout = new QBoxLayout(direction);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // The stretch at the end takes the spare room, so the widgets stay together instead of
    // spreading out.
    layout->addStretch();
    return layout;
}

} // namespace

ConfigPage::ConfigPage(const QString& caption)
{
    setWindowTitle(caption);
}

void ConfigPage::store(t_program_settings& settings) const
{
    for (const auto& storeControl : m_stores)
        storeControl(settings);
}

template <class Type, class Read>
void ConfigPage::bind(Setting<Type> setting, QWidget* control, Read read)
{
    control->setObjectName(setting.name);
    // The Setting is captured by value, since the callers pass temporaries. The member is picked
    // before .* applies, so this reads as settings.*(setting.field).
    m_stores.push_back([setting, read](t_program_settings& settings) { settings.*setting.field = read(); });
}

QCheckBox* ConfigPage::check(Setting<bool> setting, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setChecked(setting.value());
    bind(setting, box, [box] { return box->isChecked(); });
    return box;
}

QRadioButton* ConfigPage::radio(Setting<bool> setting, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setChecked(setting.value());
    bind(setting, button, [button] { return button->isChecked(); });
    return button;
}

QSpinBox* ConfigPage::widthSpin(Setting<double> setting)
{
    auto* spin = new QSpinBox;
    // The range must come before the value, because a new spin box stops at 99. The value is
    // rounded and then clamped: 12.4 shows as 12, 0.3 as 1 and 300 as 255, and saving writes the
    // shown number.
    spin->setRange(1, 255);
    spin->setAlignment(Qt::AlignRight);
    spin->setValue(qRound(setting.value()));
    bind(setting, spin, [spin] { return spin->value(); });
    return spin;
}

template <class Enum>
QComboBox* ConfigPage::indexCombo(Setting<Enum> setting, const QStringList& items)
{
    auto* combo = new QComboBox;
    combo->addItems(items);
    const int stored = int(setting.value());
    // A stored 0 or a number outside the list leaves the first item, which Qt selects when the
    // list is filled.
    if (stored > 0 && stored < items.size())
        combo->setCurrentIndex(stored);
    bind(setting, combo, [combo] { return Enum(combo->currentIndex()); });
    return combo;
}

// The template's body is in this file, so each enum that a page passes needs its own instantiation
// here to link.
template QComboBox* ConfigPage::indexCombo(Setting<OfficeSuite>, const QStringList&);
template QComboBox* ConfigPage::indexCombo(Setting<TreeOrder>, const QStringList&);

QComboBox* ConfigPage::numberCombo(Setting<int> setting, int first, int last, int fallback)
{
    auto* combo = new QComboBox;
    for (int number = first; number <= last; ++number)
        combo->addItem(QString::number(number));
    const bool listed = setting.value() >= first && setting.value() <= last;
    // With 3 to 20 and a fallback of 7, a stored 12 gives index 9 and a stored 25 gives index 4.
    // The fallback must itself lie within the range.
    combo->setCurrentIndex((listed ? setting.value() : fallback) - first);
    bind(setting, combo, [combo, first] { return first + combo->currentIndex(); });
    return combo;
}

template <class Enum>
QGroupBox* ConfigPage::choice(Setting<Enum> setting, const QString& title, const QString& zero, const QString& one)
{
    auto* first = new QRadioButton(zero);
    auto* second = new QRadioButton(one);
    (int(setting.value()) == 1 ? second : first)->setChecked(true);
    // One reader is enough: the buttons exclude each other inside their group box, so an unchecked
    // second button means 0.
    bind(setting, second, [second] { return Enum(second->isChecked()); });
    return group(title, row({first, second}));
}

template QGroupBox* ConfigPage::choice(Setting<TreeOrder>, const QString&, const QString&, const QString&);
template QGroupBox* ConfigPage::choice(Setting<NodeCodePosition>, const QString&, const QString&, const QString&);

QPushButton* ConfigPage::button(const QString& name, const QString& caption, std::function<void()> handler)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // Otherwise Enter in the dialog could press this button instead of the dialog's default one.
    button->setAutoDefault(false);
    onClick(button, std::move(handler));
    return button;
}

void ConfigPage::onClick(QAbstractButton* button, std::function<void()> handler)
{
    // setChecked() does not emit clicked, so a handler may correct its own button without being
    // called again.
    connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { runGuarded(handler); });
}

QGroupBox* ConfigPage::group(const QString& title, QLayout* contents)
{
    auto* box = new QGroupBox(title);
    box->setLayout(contents);
    return box;
}

QLayout* ConfigPage::row(const QWidgetList& widgets)
{
    return lineUp(QBoxLayout::LeftToRight, widgets);
}

QLayout* ConfigPage::column(const QWidgetList& widgets)
{
    return lineUp(QBoxLayout::TopToBottom, widgets);
}

} // namespace shell
