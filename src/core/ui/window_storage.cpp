/*
 * Ties controls to keys of one ini section: a bind call applies the stored value and records a
 * getter, and save() later runs the getters and writes what they return. The typed overloads all
 * end in the text version of bind(), through bindNumber() or bindFlag() where the text must be
 * parsed. Stored text that cannot be used leaves the control mostly or wholly as it was, so a
 * window should set its defaults before it binds.
 */
#include "core/ui/window_storage.h"

#include "core/folders.h"
#include "core/log.h"
#include "platform/files/file_io.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>

WindowStorage::WindowStorage(const QString& fileName, const QString& section)
    : m_stored(GetFormStorageIniFileName(fileName))
    , m_section(section)
{
}

void WindowStorage::bind(const QString& key, std::function<QString()> get,
                         const std::function<void(const QString&)>& set)
{
    // Without this check a missing key would overwrite the control's default with an empty value.
    if (m_stored.contains(m_section, key))
        set(m_stored.readString(m_section, key));
    m_getters.emplace_back(key, std::move(get));
}

void WindowStorage::bindNumber(const QString& key, std::function<int()> get, const std::function<void(int)>& set)
{
    // The getter is moved into the lambda because it lives on in m_getters until save(). The
    // setter may be captured by reference, as bind() calls it before returning and does not keep
    // it.
    bind(
        key, [get = std::move(get)] { return QString::number(get()); },
        [&](const QString& stored) {
            bool ok = false;
            if (const int number = stored.toInt(&ok); ok)
                set(number);
        });
}

void WindowStorage::bindFlag(const QString& key, std::function<bool()> get, const std::function<void(bool)>& set)
{
    bind(
        key, [get = std::move(get)] { return QString(get() ? "TRUE" : "FALSE"); },
        [&](const QString& stored) {
            // Several spellings are read, in either case, but only TRUE and FALSE are written.
            // Other text calls no setter.
            static const QStringList yes{"TRUE", "YES", "Y", "1"}, no{"FALSE", "NO", "N", "0"};
            if (yes.contains(stored, Qt::CaseInsensitive))
                set(true);
            else if (no.contains(stored, Qt::CaseInsensitive))
                set(false);
        });
}

bool WindowStorage::bindPlacement(QWidget* window)
{
    // Stays false when the key is missing and also when restoreGeometry() rejects the stored
    // bytes, so the caller can place the window itself in both cases.
    bool restored = false;
    bind(
        "Placement", [window] { return QString::fromLatin1(window->saveGeometry().toBase64()); },
        [&](const QString& stored) { restored = window->restoreGeometry(QByteArray::fromBase64(stored.toLatin1())); });
    return restored;
}

void WindowStorage::bind(const QString& key, QAction* action)
{
    bindFlag(
        key, [action] { return action->isChecked(); }, [action](bool on) { action->setChecked(on); });
}

void WindowStorage::bind(const QString& key, QAbstractButton* button)
{
    bindFlag(
        key, [button] { return button->isChecked(); }, [button](bool on) { button->setChecked(on); });
}

void WindowStorage::bind(const QString& key, QComboBox* combo)
{
    bindNumber(
        key, [combo] { return combo->currentIndex(); },
        [combo](int index) {
            // The list may be shorter than when the index was saved. This also skips the -1 that
            // is stored when no item is current.
            if (index >= 0 && index < combo->count())
                combo->setCurrentIndex(index);
        });
}

void WindowStorage::bind(const QString& key, QSpinBox* spin)
{
    bindNumber(
        key, [spin] { return spin->value(); }, [spin](int value) { spin->setValue(value); });
}

void WindowStorage::bind(const QString& key, QLineEdit* edit)
{
    bind(
        key, [edit] { return edit->text(); }, [edit](const QString& text) { edit->setText(text); });
}

void WindowStorage::bind(const QString& key, QSplitter* splitter)
{
    bind(
        key, [splitter] { return QString::fromLatin1(splitter->saveState().toBase64()); },
        [splitter](const QString& stored) { splitter->restoreState(QByteArray::fromBase64(stored.toLatin1())); });
}

void WindowStorage::bind(const QString& key, QHeaderView* header)
{
    const auto get = [header] {
        QStringList widths;
        for (int column = 0; column < header->count(); ++column)
            widths << QString::number(header->sectionSize(column));
        return widths.join(u',');
    };
    // Widths are matched by position. With "120,80" and three columns, the third gets an empty
    // string, which converts to 0, and keeps its width. A hidden column is saved as 0 and is
    // skipped in the same way.
    bind(key, get, [header](const QString& stored) {
        const QStringList widths = stored.split(u',');
        for (int column = 0; column < header->count(); ++column) {
            if (const int width = widths.value(column).toInt(); width > 0)
                header->resizeSection(column, width);
        }
    });
}

void WindowStorage::save() const
{
    // Other windows may have written to the same file since it was read.
    IniFile ini(m_stored.path());
    // The getters read the controls now, not at binding time. Only the bound keys are written,
    // over the freshly read file.
    for (const auto& [key, get] : m_getters)
        ini.writeString(m_section, key, get());
    try {
        ini.save();
    } catch (const FileError& error) {
        LogStr(error.what());
    }
}
