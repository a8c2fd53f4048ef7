#pragma once

#include "directories/network/ui/node_dialogs.h"

namespace directories {

/// The dialog of a facility. It proposes a free code of the chosen type and explains the code as it is typed.
class TEditLPZ_Ed : public NodeDialog
{
    Q_OBJECT

public:
    TEditLPZ_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addTypeRow();
    void addCodeRow();
    QWidget* bindSubordination();
    QWidget* bindCareLevels();

    bool hasKnownType() const;
    void proposeCode();
    void proposeNumber();
    void leaveType(Qt::FocusReason reason);

    LookupBox* m_type = nullptr;
    QLineEdit* m_code = nullptr;
};

} // namespace directories
