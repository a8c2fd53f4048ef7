#pragma once

#include "core/ui/modal_window.h"

namespace maintenance {

/// Hides the progress panel of a run in the window, which would show around a question asked during the run; the run
/// shows it again with its next step.
void hideRunProgress(const QWidget* window);

/// A question with the answers yes and no; Esc says no. The two dialogs of table maintenance differ in caption.
class ConfirmTablesQuestion : public TfrmModal
{
    Q_OBJECT

protected:
    ConfirmTablesQuestion(const QString& caption, const QString& text, QWidget* parent);
    /// Shows the dialog; true for yes.
    bool answer() { return exec() == QDialog::Accepted; }
};

/// "Підтвердження операції": asked once before rows are cleared, dropped or deleted.
class TConfirmTablesWarningDlg : public ConfirmTablesQuestion
{
    Q_OBJECT

public:
    /// On top of the front window.
    static bool ask(const QString& text);

private:
    TConfirmTablesWarningDlg(const QString& text, QWidget* parent);
};

/// "Підтвердження видалення таблиці": asked before each table that holds rows is dropped.
class TConfirmTablesDialog : public ConfirmTablesQuestion
{
    Q_OBJECT

public:
    /// On top of the window whose run asks, or of the front window.
    static bool ask(const QString& table, QWidget* window = nullptr);

private:
    TConfirmTablesDialog(const QString& table, QWidget* parent);
};

} // namespace maintenance
