/*
 * Provides the window that lists the forms, which also serves as a picker, and the dialog that
 * edits one form. Before a form is deleted the user is asked, and then tables or other records
 * that depend on it may still prevent it.
 */
#include "directories/structure/ui/forms_window.h"

#include "core/messages.h"
#include "core/version.h"
#include "directories/structure/directory_dependencies.h"
#include "directories/structure/forms_directory.h"

#include <QFormLayout>
#include <QLineEdit>

namespace directories {

namespace {

// The dependencies are checked after the user agrees; when there are some, their message is shown
// and the deletion is refused.
bool confirmFormDeletion(const DirectoryRecord& form)
{
    if (!confirmDelete())
        return false;
    QString message;
    if (!TDirectoryDependencies::isFormDirectoryDependenciesExists(form.text("SHIFR"), message))
        return true;
    ShowWarn(message);
    return false;
}

} // namespace

TEditForms::TEditForms()
    : DirectoryWindow({.command = Command::FormDov,
                       .name = "EditForms",
                       .caption = windowCaption(tr("Довідник форм")),
                       .feeds = {WM_UPDATE_FORM_TREE, WM_UPDATE_ROZ_TREE}})
{
    auto* page = addPage(new DirectoryPage(formsDirectory()));
    page->editIn<TEditForms_Ed>();
    page->hooks.confirmDeletion = confirmFormDeletion;
    setUp(page, standardBars());
}

void TEditForms::show_for_edit()
{
    TEditForms().exec();
}

void TEditForms::select_form_id(QString& code)
{
    TEditForms().selectCode("SHIFR", code);
}

TEditForms_Ed::TEditForms_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Форми"), parent)
{
    QLineEdit* code = bindCodeEdit("SHIFR", "CodeEdit");
    // Since isTableCodeCorrect allows at most four characters after the form's code, a table code
    // has no more than eight.
    code->setMaxLength(4);
    form().addRow(tr("Код"), code);
    form().addRow(tr("Назва"), bindEdit("NAZV", "NameEdit"));
}

} // namespace directories
