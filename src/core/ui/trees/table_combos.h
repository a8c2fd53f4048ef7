#pragma once

#include "core/report/shared_keys.h"

#include <QObject>

class NetworkCombos;
class QComboBox;
class QFormLayout;
class SelectionPanel;

/// The combo boxes "Форма", "Таблиця" and "Розріз", kept in step with a selection panel both ways. Each is enabled
/// when it has items. The boxes belong to the parent, which lays them out.
class TableCombos : public QObject
{
    Q_OBJECT

public:
    TableCombos(SelectionPanel& panel, QWidget* parent);

    /// Adds a row with its caption for each box.
    void addTo(QFormLayout& layout) const;

    QComboBox* const cbForms;
    QComboBox* const cbTables;
    QComboBox* const cbRoz;

private:
    void UpdateFormTablCB();

    SelectionPanel& m_panel;
};

/// Lists the form's sections, each with its number as the item's data. The chosen section stays chosen while the form
/// is the same; otherwise the form's first section is.
void FillRozCB(QComboBox& combo, const QString& form);

/// One key set as combo boxes name it; a box without a choice gives "0".
TTablInfo GetCbKeys(int year, const QComboBox& sections, const NetworkCombos& network);
