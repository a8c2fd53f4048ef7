/*
 * Builds the real edit window, without showing it, in the state that the chart benchmarks start
 * from. The constructor sets the program settings, refreshes the trees, opens the window and then
 * makes the choices a user would make in its controls. Derived cases reach the chart through the
 * tuner of the page found there.
 */
#pragma once

#include "core/report/shared_keys.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"
#include "core/ui/trees/selection_panel.h"
#include "entry/ui/chart_page.h"
#include "entry/ui/chart_tuner.h"
#include "entry/ui/edit_form.h"
#include "harness/bench_case.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>

/// The chart page of the real window on F101000 of 2026 at the level of facilities, with every facility and the
/// first ten rows ticked. It stays off the screen.
class ChartCase : public BenchCase
{
protected:
    static constexpr int year = 2026;
    static constexpr int rowCount = 10;
    static constexpr char table[] = "F101000";

    ChartCase()
    {
        t_program_settings& settings = get_program_settings();
        settings.CurSysDataLevel = dlGrp;
        settings.DefYear = year;
        masterTrees().UpdateMainTrees();

        m_window = std::make_unique<entry::TEditForm>();
        // The attribute has to be set before show, which then lays out the window without putting
        // it on the screen.
        m_window->setAttribute(Qt::WA_DontShowOnScreen);
        m_window->show();
        auto* panel = m_window->findChild<SelectionPanel*>();
        panel->positionOn("F10", table);
        // Children are found by type and object name. A renamed control would make findChild
        // return null, and the following calls use the result directly.
        m_page = m_window->findChild<entry::ChartPage*>("tsGraph");
        m_window->findChild<QTabWidget*>("pcTablesGraph")->setCurrentWidget(m_page);

        auto* level = m_window->findChild<QComboBox*>("cbSrc");
        level->setCurrentIndex(int(entry::TDataLevel::dlClinic));
        emit level->activated(level->currentIndex());
        NetworkTree& network = panel->networkTree();
        // The ticks are set on the territories, while the chart has its points by facility.
        network.check(network.network().nodesAt(NetworkLevel::Territory));
        auto* rows = m_window->findChild<QListWidget*>("tvRows");
        for (int row = 0; row < rowCount; ++row)
            rows->item(row)->setCheckState(Qt::Checked);
        // Events queued by the choices are handled here, so they do not fall into the first
        // measured run.
        QApplication::processEvents();
    }

    entry::TDBChartTuner& tuner() const { return m_page->tuner(); }

    std::unique_ptr<entry::TEditForm> m_window;
    // The page is a child of the window, which owns it, so this pointer is good only while
    // m_window lives.
    entry::ChartPage* m_page = nullptr;
};
