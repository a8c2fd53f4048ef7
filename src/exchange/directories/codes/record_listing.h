#pragma once

#include "exchange/directories/codes/form_deletion.h"
#include "exchange/directories/codes/recoding.h"

namespace exchange {

class ListingBook;

// Listings of the directory rows that a recoding or a deletion would touch. They change nothing. A directory that
// cannot be read is a red line and a question to `goOn`, which is given the failure's text; the result is false when
// the answer was no.

bool ListRecordsToRecode(const CodeRecodeRequest& request, ListingBook& book, const CodeProtocol& protocol,
                         RunControl& control, const Confirm& goOn);

/// One sheet for each form.
bool ListRecordsToDelete(const QList<FormChoice>& forms, const CodeScope& scope, ListingBook& book,
                         const CodeProtocol& protocol, RunControl& control, const Confirm& goOn);

} // namespace exchange
