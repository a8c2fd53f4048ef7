#include "platform/data/cell_column.h"

#include "platform/firebird/decimal.h"

#include <QDate>

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

void CompactIntegers::set(size_t i, qint64 value)
{
    if (!fits(value))
        widen();
    if (m_wide)
        m_longs[i] = value;
    else
        m_ints[i] = qint32(value);
}

void CompactIntegers::insert(size_t i, qint64 value)
{
    if (!fits(value))
        widen();
    if (m_wide && i == m_longs.size())
        m_longs.push_back(value);
    else if (m_wide)
        m_longs.insert(m_longs.begin() + qsizetype(i), value);
    else if (i == m_ints.size())
        m_ints.push_back(qint32(value));
    else
        m_ints.insert(m_ints.begin() + qsizetype(i), qint32(value));
}

void CompactIntegers::erase(size_t i)
{
    if (m_wide)
        m_longs.erase(m_longs.begin() + qsizetype(i));
    else
        m_ints.erase(m_ints.begin() + qsizetype(i));
}

void CompactIntegers::reserve(size_t count)
{
    if (m_wide)
        m_longs.reserve(count);
    else
        m_ints.reserve(count);
}

void CompactIntegers::clear()
{
    *this = {};
}

void CompactIntegers::widen()
{
    m_longs.reserve(std::max(m_ints.capacity(), m_ints.size() + 1));
    m_longs.assign(m_ints.begin(), m_ints.end());
    m_ints = {};
    m_wide = true;
}

namespace {

template <typename T>
bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

/// Places from 0 by a key that orders as compareCells() does; nulls after every value.
template <typename IsNull, typename KeyOf>
std::vector<int> ranksBy(const std::vector<int>& cells, size_t total, IsNull isNull, KeyOf key)
{
    using Key = std::decay_t<std::invoke_result_t<KeyOf, int>>;
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(cells.size());
    std::vector<int> nulls;
    for (const int cell : cells) {
        if (isNull(cell))
            nulls.push_back(cell);
        else
            keyed.emplace_back(key(cell), cell);
    }
    std::ranges::sort(keyed, {}, &std::pair<Key, int>::first);

    std::vector<int> rank(total);
    int place = 0;
    for (size_t i = 0; i < keyed.size(); ++i) {
        place += i > 0 && keyed[i - 1].first != keyed[i].first;
        rank[keyed[i].second] = place;
    }
    for (const int cell : nulls)
        rank[cell] = place + 1;
    return rank;
}

} // namespace

CellColumn::CellColumn(const Field& field)
    : m_scale(field.scale)
{
    switch (field.type) {
    case FieldType::Text:
        m_kind = Kind::Text;
        break;
    case FieldType::Integer:
        m_kind = Kind::Integer;
        break;
    case FieldType::Decimal:
        m_kind = Kind::Decimal;
        break;
    case FieldType::Double:
        m_kind = Kind::Double;
        break;
    case FieldType::Float:
        m_kind = Kind::Float;
        break;
    case FieldType::Boolean:
        m_kind = Kind::Boolean;
        break;
    case FieldType::Date:
        m_kind = Kind::Date;
        break;
    default:
        m_kind = Kind::Variant;
        break;
    }
}

size_t CellColumn::size() const
{
    return m_kind == Kind::Variant ? m_variants.size() : m_nulls.size();
}

QVariant CellColumn::value(size_t i) const
{
    if (m_kind == Kind::Variant)
        return m_variants[i];
    if (m_nulls[i])
        return {};
    switch (m_kind) {
    case Kind::Text:
        return m_texts[size_t(m_integers[i])];
    case Kind::Integer:
        return m_integerType == QMetaType::Int ? QVariant(int(m_integers[i])) : QVariant(qlonglong(m_integers[i]));
    case Kind::Decimal:
        return QVariant::fromValue(Decimal(m_integers[i], m_scale));
    case Kind::Double:
        return m_reals[i];
    case Kind::Float:
        return float(m_reals[i]);
    case Kind::Boolean:
        return m_integers[i] != 0;
    case Kind::Date:
        return QDate::fromJulianDay(m_integers[i]);
    case Kind::Variant:
        break;
    }
    return {};
}

const QVariant& CellColumn::cell(size_t i, QVariant& scratch) const
{
    static const QVariant null;
    if (m_kind == Kind::Variant)
        return m_variants[i];
    if (m_nulls[i])
        return null;
    if (m_kind == Kind::Text)
        return m_texts[size_t(m_integers[i])];
    scratch = value(i);
    return scratch;
}

QString CellColumn::text(size_t i) const
{
    if (m_kind == Kind::Text)
        return m_nulls[i] ? QString() : *static_cast<const QString*>(m_texts[size_t(m_integers[i])].constData());
    return cellText(value(i));
}

double CellColumn::number(size_t i) const
{
    if (m_kind == Kind::Decimal)
        return m_nulls[i] ? 0 : Decimal(m_integers[i], m_scale).toDouble();
    if ((m_kind == Kind::Integer || m_kind == Kind::Double) && !m_nulls[i])
        return m_kind == Kind::Integer ? double(m_integers[i]) : std::isfinite(m_reals[i]) ? m_reals[i] : 0;
    return cellNumber(value(i));
}

bool CellColumn::encode(const QVariant& value, qint64& number, double& real)
{
    switch (m_kind) {
    case Kind::Text: {
        if (!holds<QString>(value))
            return false;
        const QString& text = *static_cast<const QString*>(value.constData());
        if (text.isNull()) {
            number = 0;
            return true;
        }
        // Every empty text shares one buffer with the null one, which has a code of its own.
        if (!text.isEmpty() && text.constData() == m_lastText.constData() && text.size() == m_lastText.size()) {
            number = m_lastCode;
            return true;
        }
        auto found = m_codes.constFind(text);
        if (found == m_codes.cend()) {
            found = m_codes.insert(text, qint32(m_texts.size()));
            m_texts.emplace_back(text);
        }
        m_lastText = text;
        m_lastCode = *found;
        number = *found;
        return true;
    }
    case Kind::Integer:
        if (!holds<int>(value) && !holds<qlonglong>(value))
            return false;
        if (m_integerType == QMetaType::UnknownType)
            m_integerType = value.typeId();
        number = value.toLongLong();
        return value.typeId() == m_integerType;
    case Kind::Decimal: {
        if (!holds<Decimal>(value))
            return false;
        const Decimal decimal = *static_cast<const Decimal*>(value.constData());
        number = decimal.unscaled();
        return decimal.scale() == m_scale;
    }
    case Kind::Double:
    case Kind::Float:
        if (!(m_kind == Kind::Double ? holds<double>(value) : holds<float>(value)))
            return false;
        real = m_kind == Kind::Double ? value.toDouble() : double(value.toFloat());
        return true;
    case Kind::Boolean:
        number = value.toBool();
        return holds<bool>(value);
    case Kind::Date:
        number = value.toDate().toJulianDay();
        return holds<QDate>(value);
    case Kind::Variant:
        break;
    }
    return false;
}

void CellColumn::keep(size_t i, const QVariant& value, bool inserting)
{
    qint64 number = 0;
    double real = 0;
    const bool null = !value.isValid();
    if (m_kind != Kind::Variant && !null && !encode(value, number, real))
        toVariants();

    if (m_kind == Kind::Variant) {
        if (inserting)
            m_variants.insert(m_variants.begin() + qsizetype(i), value);
        else
            m_variants[i] = value;
        return;
    }
    const bool real_ = m_kind == Kind::Double || m_kind == Kind::Float;
    if (inserting && i == m_nulls.size()) {
        // Filling appends at the end, where inserting a bit costs much more than adding it.
        m_nulls.push_back(null);
        if (real_)
            m_reals.push_back(real);
        else
            m_integers.insert(i, number);
    } else if (inserting) {
        m_nulls.insert(m_nulls.begin() + qsizetype(i), null);
        if (real_)
            m_reals.insert(m_reals.begin() + qsizetype(i), real);
        else
            m_integers.insert(i, number);
    } else {
        m_nulls[i] = null;
        if (real_)
            m_reals[i] = real;
        else
            m_integers.set(i, number);
    }
}

void CellColumn::set(size_t i, const QVariant& value)
{
    keep(i, value, false);
}

void CellColumn::insert(size_t i, const QVariant& value)
{
    keep(i, value, true);
}

void CellColumn::erase(size_t i)
{
    if (m_kind == Kind::Variant) {
        m_variants.erase(m_variants.begin() + qsizetype(i));
        return;
    }
    m_nulls.erase(m_nulls.begin() + qsizetype(i));
    if (m_kind == Kind::Double || m_kind == Kind::Float)
        m_reals.erase(m_reals.begin() + qsizetype(i));
    else
        m_integers.erase(i);
}

void CellColumn::reserve(size_t count)
{
    if (m_kind == Kind::Variant) {
        m_variants.reserve(count);
        return;
    }
    m_nulls.reserve(count);
    if (m_kind == Kind::Double || m_kind == Kind::Float)
        m_reals.reserve(count);
    else
        m_integers.reserve(count);
}

void CellColumn::toVariants()
{
    std::vector<QVariant> variants;
    variants.reserve(std::max(m_nulls.capacity(), size() + 1));
    for (size_t i = 0; i < size(); ++i)
        variants.push_back(value(i));
    m_kind = Kind::Variant;
    m_variants = std::move(variants);
    m_nulls = {};
    m_integers.clear();
    m_reals = {};
    m_texts = {QString()};
    m_codes = {};
    m_lastText = {};
}

std::optional<qint64> CellColumn::identity(size_t i) const
{
    switch (m_kind) {
    case Kind::Variant:
        return std::nullopt;
    case Kind::Double:
    case Kind::Float:
        // 0 and -0 are one value.
        return m_reals[i] == 0 ? 0 : std::bit_cast<qint64>(m_reals[i]);
    default:
        return m_integers[i];
    }
}

std::vector<int> CellColumn::ranks(const std::vector<int>& cells) const
{
    const auto null = [this](int cell) { return isNull(size_t(cell)); };
    switch (m_kind) {
    case Kind::Text: {
        // Collating is slow, so each text that the cells hold is collated once.
        std::vector<int> codes;
        std::vector<bool> used(m_texts.size());
        for (const int cell : cells) {
            if (!m_nulls[cell] && !used[m_integers[cell]]) {
                used[m_integers[cell]] = true;
                codes.push_back(int(m_integers[cell]));
            }
        }
        const std::vector<QVariant>& texts = m_texts;
        std::ranges::sort(codes, [&](int a, int b) { return compareCells(texts[a], texts[b]) < 0; });
        std::vector<int> codeRanks(m_texts.size());
        for (size_t i = 1; i < codes.size(); ++i)
            codeRanks[codes[i]] = codeRanks[codes[i - 1]] + (compareCells(texts[codes[i - 1]], texts[codes[i]]) != 0);
        return ranksBy(cells, size(), null, [&](int cell) { return codeRanks[m_integers[cell]]; });
    }
    case Kind::Double:
    case Kind::Float:
        // A NaN, which no conversion lets in but a reset may, goes after the numbers so that the order stays one.
        return ranksBy(cells, size(), null, [&](int cell) {
            const double real = m_reals[cell];
            return std::pair(std::isnan(real), std::isnan(real) ? 0 : real);
        });
    case Kind::Variant:
        break;
    default:
        return ranksBy(cells, size(), null, [&](int cell) { return m_integers[cell]; });
    }

    // Any values at all: a repeated text is collated once.
    const auto cell = [&](int i) -> const QVariant& { return m_variants[i]; };
    std::vector<int> sample(size());
    std::vector<int> samples;
    QHash<QString, int> seen;
    for (const int i : cells) {
        sample[i] = i;
        if (cell(i).typeId() == QMetaType::QString) {
            const QString text = cell(i).toString();
            sample[i] = seen.value(text, i);
            if (sample[i] == i)
                seen.insert(text, i);
        }
        if (sample[i] == i)
            samples.push_back(i);
    }
    std::ranges::sort(samples, [&](int a, int b) { return compareCells(cell(a), cell(b)) < 0; });

    std::vector<int> rank(size());
    for (size_t i = 1; i < samples.size(); ++i)
        rank[samples[i]] = rank[samples[i - 1]] + (compareCells(cell(samples[i - 1]), cell(samples[i])) != 0);
    for (const int i : cells)
        rank[i] = rank[sample[i]];
    return rank;
}
