#pragma once

#include "core/ui/modal_window.h"

class QCheckBox;

namespace entry {

/// Reminds the user, before a check, that the forms tree hides the empty tables.
class TfrmTreeOptionsWarning : public TfrmModal
{
    Q_OBJECT

public:
    /// Does nothing once the user has asked, in this run of the program, not to be told again.
    static void remind(QWidget* parent);

private:
    explicit TfrmTreeOptionsWarning(QWidget* parent);

    QCheckBox* m_silence;
};

} // namespace entry
