#pragma once

#include "core/ui/modal_window.h"

namespace shell {

/// The versions of the program, the database and the directories. The web address and the contacts are offered
/// when the installation has set them.
class TAbout : public TfrmModal
{
    Q_OBJECT

public:
    static void show_form();

private:
    explicit TAbout(QWidget* parent);
};

} // namespace shell
