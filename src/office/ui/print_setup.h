#pragma once

#include "core/ui/modal_window.h"

#include <array>

class FontBox;
class QCheckBox;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class StepEdit;

namespace office {

struct PrintSettings;

/// Which settings apply to the print at hand; the rest are shown disabled.
struct PrintSetupSwitches
{
    bool ByTemplateEnabled = false;
    bool TitleRowsEnabled = true;
    bool TitleRowsFullEnabled = true;
    bool TitleColsEnabled = true;
    bool BorderColsEnabled = true;
    bool BorderRowsEnabled = true;
    bool FitToPageWideEnabled = true;
    bool PageParamsUsingEnabled = true;
    /// Shows the page of the row-by-row output.
    bool PrintByRowsVis = false;
};

/// Shows TPrintSetup modally. True when the user confirmed, and printSettings() has the new values.
bool ShowPrintSetup(QWidget* parent, const PrintSetupSwitches& switches = {});

/// Edits printSettings() and stores them on "ОК".
class TPrintSetup : public TDictionaryEditParent
{
    Q_OBJECT

public:
    explicit TPrintSetup(const PrintSetupSwitches& switches, QWidget* parent = nullptr);

    void accept() override;

private:
    QWidget* makeTablePage();
    QWidget* makePaperPage();
    QWidget* makeMarginsBox();
    QWidget* makeFontBox();
    QWidget* makeByRowsPage();

    void load(const PrintSettings& settings);
    void enableControls();
    bool validate();
    bool refuse(const QString& message, QWidget* control);
    PrintSettings entered() const;

    PrintSetupSwitches m_switches;
    WindowStorage m_byRows;
    QTabWidget* m_pages;

    QCheckBox* m_byTemplate;
    QCheckBox* m_titleRows;
    QCheckBox* m_titleRowsFull;
    QCheckBox* m_titleColumns;
    QCheckBox* m_borderColumns;
    QCheckBox* m_borderRows;

    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    /// Top, bottom, left, right.
    std::array<StepEdit*, 4> m_margins;
    FontBox* m_fontName;
    StepEdit* m_fontSize;
    QCheckBox* m_fit;
    QSpinBox* m_pagesWide;
    QRadioButton* m_commonPage;
    QRadioButton* m_ownPage;
};

} // namespace office
