/*
 * Gives live editing dialogs their order of work, and supplies a spin box, a colour button and a
 * colour prompt for them. FormShow takes the snapshot, then fills the controls with isLoaded()
 * false; FormClose keeps or restores according to the dialog's result. LimitedSpinBox reports
 * typed numbers unclamped through typed, and its user calls clampShown to apply the limits.
 */
#include "entry/ui/live_edit_dialog.h"

#include "core/ui/actions.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QShortcut>

#include <cmath>

namespace entry {

LiveEditDialog::LiveEditDialog(QWidget* parent)
    : TfrmModal(parent)
    , m_buttons(makeOkCancel(this, tr("OK"), tr("Скасувати")))
{
    // Esc closes from any control, even one that would keep the key for itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);
}

void LiveEditDialog::FormShow()
{
    m_loaded = false;
    takeSnapshot();
    fill();
    m_loaded = true;
}

void LiveEditDialog::FormClose()
{
    // Cleared before restore, so that controls touched from here on no longer count as edits. Any
    // result but Accepted restores the snapshot.
    m_loaded = false;
    if (result() == Accepted)
        keep();
    else
        restore();
}

LimitedSpinBox::LimitedSpinBox(const char* name, double lower, double upper, int decimals)
    : m_lower(lower)
    , m_upper(upper)
{
    setObjectName(name);
    setDecimals(decimals);
    // The limits are the box's own, so that changing one never moves the value by itself.
    setRange(-1e15, 1e15);
    setAlignment(Qt::AlignRight);
    setKeyboardTracking(true);
    connect(this, &QDoubleSpinBox::textChanged, this, [this](const QString& text) {
        const QString number = text.trimmed();
        // m_quiet marks a change made by show(), which must not come back as typing.
        if (m_quiet || number.isEmpty() || number == u"-" || number == u"+")
            return;
        bool parsed = false;
        const double value = QString(number).replace(u',', u'.').toDouble(&parsed);
        if (parsed)
            emit typed(value);
    });
}

double LimitedSpinBox::clampShown(double value)
{
    if (m_lower == m_upper)
        return value;
    // With limits 1 and 20, a typed 25 is shown and returned as 20. A value already within them is
    // not rewritten, which leaves the text cursor where the user is typing.
    const double clamped = value <= m_lower ? m_lower : std::min(value, m_upper);
    if (clamped != value)
        show(clamped);
    return clamped;
}

void LimitedSpinBox::show(double value)
{
    m_quiet = true;
    setValue(value);
    m_quiet = false;
}

// Judges the form of the text and not its size; a number beyond the limits is acceptable here and
// left to clampShown. With no decimals a separator is refused as it is typed.
QValidator::State LimitedSpinBox::validate(QString& text, int&) const
{
    static const QRegularExpression whole("^\\s*[+-]?\\d*\\s*$");
    static const QRegularExpression fraction("^\\s*[+-]?\\d*([.,]\\d*)?\\s*$");
    const QRegularExpression& pattern = decimals() == 0 ? whole : fraction;
    if (!pattern.match(text).hasMatch())
        return QValidator::Invalid;
    const QString number = text.trimmed();
    return number.isEmpty() || number == u"-" || number == u"+" ? QValidator::Intermediate : QValidator::Acceptable;
}

double LimitedSpinBox::valueFromText(const QString& text) const
{
    return QString(text).replace(u',', u'.').trimmed().toDouble();
}

void LimitedSpinBox::stepBy(int steps)
{
    // From 9 with limits 0 and 10, ten steps of 1 give 19, held to 10. setValue is used and not
    // show, so that stepping emits typed as well.
    double value = this->value() + steps * singleStep();
    if (m_lower != m_upper)
        value = std::clamp(value, m_lower, m_upper);
    setValue(value);
}

ColorSwatch::ColorSwatch(const char* name)
{
    setObjectName(name);
    setIconSize({48, 14});
}

void ColorSwatch::setColor(const QColor& color)
{
    m_color = color;
    QPixmap swatch(iconSize());
    // An invalid colour is painted black, but color() still returns it as invalid.
    swatch.fill(color.isValid() ? color : Qt::black);
    setIcon(swatch);
}

std::optional<QColor> askForColor(QWidget* parent, const QColor& current)
{
    QColorDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

} // namespace entry
