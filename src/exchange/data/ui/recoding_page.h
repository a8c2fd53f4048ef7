#pragma once

#include "exchange/data/folder_recoding.h"

#include <QWidget>

#include <array>
#include <optional>

class CheckStates;
class CheckTree;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace exchange {

class NetworkNames;

/// A ticked form of the files tree and its ticked files.
struct TickedForm
{
    QString code;
    QStringList files;
};

/// The page that chooses the files, the sections and the current keys of the rows to recode, and their new codes.
/// It works on the ticks of the window's files tree: its modes tick and untick files there, and guard the user's
/// clicks in it.
class RecodingPage : public QWidget
{
    Q_OBJECT

public:
    /// The current keys chosen by a list and a box for all values: year, region, group, territory, facility,
    /// sub-division.
    enum Level { Year, Region, Group, Territory, Facility, Subdivision, Levels };
    enum FormsMode { OneForm, FormList, AllForms };
    enum TablesMode { OneTable, TableList, AllTables };

    explicit RecodingPage(QWidget* parent = nullptr);

    /// The tree whose file nodes have these full paths; empty for the other nodes. Neither is owned.
    void setFilesTree(CheckTree* tree, const QStringList* paths);
    /// The key list and the names, which may be missing. Neither is owned.
    void setKeys(const QStringList* keyList, const NetworkNames* names);

    /// Applies the forms mode to the tree, then refreshes.
    void formsModeChanged();
    /// Builds the sections tree and every list below it anew from the ticked files; each falls back to its first
    /// value.
    void refresh();
    /// Whether a click on the node of the files tree may change it; may untick the others first.
    bool CanToggleTreeNode(CheckStates& states, int node);

    /// The forms with their ticked files and the first ticked section of each.
    std::vector<RecodingForm> recodingForms() const;
    RecodingRequest request() const;
    bool recodesAnything() const;

    QComboBox& formsMode() const { return *m_formsMode; }
    QComboBox& oneForm() const { return *m_oneForm; }
    QComboBox& tablesMode() const { return *m_tablesMode; }
    QComboBox& oneTable() const { return *m_oneTable; }
    CheckTree& sections() const { return *m_sections; }
    QCheckBox& allSections() const { return *m_allSections; }
    QComboBox& oneSection() const { return *m_oneSection; }
    QComboBox& current(Level level) const { return *m_current[level]; }
    QCheckBox& all(Level level) const { return *m_all[level]; }
    /// Key 0 the year, 1 the section, then region to sub-division.
    QCheckBox& recodes(int key) const { return *m_recodes[key]; }
    QSpinBox& newCode(int key) const { return *m_newCodes[key]; }
    /// The list of new values of keys 1 to 6.
    QComboBox& newList(int key) const { return *m_newLists[key]; }

signals:
    void recodeRequested();

private:
    void layOut();
    void oneFormChanged();
    void tablesModeChanged();
    void oneTableChanged();
    void oneSectionChanged();
    /// Unticks the whole files tree and acts on the file as a click on its box would.
    void tickOnly(int fileNode);
    std::vector<TickedForm> tickedForms() const;
    /// The node of the form chosen in the one-form list, or -1.
    int chosenForm() const;
    void fillSections();
    /// The key-list lines of the ticked files whose section is ticked, split at "|".
    std::vector<QStringList> selectedKeys() const;
    /// Refills the lists from the level down.
    void refillFrom(int level);
    void showName(int level);
    void newListChosen(int key);
    void newCodeTyped(int key);
    /// Refills the new-value list of the key from the new codes above it.
    void fillNewList(int key);

    QComboBox* m_formsMode;
    QComboBox* m_oneForm;
    QComboBox* m_tablesMode;
    QComboBox* m_oneTable;
    CheckTree* m_sections;
    QCheckBox* m_allSections;
    QComboBox* m_oneSection;
    std::array<QComboBox*, Levels> m_current{};
    std::array<QCheckBox*, Levels> m_all{};
    std::array<QLineEdit*, Levels> m_names{};
    std::array<QCheckBox*, 7> m_recodes{};
    std::array<QSpinBox*, 7> m_newCodes{};
    std::array<QComboBox*, 7> m_newLists{};
    CheckTree* m_files = nullptr;
    const QStringList* m_paths = nullptr;
    const QStringList* m_keyList = nullptr;
    const NetworkNames* m_networkNames = nullptr;
    std::vector<TickedForm> m_forms;
    /// The form of each node of the sections tree, and the section code of each section node.
    std::vector<int> m_formOf;
    std::vector<QString> m_sectionOf;
    /// The page itself changes the files tree: each change must not refresh it again.
    bool m_ticking = false;
};

} // namespace exchange
