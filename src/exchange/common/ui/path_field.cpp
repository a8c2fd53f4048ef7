/*
 * Shows a chosen path in a read-only line with a browse button, and has subclasses supply the
 * dialog behind that button. The export field keeps just the path text, while the import field
 * also keeps the full choice, of which the text is only a display. Both write the text through
 * setPath(), and browsing leaves the field alone when the dialog is cancelled.
 */
#include "exchange/common/ui/path_field.h"

#include "core/messages.h"
#include "core/ui/actions.h"
#include "exchange/common/ui/path_chooser.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace exchange {

PathField::PathField(const QString& caption, const QString& actionName, const QString& actionText, QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit)
    , m_browse(makeAction(this, {actionName, actionText, "document-open-folder"}, [this] { browse(); }))
{
    m_edit->setReadOnly(true);
    auto* button = makeButton(m_browse);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel(caption));
    layout->addWidget(m_edit, 1);
    layout->addWidget(button);
    // The line cannot be edited, so focus given to the field goes to the button.
    setFocusProxy(button);
}

QString PathField::path() const
{
    return m_edit->text();
}

void PathField::setPath(const QString& path)
{
    // QLineEdit cuts text at its maximum length, 32767 by default. The limit is fitted to each
    // path before the text is set, so a long list of files is kept whole.
    m_edit->setMaxLength(int(path.size()));
    m_edit->setText(path);
}

ExportPathField::ExportPathField(const QString& folder, QWidget* parent)
    : PathField(tr("Папка експорту:"), "ActionExportPath", tr("Шлях експорту..."), parent)
{
    setPath(folder);
}

bool ExportPathField::ensureFolder(void (*tell)(const QString&)) const
{
    // mkdir() returns false for a folder that already exists, hence the isDir() test first.
    if (QFileInfo(path()).isDir() || QDir().mkdir(path()))
        return true;
    tell(tr("Не вдається створити директорію! Невірно заданий шлях експорту!"));
    return false;
}

void ExportPathField::browse()
{
    // The dialog works on a copy, so the field changes only when it returns true.
    if (QString folder = path(); SelectDirectoryEx(folder, m_dialogTitle))
        setPath(folder);
}

ImportPathField::ImportPathField(QString startFolder, QWidget* parent)
    : PathField(tr("Папка імпорту:"), "ActionImportPath", tr("Шлях імпорту..."), parent)
    , m_startFolder(std::move(startFolder))
{
}

void ImportPathField::setChoice(const PathChoice& choice)
{
    m_choice = choice;
    // The choice and the text are both set before the signal, since choice() called by a listener
    // depends on the two.
    setPath(choice.ClientPath());
    emit choiceChanged();
}

void ImportPathField::clear()
{
    // Only the folder is carried over; the entries and the switch return to their defaults.
    m_choice = {m_choice.folder};
    setPath({});
    emit choiceChanged();
}

void ImportPathField::browse()
{
    PathChoice earlier = m_choice;
    // The folder kept by clear() takes precedence over the start folder.
    if (earlier.folder.isEmpty())
        earlier.folder = m_startFolder;
    if (const auto chosen = TImportSelectPathDial::choose(earlier, window()))
        setChoice(*chosen);
}

} // namespace exchange
