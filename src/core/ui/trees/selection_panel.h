#pragma once

#include "core/trees/refresh.h"
#include "core/trees/selection.h"
#include "core/ui/trees/forms_pane.h"
#include "core/ui/trees/network_tree.h"
#include "core/ui/trees/sections_tree.h"

#include <QWidget>

#include <functional>
#include <set>

class NetworkActions;
class QMenu;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class RefreshListener;
struct ReportKeys;

/// Which parts a window's selection panel has and how they start.
struct SelectionOptions
{
    /// One tab for each; at least one.
    std::vector<FormKind> kinds = {FormKind::Report, FormKind::Indicator};
    /// The forms and sections trees hold this form alone.
    QString onlyForm = {};
    bool tableFilter = false;
    /// Tables without a data table show even when "Пусті таблиці" is off: for windows that create them.
    bool keepsNotCreated = false;

    bool sections = true;
    /// The sections tree serves the ticked forms of both tabs, not only of the front one.
    bool sectionsOfBothTabs = false;

    /// The master facility tree in place of the network as the settings limit it.
    bool masterNetwork = false;

    /// Check boxes on the forms and sections trees.
    bool tableChecks = true;
    bool networkChecks = true;

    /// Whether the panel keeps the shared keys up to date and, with the setting SameKeys, opens on them.
    bool sharedKeys = true;
    /// Refresh messages that the window does not hear.
    std::set<RefreshMessage> unheard = {};

    /// In place of "Рік", the first tab's caption, "Розрізи" and "Область, група, територія, ЛПЗ".
    QString yearCaption = {};
    QString formsCaption = {};
    QString sectionsCaption = {};
    QString networkCaption = {};
};

/// What every report window chooses with: the year, forms and indicators, sections and the facility network, one
/// above the other. A window that wants a pane elsewhere adds it to a layout of its own.
///
/// The panel fills itself when it is made, and follows the refresh messages and the shared keys whenever its window
/// is shown. While it is disabled, its panes are too, wherever they are, and refresh messages wait.
class SelectionPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Part { Table, Section, Place, Year, All };

    /// Throws DatabaseError when the network cannot be read.
    SelectionPanel(QWidget* window, SelectionOptions options = {});

    /// What the front forms tree, the sections tree and the network have ticked; of a tree without boxes, its
    /// current node.
    Selection selection() const;
    int year() const;

    /// With boxes the sections tree lists the ticked forms, without them the current form. Ticks outlast a switch.
    void setTableChecks(bool visible);
    void setNetworkChecks(bool visible);
    /// Gives the sections tree other ticking rules and starts it afresh, with each form's first section marked.
    void setSectionsPolicy(std::unique_ptr<CheckPolicy> policy);

    /// Selects the table, the section and the place and sets the year, as far as the trees have them.
    void PosTrees(const ReportKeys& keys);
    /// Selects the table or, without one, the form, on whichever tab it is.
    void positionOn(const QString& form, const QString& table = {});
    /// Rebuilds what the message is about. Messages get here by themselves, except those that the window posted.
    void refresh(RefreshMessage message);

    FormsTree& formsTree() const { return m_formsPane->GetActiveTree(); }
    /// The one that shows now.
    SectionsTree& sectionsTree() const { return m_tableChecks ? *m_checkedSections : *m_currentSections; }
    /// The one with boxes, whether it shows or not.
    SectionsTree& checkedSectionsTree() const { return *m_checkedSections; }
    NetworkTree& networkTree() const { return *m_network; }
    QSpinBox& yearEdit() const { return *m_year; }

    /// Each pane has a box layout, to which a window may add.
    QWidget* yearPane() const { return m_yearPane; }
    FormsPane* formsPane() const { return m_formsPane; }
    QWidget* sectionsPane() const { return m_sectionsPane; }
    QWidget* networkPane() const { return m_networkPane; }
    QSplitter* splitter() const { return m_splitter; }

    /// For the window's menus and tool bars.
    NetworkActions& networkActions() const { return *m_networkActions; }
    QAction* ShowEmptyAct = nullptr;
    QAction* SelZeroRozAct = nullptr;
    QAction* ConfigTableTreeAction = nullptr;
    QAction* ConfigRozTreeAction = nullptr;
    QAction* ConfigLPUTreeAct = nullptr;
    /// The trees' pop-up menus, to which a window may add.
    QMenu* formsMenu = nullptr;
    QMenu* sectionsMenu = nullptr;
    QMenu* networkMenu = nullptr;

signals:
    /// A current node or the year has changed, once for each change, and the shared keys are up to date.
    /// Part::All follows a refresh and PosTrees(), and comes at each showing of the window, before its FormShow().
    void currentChanged(SelectionPanel::Part part);
    void checksChanged();
    /// Comes before the currentChanged() of a refresh.
    void refreshed(RefreshMessage message);

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    void makeActions();
    void connectParts();

    /// Runs the steps as one change: the sections follow the forms, the keys are read and one signal goes out.
    void change(Part part, const std::function<void()>& steps = {});
    void fillNetwork();
    void followForms();
    ReportForms formsOfTickedSections() const;
    void positionTrees(const ReportKeys& keys);

    const SelectionOptions m_options;
    RefreshListener* m_listener;
    QSpinBox* m_year;
    FormsPane* m_formsPane;
    SectionsTree* m_currentSections;
    SectionsTree* m_checkedSections;
    NetworkTree* m_network;
    NetworkActions* m_networkActions;
    QWidget* m_yearPane = nullptr;
    QWidget* m_sectionsPane = nullptr;
    QWidget* m_networkPane = nullptr;
    QStackedWidget* m_sectionsStack = nullptr;
    QSplitter* m_splitter = nullptr;
    QString m_followedForm;
    bool m_tableChecks = false;
    bool m_changing = false;
};
