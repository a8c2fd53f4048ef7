#pragma once

#include <QAbstractSpinBox>

/// Gives a line edit up and down buttons. Unlike a spin box it leaves a wrong text as it is, for a check to report.
class StepEdit : public QAbstractSpinBox
{
public:
    /// Takes the edit over. The limits hold for stepping only.
    StepEdit(QLineEdit* edit, double step, double least, double most);

    using QAbstractSpinBox::lineEdit;

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    double m_step;
    double m_least;
    double m_most;
};
