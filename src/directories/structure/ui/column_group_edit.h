#pragma once

#include "core/ui/modal_window.h"
#include "directories/frame/directory_record.h"

class QGridLayout;
class QLineEdit;

namespace directories {

/// Sets the widths and the printed decimals of several column names at once.
class TColumnSprGroupEditFrm : public TDictionaryEditParent
{
    Q_OBJECT

public:
    /// The edits start with the values of `current`.
    static void show_for_edit(std::vector<DirectoryRecord> columns, const DirectoryRecord& current, QWidget* parent);

    void accept() override;

private:
    TColumnSprGroupEditFrm(std::vector<DirectoryRecord> columns, DirectoryRecord current, QWidget* parent);

    void addField(QGridLayout& rows, const QString& field, const QString& name, const QString& caption);
    void takeText(const QString& field);

    std::vector<DirectoryRecord> m_columns;
    DirectoryRecord m_values;
    QMap<QString, QLineEdit*> m_edits;
};

} // namespace directories
