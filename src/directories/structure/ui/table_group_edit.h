#pragma once

#include "core/ui/modal_window.h"
#include "directories/frame/directory_record.h"

class QCheckBox;
class QFormLayout;
class QGroupBox;

namespace directories {

/// Sets chosen fields of several tables' descriptions at once.
class TTableGroupEditForm : public TDictionaryEditParent
{
    Q_OBJECT

public:
    /// True when the tables were changed.
    static bool showForm(std::vector<DirectoryRecord> tables, QWidget* parent);

    void accept() override;

private:
    /// A field with the box that says whether it is set.
    struct Choice
    {
        QString field;
        QCheckBox* box;
        std::function<QVariant()> value;
    };

    TTableGroupEditForm(std::vector<DirectoryRecord> tables, QWidget* parent);

    QGroupBox* makeStructure();
    QGroupBox* makeWidths(const QString& title, const QString& numberField, const QString& nameField);
    QGroupBox* makePrintPage();
    void addChoice(QFormLayout& rows, const QString& field, const QString& caption, QWidget* editor,
                   std::function<QVariant()> value);
    void addNumber(QFormLayout& rows, const QString& field, const QString& caption, int least, int most, int start);
    void addTable(QFormLayout& rows, const QString& field, const QString& caption);
    void addFlag(QFormLayout& rows, const QString& field, const QString& caption);

    std::vector<DirectoryRecord> m_tables;
    std::vector<Choice> m_choices;
};

} // namespace directories
