#pragma once

#include <QValidator>

/// Turns what is typed into capitals.
class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        text = text.toUpper();
        return Acceptable;
    }
};
