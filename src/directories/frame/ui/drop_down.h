#pragma once

#include "directories/frame/lookups.h"
#include "platform/data/sql_table.h"

#include <QDialog>

class Grid;

namespace directories {

/// The rows of a lookup, dropped down under a cell or a combo box. A click outside it cancels.
class Tdrop_down_form_prototype : public QDialog
{
    Q_OBJECT

public:
    /// Reads the rows. Throws DatabaseError.
    Tdrop_down_form_prototype(const Lookup& lookup, QWidget* parent);

    /// A single click picks a row, as in a combo box; otherwise it takes a double one.
    void setPicksOnClick();

    /// Shows the list under a rectangle of the screen, standing on the given key, and gives the key that is picked.
    std::optional<QVariant> execute(const QRect& host, const QVariant& key);

private:
    int fittingWidth() const;

    QString m_keyField;
    SqlTable m_rows;
    Grid* m_grid;
    QWidget* m_buttons;
};

/// The place of a drop-down: under its host, or above where that gives more room, and within the work area.
QRect AdjustDropDownForm(QSize size, const QRect& host, const QRect& workArea);

} // namespace directories
