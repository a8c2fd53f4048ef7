/*
 * Fits field definitions to fixed limits on name, width and decimals.
 */
#include "dbf/field_def.h"

#include <algorithm>

namespace dbf {

TDBaseFieldDef TDBaseFieldDef::bounded() const
{
    TDBaseFieldDef result{storedFieldName(FieldName), Type};
    switch (Type) {
    case FieldType::Character:
        result.Size = std::clamp(Size, 0, 255);
        break;
    case FieldType::Numeric:
    case FieldType::Float:
        result.Size = std::clamp(Size, 1, 20);
        // Leaves room for the point and one digit before it: Size 5 with Precision 9 gives 3. For
        // Size 1 the limit would be -1, hence the outer max.
        result.Precision = std::max(0, std::min(Precision, result.Size - 2));
        break;
    case FieldType::Date:
        result.Size = 8;
        break;
    case FieldType::Logical:
        result.Size = 1;
        break;
    case FieldType::Memo:
        result.Size = 10;
        break;
    }
    return result;
}

QString storedFieldName(const QString& name)
{
    return name.trimmed().toUpper().left(10);
}

} // namespace dbf
