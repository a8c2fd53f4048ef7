#pragma once

#include "exchange/data/folder_recoding.h"

#include <QWidget>

#include <array>
#include <optional>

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

/// The page that chooses the sections and the current keys of the rows to recode, and their new codes.
class RecodingPage : public QWidget
{
    Q_OBJECT

public:
    /// The current keys chosen by a list and a box for all values: year, region, group, territory, facility,
    /// sub-division.
    enum Level { Year, Region, Group, Territory, Facility, Subdivision, Levels };

    explicit RecodingPage(QWidget* parent = nullptr);

    /// Builds the sections tree and every list below it anew from the key list; each falls back to its first value.
    void refresh(const std::vector<TickedForm>& forms, const QStringList& keyList, const NetworkNames* names);

    /// The forms with their ticked files and the first ticked section of each.
    std::vector<RecodingForm> recodingForms() const;
    RecodingRequest request() const;
    bool recodesAnything() const;

    CheckTree& sections() const { return *m_sections; }
    QCheckBox& allSections() const { return *m_allSections; }
    QComboBox& current(Level level) const { return *m_current[level]; }
    QCheckBox& all(Level level) const { return *m_all[level]; }
    /// Key 0 the year, 1 the section, then region to sub-division.
    QCheckBox& recodes(int key) const { return *m_recodes[key]; }
    QSpinBox& newCode(int key) const { return *m_newCodes[key]; }

signals:
    void recodeRequested();

private:
    void fillSections();
    /// The key-list lines of the ticked files whose section is ticked, split at "|".
    std::vector<QStringList> selectedKeys() const;
    /// Refills the lists from the level down.
    void refillFrom(int level);
    void showName(int level);

    CheckTree* m_sections;
    QCheckBox* m_allSections;
    std::array<QComboBox*, Levels> m_current{};
    std::array<QCheckBox*, Levels> m_all{};
    std::array<QLineEdit*, Levels> m_names{};
    std::array<QCheckBox*, 7> m_recodes{};
    std::array<QSpinBox*, 7> m_newCodes{};
    std::vector<TickedForm> m_forms;
    /// The form of each node of the sections tree, and the section code of each section node.
    std::vector<int> m_formOf;
    std::vector<QString> m_sectionOf;
    QStringList m_keyList;
    const NetworkNames* m_networkNames = nullptr;
};

} // namespace exchange
