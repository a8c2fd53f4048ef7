#pragma once

#include "core/commands.h"
#include "core/report/shared_keys.h"
#include "core/trees/refresh.h"
#include "core/ui/modal_window.h"

#include <set>
#include <vector>

class ProtocolModel;
class ProtocolPanel;
class QLayout;
class SelectionPanel;
class TableCombos;

namespace maintenance {

class KeySetEditor;

struct KeySetSpec
{
    /// Ends the object names of its controls.
    QString suffix;
    QString caption;
    /// Stands between the key set before it and this one.
    QString sign;
};

/// The frame of a report window that works between several key sets of one table: the trees, the form and table
/// boxes, an editor for each key set, and a protocol. The key sets name sections of the current form, so only that
/// form's tables have check boxes.
class KeySetWindow : public TfrmModal
{
    Q_OBJECT

protected:
    /// The derived constructor goes on to call layOut().
    KeySetWindow(Command command, const QList<KeySetSpec>& keySets, const QString& protocolTitle,
                 const QStringList& protocolCaptions, QWidget* parent, std::set<RefreshMessage> unheard = {});

    /// Puts the window's own view above the protocol and its option beside the table box; without a view the protocol
    /// takes the place, and the option may be left out too. The names are storeIn()'s.
    WindowStorage& layOut(QWidget* view, QWidget* option, const QString& storageFile, const QString& storageSection);

    /// The current table or a key set may have changed. Not called while the window is hidden or under a run; what
    /// it throws goes to MyExcept.
    virtual void choiceChanged() = 0;
    /// Calls choiceChanged() on those terms.
    void announceChoice();
    void FormShow() override;

    /// Empty when none is current.
    QString currentForm() const;
    QString currentTable() const;
    TTablInfo keySet(int index) const;
    KeySetEditor& editor(int index) const { return *m_editors[index]; }
    SelectionPanel& selection() const { return *m_selection; }
    ProtocolModel& protocol() const;

    void hideEvent(QHideEvent* event) override;

private:
    QLayout* makeKeySets(const QList<KeySetSpec>& keySets);
    void followPanel();
    void offerTableBoxes();
    void takeYear();

    SelectionPanel* m_selection;
    QWidget* m_choices;
    TableCombos* m_tableCombos;
    ProtocolPanel* m_protocol;
    std::vector<KeySetEditor*> m_editors;
    QLayout* m_keySets;
    bool m_firstShow = true;
    bool m_announces = false;
};

} // namespace maintenance
