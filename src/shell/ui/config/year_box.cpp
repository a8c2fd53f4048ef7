/*
 * Lets the user type up to four digits and turns unfinished or out-of-range text into a year when
 * editing ends.
 */
#include "shell/ui/config/year_box.h"

#include <QKeyEvent>
#include <algorithm>

namespace shell {
namespace {

constexpr int yearDigits = 4;

int withCentury(int year)
{
    return year >= 0 && year < 100 ? 2000 + year : year;
}

} // namespace

YearBox::YearBox(int year)
{
    setRange(1899, 2999);
    // Without tracking, valueChanged is not emitted for half-typed years.
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight);
    setValue(withCentury(year));
}

QValidator::State YearBox::validate(QString& text, int& position) const
{
    if (text.size() > yearDigits || !std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QValidator::Invalid;
    // What the base rejects, such as 3500, becomes Intermediate, so it can be typed and reaches
    // fixup.
    return QSpinBox::validate(text, position) == QValidator::Acceptable ? QValidator::Acceptable
                                                                        : QValidator::Intermediate;
}

void YearBox::fixup(QString& text) const
{
    // Empty text and three digits bring back value(). Otherwise 24 gives 2024, 3500 gives 2999 and
    // 1200 gives 1899.
    const bool meant = !text.isEmpty() && text.size() != yearDigits - 1;
    text = QString::number(meant ? std::clamp(withCentury(text.toInt()), minimum(), maximum()) : value());
}

void YearBox::keyPressEvent(QKeyEvent* event)
{
    // The base settles the text first; accepting Enter afterwards stops it from reaching the
    // dialog.
    QSpinBox::keyPressEvent(event);
    // The user is to see the year before the dialog saves it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

} // namespace shell
