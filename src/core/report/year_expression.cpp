#include "core/report/year_expression.h"

#include <QObject>

#include <cmath>
#include <stdexcept>

QString CalcOgodExpr(const QString& text)
{
    const auto syntaxError = [&] {
        return std::invalid_argument(QObject::tr("Невірний вираз: %1").arg(text).toStdString());
    };

    // The closing "+" ends the last operand like any other.
    const QString expression = QString(text).remove(u' ') + u'+';
    double sum = 0;
    double term = 0;
    QChar pending = u'+';
    qsizetype start = 0;
    for (qsizetype end = 0; end < expression.size(); ++end) {
        if (!QStringView(u"+-*/").contains(expression[end]))
            continue;

        bool ok = false;
        const double operand = QStringView(expression).sliced(start, end - start).toDouble(&ok);
        if (!ok || !std::isfinite(operand))
            throw syntaxError();

        if (pending == u'*') {
            term *= operand;
        } else if (pending == u'/') {
            term /= operand;
        } else {
            sum += term;
            term = pending == u'-' ? -operand : operand;
        }
        pending = expression[end];
        start = end + 1;
    }

    if (!std::isfinite(sum + term))
        throw syntaxError();
    return QString::number(sum + term, 'g', 15);
}
