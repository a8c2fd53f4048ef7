#pragma once

#include "core/trees/network_key.h"
#include "directories/frame/ui/directory_window.h"

#include <array>

namespace directories {

class NetworkBrowser;

/// A node of the network with the names of its levels, from the region down. The root has zeros and no names.
struct NetworkChoice
{
    NetworkKey key;
    std::array<QString, NetworkLevelCount - 1> names = {};
};

/// "Довідник ЛПЗ": all five levels of the facility network.
class TEditLPZ : public DirectoryWindow
{
    Q_OBJECT

public:
    TEditLPZ();

    static void show_for_edit();
    /// The picker. It opens on the given node; false leaves the choice as it was.
    static bool select_lpz(NetworkChoice& choice);

    NetworkBrowser& browser() const { return *m_browser; }
    DirectoryPage* activePage() const override;

protected:
    DirectoryPage* pageToEdit() override;
    void selectCurrent() override;
    void fitColumns() override;

private:
    enum class Output { Spreadsheet, Preview };

    WindowBars makeBars();
    void setUpLevel(NetworkLevel level);
    bool prepareNew(NetworkLevel level, DirectoryRecord& node) const;
    bool prepareCopy(NetworkLevel level, DirectoryRecord& node) const;
    void setFacilityTypes();
    void configureTree();
    void printStructure(Output output);

    NetworkBrowser* m_browser;
    NetworkChoice m_choice;
};

} // namespace directories
