#include "core/report/row_code.h"

#include <QObject>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

std::optional<RowCode> RowCode::parse(QStringView text)
{
    bool ok = false;
    const double value = text.toString().replace(u',', u'.').toDouble(&ok);
    // The negated comparison also turns away NaN, and the limit is tested before the constructor
    // narrows the value to float.
    if (!ok || !(std::abs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return RowCode(value);
}

std::optional<int> RowCode::whole() const
{
    const double value = m_value;
    if (value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

QString RowCode::toString() const
{
    if (const auto number = whole())
        return QString::number(*number);

    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), m_value, std::chars_format::fixed);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

double RowCode::toDouble() const
{
    // Widening the float 5.3 directly would give 5.300000190734863; the way through the text "5.3"
    // gives the double 5.3.
    const auto number = whole();
    return number ? *number : toString().toDouble();
}

RowCodeError::RowCodeError(QStringView code)
    : std::runtime_error(QObject::tr("Невірний код рядка: %1").arg(code).toStdString())
{
}
