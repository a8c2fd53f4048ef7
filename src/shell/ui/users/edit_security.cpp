/*
 * Shows the database users in a grid and runs the actions on them. The grid displays the service's
 * own table, and the current row of that table tells the rights check, the record dialog and the
 * deletion which user is meant. A new or changed record goes from the dialog to the service first,
 * and its restrictions are saved after that. The two restriction dialogs can also be opened
 * straight from the list, and then only their own part is saved.
 */
#include "shell/ui/users/edit_security.h"

#include "core/database/db_properties.h"
#include "core/database/log_on.h"
#include "core/database/security_service.h"
#include "core/errors.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/ui/actions.h"
#include "core/ui/command_menus.h"
#include "core/ui/dialog_channel.h"
#include "core/ui/grid/grid_settings.h"
#include "core/version.h"
#include "office/grid_output.h"
#include "office/ui/grid_preview.h"
#include "platform/widgets/grid/grid.h"
#include "shell/auxiliary_db.h"
#include "shell/ui/form_filter.h"
#include "shell/ui/users/edit_security_ed.h"
#include "shell/ui/users/lpz_edit_for_user.h"
#include "shell/user_rules.h"

#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace shell {
namespace {

// The constructor restores the columns under this name and FormClose() saves them under it, so
// both must keep using the same one. The window storage uses it too.
const QString storageName = "TEditSecurity";

void refuse()
{
    ShowErr(QObject::tr("Відсутні права!"));
}

// Both conditions are needed: SYSDBA connected to a remote server does not count.
bool isSysdbaOnLocal()
{
    const TDBProperties& properties = TDBProperties::GetInstance();
    return properties.IsSysdba() && properties.IsLocalConnect();
}

} // namespace

// The right to open the window is tested here and not in the constructor, so callers should come
// through this function. The temporary window lives until exec() returns.
void TEditSecurity::show_for_edit()
{
    if (!mayManageUsers()) {
        refuse();
        return;
    }
    TEditSecurity(frontWindow()).exec();
}

TEditSecurity::TEditSecurity(QWidget* parent)
    : TfrmModal(parent)
    , m_service(std::make_unique<TSecurityService>())
    , m_grid(new Grid)
{
    setObjectName("EditSecurity");
    m_grid->setObjectName("UsersGrid");
    m_grid->setTable(&m_service->Users());
    // The ticks only display what is stored; they are changed through the dialogs, hence
    // read-only.
    const auto flag = [](const char* field, const QString& title) {
        return GridColumn{.field = field, .title = title, .width = 110, .checkBox = true, .readOnly = true};
    };
    m_grid->setColumns({{.field = "LOG_IN", .title = tr("Користувач"), .width = 160, .readOnly = true},
                        {.field = "C_USER", .title = tr("Надавач прав"), .width = 160, .readOnly = true},
                        flag("IS_FORM_FILTERED", tr("Фільтр форм")),
                        flag("IS_POK_FILTERED", tr("Фільтр показників")),
                        flag("IS_LPZ_EDIT", tr("Редагування ЛПЗ"))});
    m_grid->setEditable(false);
    m_grid->setEnterMove(Grid::EnterMove::Activate);
    layOut();
    resize(1000, 500);
    // The stored layout applies to columns that already exist, so this has to follow setColumns().
    RestoreGridColumns(*m_grid, storageName);
    m_service->Users().setCurrentRow(0);
}

// Defined here because the header only declares TSecurityService, and unique_ptr needs the
// complete type to delete it.
TEditSecurity::~TEditSecurity() = default;

void TEditSecurity::layOut()
{
    QAction* newAct = makeAction(this, {"NewAct", tr("Новий"), "list-add", "F7"}, [this] { newUser(); });
    QAction* editAct = makeAction(this, {"EditAct", tr("Змінити"), "document-edit", "F4"}, [this] { editUser(); });
    // Kept in a member because FormShow() may have to hide it.
    m_deleteAct = makeAction(this, {"DeleteAct", tr("Вилучити"), "list-remove", "F8"}, [this] { deleteUser(); });
    QAction* tablesAct =
        makeAction(this, {"TableFilterAct", tr("Фільтр таблиць"), "view-filter"}, [this] { editTableFilter(); });
    QAction* facilitiesAct = makeAction(this, {"FacilityFilterAct", tr("Редагування даних ЛПЗ"), "view-list-tree"},
                                        [this] { editFacilityFilter(); });
    QAction* exportAct =
        makeAction(this, {"ExportAct", tr("Друк"), "x-office-spreadsheet", "F11", tr("Друк у електронну таблицю")},
                   [this] { exportGrid(); });
    QAction* printAct = makeAction(this, {"PrintAct", tr("Друк"), "document-print", "Ctrl+P", tr("Перегляд друку")},
                                   [this] { printGrid(); });
    QAction* printSetupAct = makeCommandAction(this, Command::PrintSetupAct);
    QAction* fitAct = makeAction(this, {"FitColumnsAct", tr("Автопідбір ширини колонок"), "zoom-fit-width", "F10"},
                                 [this] { m_grid->fitColumns(); });
    QAction* closeAct = makeAction(this, {"CloseAct", tr("Закрити"), "window-close", "Esc"}, [this] { close(); });

    const ActionList editing{newAct, editAct, m_deleteAct, nullptr, tablesAct, facilitiesAct};
    // One "Друк" on the tool bar, the workbook's, as in the directory windows: two buttons of one caption could not
    // be told apart. The preview is in "Документи".
    QToolBar* toolBar = makeToolBar(this, editing + ActionList{nullptr, exportAct, nullptr, closeAct});
    toolBar->setObjectName("ToolBar");
    // The lambda finds its action by object name when it is triggered, because toolBarAct has no
    // value yet while the lambda is being made.
    QAction* toolBarAct =
        makeAction(this, {"ToolBarAct", tr("Панель інструментів"), {}, {}, {}, true},
                   [toolBar, this] { toolBar->setVisible(findChild<QAction*>("ToolBarAct")->isChecked()); });

    frame()->menuBar()->addMenu(makeMenu(this, tr("Правка"), editing + ActionList{nullptr, closeAct}));
    frame()->menuBar()->addMenu(makeMenu(this, tr("Документи"), {exportAct, printAct, nullptr, printSetupAct}));
    frame()->menuBar()->addMenu(makeMenu(this, tr("Вид"), {toolBarAct, fitAct}));
    frame()->addToolBar(toolBar);
    frame()->setCentralWidget(m_grid);
    setPopupMenu(m_grid, editing);
    connect(m_grid, &Grid::rowActivated, this, [this] { runGuarded([this] { editUser(); }); });

    WindowStorage& storage = storeIn(storageName, storageName);
    storage.bind("ToolBar", toolBarAct);
}

void TEditSecurity::FormShow()
{
    setWindowTitle(windowCaption(tr("Права користувачів")));
    // The tool bar, the menu and the popup are all given this one action, so hiding it once
    // removes the command from each, and its shortcut F8 stops working too.
    if (!isSysdbaOnLocal())
        m_deleteAct->setVisible(false);
    m_grid->setFocus();
}

void TEditSecurity::FormClose()
{
    SaveGridColumns(*m_grid, storageName);
}

bool TEditSecurity::mayActOnCurrent() const
{
    // The empty table is tested first so that no current row is read when there is none. What
    // decides is C_USER, the one who gave the rights, not the user's own login.
    return !m_service->Users().isEmpty() && mayActOnUserOf(m_service->Users().current("C_USER").toString());
}

// The result is a working copy. Dialogs change it freely, and nothing is stored until the caller
// passes it to SaveFilter() or SaveEditLPZ(). An empty result means the refusal has already been
// shown.
std::optional<UserRestrictions> TEditSecurity::restrictionsToEdit()
{
    // The creator rule holds for the restrictions as well: whoever could change his own would have none.
    if (!mayActOnCurrent()) {
        refuse();
        return {};
    }
    UserRestrictions restrictions;
    loadRestrictions(*m_service, restrictions);
    return restrictions;
}

// Cancelling returns true as well, because callers answer false with an error message. The mode is
// an int since the header does not include the record dialog's header.
bool TEditSecurity::runRecordDialog(int mode, UserRestrictions& restrictions)
{
    TEditSecurity_Ed dialog(*m_service, restrictions, this);
    dialog.PrepareComponent(TEditSecurity_Ed::Mode(mode));
    if (dialog.exec() != Accepted)
        return true;
    // passwordEnabled() goes along with an edit so that an untouched password field can be told
    // from a password to be set.
    const bool done = mode == TEditSecurity_Ed::NewUser
                          ? m_service->AddUser(dialog.userName(), dialog.password(), dialog.GetRoleActionList())
                          : m_service->ModifyUser(dialog.userName(), dialog.password(), dialog.passwordEnabled(),
                                                  dialog.GetRoleActionList());
    if (!done)
        return false;
    // The workstations read the stored installer under their roles, which the auxiliary database must know too.
    if (!TDBProperties::GetInstance().IsLocalConnect()) {
        TAuxiliaryDb::GetInstance().RefreshUserPrivileges();
        TAuxiliaryDb::FreeInstance();
    }
    // Reached only once the account call has succeeded, so a refused or cancelled record leaves
    // the stored restrictions as they were.
    SaveFilter(*m_service, restrictions);
    SaveEditLPZ(*m_service, restrictions);
    return true;
}

void TEditSecurity::newUser()
{
    if (!get_program_settings().EditDov) {
        ShowErr(tr("Не має прав для редагування!"));
        return;
    }
    // A new user starts with default restrictions, and no current row is needed, so this works on
    // an empty list too.
    UserRestrictions restrictions;
    if (!runRecordDialog(TEditSecurity_Ed::NewUser, restrictions))
        ShowErr(tr("Помилка під час створення користувача"));
}

void TEditSecurity::editUser()
{
    if (m_service->Users().isEmpty())
        return;
    auto restrictions = restrictionsToEdit();
    // An empty optional skips the dialog and also the error text, so a refusal produces one
    // message, not two.
    if (restrictions && !runRecordDialog(TEditSecurity_Ed::EditUser, *restrictions))
        ShowErr(tr("Помилка під час редагування користувача!"));
}

void TEditSecurity::editTableFilter()
{
    if (auto restrictions = restrictionsToEdit()) {
        TFormFilter::show_for_edit(restrictions->forms, restrictions->indicators);
        SaveFilter(*m_service, *restrictions);
    }
}

void TEditSecurity::editFacilityFilter()
{
    // When the facility dialog is cancelled, it leaves the list alone and returns the flag it was
    // given, so the save then writes back what was loaded.
    if (auto restrictions = restrictionsToEdit()) {
        restrictions->facilitiesOn =
            TLPZEditForUser::show_for_edit(restrictions->facilities, restrictions->facilitiesOn, this);
        SaveEditLPZ(*m_service, *restrictions);
    }
}

void TEditSecurity::deleteUser()
{
    if (m_service->Users().isEmpty())
        return;
    // Deletion needs both the EditDov setting and a local connection. These are tested before the
    // rule on the row's creator and before the user is asked to confirm.
    if (!get_program_settings().EditDov || !TDBProperties::GetInstance().IsLocalConnect()) {
        ShowErr(tr("Не має прав для видалення!"));
        return;
    }
    if (!mayActOnCurrent()) {
        refuse();
        return;
    }
    if (!confirmDelete())
        return;
    const MemTable& users = m_service->Users();
    // The id is read while the user's row still exists. With id 7 the files looked up are those
    // for "FormListUser7" and "PokListUser7"; without an id no file is touched.
    const QVariant id = users.current("REG_USERS_ID");
    if (!id.isNull()) {
        for (const char* list : {"FormListUser", "PokListUser"})
            QFile::remove(GetFormStorageIniFileName(list + id.toString()));
    }
    if (!m_service->DeleteUser(users.current("LOG_IN").toString().trimmed()))
        ShowErr(tr("Помилка під час видалення користувача!"));
}

void TEditSecurity::exportGrid()
{
    office::guardOutput([this] { office::ToExcelEh(m_grid->content(), {.Title = tr("Довідник прав користувачів.")}); });
}

void TEditSecurity::printGrid()
{
    office::previewGrid(*m_grid, {tr("Права користувачів")});
}

} // namespace shell
