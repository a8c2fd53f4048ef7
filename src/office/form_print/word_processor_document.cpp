#include "office/form_print/word_processor_document.h"

#include "core/messages.h"

std::unique_ptr<FormDocument> openInWordProcessor(const QString& /*path*/)
{
    ShowInf(QObject::tr("Необхідний офісний пакет (Microsoft Word або OpenOffice.org Writer) в системі не знайдено"));
    return nullptr;
}
