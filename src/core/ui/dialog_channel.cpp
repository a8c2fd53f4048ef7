/*
 * Turns the requests of program logic into modal Qt dialogs and their outcome back into plain
 * values. Each dialog lives on the stack, takes frontWindow() as its parent and blocks until the
 * user answers, with the arrow cursor shown meanwhile. A dismissed message box yields the
 * request's refusal, and a dismissed text or path dialog yields nullopt. For paths, a proxy model
 * and adjusted columns change how Qt's own file dialog lists its files.
 */
#include "core/ui/dialog_channel.h"

#include "core/ui/file_list_texts.h"
#include "platform/files/desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace {

/// Puts the arrow back for as long as the user is expected to answer.
class ArrowCursor
{
public:
    // Override cursors form a stack, so the destructor brings back whatever was set before, such
    // as a busy cursor. Each push needs its one pop, which the scope of the object ensures even
    // when an exception passes.
    ArrowCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowCursor() { QApplication::restoreOverrideCursor(); }
};

bool accepted(QDialog& dialog)
{
    const ArrowCursor cursor;
    return dialog.exec() == QDialog::Accepted;
}

/// The file dialog's sizes and dates in the program's own forms. Qt writes them in the default locale, which the
/// program keeps at C for its numbers, so they would read in English.
class FileListTexts : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The proxy's index must be mapped first, since fileListText() asks the file model itself.
        // An invalid variant means that the cell is not ours and falls through to the base class;
        // a folder's empty size is a valid variant and so stays blank.
        if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
            if (const QVariant text = fileListText(*files, mapToSource(index), role); text.isValid())
                return text;
        return QIdentityProxyModel::data(index, role);
    }
};

/// The size and date columns of the dialog's detail view are as wide as what they show, and the name takes the rest.
/// The type column is hidden, as in the program's own file lists: the desktop names types in English only.
void fitFileColumns(QFileDialog& dialog)
{
    // The name belongs to a widget inside Qt's dialog, not to this program. If it is not found, or
    // has fewer than the four columns used below, the dialog keeps its usual look.
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view || view->header()->count() < 4)
        return;
    QHeaderView& header = *view->header();
    // Otherwise the last column, the date, would be stretched in spite of its own resize mode.
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    header.setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header.setSectionResizeMode(3, QHeaderView::ResizeToContents);
    header.hideSection(2);
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Question:
        break;
    }
    return QMessageBox::Question;
}

std::pair<QMessageBox::StandardButton, QString> buttonOf(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return {QMessageBox::Yes, QObject::tr("&Так")};
    case Answer::No:
        return {QMessageBox::No, QObject::tr("&Ні")};
    case Answer::Cancel:
        return {QMessageBox::Cancel, QObject::tr("Скасувати")};
    case Answer::Abort:
        return {QMessageBox::Abort, QObject::tr("Перервати")};
    case Answer::Retry:
        return {QMessageBox::Retry, QObject::tr("Повторити")};
    case Answer::Ignore:
        return {QMessageBox::Ignore, QObject::tr("Пропустити")};
    case Answer::All:
        return {QMessageBox::YesToAll, QObject::tr("Так для &всіх")};
    case Answer::Ok:
        break;
    }
    return {QMessageBox::Ok, QObject::tr("Гаразд")};
}

} // namespace

QWidget* frontWindow()
{
    // A modal window goes first, so that a question raised from within a dialog appears over that
    // dialog.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

Answer DialogChannel::showMessage(const MessageRequest& request)
{
    QMessageBox box(iconOf(request.kind), request.caption, request.text, QMessageBox::NoButton, frontWindow());
    // Message texts may contain characters such as "<", which the automatic format could take for
    // markup.
    box.setTextFormat(Qt::PlainText);
    QHash<QAbstractButton*, Answer> answers;
    for (const Answer answer : request.buttons) {
        const auto [standard, caption] = buttonOf(answer);
        QPushButton* button = box.addButton(standard);
        // Only the caption is replaced; the button keeps its standard role, by which the box
        // places it.
        button->setText(caption);
        answers.insert(button, answer);
        if (answer == request.defaultButton)
            box.setDefaultButton(button);
        // Esc and the window's close button then count as the refusal.
        if (answer == request.refusal())
            box.setEscapeButton(button);
    }
    const ArrowCursor cursor;
    box.exec();
    // If no known button was clicked, the lookup falls back to the refusal, so the caller gets an
    // answer in any case.
    return answers.value(box.clickedButton(), request.refusal());
}

std::optional<QString> DialogChannel::askText(const TextRequest& request)
{
    QInputDialog dialog(frontWindow());
    dialog.setWindowTitle(request.caption);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.initial);
    dialog.setTextEchoMode(request.hidden ? QLineEdit::Password : QLineEdit::Normal);
    // An empty string means that the user accepted an empty field; nullopt means that the dialog
    // was dismissed.
    return accepted(dialog) ? std::optional(dialog.textValue()) : std::nullopt;
}

std::optional<QString> DialogChannel::askPath(const PathRequest& request)
{
    QFileDialog dialog(frontWindow(), request.caption, request.start, request.filter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The dialog is the proxy's parent and deletes it. This step puts another model under the tree
    // view, so the columns are fitted after it.
    dialog.setProxyModel(new FileListTexts(&dialog));
    fitFileColumns(dialog);
    dialog.resize(800, 480);
    switch (request.kind) {
    case PathRequest::FileToOpen:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case PathRequest::FileToSave:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Added to a typed file name that has no suffix of its own.
        dialog.setDefaultSuffix(request.defaultSuffix);
        break;
    case PathRequest::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    // value(0) gives an empty path if the list is empty, where an index would be out of range.
    return accepted(dialog) ? std::optional(dialog.selectedFiles().value(0)) : std::nullopt;
}

bool DialogChannel::open(const QUrl& url)
{
    return openOnDesktop(url);
}
