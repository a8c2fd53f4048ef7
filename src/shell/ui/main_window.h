#pragma once

#include "core/ui/modal_window.h"
#include "shell/ui/config/config_dialog.h"

namespace shell {

/// The main window: the menu, and the owner of the windows that are kept between their showings. It runs the start
/// sequence when it first appears. Closing it closes the connection and ends the program.
class TForm1 : public TfrmModal
{
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    /// The start sequence, from the log-on to the enabled menu. It is run again whenever the database has been
    /// replaced by another. False when it has ended the program.
    bool FormActivate();

    /// Shows the settings dialog and, when the user saves, brings the program in line with the new settings.
    bool editSettings(SettingsPage page, PlaceChooser choosePlace);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildMenu();
    void EnabledMainActions();
    void applyLook();
    bool logOnAndPrepare();

    QList<QAction*> m_workMenus;
    bool FirstActivate = true;
};

} // namespace shell
