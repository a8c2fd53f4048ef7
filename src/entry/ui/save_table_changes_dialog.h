#pragma once

#include "core/report/shared_keys.h"
#include "core/ui/modal_window.h"

namespace entry {

/// Asks whether to save the changes of a table, naming the selection in which they were typed. Accepted only by "Так".
class TdlgSaveTableChanges : public TfrmModal
{
    Q_OBJECT

public:
    /// `edited` are the keys with which the table was shown; the shared keys may have moved on since.
    explicit TdlgSaveTableChanges(const ReportKeys& edited, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace entry
