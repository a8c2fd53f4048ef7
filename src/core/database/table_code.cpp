#include "core/database/table_code.h"

#include <QObject>
#include <algorithm>

namespace {

constexpr int maxIdentifierLength = 31;

bool isLatinLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

InvalidName::InvalidName(const QString& text)
    : std::invalid_argument(
        QObject::tr("Неприпустиме ім'я \"%1\": дозволено лише латинські літери, цифри та знак підкреслення, "
                    "першою має бути літера.")
            .arg(text)
            .toStdString())
{
}

bool isIdentifier(QStringView text)
{
    const auto isAllowed = [](QChar c) { return isLatinLetter(c) || (c >= u'0' && c <= u'9') || c == u'_'; };
    return !text.isEmpty() && text.size() <= maxIdentifierLength && isLatinLetter(text.front())
           && std::all_of(text.begin(), text.end(), isAllowed);
}

TableCode::TableCode(const QString& text)
    : m_text(text.trimmed())
{
    if (!isIdentifier(m_text))
        throw InvalidName(text);
    m_text = m_text.toUpper();
}

std::optional<TableCode> TableCode::parse(const QString& text)
{
    return isIdentifier(text.trimmed()) ? std::optional(TableCode(text)) : std::nullopt;
}
