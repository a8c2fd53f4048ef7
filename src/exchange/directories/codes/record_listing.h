#pragma once

#include "exchange/directories/codes/form_deletion.h"
#include "exchange/directories/codes/recoding.h"

namespace exchange {

class ListingBook;

// Listings of the directory rows that a recoding or a deletion would touch. They change nothing. A directory that
// cannot be read is a red line and a question whether to go on; the result is false when the user said no.

bool ListRecordsToRecode(const CodeRecodeRequest& request, ListingBook& book, const CodeProtocol& protocol,
                         RunControl& control);

/// One sheet for each form.
bool ListRecordsToDelete(const QList<FormChoice>& forms, const CodeScope& scope, ListingBook& book,
                         const CodeProtocol& protocol, RunControl& control);

} // namespace exchange
