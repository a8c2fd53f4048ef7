/*
 * Builds a directory window from a single page over sectionsDirectory(), together with the dialog
 * that edits one of its records. show_for_edit() runs the window, and the page is told to edit in
 * TEditRaz_Ed, which binds the record's form code, section code and name to controls.
 */
#include "directories/structure/ui/sections_window.h"

#include "core/version.h"
#include "directories/structure/forms_directory.h"
#include "directories/structure/ui/forms_window.h"

#include <QFormLayout>
#include <QLineEdit>

namespace directories {

TEditRaz::TEditRaz()
    : DirectoryWindow({.command = Command::RozDov,
                       .name = "EditRaz",
                       .caption = windowCaption(tr("Довідник розрізів")),
                       .feeds = {WM_UPDATE_ROZ_TREE}})
{
    auto* page = addPage(new DirectoryPage(sectionsDirectory()));
    page->editIn<TEditRaz_Ed>();
    WindowBars bars = standardBars();
    // The standard bars lack this action, so it joins them before setUp() receives them.
    bars.edit << deleteAllAction();
    setUp(page, bars);
}

void TEditRaz::show_for_edit()
{
    TEditRaz().exec();
}

TEditRaz_Ed::TEditRaz_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Розрізи"), parent)
{
    form().addRow(tr("Код форми"),
                  bindLookup("SHIFR", "Shifr", drop_down_sforms(tr("Не обрано")), TEditForms::select_form_id));
    form().addRow(tr("Код розрізу"), bindEdit("NOMRAZ", "dbeNomRaz"));
    form().addRow(tr("Назва"), bindEdit("NAZRAZ", "dbeNazRaz"));
}

} // namespace directories
