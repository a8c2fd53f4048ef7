#pragma once

#include "core/ui/modal_window.h"
#include "exchange/common/conflict.h"

namespace exchange {

/// Asks whether to replace or skip records whose key is already present. Enter skips and Esc cancels.
class TConfirmExpIpmTablesWarningDlg : public TfrmModal
{
    Q_OBJECT

public:
    /// An empty caption gives the general one.
    static ConflictAnswer ask(const ConflictQuestion& question, const QString& caption, QWidget* parent);

private:
    TConfirmExpIpmTablesWarningDlg(const ConflictQuestion& question, QWidget* parent);

    ConflictAnswer m_answer = ConflictAnswer::Cancel;
};

} // namespace exchange
