/*
 * Adds to the shared data window an export path, a set of result pages and the switches that
 * decide how the files are written.
 */
#pragma once

#include "exchange/data/ui/data_window.h"

class QTabWidget;

namespace exchange {

class ChosenTablesPage;
class ExportPathField;

/// "Експорт таблиць": writes the ticked report tables into files.
class TExportTables : public DataWindow
{
    Q_OBJECT

public:
    explicit TExportTables(QWidget* parent = nullptr);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void makeActions();
    void makeMenus();
    QLayout* makePathRow();
    void makePages();

    void ActionExportTableExecute(bool userRequisites);
    // Shows the warning itself when the answer is false, so the caller only has to stop.
    bool suitsUserRequisites(const Selection& selection) const;

    ExportPathField* m_path;
    QTabWidget* m_pages;
    ChosenTablesPage* m_chosenTables;
    // Null until makeActions() has run; the menus and the path row may be built only after that.
    QAction* m_export = nullptr;
    QAction* m_exportRecoded = nullptr;
    QAction* m_editRequisites = nullptr;
    QAction* m_givenKeys = nullptr;
    QAction* m_presentKeys = nullptr;
    QAction* m_rewrite = nullptr;
    QAction* m_append = nullptr;
    QAction* m_zeroRows = nullptr;
    QAction* m_noZeroRows = nullptr;
};

} // namespace exchange
