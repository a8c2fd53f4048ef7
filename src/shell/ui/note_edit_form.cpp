/*
 * Lets the user edit one line of text in a modal dialog. EditNote() fills the dialog, waits for it
 * and copies the text back only when it was accepted, so the return value tells a cancelled edit
 * from a saved one.
 */
#include "shell/ui/note_edit_form.h"

#include "core/ui/dialog_channel.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

TNoteEditForm::TNoteEditForm(QWidget* parent)
    : TfrmModal(parent)
    , NoteTextEdit(new QLineEdit)
{
    setObjectName("TNoteEditForm");
    setWindowTitle(tr("Примітка"));
    NoteTextEdit->setObjectName("NoteTextEdit");
    NoteTextEdit->setMinimumWidth(420);

    auto* buttons = new QDialogButtonBox;
    QPushButton* save = buttons->addButton(tr("Зберегти"), QDialogButtonBox::AcceptRole);
    save->setObjectName("SaveBtn");
    save->setToolTip("F2");
    save->setIcon(QIcon::fromTheme("document-save"));
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelBtn");
    cancel->setToolTip("Esc");
    cancel->setIcon(QIcon::fromTheme("dialog-cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NoteTextEdit);
    layout->addWidget(buttons);
}

void TNoteEditForm::keyPressEvent(QKeyEvent* event)
{
    // With a modifier, as in Shift+F2, the key goes to the base class like all others.
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier)
        accept();
    else
        TfrmModal::keyPressEvent(event);
}

bool TNoteEditForm::EditNote(QString& text, const QString& caption)
{
    TNoteEditForm form(frontWindow());
    if (!caption.isEmpty())
        form.setWindowTitle(caption);
    form.NoteTextEdit->setText(text);
    // With everything selected, the first character typed replaces the old note.
    form.NoteTextEdit->selectAll();
    if (form.exec() != QDialog::Accepted)
        return false;
    // An emptied note counts as saved too: the caller gets true and an empty string.
    text = form.NoteTextEdit->text();
    return true;
}

} // namespace shell
