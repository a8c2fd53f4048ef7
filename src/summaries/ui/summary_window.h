/*
 * Two exclusive actions choose between summing by facilities and by sections, and both forming
 * commands go through one form() call that differs only in its Destination. The private layout
 * methods create the actions and widgets and store them in the members, so code that reads a
 * null-initialized member has to run after the layout step that fills it.
 */
#pragma once

#include "core/trees/refresh.h"
#include "core/ui/modal_window.h"
#include "summaries/summary_run.h"

class ProtocolPanel;
class QCheckBox;
class QLayout;
class SelectionPanel;

namespace summaries {

class LevelChooser;

/// The window "Зведені таблиці": sums tables over the facility network or over sections, into the tables themselves
/// or into a spreadsheet.
class TSummary : public TfrmModal
{
    Q_OBJECT

public:
    explicit TSummary(QWidget* parent = nullptr);

protected:
    void FormClose() override;

private:
    enum class Destination { Tables, File };

    // summary_window_layout.cpp
    void makeActions();
    void makeMenus();
    void layOut();
    QWidget* makeControls();
    QLayout* makeModeRow();
    QLayout* makeSelectionRow();

    bool isByFacilities() const;
    void SetSummaryType();
    void resetSectionTicks();
    void followRefresh(RefreshMessage message);
    void selectByCareLevel();
    void explainCareLevels() const;
    void showTickCount() const;

    void form(Destination destination);
    bool confirm(Destination destination, const Selection& selection) const;
    QString replacementWarning() const;
    void formIntoFile(const Selection& selection, RunControl& control);
    std::optional<ReportKeys> run(const Selection& selection, SummaryOutput& output, RunControl& control);
    SectionSummaryRequest sectionRequest(const Selection& selection) const;

    // These three have no initializer, unlike the members after them: they must be set before
    // makeMenus() and layOut() run, as both work through them.
    SelectionPanel* m_selection;
    LevelChooser* m_levels;
    ProtocolPanel* m_protocol;
    // Holds the level chooser and the missing-data check box in one container, so both can be
    // switched together; null until makeControls() has run.
    QWidget* m_facilityControls = nullptr;
    QWidget* m_sectionButtons = nullptr;
    QCheckBox* m_reportMissingData = nullptr;
    QCheckBox* m_primaryCare = nullptr;
    QCheckBox* m_secondaryCare = nullptr;
    QCheckBox* m_tertiaryCare = nullptr;
    QAction* m_byFacilities = nullptr;
    QAction* m_bySections = nullptr;
    QAction* m_markSummarySection = nullptr;
    QAction* m_printZeroRows = nullptr;
    QAction* m_cancel = nullptr;
};

} // namespace summaries
