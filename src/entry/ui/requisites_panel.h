#pragma once

#include <QWidget>

class SelectionPanel;

namespace entry {

class TablePage;

/// The panel above the pages: the selection as combo boxes, and the switches for typing.
class RequisitesPanel : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        QAction* previousTable;
        QAction* nextTable;
        QAction* addToFavorites;
    };

    /// Takes the year over from the selection panel.
    RequisitesPanel(SelectionPanel& selection, TablePage& page, const Actions& actions, QWidget* parent);

private:
    QLayout* makeSelectors(SelectionPanel& selection, const Actions& actions);
    QLayout* makeSwitches(TablePage& page);
};

} // namespace entry
