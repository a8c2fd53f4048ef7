#pragma once

#include "core/ui/modal_window.h"
#include "shell/base_updates.h"

class QListWidget;
class QPushButton;

namespace shell {

/// The window in which the start's updates tell what they do, line by line. Its button "Далі >>" is enabled once
/// they are done, and the user closes it after reading.
class TWaitUpdProc : public TfrmModal, public UpdateProgress
{
    Q_OBJECT

public:
    explicit TWaitUpdProc(QWidget* parent = nullptr);

    void begin(const QString& title) override;
    void addLine(const QString& line) override;
    void replaceLastLine(const QString& line) override;
    void finish() override;
    void abandon() override;

protected:
    /// The log is read to its end: the window does not close before its button is enabled.
    bool FormCloseQuery() override;

private:
    QListWidget* m_lines;
    QPushButton* m_next;
};

/// "Іде поновлення програми." on its own in the middle of the screen, with a busy animation, for as long as the object
/// lives: the start's updates show it while they take a safety copy.
class TWaitUpdForm : public QDialog
{
    Q_OBJECT

public:
    explicit TWaitUpdForm(QWidget* parent = nullptr);
};

} // namespace shell
