#pragma once

#include <QWidget>

class Grid;
class MemTable;
class SelectionPanel;
class TfrmModal;

namespace exchange {

/// The page "Вибрані таблиці": which of the ticked key groups hold figures, and the saving of the ticks.
class ChosenTablesPage : public QWidget
{
    Q_OBJECT

public:
    ChosenTablesPage(SelectionPanel& panel, TfrmModal& window);

    void clear();

signals:
    /// The trees and the year now stand on the row that the user opened.
    void positioned();

private:
    void setUpGrid();
    void showDataExistence();
    void saveTicks() const;
    void restoreTicks();
    void positionOnRow(int row);

    SelectionPanel& m_panel;
    TfrmModal& m_window;
    MemTable* m_list;
    Grid* m_grid;
};

} // namespace exchange
