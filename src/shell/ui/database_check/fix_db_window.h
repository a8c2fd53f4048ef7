#pragma once

#include "core/ui/modal_window.h"

#include <memory>

class Grid;
class MemTable;
class QSplitter;
class QTabWidget;

namespace shell {

class DirectoryChecks;
class TableChecks;
class TFixDBSettings;

/// The database check: lists the directory rows that point to what does not exist and the faults of the data tables,
/// deletes them on request and prints them. Kept between showings, with the findings of its last check.
class TfFixDB : public TfrmModal
{
    Q_OBJECT

public:
    explicit TfFixDB(QWidget* parent = nullptr);
    ~TfFixDB() override;

    enum Page { MainDirectoriesPage, AlgorithmsPage, NetworkPage, TablesPage };

    void checkDirectories();
    void checkTables();
    void deleteDirectoryFaults();
    void deleteTableFaults();
    void showProtocol();
    void editSettings();

private:
    void layOut();
    QWidget* makeFindingsPage(const QList<int>& findings, int columns, const QString& name);
    QWidget* makeTablesPage();
    void showFindings();

    std::unique_ptr<DirectoryChecks> m_directories;
    std::unique_ptr<TableChecks> m_tables;
    QTabWidget* m_pages;
    /// By the finding's number.
    QList<Grid*> m_findingGrids;
    Grid* m_faultsGrid;
    Grid* m_keyFaultsGrid;
    QList<std::pair<QString, QSplitter*>> m_splitters;
    TFixDBSettings* m_settings = nullptr;
};

} // namespace shell
