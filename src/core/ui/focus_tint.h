#pragma once

#include <QEvent>
#include <QWidget>

/// Tints the controls that it watches while they have the focus.
class FocusTint : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QPalette palette;
            if (event->type() == QEvent::FocusIn) {
                for (const auto role : {QPalette::Base, QPalette::Button})
                    palette.setColor(role, QColor(215, 235, 255));
                for (const auto role : {QPalette::Text, QPalette::ButtonText})
                    palette.setColor(role, Qt::black);
            }
            static_cast<QWidget*>(watched)->setPalette(palette);
        }
        return false;
    }
};
