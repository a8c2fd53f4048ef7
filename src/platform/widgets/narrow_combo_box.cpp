/*
 * Sizes a combo box by a fixed minimum of characters and works out the list's width and the tool
 * tip at the moment each is asked for, so that they follow the present items and text.
 */
#include "platform/widgets/narrow_combo_box.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStyleOptionComboBox>

NarrowComboBox::NarrowComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaxVisibleItems(20);
}

void NarrowComboBox::showPopup()
{
    const int wanted = view()->sizeHintForColumn(modelColumn()) + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Set before the base class opens the list, and held to the width of the screen.
    view()->setMinimumWidth(std::min(wanted, screen()->availableGeometry().width()));
    QComboBox::showPopup();
}

bool NarrowComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // The base class then shows this tip; an empty one clears what a longer caption left
        // behind.
        setToolTip(fontMetrics().horizontalAdvance(currentText()) > field.width() ? currentText() : QString());
    }
    return QComboBox::event(event);
}
