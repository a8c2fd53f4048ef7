#pragma once

#include "core/ui/modal_window.h"

#include <vector>

class QCheckBox;

namespace exchange {

/// Chooses the directories in which the export's filter also looks into formulas.
class TfrmFilterAlgExpOpt : public TfrmModal
{
    Q_OBJECT

public:
    /// `tables` are the directories that are switched on at first.
    TfrmFilterAlgExpOpt(const QStringList& tables, QWidget* parent);

    QStringList GetAlgFilterTables() const;

private:
    std::vector<std::pair<QString, QCheckBox*>> m_boxes;
};

} // namespace exchange
