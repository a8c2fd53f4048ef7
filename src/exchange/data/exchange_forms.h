#pragma once

#include "core/trees/report_forms.h"

namespace exchange {

/// The forms that the export and the import offer, with the state that their data tables have now. A user's own filter
/// is a right and always holds, in place of the installation's; an installation's filter that lists nothing hides
/// nothing. Throws DatabaseError.
ReportForms readExchangeForms(FormKind kind);

} // namespace exchange
