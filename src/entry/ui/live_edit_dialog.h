#pragma once

#include "core/ui/modal_window.h"

#include <QDoubleSpinBox>
#include <QPushButton>

class QDialogButtonBox;

namespace entry {

/// The frame of the dialogs that edit a picture which stays in sight behind them: each change shows at once. When
/// the dialog is shown it takes a snapshot; OK keeps the changes, and Cancel, Esc from any control and the close box
/// put the snapshot back.
class LiveEditDialog : public TfrmModal
{
    Q_OBJECT

protected:
    explicit LiveEditDialog(QWidget* parent);

    /// Remembers what the picture is like before any change.
    virtual void takeSnapshot() = 0;
    /// Gives the controls the picture's present values. Changes of the controls do not act meanwhile.
    virtual void fill() = 0;
    /// OK was pressed: the changes are stored.
    virtual void keep() = 0;
    /// Puts the snapshot back.
    virtual void restore() = 0;

    /// Whether changes of the controls act: not while they are being filled.
    bool isLoaded() const { return m_loaded; }
    /// The row of "OK" and "Скасувати", for the derived dialog's layout.
    QDialogButtonBox* buttons() const { return m_buttons; }

    void FormShow() override;
    void FormClose() override;

private:
    QDialogButtonBox* m_buttons;
    bool m_loaded = false;
};

/// A spin box of whole numbers, or of a few decimals, whose limits hold for what is typed as for the arrows without
/// Qt's own clamping: typing beyond a limit shows the limit. A lone sign or an empty text is not a value yet.
class LimitedSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    LimitedSpinBox(const char* name, double lower, double upper, int decimals = 0);

    double lowerLimit() const { return m_lower; }
    double upperLimit() const { return m_upper; }
    void setLowerLimit(double lower) { m_lower = lower; }
    void setUpperLimit(double upper) { m_upper = upper; }
    /// The value within the limits, shown in place of the one typed; both limits equal hold nothing.
    double clampShown(double value);
    /// Shows the value without telling of it.
    void show(double value);

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;
    void stepBy(int steps) override;

signals:
    /// A number was typed or stepped to, as it stands; not a lone sign or an empty text.
    void typed(double value);

private:
    double m_lower;
    double m_upper;
    bool m_quiet = false;
};

/// A button that shows a colour.
class ColorSwatch : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorSwatch(const char* name);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

private:
    QColor m_color;
};

/// The colour dialog; nothing when it is cancelled.
std::optional<QColor> askForColor(QWidget* parent, const QColor& current);

} // namespace entry
