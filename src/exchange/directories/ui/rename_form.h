#pragma once

#include "core/ui/modal_window.h"
#include "exchange/directories/codes/code_protocol.h"
#include "exchange/directories/codes/recoding.h"
#include "exchange/directories/ui/form_choices.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QSplitter;
class QTabWidget;

namespace office {
class RichProtocolPane;
}

namespace exchange {

class DirectoryList;

/// Gives a form or a table a new code, or deletes forms and tables, throughout the directories. Either can first be
/// previewed as a workbook of the rows concerned.
class TRenameForm : public TfrmModal
{
    Q_OBJECT

public:
    enum ShowMode { Recode = 1, Delete = 2 };

    explicit TRenameForm(ShowMode mode, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CodeProtocol protocol() const;
    void FormShow() override;

    void layOut();
    QList<QAction*> makeWorkActions();
    QWidget* makeOptions(const QList<QAction*>& actions);
    QLayout* makeRecodeOptions();

    FormsTree& activeTree() const;
    void fillTrees();
    void followSelection();
    void checkAll(bool checked);
    void refreshAfterChange();

    CodeScope scope() const;
    /// Nothing, after a message, when no form or table is selected.
    std::optional<CodeRecodeRequest> recodeRequest() const;
    void recode();
    void listRecoded();
    void deleteForms();
    void listDeleted();

    const ShowMode m_mode;
    QTabWidget* m_trees;
    DirectoryList* m_directories;
    office::RichProtocolPane* m_pane;
    QSplitter* m_columns;
    QSplitter* m_rows;
    QLineEdit* m_oldCode;
    QLineEdit* m_newCode;
    QCheckBox* m_withIndicators;
    std::array<QCheckBox*, 3> m_groups;
    QAction* m_cancel;
};

} // namespace exchange
