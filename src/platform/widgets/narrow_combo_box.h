#pragma once

#include <QComboBox>

/// A combo box for long captions: its items do not widen it, its list opens as wide as they need, and a caption that
/// is cut off shows whole as the tool tip.
class NarrowComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit NarrowComboBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    bool event(QEvent* event) override;
};
