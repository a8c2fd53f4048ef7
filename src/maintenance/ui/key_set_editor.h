#pragma once

#include "core/report/shared_keys.h"

#include <QObject>

class NetworkCombos;
class QComboBox;
class QGridLayout;
class QSpinBox;
class QToolButton;
class SelectionPanel;

namespace maintenance {

/// The controls of one key set: a year, a section and a place in the network. Choosing in a box moves the panel's
/// tree there, and a button "Вибір" takes what the tree has current. The controls belong to the parent.
class KeySetEditor : public QObject
{
    Q_OBJECT

public:
    /// The suffix ends the object names of the controls: "Ogod1", "Roz1", "Obl1".
    KeySetEditor(SelectionPanel& panel, const QString& suffix, QWidget* parent);

    /// The captions of the rows that addTo() fills, from row 1 of the first column.
    static void addCaptions(QGridLayout& grid);
    /// Takes this column and the next.
    void addTo(QGridLayout& grid, int column) const;

    TTablInfo keys() const;
    QSpinBox& yearEdit() const { return *m_year; }

    /// Lists the form's sections; the chosen one stays while the form is the same.
    void listSections(const QString& form);
    void takeSection();
    void takePlace();
    /// Off, the key set is shown and cannot be changed.
    void setEditable(bool editable);

signals:
    void changed();

private:
    QToolButton* makeTakeButton(const QString& name, const QString& hint, void (KeySetEditor::*take)());

    SelectionPanel& m_panel;
    QSpinBox* m_year;
    QComboBox* m_section;
    QToolButton* m_takeSection;
    NetworkCombos* m_place;
    QToolButton* m_takePlace;
    QString m_form;
    bool m_editable = true;
};

} // namespace maintenance
