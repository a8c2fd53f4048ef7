#include "report_frame/ui/report_frame.h"

#include "core/database/connection.h"
#include "core/log.h"
#include "core/report/shared_keys.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"
#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"
#include "core/ui/trees/forms_tree.h"
#include "core/ui/trees/network_combos.h"
#include "core/ui/trees/network_tree.h"
#include "core/ui/trees/sections_tree.h"
#include "platform/widgets/check_policy.h"
#include "report_frame/year_entry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace report_frame {

using enum ReportLevel;

void TReportFrame::FillFormsTree()
{
    const bool forms = m_viewForms->isChecked();
    const bool indicators = m_viewIndicators->isChecked();
    m_forms.clear();
    m_formCombo->clear();
    try {
        m_forms = readFrameForms(forms, indicators);
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        tell(QMessageBox::Critical, tr("Не вдається отримати інформацію про форми!"));
    }
    for (const FrameForm& form : m_forms)
        m_formCombo->addItem(form.shifr + "  " + form.caption());
    m_formCombo->setToolTip(m_formCombo->currentText());
    const QString kept = m_form ? m_form->shifr : QString();
    m_form.reset();
    m_tables.clear();
    m_tablesTree->setForms({});
    m_sections->SetStateTvRoz({});
    if (!kept.isEmpty())
        chooseForm(kept);
    else
        m_formCombo->setCurrentIndex(-1);
}

void TReportFrame::chooseForm(const QString& shifr)
{
    const auto found = std::ranges::find(m_forms, shifr, &FrameForm::shifr);
    if (found == m_forms.end())
        return;
    m_formCombo->setCurrentIndex(int(found - m_forms.begin()));
    m_formCombo->setToolTip(m_formCombo->currentText());
    m_form = *found;
    FillFormTables();
    FillFormCuts();
    emit formChanged();
}

void TReportFrame::FillFormTables()
{
    m_scan->stop();
    m_tables.clear();
    try {
        m_tables = readFrameTables(m_form->shifr);
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        m_tables.clear();
        tell(QMessageBox::Critical, tr("Не вдається отримати інформацію про таблиці!"));
    }
    ReportForm form{m_form->shifr, m_form->name, m_form->shifr + "  " + m_form->caption()};
    for (const FrameTable& table : m_tables)
        form.tables.push_back({table.tabl, table.name, tableCaption(table.name, table.tabl)});
    m_tablesTree->setForms({form});
    m_tablesTree->checkTables({});
    m_tablesTree->expandAll();
    if (!m_tables.empty())
        m_tablesTree->setCurrentNode(m_tablesTree->find(m_form->shifr, m_tables.front().tabl));
    m_scanned = 0;
    m_scan->start();
}

void TReportFrame::scanNextTable()
{
    if (m_scanned >= m_tables.size()) {
        m_scan->stop();
        frame()->statusBar()->clearMessage();
        return;
    }
    FrameTable& table = m_tables[m_scanned++];
    frame()->statusBar()->showMessage(tr(" Оновлення списку таблиць...Таблиця ") + table.tabl);
    try {
        // One row tells whether a table is empty; a list of its years would read the whole table.
        const TableStatus status = readTableStatus(table.tabl);
        table.missing = status == TableStatus::NotCreated;
        table.empty = status == TableStatus::Empty;
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        table.missing = true;
    }
    ReportForms forms = m_tablesTree->forms();
    if (!forms.empty()) {
        for (ReportTable& shown : forms.front().tables) {
            if (shown.tabl == table.tabl)
                shown.status =
                    table.missing ? TableStatus::NotCreated : (table.empty ? TableStatus::Empty : TableStatus::HasData);
        }
        m_tablesTree->setForms(std::move(forms));
    }
}

void TReportFrame::finishTableScan()
{
    while (m_scan->isActive())
        scanNextTable();
}

void TReportFrame::FillFormCuts()
{
    ReportForm form{m_form->shifr, m_form->name};
    m_sections->SetStateTvRoz({form});
    m_sections->expandAll();
    m_sections->positionOnFirstSection(m_form->shifr);
    followConsolidationLevel();
}

QString TReportFrame::sectionForm() const
{
    if (!m_form)
        return {};
    const QString shifr = GetRozFormShifr(m_form->shifr);
    const FormSections* sections = masterTrees().sectionsOf(shifr);
    return sections && !sections->sections.empty() ? shifr : QString();
}

std::vector<Section> TReportFrame::chosenSections() const
{
    if (!m_form)
        return {};
    return m_sections->chosenSections(m_form->shifr);
}

const FrameTable* TReportFrame::currentTable() const
{
    const ReportTable* shown = m_tablesTree->tableAt(m_tablesTree->currentNode());
    if (!shown)
        return nullptr;
    const auto found = std::ranges::find(m_tables, shown->tabl, &FrameTable::tabl);
    return found == m_tables.end() ? nullptr : &*found;
}

std::vector<const FrameTable*> TReportFrame::checkedTables() const
{
    std::vector<const FrameTable*> checked;
    const QStringList codes = m_tablesTree->checkedTables();
    for (const FrameTable& table : m_tables) {
        if (codes.contains(table.tabl))
            checked.push_back(&table);
    }
    return checked;
}

void TReportFrame::selectTable(const QString& tabl)
{
    if (m_form)
        m_tablesTree->setCurrentNode(m_tablesTree->find(m_form->shifr, tabl));
}

bool TReportFrame::isListMode() const
{
    return m_listMode->isChecked();
}

void TReportFrame::setListMode(bool list)
{
    m_listMode->setChecked(list);
    m_tableMode->setChecked(!list);
    m_tablesTree->setChecksVisible(list);
    m_rightPages->setTabVisible(1, list || m_options.protocolInTableMode);
    const QString mode = list ? m_listMode->text() : m_tableMode->text();
    setWindowTitle(m_options.modeCaptionPrefix.isEmpty() ? mode : m_options.modeCaptionPrefix + ": " + mode);
}

ReportLevel TReportFrame::dataLevel() const
{
    return m_data == rlNone ? m_consolidation : m_data;
}

void TReportFrame::fillLevelCombos()
{
    std::vector<ReportLevel> enabled =
        enabledLevels(get_program_settings().CurSysDataLevel, m_options.subdivisionLevel);
    if (!m_options.yearLevel)
        std::erase(enabled, rlGod);
    m_consolidationCombo->clear();
    for (const auto& [level, action] : m_consolidationActions) {
        const bool on = std::ranges::find(enabled, level) != enabled.end();
        action->setEnabled(on);
        if (on)
            m_consolidationCombo->addItem(levelCaption(level), levelNumber(level));
    }
    m_consolidationCombo->setCurrentIndex(-1);
}

void TReportFrame::setConsolidationLevel(ReportLevel level)
{
    std::vector<ReportLevel> enabled =
        enabledLevels(get_program_settings().CurSysDataLevel, m_options.subdivisionLevel);
    if (!m_options.yearLevel)
        std::erase(enabled, rlGod);
    if (std::ranges::find(enabled, level) == enabled.end())
        level = rlNone;
    m_consolidation = level;
    m_data = rlNone;
    followConsolidationLevel();
}

void TReportFrame::setDataLevel(ReportLevel level)
{
    const std::vector<ReportLevel> below =
        dataLevelsBelow(m_consolidation, get_program_settings().CurSysDataLevel, m_options.subdivisionLevel);
    m_data = std::ranges::find(below, level) != below.end() ? level : rlNone;
    for (const auto& [each, action] : m_dataActions)
        action->setChecked(each == m_data);
    m_dataCombo->setCurrentIndex(m_dataCombo->findData(levelNumber(m_data)));
    updateTotalsActions();
    emit levelsChanged();
}

void TReportFrame::followConsolidationLevel()
{
    for (const auto& [each, action] : m_consolidationActions)
        action->setChecked(each == m_consolidation);
    m_consolidationCombo->setCurrentIndex(m_consolidationCombo->findData(levelNumber(m_consolidation)));

    const std::vector<ReportLevel> below =
        m_consolidation == rlNone || !m_options.dataLevel
            ? std::vector<ReportLevel>()
            : dataLevelsBelow(m_consolidation, get_program_settings().CurSysDataLevel, m_options.subdivisionLevel);
    m_dataCombo->clear();
    for (const auto& [each, action] : m_dataActions) {
        const bool on = std::ranges::find(below, each) != below.end();
        action->setEnabled(on);
        action->setChecked(false);
    }
    for (const ReportLevel each : below)
        m_dataCombo->addItem(levelCaption(each), levelNumber(each));
    if (below.size() == 1)
        m_data = below.front();
    m_dataCombo->setCurrentIndex(m_dataCombo->findData(levelNumber(m_data)));
    for (const auto& [each, action] : m_dataActions)
        action->setChecked(each == m_data);

    const bool byYears = m_consolidation == rlGod && m_options.yearLevel;
    m_yearListPanel->setVisible(byYears);
    m_yearPanel->setVisible(!byYears);
    // Sections are ticked only when they are what is summed.
    const bool sectionChecks = m_consolidation == rlRoz || m_options.sectionsTicked;
    if (sectionChecks != m_sections->hasVisibleChecks()) {
        m_sections->setPolicy(sectionChecks ? std::make_unique<ThreeStatePolicy>() : nullptr);
        if (m_form) {
            m_sections->SetStateTvRoz({});
            m_sections->SetStateTvRoz({ReportForm{m_form->shifr, m_form->name}});
            m_sections->expandAll();
            m_sections->positionOnFirstSection(m_form->shifr);
        }
    }
    m_leftPages->setTabVisible(m_leftPages->indexOf(m_networkPage), levelNumber(m_consolidation) >= levelNumber(rlObl));
    LoadNetworkElements();
    updateTotalsActions();
    emit levelsChanged();
}

void TReportFrame::updateTotalsActions()
{
    const int top = levelNumber(m_consolidation);
    const int bottom = levelNumber(dataLevel());
    for (const auto& [level, action] : m_totalsActions) {
        const bool between = levelNumber(level) > top && levelNumber(level) < bottom;
        action->setEnabled(between);
        action->setChecked(between);
    }
}

std::vector<ReportLevel> TReportFrame::totalsLevels() const
{
    // Read by the levels, not by the actions' state: a run disables every action of the window.
    const int top = levelNumber(m_consolidation);
    const int bottom = levelNumber(dataLevel());
    std::vector<ReportLevel> levels;
    for (const auto& [level, action] : m_totalsActions) {
        if (levelNumber(level) > top && levelNumber(level) < bottom && action->isChecked())
            levels.push_back(level);
    }
    return levels;
}

void TReportFrame::LoadNetworkElements()
{
    if (!m_network)
        return;
    if (levelNumber(m_consolidation) < levelNumber(rlObl)) {
        m_network->setNetwork(std::make_shared<Network>());
        emit networkChecksChanged();
        return;
    }
    const NetworkLevel deepest = networkLevelOf(m_consolidation);
    const NetworkLevel parentLevel = NetworkLevel(depthOf(deepest) - 1);
    const NetworkKey named = m_filterTree->isChecked() ? m_filters->place().key : ownNetworkKey();
    NetworkOptions options = wholeNetworkOptions();
    options.deepest = deepest;
    const TreeOrder order = m_sortByNum->isChecked()        ? TreeOrder::ByNumber
                            : m_sortByAlphabet->isChecked() ? TreeOrder::ByName
                                                            : TreeOrder::ByCode;
    options.order.fill(order);
    options.only = named.upTo(parentLevel);
    // Below the regions only the elements of the one parent that the filter or the defaults name can be chosen,
    // since the elements summed together share the codes above them.
    const bool parentNamed = depthOf(options.only.level()) >= depthOf(parentLevel);
    try {
        auto network = std::make_shared<Network>(readNetwork(options));
        m_network->setNetwork(network);
    } catch (const DatabaseError& error) {
        LogStr(error.message());
        m_network->setNetwork(std::make_shared<Network>());
    }
    m_network->setChecksVisible(parentNamed);
    m_network->ExpandFirstNode();
    emit networkChecksChanged();
}

TreeOrder TReportFrame::networkOrder() const
{
    return m_sortByNum->isChecked()        ? TreeOrder::ByNumber
           : m_sortByAlphabet->isChecked() ? TreeOrder::ByName
                                           : TreeOrder::ByCode;
}

std::vector<NetworkPlace> TReportFrame::chosenElements() const
{
    std::vector<NetworkPlace> chosen;
    if (!m_network->hasVisibleChecks())
        return chosen;
    const Network& network = m_network->network();
    for (const int node : network.nodesAt(networkLevelOf(m_consolidation))) {
        if (m_network->isChecked(node))
            chosen.push_back(network.place(node));
    }
    return chosen;
}

std::vector<NetworkPlace> TReportFrame::checkedPlaces() const
{
    std::vector<NetworkPlace> places;
    if (!m_network->hasVisibleChecks())
        return places;
    const Network& network = m_network->network();
    for (int node = 1; node < network.size(); ++node) {
        if (m_network->state(node) != ThreeStatePolicy::Unchecked)
            places.push_back(network.place(node));
    }
    return places;
}

int TReportFrame::year() const
{
    return m_year->text().toInt();
}

void TReportFrame::setYear(int year)
{
    m_year->setText(QString::number(year));
    m_lastYear = m_year->text();
    emit yearChanged();
}

void TReportFrame::followYearField()
{
    m_year->setText(settledYear(m_year->text(), m_lastYear));
    m_lastYear = m_year->text();
    emit yearChanged();
}

} // namespace report_frame
