/*
 * Reads the tree of forms or indicators for an exchange, narrowed by the filter of the current
 * user or else of the program settings.
 */
#include "exchange/data/exchange_forms.h"

#include "core/database/current_user.h"
#include "core/database/queries.h"
#include "core/settings.h"
#include "core/trees/master_trees.h"
#include "core/trees/tree_readers.h"

#include <algorithm>

namespace exchange {

namespace {

std::optional<QStringList> filterOf(FormKind kind)
{
    const bool forms = kind == FormKind::Report;
    const CurrentUser& user = currentUser();
    // The user's own filter takes precedence and is returned even when its list is empty. A list
    // from the settings counts only when it is enabled and has entries; otherwise there is no
    // filter.
    if (forms ? user.is_UserFormFilter : user.is_UserPokFilter)
        return forms ? user.UserFormFilterList : user.UserPokFilterList;

    const t_program_settings& settings = get_program_settings();
    const QStringList& listed = forms ? settings.FormList : settings.PokList;
    if ((forms ? settings.EnableFormFilter : settings.EnablePokFilter) && !listed.isEmpty())
        return listed;
    return {};
}

} // namespace

ReportForms readExchangeForms(FormKind kind)
{
    auto codes = filterOf(kind);
    if (codes)
        std::ranges::transform(*codes, codes->begin(), unquotedTableCode);
    return readReportForms(kind, TTablesState(), codes);
}

} // namespace exchange
