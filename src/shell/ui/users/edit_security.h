#pragma once

#include "core/ui/modal_window.h"

#include "shell/user_rules.h"

#include <memory>
#include <optional>

class Grid;
class TSecurityService;

namespace shell {

/// The list of the program's users, from which they are made, changed and deleted and their restrictions are set.
/// Only SYSDBA, and a power administrator of a local database, may open it.
class TEditSecurity : public TfrmModal
{
    Q_OBJECT

public:
    /// Tells the user when he may not open the window. Throws DatabaseError when the users cannot be read.
    static void show_for_edit();

    explicit TEditSecurity(QWidget* parent = nullptr);
    ~TEditSecurity() override;

    void newUser();
    void editUser();
    void deleteUser();
    void editTableFilter();
    void editFacilityFilter();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void layOut();
    /// Runs the record dialog; false when the service refused what it was given.
    bool runRecordDialog(int mode, UserRestrictions& restrictions);
    bool mayActOnCurrent() const;
    /// The restrictions of the current user, when the logged-on user may change them; otherwise says why not.
    std::optional<UserRestrictions> restrictionsToEdit();
    void exportGrid();
    void printGrid();

    std::unique_ptr<TSecurityService> m_service;
    Grid* m_grid;
    QAction* m_deleteAct = nullptr;
};

} // namespace shell
