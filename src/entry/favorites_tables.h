#pragma once

#include "core/report/shared_keys.h"
#include "platform/data/mem_table.h"

namespace entry {

/// The user's favourite tables, each with a key set, kept in Ini/FavoritesTables.csv. The file holds only the codes.
class FavoritesTables
{
public:
    FavoritesTables();

    /// The fields with the names of the key set, from the section to the sub-division.
    static const QStringList& nameFields();

    MemTable& rows() { return m_rows; }
    bool isLoaded() const { return m_isLoaded; }

    /// A line that is no favourite is logged and left out. Throws FileError and DatabaseError.
    void LoadFavoritesTables();
    /// Does nothing unless the list was loaded. Throws FileError.
    void SaveFavoritesTables() const;

    /// By table and key.
    void sort();
    /// Does nothing when a code is missing or the list has that favourite.
    void add(const ReportKeys& keys);
    void locate(const ReportKeys& keys);

private:
    MemTable m_rows;
    bool m_isLoaded = false;
};

} // namespace entry
