#pragma once

#include "core/navigation.h"
#include "core/ui/modal_window.h"
#include "shell/own_place.h"

#include <functional>

class QStackedWidget;
class QTreeWidget;

namespace shell {

class ConfigPage;

/// Lets the user pick a node of the network, starting from the given one; false leaves it as it was.
using PlaceChooser = std::function<bool(OwnPlace&)>;

/// The settings dialog. Saving writes the settings and makes them the live ones; what they change in the rest of the
/// program is the caller's to bring about.
class TConfig : public TfrmModal
{
    Q_OBJECT

public:
    /// True when the user saved.
    static bool show_form(SettingsPage page, PlaceChooser choosePlace = {});

    void accept() override;

protected:
    void FormClose() override;

private:
    TConfig(SettingsPage page, PlaceChooser choosePlace, QWidget* parent);

    void layOut();
    void addAllPages(PlaceChooser choosePlace);
    void addGroup(const QString& caption, const QList<ConfigPage*>& pages);
    void selectNode(int index);

    QTreeWidget* m_tree;
    QStackedWidget* m_stack;
    QList<ConfigPage*> m_pages;
};

} // namespace shell
