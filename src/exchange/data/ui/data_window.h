#pragma once

#include "core/messages.h"
#include "core/ui/trees/selection_panel.h"
#include "exchange/common/ui/exchange_window.h"
#include "exchange/data/data_run.h"

namespace exchange {

/// What the export and the import window of report data share: the trees, the year and their menus.
class DataWindow : public ExchangeWindow
{
    Q_OBJECT

public:
    SelectionPanel& selectionPanel() const { return *m_panel; }

protected:
    DataWindow(const QString& caption, const ActionSpec& cancel, QWidget* parent);

    /// Puts the path row above the trees and `results` below the facility tree, adds the menus "Вид" and "Дерево ЛПЗ"
    /// after the window's own, and restores what the section of that name has stored.
    WindowStorage& layOut(const QString& name, QLayout* pathRow, QWidget* results);
    /// Makes the two key modes exclude each other, and gives them captions short enough for a tool bar.
    void makeKeyModeSwitch(QAction* given, QAction* present);

    /// Nothing, after a box that says why, when no table or no node is ticked.
    std::optional<Selection> CheckSelection(const QString& noFacilitiesText, MessageKind noFacilitiesKind);
    void runOnData(const QString& waitText, const std::function<void(const DataRun&)>& work);
    /// Turns a year of one or two digits into one of this century, and undoes any other that is not valid.
    void SpinEditYearExit();

    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* makeViewAction(const QString& name, const QString& text, FormKind kind);

    SelectionPanel* m_panel;
    QAction* m_viewForms;
    QAction* m_viewIndicators;
};

} // namespace exchange
