#pragma once

#include <QEvent>
#include <QWidget>

/// Tints the controls that it watches while they have the focus.
class FocusTint : public QObject
{
public:
    /// With `whole`, that widget is tinted in place of its parts.
    explicit FocusTint(QObject* parent, QWidget* whole = nullptr)
        : QObject(parent)
        , m_whole(whole)
    {
    }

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
            (m_whole ? m_whole : static_cast<QWidget*>(watched))->setPalette(palette);
        }
        return false;
    }

private:
    QWidget* m_whole;
};
