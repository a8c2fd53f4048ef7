#pragma once

#include <QString>

#include <vector>

namespace dbf {

/// The values are the letters that a file stores.
enum class FieldType : char { Character = 'C', Numeric = 'N', Float = 'F', Date = 'D', Logical = 'L', Memo = 'M' };

struct TDBaseFieldDef
{
    QString FieldName;
    FieldType Type = FieldType::Character;
    int Size = 0;
    int Precision = 0; ///< decimals

    bool isNumber() const { return Type == FieldType::Numeric || Type == FieldType::Float; }
    bool isText() const { return Type == FieldType::Character || Type == FieldType::Memo; }

    /// The definition as a file can hold it: the name in upper case and cut, width and decimals within the limits
    /// of the type.
    TDBaseFieldDef bounded() const;

    bool operator==(const TDBaseFieldDef&) const = default;
};

using TDBaseFieldDefs = std::vector<TDBaseFieldDef>;

/// The name under which a column is stored in a file.
QString storedFieldName(const QString& name);

} // namespace dbf
