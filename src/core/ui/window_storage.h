#pragma once

#include "platform/files/ini_file.h"

#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QHeaderView;
class QLineEdit;
class QSpinBox;
class QSplitter;
class QWidget;

/// Keeps a window's placement and options from one use to the next, in one section of a file of the folder Ini.
/// Binding a control gives it its stored value at once, if there is one, so its signals fire as for any change;
/// save() stores the present values. The controls must still exist then.
class WindowStorage
{
public:
    /// The file is Ini/<fileName>.ini.
    WindowStorage(const QString& fileName, const QString& section);

    /// Size, position and the maximised state. False when none was stored.
    bool bindPlacement(QWidget* window);

    /// The checked state. Of a group that excludes each other, bind every member.
    void bind(const QString& key, QAction* action);
    void bind(const QString& key, QAbstractButton* button);
    /// The index of the current item; fill the list first.
    void bind(const QString& key, QComboBox* combo);
    void bind(const QString& key, QSpinBox* spin);
    void bind(const QString& key, QLineEdit* edit);
    /// The sizes of the panes; add them first.
    void bind(const QString& key, QSplitter* splitter);
    /// The widths of the columns.
    void bind(const QString& key, QHeaderView* header);
    /// Anything else, as text.
    void bind(const QString& key, std::function<QString()> get, const std::function<void(const QString&)>& set);

    /// A failure is only logged: it must not keep a window from closing.
    void save() const;

private:
    void bindFlag(const QString& key, std::function<bool()> get, const std::function<void(bool)>& set);
    void bindNumber(const QString& key, std::function<int()> get, const std::function<void(int)>& set);

    IniFile m_stored;
    QString m_section;
    std::vector<std::pair<QString, std::function<QString()>>> m_getters;
};
