#pragma once

#include "directories/frame/ui/record_dialog.h"

namespace directories {

/// The record dialog of SRAS.
class TEditSras_Ed : public RecordDialog
{
    Q_OBJECT

public:
    TEditSras_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

/// The record dialog of SCOL.
class TEditCol_Ed : public RecordDialog
{
    Q_OBJECT

public:
    TEditCol_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

} // namespace directories
