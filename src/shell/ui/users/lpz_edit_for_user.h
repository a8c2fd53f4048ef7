#pragma once

#include "core/ui/modal_window.h"

class NetworkTree;

namespace shell {

/// Lets the administrator tick the facilities whose data one user may edit. Every node ticked means no restriction.
class TLPZEditForUser : public TfrmModal
{
    Q_OBJECT

public:
    /// "ОК" replaces the list, each node as its key line, and returns whether it applies; otherwise both stay.
    /// Throws DatabaseError when the network cannot be read.
    static bool show_for_edit(QStringList& list, bool applies, QWidget* parent = nullptr);

    void accept() override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TLPZEditForUser(QStringList& list, bool applies, QWidget* parent);

    QStringList& m_list;
    bool m_applies;
    NetworkTree* m_tree;
};

} // namespace shell
