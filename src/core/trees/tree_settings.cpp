/*
 * Translates the program settings into what the tree code needs: sort orders, code positions,
 * captions and the limits of the network. The settings are read anew on each call, so a changed
 * setting shows in the next tree that is built. wholeNetworkOptions() is the base, and
 * limitedNetworkOptions() narrows its result. Stored orders and positions pass through small
 * helpers that give out-of-range values a defined meaning.
 */
#include "core/trees/tree_settings.h"

#include "core/settings.h"

#include <QObject>

#include <stdexcept>

namespace {

int codeOf(const QString& text)
{
    // "12" gives 12, while "" and "1.5" throw; an empty setting is therefore an error and not a 0.
    bool isInteger = false;
    const int code = text.toInt(&isInteger);
    if (!isInteger)
        throw std::invalid_argument(QObject::tr("'%1' не є цілим числом").arg(text).toStdString());
    return code;
}

/// A stored number out of range sorts by code.
TreeOrder orderOf(TreeOrder stored)
{
    return stored == TreeOrder::ByName || stored == TreeOrder::ByNumber ? stored : TreeOrder::ByCode;
}

CodePlace placeOf(bool shown, NodeCodePosition position)
{
    // The switch wins over the position. With codes shown, every position but RightInBrackets puts
    // the code in front, even a value out of range.
    if (!shown)
        return CodePlace::Hidden;
    return position == NodeCodePosition::RightInBrackets ? CodePlace::After : CodePlace::Before;
}

} // namespace

NetworkKey ownNetworkKey()
{
    const t_program_settings& settings = get_program_settings();
    return {codeOf(settings.OblID), codeOf(settings.GrpID), codeOf(settings.TerID), codeOf(settings.NlpuID),
            codeOf(settings.NPodrazdID)};
}

NetworkOptions wholeNetworkOptions()
{
    const t_program_settings& settings = get_program_settings();
    // The network tree hides the codes when the stored position is out of range.
    const NodeCodePosition position = settings.NodeCodePositionLPUTree;
    // Needed because placeOf() alone would put the code in front for an unknown position.
    const bool known = position == NodeCodePosition::RightInBrackets || position == NodeCodePosition::Left;
    const auto place = [position, known](bool shown) { return placeOf(shown && known, position); };
    // Fields not named keep their defaults, so all levels are included and no code is filtered.
    // The first entry of each array belongs to the root and only fills depth 0.
    return {
        .rootCaption = settings.RootNodeAlternateName,
        .order = {TreeOrder::ByCode, orderOf(settings.SortOblLPUTree), orderOf(settings.SortGrpLPUTree),
                  orderOf(settings.SortTerLPUTree), orderOf(settings.SortLPULPUTree),
                  orderOf(settings.SortPodrLPUTree)},
        .codePlace = {CodePlace::Hidden, place(settings.ShowOblNodeCodeLPUTree), place(settings.ShowGrpNodeCodeLPUTree),
                      place(settings.ShowTerNodeCodeLPUTree), place(settings.ShowLPUNodeCodeLPUTree),
                      place(settings.ShowPodrNodeCodeLPUTree)},
    };
}

NetworkOptions limitedNetworkOptions()
{
    const t_program_settings& settings = get_program_settings();
    NetworkOptions options = wholeNetworkOptions();
    // The first match decides. ShowPodrazd counts only when the data level is neither dlUkr nor
    // dlObl; if it is on, the tree keeps its full depth.
    if (settings.CurSysDataLevel == dlUkr)
        options.deepest = NetworkLevel::Region;
    else if (settings.CurSysDataLevel == dlObl)
        options.deepest = NetworkLevel::Territory;
    else if (!settings.ShowPodrazd)
        options.deepest = NetworkLevel::Facility;
    // The own codes are parsed only when the filter is on, so a malformed code cannot make this
    // function throw otherwise. A code of 0 leaves its level unfiltered.
    if (settings.FilterLPUTree)
        options.only = ownNetworkKey();
    return options;
}

TreeOrder formsTreeOrder()
{
    // ByNumber passes through here, but copyForms() treats it like ByCode.
    return orderOf(get_program_settings().SortTableTreeMode);
}

TreeOrder sectionsTreeOrder()
{
    return orderOf(get_program_settings().SortRozTreeMode);
}

QString formCaption(const QString& name, const QString& code)
{
    const t_program_settings& settings = get_program_settings();
    // The switch is the one for forms, while the position is shared with the tables of the same
    // tree.
    return GetNodeCaption(name, code, placeOf(settings.ShowFormNodeCodeTableTree, settings.NodeCodePositionTableTree));
}

QString tableCaption(const QString& name, const QString& code)
{
    const t_program_settings& settings = get_program_settings();
    return GetNodeCaption(name, code, placeOf(settings.ShowTableNodeCodeTableTree, settings.NodeCodePositionTableTree));
}

QString sectionsFormCaption(const QString& name, const QString& code)
{
    const t_program_settings& settings = get_program_settings();
    // The sections tree has settings of its own, so the same form may read differently here than
    // in the tables tree.
    return GetNodeCaption(name, code, placeOf(settings.ShowFormNodeCodeRozTree, settings.NodeCodePositionRozTree));
}

QString sectionCaption(const QString& name, int number)
{
    const t_program_settings& settings = get_program_settings();
    // With codes shown, section 3 named "Staff" reads "Staff (3)" or "3 Staff".
    return GetNodeCaption(name, QString::number(number),
                          placeOf(settings.ShowRozNodeCodeRozTree, settings.NodeCodePositionRozTree));
}
