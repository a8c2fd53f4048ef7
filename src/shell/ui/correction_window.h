#pragma once

#include "core/ui/modal_window.h"
#include "shell/database_correction.h"

class ProtocolModel;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace shell {

class TArchiveTimeForm;

/// "Корегування БД": runs a correction and shows its protocol. A request to close while it runs is kept until it
/// has ended.
class TGBackForm : public TfrmModal, private CorrectionView
{
    Q_OBJECT

public:
    explicit TGBackForm(QWidget* parent);
    ~TGBackForm() override;

    /// The correction itself, for a test to make quicker.
    TGBack& correction() { return m_correction; }
    const ProtocolModel& protocol() const { return *m_protocol; }

protected:
    bool FormCloseQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void run();
    void addLine(const QString& line) override;
    void setState(const QString& state) override;
    void pump() override;

    QTabWidget* m_pages;
    QPushButton* m_correct;
    QPushButton* m_exit;
    QPushButton* m_close;
    ProtocolModel* m_protocol;
    QLabel* m_state;
    TArchiveTimeForm* m_timer;
    TGBack m_correction;
    bool m_running = false;
    bool m_closeAfterRun = false;
};

} // namespace shell
