/*
 * Builds and holds the shared copies of the forms, sections and network. The tree updates hand
 * their reading to build(), which looks after the wait panel and reports database errors;
 * UpdateMainNodeStatus() works outside it and changes the held forms in place. Forms pass through
 * the filters of the settings and the user, and the network is cut to the installation's own
 * branch, after a check that this branch exists.
 */
#include "core/trees/master_trees.h"

#include "core/database/connection.h"
#include "core/database/current_user.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/report/shared_keys.h"
#include "core/settings.h"
#include "core/trees/tree_readers.h"
#include "core/trees/tree_settings.h"

#include <QCoreApplication>
#include <QSet>

namespace {

/// The installation's own codes as far as the master network takes notice of them.
NetworkKey ownBranch()
{
    // At the national level only the region code narrows the network; group, territory and
    // facility codes are then ignored.
    const bool national = get_program_settings().CurSysDataLevel == dlUkr;
    return ownNetworkKey().upTo(national ? NetworkLevel::Region : NetworkLevel::Facility);
}

bool CheckConfig(const NetworkKey& own)
{
    // Without a region the installation has no place of its own, so there is nothing to look up.
    if (own.obl == 0)
        return true;
    // The deepest code that is not 0 picks the directory: with obl 5, ngr 2 and the rest 0, the
    // row is sought in sgrup.
    const char* sql = own.nlpu != 0  ? "select * from slpu where obl=:obl and ngr=:ngr and ter=:ter and nlpu=:nlpu"
                      : own.ter != 0 ? "select * from ster where obl=:obl and ngr=:ngr and ter=:ter"
                      : own.ngr != 0 ? "select * from sgrup where obl=:obl and ngr=:ngr"
                                     : "select * from sobl where obl=:obl";
    return GetReadTransaction().hasRows(sql,
                                        {{"obl", own.obl}, {"ngr", own.ngr}, {"ter", own.ter}, {"nlpu", own.nlpu}});
}

void offerDefaultSettings(const Confirm& offer)
{
    const QString question = QObject::tr("Настройка рівня обробки інформації не відповідає базі даних!") + u'\n'
                             + QObject::tr("Завантажити настройки по замовчанню?");
    // With no callback set the question goes to the log, put on one line by simplified(), and
    // nothing is changed.
    if (!offer) {
        LogStr(question.simplified() + " - no one to ask, the settings stay");
        return;
    }
    if (!offer(question))
        return;
    t_program_settings& settings = get_program_settings();
    settings.OblID = settings.GrpID = settings.TerID = settings.NlpuID = settings.NPodrazdID = QStringLiteral("0");
    settings.CurSysDataLevel = dlGrp;
    settings.WriteConfigIni();
}

/// Reads the network, and fills no tree view; a missing own node may change and save the settings.
Network FillLPZTrVw(const Confirm& offerDefaults)
{
    NetworkOptions options{.rootCaption = get_program_settings().RootNodeAlternateName};
    // Sub-divisions stay out even when the limits would let them in; a shallower limit is kept.
    options.deepest = std::min(limitedNetworkOptions().deepest, NetworkLevel::Facility);
    if (!CheckConfig(ownBranch()))
        offerDefaultSettings(offerDefaults);
    // Asked anew after the check, since accepting the defaults changes the settings that it reads.
    options.only = ownBranch();
    return readNetwork(options);
}

std::optional<QStringList> allowedTables(FormKind kind)
{
    const t_program_settings& settings = get_program_settings();
    const CurrentUser& user = currentUser();
    // A filter that is off gives no list at all, which differs from an empty list: the first sets
    // no limit, the second lets no entry through.
    const auto listIf = [](bool on, const QStringList& list) { return on ? std::optional(list) : std::nullopt; };

    std::optional<QStringList> codes =
        kind == FormKind::Report ? get_filtered_form_list(listIf(settings.EnableFormFilter, settings.FormList),
                                                          listIf(user.is_UserFormFilter, user.UserFormFilterList))
                                 : get_filtered_form_list(listIf(settings.EnablePokFilter, settings.PokList),
                                                          listIf(user.is_UserPokFilter, user.UserPokFilterList));
    // The lists are compared in their stored, quoted form, and the quotes come off only
    // afterwards.
    if (codes)
        std::ranges::transform(*codes, codes->begin(), unquotedTableCode);
    return codes;
}

} // namespace

const FormSections* MasterTrees::sectionsOf(const QString& form) const
{
    // The pointer leads into m_sections, so it must not be kept past the next UpdateMainRozTree(),
    // which clears them.
    const auto found = m_sections.constFind(GetRozFormShifr(form));
    return found == m_sections.constEnd() ? nullptr : &*found;
}

void MasterTrees::UpdateMainFormsTree(bool aMsg)
{
    build(aMsg, [this] { readForms(TTablesState()); });
}

void MasterTrees::updateTableDescriptions()
{
    QHash<QString, TTablesState::State> known;
    for (const ReportForms& forms : m_forms) {
        for (const ReportForm& form : forms) {
            for (const ReportTable& table : form.tables) {
                // A table that was not created is left out, so its state is not carried over and a
                // table created since can be noticed.
                if (table.status != TableStatus::NotCreated)
                    known[table.tabl] = table.status == TableStatus::Empty ? TTablesState::Empty : TTablesState::Filled;
            }
        }
    }
    // The known states must be gathered before this call, because readForms() replaces the forms
    // they come from.
    build(false, [&] { readForms(TTablesState(known)); });
}

void MasterTrees::readForms(const TTablesState& states)
{
    for (const FormKind kind : {FormKind::Report, FormKind::Indicator})
        m_forms[int(kind)] = FillFormPokTrVw(kind, states, allowedTables(kind));
}

void MasterTrees::UpdateMainRozTree(bool aMsg)
{
    build(aMsg, [this] {
        // The new sections are read into a local first: if the query throws, the old ones are
        // still in place.
        const std::vector<FormSections> forms = FillContextTrVw();
        m_sections.clear();
        for (const FormSections& form : forms)
            m_sections.insert(form.shifr, form);
    });
}

void MasterTrees::UpdateMainLPZTree(bool aMsg)
{
    // A new object replaces the old one, so whoever still holds the earlier network keeps it
    // whole.
    build(aMsg, [this] { m_network = std::make_shared<Network>(FillLPZTrVw(m_offerDefaults)); });
}

void MasterTrees::UpdateMainTrees()
{
    // The outer call shows one panel for all three updates, which therefore run with false. Each
    // catches its own DatabaseError, so a failed one does not stop the next.
    build(true, [this] {
        for (const auto update :
             {&MasterTrees::UpdateMainFormsTree, &MasterTrees::UpdateMainRozTree, &MasterTrees::UpdateMainLPZTree}) {
            // Lets the panel repaint between the steps, while user input waits and cannot start
            // other work in a half-finished update.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            (this->*update)(false);
        }
    });
}

void MasterTrees::UpdateMainNodeStatus(const QString& tableCode, std::optional<TableStatus> known)
{
    // Read before anything is changed, so an exception leaves all the nodes as they were.
    const TableStatus status = known ? *known : readTableStatus(tableCode);
    for (ReportForms& forms : m_forms) {
        for (ReportForm& form : forms) {
            for (ReportTable& table : form.tables) {
                // The loops do not stop at a match: every entry with this code, in either kind of
                // form, gets the status.
                if (table.tabl == tableCode)
                    table.status = status;
            }
        }
    }
}

void MasterTrees::build(bool showWait, const std::function<void()>& work)
{
    try {
        // Held inside the try block, the panel is released before the handler runs and so does not
        // stay up behind the error message. Exceptions other than DatabaseError go on to the
        // caller.
        const std::shared_ptr<void> waitPanel = showWait && m_showWait ? m_showWait() : nullptr;
        work();
    } catch (const DatabaseError& error) {
        showQueryFailure(error);
    }
}

MasterTrees& masterTrees()
{
    static MasterTrees trees;
    return trees;
}

std::optional<QStringList> get_filtered_form_list(std::optional<QStringList> settingsList,
                                                  const std::optional<QStringList>& userList)
{
    // Without a settings list the user's list decides alone, and may itself be absent.
    if (!settingsList)
        return userList;
    if (userList) {
        // Settings '1', '2', '3' and user '3', '1' give '1', '3'.
        const QSet<QString> allowed(userList->begin(), userList->end());
        settingsList->removeIf([&](const QString& entry) { return !allowed.contains(entry); });
    }
    return settingsList;
}

QString quotedTableCode(QString code)
{
    return u'\'' + code.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString unquotedTableCode(const QString& entry)
{
    QString code = entry.trimmed();
    // The length test keeps a lone quote, which both starts and ends the text, from being taken
    // for a pair. An entry without quotes is only trimmed.
    if (code.size() >= 2 && code.startsWith(u'\'') && code.endsWith(u'\''))
        code = code.mid(1, code.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return code;
}
