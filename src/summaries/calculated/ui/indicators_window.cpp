/*
 * Fits the common calculated-form window to indicator tables. The constructor passes the spec to
 * the base and then sets up the menus, canStart() demands at least one table, and makeRun()
 * supplies the calculation that writes to this window's protocol.
 */
#include "summaries/calculated/ui/indicators_window.h"

#include "core/messages.h"
#include "core/ui/protocol_view.h"
#include "summaries/calculated/indicator_calculation.h"

namespace summaries {

TPok::TPok(QWidget* parent)
    : CalculatedFormWindow({.command = Command::ShowPok,
                            .name = "Pok",
                            .caption = tr("Показники"),
                            .selection = {.kinds = {FormKind::Indicator},
                                          .keepsNotCreated = true,
                                          .yearCaption = tr("Звітний рік"),
                                          .sectionsCaption = tr("Показники, розрізи")},
                            .start = {"StartCalculationAct", tr("Почати розрахунок"), "media-playback-start"},
                            .cancel = {"CancelCalculationAct", tr("Скасувати розрахунок"), "process-stop"},
                            .toolBarActionName = "ToolBarAct",
                            .protocolCaption = tr("Протокол формування (pokaz.txt)"),
                            .protocolColumns = IndicatorCalculation::protocolCaptions(),
                            .protocolFile = "pokaz",
                            .protocolTitle = tr("розрахунку показників")},
                           parent)
{
    setMinimumSize(1000, 700);
    setUpMenus({toolBarAction(), protocolMenu(), nullptr, panel().ConfigTableTreeAction, panel().ConfigRozTreeAction,
                panel().ConfigLPUTreeAct});
}

// Called after the base has made sure that some node is chosen, so only the tables are left to
// check. With a count of 0 the user is warned and no run is made.
bool TPok::canStart(const Selection& selection)
{
    if (selection.tableCount() == 0)
        ShowWarn(tr("Жодна з таблиць не вибрана!"));
    return selection.tableCount() > 0;
}

// The edit rights are fetched anew for each run, not kept from the opening of the window.
std::unique_ptr<CalculatedRun> TPok::makeRun(RunControl& control)
{
    return std::make_unique<IndicatorCalculation>(protocolPanel().protocol(), control, currentEditRights());
}

// The base saves the protocol to its file, so clearing has to come second; the other way round an
// empty protocol would be saved.
void TPok::FormClose()
{
    CalculatedFormWindow::FormClose();
    protocolPanel().protocol().clear();
}

} // namespace summaries
