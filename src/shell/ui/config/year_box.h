#pragma once

#include <QSpinBox>

namespace shell {

/// A year, settled on leaving the box or on Enter: one or two digits mean a year of this century, four are kept within
/// the range, and anything else is undone.
class YearBox : public QSpinBox
{
public:
    explicit YearBox(int year);

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace shell
