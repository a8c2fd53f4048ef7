#pragma once

#include "core/trees/network_key.h"
#include "directories/frame/ui/record_dialog.h"

namespace directories {

/// The dialog of a network node. It begins with the node's parents, which are only shown.
class NodeDialog : public RecordDialog
{
    Q_OBJECT

protected:
    NodeDialog(NetworkLevel level, const DirectoryTable& table, DirectoryRecord& record, const QString& caption,
               QWidget* parent);

    /// "CodeEdit", which takes a whole number.
    QLineEdit* bindNodeCode();
    /// The rows of the code, the name and the order number.
    void addCommonRows(const QString& codeLabel, const QString& nameLabel);

    /// Asks before a new code leaves the node's children behind.
    bool isCorrectData() override;

private:
    NetworkLevel m_level;
    const Directory& m_directory;
};

class TEditObl_Ed : public NodeDialog
{
    Q_OBJECT

public:
    TEditObl_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

class TEditGrup_Ed : public NodeDialog
{
    Q_OBJECT

public:
    TEditGrup_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

class TEditTer_Ed : public NodeDialog
{
    Q_OBJECT

public:
    TEditTer_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

class TEditPodr_Ed : public NodeDialog
{
    Q_OBJECT

public:
    TEditPodr_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);
};

/// "Область", "Група" and so on.
QString levelCaption(NetworkLevel level);

} // namespace directories
