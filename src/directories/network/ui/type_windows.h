#pragma once

#include "directories/frame/ui/directory_window.h"
#include "directories/frame/ui/record_dialog.h"

namespace directories {

/// What the two directories of types have in common.
class TypesWindow : public DirectoryWindow
{
    Q_OBJECT

protected:
    TypesWindow(WindowSpec spec, Directory types);

    DirectoryPage* const m_page;
};

/// "Типи ЛПЗ"
class TEditLpzType : public TypesWindow
{
    Q_OBJECT

public:
    TEditLpzType();

    static void show_for_edit();
    /// The picker. The code, which is empty for none, stays as it is unless a type is chosen.
    static void select_lpu_type_id(QString& code);
};

/// "Тип підрозділу"
class TEditPodrazdType : public TypesWindow
{
    Q_OBJECT

public:
    TEditPodrazdType();

    static void show_for_edit();
    /// The picker. The code, which is empty for none, stays as it is unless a type is chosen.
    static void select_podrazd_type_id(QString& code);
};

class TEditLpzType_Ed : public RecordDialog
{
    Q_OBJECT

public:
    TEditLpzType_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

class TEditPodrazdType_Ed : public RecordDialog
{
    Q_OBJECT

public:
    TEditPodrazdType_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

} // namespace directories
