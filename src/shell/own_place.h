#pragma once

#include <QString>
#include <array>

class t_program_settings;

namespace shell {

/// The installation's own place in the network, from the region down to the sub-division.
struct OwnPlace
{
    static constexpr int Levels = 5;

    std::array<QString, Levels> codes;
    std::array<QString, Levels> names;

    /// Without names.
    static OwnPlace of(const t_program_settings& settings);
    void store(t_program_settings& settings) const;

    /// Looks the names up in the directories; a code that they lack gets none. Throws DatabaseError.
    void readNames();
};

} // namespace shell
