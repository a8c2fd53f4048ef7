#pragma once

#include "office/drivers/text_document.h"
#include "office/form_print/form_document.h"

/// A hidden document made from a .dot template in the word processor that the settings choose (GetWordProcessor),
/// to be filled as a form, with the user's format where the driver takes one. Null, after the user has been told,
/// when there is no word processor; throws when the template does not open.
namespace office {
class TWordProcessor;
}

/// The document that the driver has open, to be filled as a form; handing it over shows it.
std::unique_ptr<FormDocument> wordProcessorDocument(std::unique_ptr<office::TWordProcessor> processor);

std::unique_ptr<FormDocument> openInWordProcessor(const QString& path, std::optional<office::TextFormat> format = {});
