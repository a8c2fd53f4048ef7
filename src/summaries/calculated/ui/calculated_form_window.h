#pragma once

#include "core/commands.h"
#include "core/ui/actions.h"
#include "core/ui/modal_window.h"
#include "core/ui/trees/selection_panel.h"

class ProtocolPanel;

namespace summaries {

class CalculatedRun;

/// What tells one window of a calculated form from the other.
struct CalculatedFormSpec
{
    Command command;
    /// "Pok": the section of its stored options; their file has a "T" before that.
    QString name;
    QString caption;
    SelectionOptions selection;
    ActionSpec start;
    ActionSpec cancel;
    QString toolBarActionName;
    QString protocolCaption;
    QStringList protocolColumns;
    /// The name of the protocol's file, and the operation in the genitive for its heading.
    QString protocolFile;
    QString protocolTitle;
};

/// The frame of the indicator and form-47 windows: tables and sections on the left, year, network and protocol on the
/// right, and a run that is started and cancelled from the tool bar. A member's constructor ends with setUpMenus().
class CalculatedFormWindow : public TfrmModal
{
    Q_OBJECT

public:
    SelectionPanel& panel() const { return *m_panel; }
    ProtocolPanel& protocolPanel() const { return *m_protocol; }

protected:
    CalculatedFormWindow(CalculatedFormSpec spec, QWidget* parent);

    void setUpMenus(const ActionList& viewMenu);
    /// The sub-menu "Протокол".
    QAction* protocolMenu() const { return m_protocolMenu; }
    QAction* toolBarAction() const { return m_toolBarAct; }

    /// A member's own checks before a run; it tells the user what is missing.
    virtual bool canStart(const Selection&) { return true; }
    virtual std::unique_ptr<CalculatedRun> makeRun(RunControl& control) = 0;

    /// Saves the protocol.
    void FormClose() override;

private:
    void layOut();
    void start();
    void showResults(const std::optional<ReportKeys>& lastKeys);

    const CalculatedFormSpec m_spec;
    SelectionPanel* m_panel;
    ProtocolPanel* m_protocol;
    QAction* m_startAct;
    QAction* m_cancelAct;
    QAction* m_toolBarAct;
    QAction* m_protocolMenu;
};

} // namespace summaries
