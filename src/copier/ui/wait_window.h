#pragma once

#include "copier/update_copy.h"

#include <QDialog>

class QProgressBar;

namespace copier {

/// The copier's one window: small, borderless and on top, it waits for Zentrav to end, puts the update in place,
/// removes the unpacked folder and starts Zentrav again.
class TForm1 : public QDialog
{
    Q_OBJECT

public:
    /// How long Zentrav is given to end before its lock is awaited.
    static constexpr int startDelayMs = 4000;

    TForm1(CopyArguments arguments, int delayMs = startDelayMs);

    /// Whether every file was copied; read after the window closed.
    bool isOk() const { return m_isOk; }

private:
    void Timer1Timer();

    CopyArguments m_arguments;
    QProgressBar* Gauge1;
    bool m_isOk = false;
};

} // namespace copier
