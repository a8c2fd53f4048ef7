#pragma once

#include "core/report/shared_keys.h"
#include "entry/control_run.h"
#include "entry/ui/page.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QToolBar;
class TfrmModal;
class WindowStorage;

namespace entry {

class ControlProtocolPanel;

/// "Контроль": runs the control rules over the tables, sections and places chosen in the window's trees, which get
/// their check boxes while the page is in front. Its choices outlast the window, until the program ends.
class ControlPage : public Page
{
    Q_OBJECT

public:
    ControlPage(SelectionPanel& panel, TfrmModal& window);

    void enter() override;
    void leave() override;
    void refresh(bool force) override;
    void bindTo(WindowStorage& storage);

protected:
    /// Enter ticks a table of the forms tree as Space does.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The facility tree has got or lost its check boxes.
    void facilityListShown(bool shown);

private:
    // control_page_layout.cpp
    void layOut();
    QLayout* makeModes();
    QWidget* makeKinds();
    QLayout* makeCommands();
    void makeFacilityToolBar();

    // control_page.cpp
    void applyModes();
    void keepChoices() const;
    void restoreChoices();
    void RunControl(const QString& selectedRule = {});
    void runSingleRule();
    void editProtocolSettings();

    SelectionPanel& m_panel;
    TfrmModal& m_window;
    ProtocolSettings m_settings;
    ReportKeys m_cameFrom;
    QSpinBox* seYearCheck = nullptr;
    QComboBox* cbCheckMode = nullptr;
    QComboBox* cmbbLPZList = nullptr;
    /// By RuleKind.
    std::array<QCheckBox*, control::allRuleKinds.size()> m_kinds{};
    QCheckBox* m_withinForm = nullptr;
    QCheckBox* cbSelectedForms = nullptr;
    QCheckBox* ProtocolFormToExcelCheckBx = nullptr;
    QAction* CancelCheckAct = nullptr;
    QToolBar* LPUToolBar = nullptr;
    /// The ticking commands of the network tree, on a row of their own under the levels.
    QToolBar* m_facilityTools = nullptr;
    ControlProtocolPanel* m_protocol = nullptr;
    bool m_isActive = false;
    bool m_wasEntered = false;
};

} // namespace entry
