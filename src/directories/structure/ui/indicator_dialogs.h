#pragma once

#include "directories/frame/ui/record_dialog.h"

namespace directories {

/// "Макет": one row of an indicator table's layout.
class TEditPokPmaket_Ed : public RecordDialog
{
    Q_OBJECT

public:
    TEditPokPmaket_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);

private:
    QWidget* makeIndicatorBoxes();
    QString groupOfRecord() const;
    void followField(const QString& field);

    QString m_group;
    std::vector<LookupBox*> m_indicators;
};

/// "Показники": the definition of one indicator.
class TEditPokSPPOK_Ed : public RecordDialog
{
    Q_OBJECT

public:
    TEditPokSPPOK_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

} // namespace directories
