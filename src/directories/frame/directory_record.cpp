/*
 * Holds the values of one record beside those it was read with, and compares the two to tell what
 * was edited. Fields, values and originals are parallel lists, so the position found by indexOf()
 * serves all three. Changes go through set(), which converts them to the field's type.
 */
#include "directories/frame/directory_record.h"

#include "core/database/datasets.h"

#include <stdexcept>

namespace directories {

DirectoryRecord::DirectoryRecord(QList<Field> fields, MemTable::Record values, MemTable::Record original)
    : m_fields(std::move(fields))
    , m_values(std::move(values))
    , m_original(std::move(original))
{
    // A new record may come with no values at all and gets a null for each field. The original is
    // not padded, since its emptiness is what marks a record as new.
    m_values.resize(m_fields.size());
}

bool DirectoryRecord::hasChanged(const QString& field) const
{
    // Null is compared apart from the text, so that a change between null and an empty text counts
    // too.
    return value(field).isNull() != oldValue(field).isNull() || text(field) != oldText(field);
}

void DirectoryRecord::set(const QString& field, const QVariant& value)
{
    const int index = indexOf(field);
    const auto converted = m_fields[index].convert(cellText(value).isEmpty() ? QVariant() : value);
    // The throw comes before the assignment, so a refused value leaves the old one in place.
    if (!converted) {
        throw std::invalid_argument(
            QObject::tr("Неприпустиме значення поля %1: %2").arg(field, cellText(value)).toStdString());
    }
    m_values[index] = *converted;
}

void DirectoryRecord::trim()
{
    // Only texts that the trimming altered go back through set(), which turns one made of blanks
    // alone into null.
    MemTable::Record trimmed = m_values;
    TrimFields(trimmed);
    for (int i = 0; i < m_fields.size(); ++i) {
        if (cellText(trimmed[i]) != cellText(m_values[i]))
            set(m_fields[i].name, trimmed[i]);
    }
}

int DirectoryRecord::indexOf(const QString& field) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw std::out_of_range(QObject::tr("Поле %1 не знайдено").arg(field).toStdString());
}

} // namespace directories
