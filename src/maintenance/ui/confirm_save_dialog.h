#pragma once

#include "core/ui/modal_window.h"
#include "maintenance/replace_question.h"

namespace maintenance {

/// Asks before stored rows are replaced. Enter skips, and Esc cancels.
class TConfirmSaveDlg : public TfrmModal
{
    Q_OBJECT

public:
    /// The text says which table already has rows.
    static ReplaceAnswer ask(const QString& text);

private:
    TConfirmSaveDlg(const QString& text, QWidget* parent);

    ReplaceAnswer m_answer = ReplaceAnswer::Cancel;
};

} // namespace maintenance
