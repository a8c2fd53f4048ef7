#pragma once

#include "platform/data/mem_table.h"

namespace directories {

/// One record of a directory while it is edited: a copy, with the values that it had when it was read. Fields are
/// named in any case. An unknown field throws std::out_of_range, a value that does not suit it std::invalid_argument.
class DirectoryRecord
{
public:
    /// A record without an original is a new one.
    DirectoryRecord(QList<Field> fields, MemTable::Record values, MemTable::Record original = {});

    bool isNew() const { return m_original.isEmpty(); }
    const QList<Field>& fields() const { return m_fields; }
    const MemTable::Record& values() const { return m_values; }
    const MemTable::Record& original() const { return m_original; }

    const Field& field(const QString& name) const { return m_fields[indexOf(name)]; }
    const QVariant& value(const QString& field) const { return m_values[indexOf(field)]; }
    QString text(const QString& field) const { return cellText(value(field)); }
    double number(const QString& field) const { return cellNumber(value(field)); }
    int integer(const QString& field) const { return qRound(number(field)); }
    /// Null, or nothing but blanks.
    bool isBlank(const QString& field) const { return text(field).trimmed().isEmpty(); }

    /// Null in a new record.
    QVariant oldValue(const QString& field) const { return m_original.value(indexOf(field)); }
    QString oldText(const QString& field) const { return cellText(oldValue(field)); }
    bool hasChanged(const QString& field) const;

    /// An empty text is stored as null.
    void set(const QString& field, const QVariant& value);
    /// Takes the blanks off both ends of every text.
    void trim();

private:
    int indexOf(const QString& field) const;

    QList<Field> m_fields;
    MemTable::Record m_values;
    MemTable::Record m_original;
};

} // namespace directories
