#pragma once

#include "platform/data/field.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

/// Whole numbers kept in 32 bits each until one needs 64, when all of them move to 64.
class CompactIntegers
{
public:
    size_t size() const { return m_wide ? m_longs.size() : m_ints.size(); }
    qint64 operator[](size_t i) const { return m_wide ? m_longs[i] : m_ints[i]; }
    void set(size_t i, qint64 value);
    void insert(size_t i, qint64 value);
    void erase(size_t i);
    void reserve(size_t count);
    void clear();

private:
    bool fits(qint64 value) const { return m_wide || (value >= INT32_MIN && value <= INT32_MAX); }
    void widen();

    bool m_wide = false;
    std::vector<qint32> m_ints;
    std::vector<qint64> m_longs;
};

/// The cells of one field of a MemTable, kept compactly by their type: texts as numbers of the field's different
/// texts, whole numbers, Decimals at the field's scale, dates and booleans as integers, doubles as doubles.
/// A cell hands back the very QVariant it was given. A value that this store cannot give back exactly (a Decimal of
/// another scale, a type the field does not have) turns the field into plain QVariants, which hold anything.
class CellColumn
{
public:
    explicit CellColumn(const Field& field = {});

    size_t size() const;
    QVariant value(size_t i) const;
    /// The value, as a reference where the column keeps one (a text, any cell of plain QVariants) and otherwise as
    /// `scratch`, set to it. The reference is good until the column changes; for reading many cells without copying.
    const QVariant& cell(size_t i, QVariant& scratch) const;
    bool isNull(size_t i) const { return m_kind == Kind::Variant ? m_variants[i].isNull() : bool(m_nulls[i]); }
    /// As cellText(value(i)) and cellNumber(value(i)).
    QString text(size_t i) const;
    double number(size_t i) const;

    void set(size_t i, const QVariant& value);
    void insert(size_t i, const QVariant& value);
    void append(const QVariant& value) { insert(size(), value); }
    void erase(size_t i);
    void reserve(size_t count);

    /// The place of each of these cells among them, from 0, equal cells at one place and null after every value, as
    /// compareCells() orders them; by cell index, 0 for the cells not asked about.
    std::vector<int> ranks(const std::vector<int>& cells) const;
    /// A number that two non-null cells share exactly when they hold one value; nothing when only the values
    /// themselves tell.
    std::optional<qint64> identity(size_t i) const;

private:
    enum class Kind { Text, Integer, Decimal, Double, Float, Boolean, Date, Variant };

    /// The number or code standing for a value, or false when this store cannot keep it.
    bool encode(const QVariant& value, qint64& number, double& real);
    void toVariants();
    void keep(size_t i, const QVariant& value, bool inserting);

    Kind m_kind;
    int m_scale = 0;
    /// int or qlonglong: whole numbers come back as the type they came in, which the first one fixes.
    int m_integerType = QMetaType::UnknownType;
    std::vector<bool> m_nulls;
    CompactIntegers m_integers;
    std::vector<double> m_reals;
    std::vector<QVariant> m_variants;
    /// The different texts, each a QVariant to hand out; code 0 is the null QString, so that it stays apart from the
    /// empty one.
    std::vector<QVariant> m_texts{QString()};
    QHash<QString, qint32> m_codes;
    /// The text kept last, and its code: a copy of it, as a row of names read again and again hands in, is not looked
    /// up.
    QString m_lastText;
    qint32 m_lastCode = 0;
};
