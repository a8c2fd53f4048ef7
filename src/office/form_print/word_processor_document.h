#pragma once

#include "office/form_print/form_document.h"

/// A hidden document made from a .dot template in the word processor that the settings choose (GetWordProcessor),
/// to be filled as a form. Null, after the user has been told, when there is no word processor; throws when the
/// template does not open.
std::unique_ptr<FormDocument> openInWordProcessor(const QString& path);
