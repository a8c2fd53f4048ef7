#pragma once

#include "core/ui/modal_window.h"
#include "office/table_list_print.h"

class ProtocolPanel;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class ReportGrid;
class SelectionPanel;

namespace office {

/// The window "Друк списку таблиць": ticks tables, sections and places, and prints every combination of them into
/// one workbook, which the user then saves. It shows the current table as a preview and keeps a protocol.
class TPrintTableList : public TfrmModal
{
    Q_OBJECT

public:
    explicit TPrintTableList(QWidget* parent = nullptr);

    /// What the controls ask of a run.
    TableListOptions options() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // table_list_window_layout.cpp
    void makeActions();
    void makeMenus();
    void layOut();
    QGridLayout* makePositioning(QWidget* parent);
    QWidget* makeOptions();

    void PrintActExecute();
    void showPreview();
    void followPlacing();
    void followSplitting();
    void chooseAppendedFile();
    PrintOrder order() const;

    SelectionPanel* m_selection;
    ProtocolPanel* m_protocol;
    ReportGrid* m_preview;

    QComboBox* cbFormsMode = nullptr;
    QComboBox* cbTablMode = nullptr;
    QComboBox* cbOgodMode = nullptr;
    QComboBox* cbRozMode = nullptr;
    QComboBox* cbLPZMode = nullptr;
    QComboBox* cbHeaderMode = nullptr;
    QComboBox* cbDataPlacing = nullptr;
    QCheckBox* ZeroStrCB = nullptr;
    QCheckBox* PrintEmptyTablesCheckBox = nullptr;
    QCheckBox* cbSplitTbl = nullptr;
    QCheckBox* cbFitToPageWide = nullptr;
    QSpinBox* seFitToPageWide = nullptr;
    /// "Дописувати в файл:" and the file.
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* JvComboEdit1 = nullptr;

    QAction* PrintAct = nullptr;
    QAction* CancelPrintAct = nullptr;
    QAction* PrintByLPZAct = nullptr;
    QAction* PrintByLPZ_Roz_Act = nullptr;
    QAction* PrintByTabelsAct = nullptr;
    QAction* NPPAct = nullptr;
    QAction* ColCaptionsAct = nullptr;
    QString m_previewKey;
};

} // namespace office
