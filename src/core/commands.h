#pragma once

#include <QList>
#include <QString>

/// The actions of the main window. The other windows carry the same ones in their menus.
enum class Command {
    LPZDov,
    LPZTypesDov,
    PodrazdTypeDov,
    RozDov,
    FormDov,

    TableRowColumnDov,
    TablDov,
    SrasDov,
    ColNazvDov,
    CONDov,
    PokDov,
    F47Dov,

    ShowTables,
    ShowPok,
    ShowF47,
    ControlDataTablesAct,
    SummaryAct,
    RTablesAct,
    DifTablAct,
    RecodeTablAct,
    CopyTablAct,
    DeleteTablAct,
    PrintTableListAct,
    SummaryTablesAct,
    SummaryRozTablesAct,

    SrvReserve,
    SrvRestore,
    SrvFix,
    FixDBAct,
    RenameFormAct,
    DeleteFormAct,
    CreateTbl,
    ImportTbl,
    ExportTbl,
    ControlDataDBFAct,
    ImportSysTablesAct,
    ExportSysTablesAct,
    ImportDov,
    UpdateBySetupAct,
    UpdateProgAct,
    EditUsers,
    Config,
    PrintSetupAct,
    PrintSetupStatAct,

    ActionAbout,
    OpenDoc0Act,
    OpenDoc1Act,
    OpenDoc2Act,
    OpenDoc3Act,
    OpenWebAct,
    CheckForNewVersionAct,
    CheckForNewDirectoryVersionAct,
    ExitAct,
};

enum class CommandKind {
    /// A directory editor; the pending action runs after it.
    Directory,
    /// Likewise, and the shared form and table keys are afterwards as they were before.
    TableDirectory,
    /// A window of the report-window loop.
    Report,
    /// Runs once, with nothing after it.
    Service,
};

enum class WindowLife {
    /// Made for each showing and freed when it closes.
    Freed,
    /// Made at its first showing and kept, with its selections, until the program ends.
    Kept,
};

struct CommandInfo
{
    Command command;
    CommandKind kind;
    /// The object name of its actions.
    const char* name;
    const char* sourceText;
    const char* icon;
    /// Not 0 for a service that a report window has to close for.
    int closeCode = 0;
    /// Whether its window outlives a showing.
    WindowLife life = WindowLife::Freed;

    QString caption() const;
};

const CommandInfo& commandInfo(Command command);

enum class MainMenu { Directories, Reports, Service, Help };

struct MenuLayout
{
    QString title;
    /// Separators stand between the groups.
    QList<QList<Command>> groups;
};

/// The menu "Звітність" of the summary window also lists the windows of the previous version.
MenuLayout menuLayout(MainMenu menu, bool withPreviousSummaries = false);
