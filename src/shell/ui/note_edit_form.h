#pragma once

#include "core/ui/modal_window.h"

class QLineEdit;

namespace shell {

/// "Примітка": the note on a stored database. F2 saves, Esc cancels.
class TNoteEditForm : public TfrmModal
{
    Q_OBJECT

public:
    /// Shows the note, with the caption when one is given. True, and the edited text, when the user saves.
    static bool EditNote(QString& text, const QString& caption = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit TNoteEditForm(QWidget* parent);

    QLineEdit* NoteTextEdit;
};

} // namespace shell
