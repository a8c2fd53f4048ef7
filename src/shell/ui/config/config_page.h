#pragma once

#include "core/settings.h"

#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace shell {

/// A field of the settings with its name, which becomes the object name of the control that edits it.
template <class Type>
struct Setting
{
    const char* name;
    Type t_program_settings::*field;

    const Type& value() const { return get_program_settings().*field; }
};

#define SETTING(name)                                                                                                  \
    Setting<decltype(t_program_settings::name)>                                                                        \
    {                                                                                                                  \
#name, &t_program_settings::name                                                                               \
    }

/// A page of the settings dialog; its caption is its window title. Its controls start from the live settings.
class ConfigPage : public QWidget
{
public:
    explicit ConfigPage(const QString& caption);

    /// False, after telling the user why, when the page cannot be saved as it stands.
    virtual bool isComplete() const { return true; }
    /// Copies the controls into the given settings.
    virtual void store(t_program_settings& settings) const;
    /// The dialog closes, with the settings written or not.
    virtual void finish([[maybe_unused]] bool saved) {}

protected:
    // Controls that store() copies without more ado.
    QCheckBox* check(Setting<bool> setting, const QString& caption);
    QRadioButton* radio(Setting<bool> setting, const QString& caption);
    QSpinBox* widthSpin(Setting<double> setting);
    /// The setting's stored number is the index of the item.
    template <class Enum>
    QComboBox* indexCombo(Setting<Enum> setting, const QStringList& items);
    /// The setting is one of the numbers from `first` to `last`.
    QComboBox* numberCombo(Setting<int> setting, int first, int last, int fallback);
    /// Two radio buttons, for the stored numbers 0 and 1.
    template <class Enum>
    QGroupBox* choice(Setting<Enum> setting, const QString& title, const QString& zero, const QString& one);

    /// What the handler throws goes to MyExcept.
    QPushButton* button(const QString& name, const QString& caption, std::function<void()> handler);
    /// The same for a click by the user on any button.
    void onClick(QAbstractButton* button, std::function<void()> handler);

    static QGroupBox* group(const QString& title, QLayout* contents);
    /// Side by side from the left, or one under the other from the top.
    static QLayout* row(const QWidgetList& widgets);
    static QLayout* column(const QWidgetList& widgets);

private:
    template <class Type, class Read>
    void bind(Setting<Type> setting, QWidget* control, Read read);

    std::vector<std::function<void(t_program_settings&)>> m_stores;
};

} // namespace shell
