#pragma once

class t_program_settings;

namespace shell {

/// What a change of the settings concerns, and how the open windows get to know of it.
class SettingsChange
{
public:
    SettingsChange(const t_program_settings& before, const t_program_settings& after);

    bool namesAnotherDatabase() const { return m_database; }

    /// Rebuilds the master trees concerned and posts their refresh messages. For another database it only posts, as
    /// the start sequence has built them all.
    void refreshTrees() const;

private:
    bool m_database;
    bool m_formsTree;
    bool m_sectionsTree;
    bool m_networkTree;
    bool m_year;
};

} // namespace shell
