#pragma once

#include "core/navigation.h"
#include "core/trees/master_trees.h"
#include "directories/frame/ui/directory_window.h"
#include "directories/frame/ui/record_dialog.h"
#include "platform/widgets/grid/grid.h"
#include "support/database_fixture.h"
#include "support/dialogs.h"

#include <QLineEdit>
#include <gmock/gmock.h>

/// The sample with its master trees built, and the user's hands on the directory windows.
class EditorFixture : public SampleFixture
{
protected:
    EditorFixture()
    {
        navigation().reset();
        masterTrees().UpdateMainTrees();
    }

    static directories::DirectoryTable& list(const directories::DirectoryWindow& window)
    {
        return window.activePage()->table();
    }

    /// The texts of a field in the rows that the window lists, joined by commas.
    static QString listed(const directories::DirectoryWindow& window, const QString& field)
    {
        QStringList texts;
        for (int row = 0; row < list(window).rowCount(); ++row)
            texts << list(window).text(row, field);
        return texts.join(',');
    }

    static void type(const QWidget& dialog, const QString& edit, const QString& text)
    {
        child<QLineEdit>(dialog, edit).selectAll();
        child<QLineEdit>(dialog, edit).insert(text);
    }
};

/// Runs an action that opens a record dialog, sets these fields there and presses "Зберегти".
inline void saveThrough(const QWidget& window, const QString& action, const QVariantMap& values)
{
    OnDialog<directories::RecordDialog> fill([&](directories::RecordDialog& dialog) {
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            dialog.setValue(value.key(), value.value());
        trigger(dialog, "SaveBtn");
    });
    trigger(window, action);
}
