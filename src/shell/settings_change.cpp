/*
 * Compares the settings before and after a change group by group, and turns the differences into
 * tree rebuilds and refresh messages. The constructor reduces both sets to five flags, so
 * refreshTrees needs neither of them later.
 */
#include "shell/settings_change.h"

#include "core/settings.h"
#include "core/trees/master_trees.h"
#include "core/trees/refresh.h"

#include <tuple>

namespace shell {
namespace {

auto formsTreeSettings(const t_program_settings& s)
{
    // std::tie holds references, so the result must be compared while the settings object still
    // lives. A setting that alters this tree has to be listed here, or its change goes unnoticed.
    return std::tie(s.FormList, s.PokList, s.EnableFormFilter, s.EnablePokFilter, s.SortTableTreeMode,
                    s.ShowFormNodeCodeTableTree, s.ShowTableNodeCodeTableTree, s.NodeCodePositionTableTree);
}

auto sectionsTreeSettings(const t_program_settings& s)
{
    return std::tie(s.SortRozTreeMode, s.ShowFormNodeCodeRozTree, s.ShowRozNodeCodeRozTree, s.NodeCodePositionRozTree);
}

auto networkTreeSettings(const t_program_settings& s)
{
    return std::tie(s.CurSysDataLevel, s.OblID, s.GrpID, s.TerID, s.NlpuID, s.NPodrazdID, s.ShowPodrazd,
                    s.FilterLPUTree, s.RootNodeAlternateName, s.SortOblLPUTree, s.SortGrpLPUTree, s.SortTerLPUTree,
                    s.SortLPULPUTree, s.SortPodrLPUTree, s.ShowOblNodeCodeLPUTree, s.ShowGrpNodeCodeLPUTree,
                    s.ShowTerNodeCodeLPUTree, s.ShowLPUNodeCodeLPUTree, s.ShowPodrNodeCodeLPUTree,
                    s.NodeCodePositionLPUTree);
}

} // namespace

// Paths that differ only in case, such as D:\Base\Z.GDB and d:\base\z.gdb, count as the same
// database.
SettingsChange::SettingsChange(const t_program_settings& before, const t_program_settings& after)
    : m_database(before.DBPath.compare(after.DBPath, Qt::CaseInsensitive) != 0)
    , m_formsTree(formsTreeSettings(before) != formsTreeSettings(after))
    , m_sectionsTree(sectionsTreeSettings(before) != sectionsTreeSettings(after))
    , m_networkTree(networkTreeSettings(before) != networkTreeSettings(after))
    , m_year(before.DefYear != after.DefYear)
{
}

void SettingsChange::refreshTrees() const
{
    if (m_database) {
        for (const RefreshMessage message : {WM_UPDATE_FORM_TREE, WM_UPDATE_ROZ_TREE, WM_UPDATE_LPZ_TREE})
            postRefresh(message);
    } else {
        if (m_formsTree)
            requestRefresh(WM_UPDATE_FORM_TREE);
        if (m_sectionsTree)
            requestRefresh(WM_UPDATE_ROZ_TREE);
        if (m_networkTree)
            masterTrees().UpdateMainLPZTree(true);
    }
    // Runs for another database too. A changed year alone posts just this message and rebuilds no
    // tree.
    if (m_networkTree || m_year)
        postRefresh(WM_RELOAD_CONFIG);
}

} // namespace shell
