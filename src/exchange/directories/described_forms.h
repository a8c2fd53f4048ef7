#pragma once

#include "core/trees/report_forms.h"

namespace exchange {

/// All forms of one kind that SFORMS has, by code, with their tables. Unlike the master trees, it includes forms
/// without tables and those that a user's filter hides. Throws DatabaseError.
ReportForms readDescribedForms(FormKind kind);

} // namespace exchange
