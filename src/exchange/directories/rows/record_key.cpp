#include "exchange/directories/rows/record_key.h"

#include "core/text.h"
#include "platform/data/field.h"

namespace exchange {

namespace {

QString FixConditionText(QString text)
{
    constexpr QStringView endsNumber = u"*+,-/:<>=#()[]";
    if (text.endsWith(u',') || text.endsWith(u'.'))
        text.chop(1);
    bool hasPoint = false;
    for (QChar& character : text) {
        if (character == u'.' && std::exchange(hasPoint, true))
            character = u',';
        if (endsNumber.contains(character))
            hasPoint = false;
    }
    return text;
}

} // namespace

QString cleanText(const QString& column, const QString& text)
{
    const bool isCondition = column == u"USLG" || column == u"USLV" || column == u"STROK";
    return MyTrim(isCondition ? FixConditionText(text) : text);
}

RecordKey::RecordKey(const Columns& columns, const QStringList& keyFields)
    : m_columns(columns)
    , m_positions(requireColumns(columns, keyFields))
{
}

QString RecordKey::text(const Row& row) const
{
    QString key;
    for (const int position : m_positions) {
        const SqlColumn& column = m_columns[position];
        const QVariant& value = row[position];
        if (isText(column))
            key += cleanText(column.name, value.toString());
        else
            key += value.isNull() ? QStringLiteral("0") : cellText(value);
        key += QChar(0);
    }
    return key;
}

RecordKey::Index RecordKey::index(const std::vector<Row>& rows) const
{
    Index index;
    index.reserve(std::ssize(rows));
    for (int row = 0; row < std::ssize(rows); ++row)
        index[text(rows[row])].push_back(row);
    return index;
}

} // namespace exchange
