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

private:
    QListWidget* m_lines;
    QPushButton* m_next;
};

} // namespace shell
