#pragma once

#include "core/commands.h"
#include "core/trees/refresh.h"
#include "core/ui/actions.h"
#include "core/ui/modal_window.h"
#include "directories/frame/ui/directory_page.h"

namespace directories {

/// What tells one list window from another.
struct WindowSpec
{
    /// Its own entry of the menu "Довідники".
    Command command;
    /// "EditForms": the section of its stored options and widths.
    QString name;
    QString caption;
    /// The file of its options, when that is not "T" and the name.
    QString iniFile = {};
    /// The switch of the filter row reads "Фільтрація записів" instead of "Показувати фільтр".
    bool VidFilterZ = false;
    /// The master trees that are rebuilt when the window closes after a change.
    std::vector<RefreshMessage> feeds = {};
};

/// The actions of a list window's menus and bars; a null is a separator.
struct WindowBars
{
    ActionList edit, print, view, service, toolBar, popup;
};

/// The list window of every directory: the common actions and menus over one page or several, select mode, the stored
/// options and widths, and the refresh when it closes. A member's constructor adds its pages and ends with setUp():
///
///     auto* page = addPage(new DirectoryPage(formsDirectory()));
///     page->editIn<TEditForms_Ed>();
///     setUp(page, standardBars());
class DirectoryWindow : public TfrmModal
{
    Q_OBJECT

public:
    /// Shows the window with "Вибрати"; true when a row was chosen, which is then the active page's current one.
    bool execForSelect();

    /// The page that the actions work on: of the pages shown, the one with the focus or else the first; null when no
    /// page is shown.
    virtual DirectoryPage* activePage() const;

    QAction *SelectZ, *NewZ, *CopyZ, *EditZ, *DeleteZ;
    QAction *CancelFilterZ, *ShowFilterAct, *VidPanelZ, *AutoGridZ, *RecordCountAct;
    QAction *PrintExcelAct, *PrintAct, *PrintSetupAct, *ConfigAct, *CloseAct;

protected:
    /// It stands over the active window.
    explicit DirectoryWindow(WindowSpec spec);

    /// Makes the page one of the window's; the caller lays it out.
    template <class Page>
    Page* addPage(Page* page)
    {
        adopt(page);
        return page;
    }
    const std::vector<DirectoryPage*>& pages() const { return m_pages; }

    // Actions that only some windows have; each is made when it is first asked for.

    /// "Вилучити всі"
    QAction* deleteAllAction();
    /// "Табличне редагування", for all pages.
    QAction* gridEditingAction();
    /// "Експортувати поточний запис..." and "Експортувати записи..."
    ActionList exportActions();

    /// The menus and bars of the plainest window, for a member to amend. With editing in the grid, the tool bar has
    /// that switch.
    WindowBars standardBars(bool withExport = true);
    /// Builds the window round its content and restores what was stored. Bind further options to the result.
    WindowStorage& setUp(QWidget* content, const WindowBars& bars);

    /// Select mode for one code: stands on it, and replaces it when the user chooses a row.
    void selectCode(const QString& field, QString& code);
    /// What a double click does: "Вибрати" in select mode, otherwise "Змінити".
    void activateCurrent();
    bool isGridEditing() const;

    /// The page of "Новий", "Копія", "Змінити" and "Вилучити"; null makes them do nothing.
    virtual DirectoryPage* pageToEdit() { return activePage(); }
    // The actions that members change. By default each works on the active page, if there is one.
    virtual void selectCurrent();
    virtual void cancelFilter();
    virtual void fitColumns();
    virtual void printToSpreadsheet();
    virtual void printPreview();
    virtual bool closesOnEscape() const { return true; }
    /// What an export says when there is no active page.
    virtual QString noPageMessage() const { return tr("Виберіть необхідну вкладку!"); }

    bool FormCloseQuery() override;
    void FormClose() override;

    /// Set by every change of a page; a member sets it for changes of its own.
    bool UpdTrs = false;

private:
    void makeActions();
    void adopt(DirectoryPage* page);
    void editWith(void (DirectoryPage::*operation)());
    void switchGridEditing();
    void exportRecords(bool currentOnly);

    WindowSpec m_spec;
    std::vector<DirectoryPage*> m_pages;
    QAction* m_deleteAll = nullptr;
    QAction* m_gridEditing = nullptr;
    ActionList m_exportActions;
};

} // namespace directories
