/*
 * Declares a directory window and the dialog its page edits records in; the dialog works on a
 * record owned by its caller.
 */
#pragma once

#include "directories/frame/ui/directory_window.h"
#include "directories/frame/ui/record_dialog.h"

namespace directories {

/// "Довідник розрізів"
class TEditRaz : public DirectoryWindow
{
    Q_OBJECT

public:
    TEditRaz();

    static void show_for_edit();
};

class TEditRaz_Ed : public RecordDialog
{
    Q_OBJECT

public:
    TEditRaz_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

} // namespace directories
