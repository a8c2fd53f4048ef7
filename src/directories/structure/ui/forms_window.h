#pragma once

#include "directories/frame/ui/directory_window.h"
#include "directories/frame/ui/record_dialog.h"

namespace directories {

/// "Довідник форм"
class TEditForms : public DirectoryWindow
{
    Q_OBJECT

public:
    TEditForms();

    static void show_for_edit();
    /// The form picker. The code stays as it is unless a form is chosen.
    static void select_form_id(QString& code);
};

class TEditForms_Ed : public RecordDialog
{
    Q_OBJECT

public:
    TEditForms_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

} // namespace directories
