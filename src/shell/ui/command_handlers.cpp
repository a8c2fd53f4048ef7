#include "shell/ui/command_handlers.h"

#include "breakdown/ui/breakdown_window.h"
#include "breakdown/ui/presence_window.h"
#include "control/ui/rules_window.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/settings.h"
#include "core/ui/dialog_channel.h"
#include "directories/network/ui/network_window.h"
#include "directories/network/ui/type_windows.h"
#include "directories/structure/ui/column_names_window.h"
#include "directories/structure/ui/forms_window.h"
#include "directories/structure/ui/indicators_window.h"
#include "directories/structure/ui/row_names_window.h"
#include "directories/structure/ui/sections_window.h"
#include "directories/structure/ui/table_row_column_window.h"
#include "directories/structure/ui/tables_window.h"
#include "entry/ui/edit_form.h"
#include "exchange/data/ui/export_window.h"
#include "exchange/data/ui/folder_window.h"
#include "exchange/data/ui/import_window.h"
#include "exchange/directories/ui/dos_import_window.h"
#include "exchange/directories/ui/export_window.h"
#include "exchange/directories/ui/import_window.h"
#include "exchange/directories/ui/rename_form.h"
#include "maintenance/ui/create_tables_window.h"
#include "maintenance/ui/row_windows.h"
#include "office/ui/print_setup.h"
#include "office/ui/table_list_window.h"
#include "shell/help_documents.h"
#include "shell/own_place.h"
#include "shell/required_directories.h"
#include "shell/ui/about_box.h"
#include "shell/ui/database_check/fix_db_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/users/edit_security.h"
#include "summaries/calculated/ui/form47_editor.h"
#include "summaries/calculated/ui/form47_window.h"
#include "summaries/calculated/ui/indicators_window.h"
#include "summaries/ui/difference_window.h"
#include "summaries/ui/summary_roz_tables_window.h"
#include "summaries/ui/summary_tables_window.h"
#include "summaries/ui/summary_window.h"

#include <QScopeGuard>

namespace shell {
namespace {

using Handler = std::function<void()>;

void on(Command command, Handler handler)
{
    navigation().setHandler(command, std::move(handler));
}

/// Shows the window of a command, made anew for each showing or kept as the command table says.
template <class Window>
Handler window(Command command, QWidget& owner)
{
    if (commandInfo(command).life == WindowLife::Kept)
        return [&owner, window = std::make_shared<QPointer<Window>>()] { ShowAvailableForm(*window, &owner); };
    return [] { Window(frontWindow()).exec(); };
}

template <class Window>
void onWindow(Command command, QWidget& owner)
{
    on(command, window<Window>(command, owner));
}

Handler onlyIf(bool (*condition)(), Handler handler)
{
    return [condition, handler = std::move(handler)] {
        if (condition())
            handler();
    };
}

bool chooseOwnPlace(OwnPlace& place)
{
    const auto code = [&place](int level) { return place.codes[level].toInt(); };
    directories::NetworkChoice choice{{code(0), code(1), code(2), code(3), code(4)}};
    if (!directories::TEditLPZ::select_lpz(choice))
        return false;
    for (int level = 0; level < OwnPlace::Levels; ++level)
        place.codes[level] = QString::number(choice.key.code(NetworkLevel(level + 1)));
    place.names = choice.names;
    return true;
}

void setDirectoryHandlers(TForm1& mainWindow)
{
    on(Command::LPZDov, &directories::TEditLPZ::show_for_edit);
    on(Command::LPZTypesDov, onlyIf(requireFacilityTypes, &directories::TEditLpzType::show_for_edit));
    on(Command::PodrazdTypeDov, &directories::TEditPodrazdType::show_for_edit);
    onWindow<directories::TEditPok>(Command::PokDov, mainWindow);
    on(Command::RozDov, &directories::TEditRaz::show_for_edit);
    on(Command::FormDov, &directories::TEditForms::show_for_edit);
    on(Command::TableRowColumnDov, &directories::TEditTableRowColumn::show_for_edit);
    on(Command::TablDov, &directories::TEditTables::show_for_edit);
    on(Command::SrasDov, &directories::TEditSras::show_for_edit);
    on(Command::ColNazvDov, &directories::TEditCol::show_for_edit);
    on(Command::CONDov, &control::TEditConG::show_for_edit);
    on(Command::F47Dov, onlyIf(requireForm47, &summaries::TEditSum47::show_for_edit));
}

void setReportHandlers(TForm1& mainWindow)
{
    onWindow<entry::TEditForm>(Command::ShowTables, mainWindow);
    onWindow<summaries::TSummary>(Command::SummaryAct, mainWindow);
    onWindow<summaries::TSummaryTables>(Command::SummaryTablesAct, mainWindow);
    onWindow<summaries::TSummaryRozTables>(Command::SummaryRozTablesAct, mainWindow);
    onWindow<summaries::TDifTabl>(Command::DifTablAct, mainWindow);
    onWindow<breakdown::TRTables>(Command::RTablesAct, mainWindow);
    onWindow<breakdown::TControlDataTables>(Command::ControlDataTablesAct, mainWindow);
    onWindow<summaries::TPok>(Command::ShowPok, mainWindow);
    onWindow<office::TPrintTableList>(Command::PrintTableListAct, mainWindow);
    on(Command::ShowF47, onlyIf(requireForm47, window<summaries::TF47>(Command::ShowF47, mainWindow)));
    onWindow<maintenance::TCopyTabl>(Command::CopyTablAct, mainWindow);
    onWindow<maintenance::TDeleteTabl>(Command::DeleteTablAct, mainWindow);

    // One window serves the menu and the existing-data page.
    auto recode = std::make_shared<QPointer<maintenance::TRecodeTabl>>();
    on(Command::RecodeTablAct, [&mainWindow, recode] { ShowAvailableForm(*recode, &mainWindow); });
    navigation().recodeKeySet = [&mainWindow, recode](const QString& form, const QString& table,
                                                      const TTablInfo& keys) {
        ShowAvailableForm(*recode, &mainWindow, false);
        maintenance::TRecodeTabl& window = **recode;
        window.setOneRecord(form, table, keys);
        const auto clear = qScopeGuard([&window] { window.clearOneRecord(); });
        window.exec();
    };
}

void setServiceHandlers(TForm1& mainWindow)
{
    on(Command::PrintSetupAct, [] { office::ShowPrintSetup(frontWindow(), {.PageParamsUsingEnabled = false}); });
    on(Command::PrintSetupStatAct, [] { office::ShowPrintSetup(frontWindow()); });
    onWindow<TfFixDB>(Command::FixDBAct, mainWindow);
    onWindow<maintenance::TCreateTables>(Command::CreateTbl, mainWindow);
    on(Command::EditUsers, &TEditSecurity::show_for_edit);
    onWindow<exchange::TImportTables>(Command::ImportTbl, mainWindow);
    onWindow<exchange::TExportTables>(Command::ExportTbl, mainWindow);
    onWindow<exchange::TControlDataDBF>(Command::ControlDataDBFAct, mainWindow);
    onWindow<exchange::TImportSysTables>(Command::ImportSysTablesAct, mainWindow);
    onWindow<exchange::TExportSysTables>(Command::ExportSysTablesAct, mainWindow);
    onWindow<exchange::TImportZentravSysTables>(Command::ImportDov, mainWindow);
    on(Command::SrvReserve, [&mainWindow] { mainWindow.reserveDatabase(); });
    on(Command::SrvRestore, [&mainWindow] { mainWindow.restoreDatabase(); });
    on(Command::SrvFix, [&mainWindow] { mainWindow.correctDatabase(); });
    on(Command::UpdateProgAct, [&mainWindow] { mainWindow.updateFromPackage(); });
    on(Command::UpdateBySetupAct, [&mainWindow] { mainWindow.updateBySetup(); });
    on(Command::CheckForNewVersionAct, [&mainWindow] {
        if (mainWindow.checkProgramOnSite(true))
            mainWindow.endAfterUpdate();
    });
    on(Command::CheckForNewDirectoryVersionAct, [&mainWindow] {
        if (mainWindow.checkDirectoriesOnSite(true))
            mainWindow.endAfterUpdate();
    });
    on(Command::RenameFormAct, [] { exchange::TRenameForm(exchange::TRenameForm::Recode, frontWindow()).exec(); });
    on(Command::DeleteFormAct, [] { exchange::TRenameForm(exchange::TRenameForm::Delete, frontWindow()).exec(); });
}

void offerDocument(Command command, HelpDocument document)
{
    if (isInstalled(document))
        on(command, [document] { open_document(document); });
}

void setHelpHandlers()
{
    on(Command::ActionAbout, &TAbout::show_form);
    offerDocument(Command::OpenDoc0Act, HelpDocument::ReleaseNotes);
    offerDocument(Command::OpenDoc1Act, HelpDocument::Guide);
    offerDocument(Command::OpenDoc2Act, HelpDocument::Installation);
    offerDocument(Command::OpenDoc3Act, HelpDocument::NetworkInstallation);
    on(Command::OpenWebAct, [] { openWebAddress(get_program_settings().WebAddress); });
}

} // namespace

void setCommandHandlers(TForm1& mainWindow)
{
    setDirectoryHandlers(mainWindow);
    setReportHandlers(mainWindow);
    setServiceHandlers(mainWindow);
    setHelpHandlers();
    navigation().setSettingsDialog(
        [&mainWindow](SettingsPage page) { return mainWindow.editSettings(page, chooseOwnPlace); });
    on(Command::Config, [] { navigation().showSettings(); });
    on(Command::ExitAct, [&mainWindow] { mainWindow.reject(); });
}

} // namespace shell
