#pragma once

#include "core/run_control.h"
#include "core/trees/network.h"
#include "core/trees/report_forms.h"
#include "core/trees/sections.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class TTablesState;

/// The forms, indicators, sections and network as of their last build, which windows copy instead of asking the
/// database. They are empty until the start sequence builds them. A build whose query fails says so in a box and
/// leaves its tree as it was. To tell the open windows as well, use requestRefresh().
class MasterTrees
{
public:
    /// By code, and only the tables that the installation's and the user's filters allow.
    const ReportForms& forms(FormKind kind) const { return m_forms[int(kind)]; }
    /// By number; null for a form without sections. An indicator form has those of its report form.
    const FormSections* sectionsOf(const QString& form) const;
    bool FormHasRoz(const QString& form) const { return m_sections.contains(form); }
    /// The installation's own branch down to its data level, without sub-divisions.
    std::shared_ptr<const Network> network() const { return m_network; }

    /// With `aMsg` the wait panel shows meanwhile.
    void UpdateMainFormsTree(bool aMsg = false);
    /// The quick way after a change of STABLES: the data tables that the trees know are not looked into again.
    void updateTableDescriptions();
    void UpdateMainRozTree(bool aMsg = false);
    /// Offers the default settings, through offerDefaults(), when the installation's own node is not in the
    /// directories.
    void UpdateMainLPZTree(bool aMsg = false);
    void UpdateMainTrees();
    /// Reads the state of one data table anew, unless it is known. Throws DatabaseError.
    void UpdateMainNodeStatus(const QString& tableCode, std::optional<TableStatus> known = std::nullopt);

    /// The function shows the wait panel, which stays for as long as its result lives.
    void setWaitPanel(std::function<std::shared_ptr<void>()> showWait) { m_showWait = std::move(showWait); }
    /// Asks whether to take the default settings; without it they are not taken.
    void setOfferDefaults(Confirm offer) { m_offerDefaults = std::move(offer); }

private:
    void readForms(const TTablesState& states);
    void build(bool showWait, const std::function<void()>& work);

    std::array<ReportForms, 2> m_forms;
    QHash<QString, FormSections> m_sections;
    std::shared_ptr<const Network> m_network = std::make_shared<Network>();
    std::function<std::shared_ptr<void>()> m_showWait;
    Confirm m_offerDefaults;
};

MasterTrees& masterTrees();

/// The entries that both lists allow, in the order of the first; nothing when neither filter is on.
std::optional<QStringList> get_filtered_form_list(std::optional<QStringList> settingsList,
                                                  const std::optional<QStringList>& userList);

/// A table code as the filter lists hold it, an SQL string literal, and back.
QString quotedTableCode(QString code);
QString unquotedTableCode(const QString& entry);
