#pragma once

#include <array>

namespace shell {

/// Which parts of the database check run, by the numbers of their boxes: 1 to 12 and 18 to 20 check directories, 13
/// to 16 and 21 the data tables, and 17 and 22 are options of those. They are not stored: a run of the program starts
/// with all of them on but 22.
struct CheckChoices
{
    static constexpr int LastBox = 22;
    /// Box 17: an all-zero network key counts as a fault.
    static constexpr int CountUkraine = 17;
    /// Box 22: indicator tables are checked for row codes too.
    static constexpr int WithIndicatorTables = 22;

    CheckChoices();

    bool& operator[](int box) { return m_boxes.at(box); }
    bool operator[](int box) const { return m_boxes.at(box); }

private:
    std::array<bool, LastBox + 1> m_boxes;
};

/// The choices of this run of the program.
CheckChoices& checkChoices();

} // namespace shell
