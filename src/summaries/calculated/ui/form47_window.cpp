/*
 * Fits the common calculated-form window to form 47. The constructor describes the window in a
 * spec, hides the commands that are not offered here, extends the network menu and sets up the
 * menus last. makeRun() joins a Form47Forming to this window's protocol and to a dialog that asks
 * whether to go on.
 */
#include "summaries/calculated/ui/form47_window.h"

#include "core/ui/actions.h"
#include "core/ui/protocol_view.h"
#include "core/ui/trees/network_actions.h"
#include "summaries/calculated/form47_forming.h"
#include "summaries/calculated/ui/untyped_facilities_dialog.h"

#include <QMenu>

namespace summaries {

TF47::TF47(QWidget* parent)
    : CalculatedFormWindow({.command = Command::ShowF47,
                            .name = "F47",
                            .caption = tr("Формування форми №47"),
                            .selection = {.kinds = {FormKind::Report},
                                          .onlyForm = "F47",
                                          .keepsNotCreated = true,
                                          .masterNetwork = true,
                                          .yearCaption = tr("Звітний рік"),
                                          .formsCaption = tr("Таблиці")},
                            .start = {"StartFormingAct", tr("Сформувати"), "media-playback-start"},
                            .cancel = {"CancelFormingAct", tr("Скасувати формування"), "process-stop"},
                            .toolBarActionName = "ShowToolBarAct",
                            .protocolCaption = tr("Протокол формування"),
                            .protocolColumns = Form47Forming::protocolCaptions(),
                            .protocolFile = "calcF47",
                            .protocolTitle = tr("формування форми №47")},
                           parent)
{
    // The actions are found by object name and used at once, so both names must exist below the
    // network tree.
    for (const char* name : {"SelectAllPodrAct", "SelectAllChildPodrAct"})
        panel().networkTree().findChild<QAction*>(name)->setVisible(false);
    panel().SelZeroRozAct->setVisible(false);

    QMenu* networkMenu = panel().networkMenu;
    // Works from the inside out: a separator goes before the first entry and the action before
    // that separator, which leaves action, separator, old entries. The menu must already have an
    // entry, as first() needs one.
    networkMenu->insertAction(networkMenu->insertSeparator(networkMenu->actions().first()), panel().ConfigLPUTreeAct);
    panel().formsTree().expandAll();
    // Here the menu bar names clearing first; the window's pop-up keeps the order of the indicator window.
    const ProtocolPanel& protocol = protocolPanel();
    setUpMenus(
        {toolBarAction(), panel().ShowEmptyAct,
         makeMenu(this, tr("Протокол"), {protocol.ClearProtocolAct, protocol.AutoFitProtocolAct})->menuAction()});
}

std::unique_ptr<CalculatedRun> TF47::makeRun(RunControl& control)
{
    // The callback opens its dialog over this window and returns true only when it is accepted. It
    // holds a pointer to the window, which must therefore outlive the run; start() destroys the
    // run before it shows the results.
    return std::make_unique<Form47Forming>(
        protocolPanel().protocol(), control,
        [this](const auto& untyped) { return TdlgErroneousOrgType(untyped, this).exec() == Accepted; },
        currentEditRights());
}

} // namespace summaries
