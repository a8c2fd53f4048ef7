#pragma once

#include "exchange/common/import_file_list.h"

#include <QWidget>

class QLineEdit;

namespace exchange {

/// A caption, a path that cannot be typed, and the button that chooses it.
class PathField : public QWidget
{
    Q_OBJECT

public:
    QString path() const;
    void setPath(const QString& path);

    /// Does what the button does; for the window's menus.
    QAction* browseAction() const { return m_browse; }

protected:
    PathField(const QString& caption, const QString& actionName, const QString& actionText, QWidget* parent);

    virtual void browse() = 0;

private:
    QLineEdit* m_edit;
    QAction* m_browse;
};

/// "Папка експорту:", with the action "ActionExportPath".
class ExportPathField : public PathField
{
    Q_OBJECT

public:
    explicit ExportPathField(const QString& folder, QWidget* parent = nullptr);

    /// Makes the folder, one level deep, when it is missing. False after telling so when that fails.
    bool ensureFolder(void (*tell)(const QString&)) const;
    void setDialogTitle(const QString& title) { m_dialogTitle = title; }

private:
    void browse() override;

    QString m_dialogTitle = tr("Папка експорту:");
};

/// "Папка імпорту:", with the action "ActionImportPath". Make a TImportFileList of its choice().
class ImportPathField : public PathField
{
    Q_OBJECT

public:
    /// While nothing has been chosen, the chooser opens in the start folder, or in the program folder when there is
    /// none.
    explicit ImportPathField(QString startFolder = {}, QWidget* parent = nullptr);

    /// Empty while path() is.
    PathChoice choice() const { return path().isEmpty() ? PathChoice() : m_choice; }
    void setChoice(const PathChoice& choice);
    /// Forgets the choice, but not the folder in which the chooser opens.
    void clear();

signals:
    void choiceChanged();

private:
    void browse() override;

    QString m_startFolder;
    PathChoice m_choice;
};

} // namespace exchange
