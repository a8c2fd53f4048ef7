#pragma once

#include "core/ui/modal_window.h"
#include "office/form_print/form_filler.h"

#include <functional>

class ProtocolPanel;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTreeWidget;

namespace office {

/// "Друк форми": prints a whole form into its template for one key set, with the requisites as the user checks
/// them, and protocols the run.
class TFormPrint : public TfrmModal
{
    Q_OBJECT

public:
    /// The forms directory in selection mode, which lives above this layer: it takes the code to show and leaves the
    /// chosen one in it, returning false when nothing was chosen.
    static std::function<bool(QString& code)> chooseForm;

    TFormPrint(const QString& form, const ReportKey& key, QWidget* parent = nullptr);

    /// Shows the window modally for the key set; an empty form code takes the first form.
    static void show_form(const QString& form, const ReportKey& key);

    /// Starts a run of the ticked tables, or, with `blank`, of none.
    void print(bool blank);
    void SelectForm(const QString& code);
    const QString& formCode() const { return m_form; }
    ProtocolPanel& protocol() const { return *m_protocol; }

protected:
    void FormShow() override;

private:
    void makeControls();
    void loadForms();
    QWidget* makeTitleGroup();
    QWidget* makeFormGroup();
    QWidget* makeSettingsGroup();
    void FillRequisites();
    void SavePrintProps() const;
    FormFillRequest readRequest(bool blank) const;
    void tickAll(bool ticked);
    void RadioButton1Click();

    QString m_form;
    ReportKey m_key;

    QComboBox* FormLkpCmb = nullptr;
    QPushButton* FormBtn = nullptr;
    QLineEdit* m_organisation = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_code1 = nullptr;
    QLineEdit* m_code2 = nullptr;
    QLineEdit* m_director = nullptr;
    QLineEdit* m_performer = nullptr;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_region = nullptr;
    QLineEdit* m_group = nullptr;
    QLineEdit* m_territory = nullptr;
    QLineEdit* m_facility = nullptr;
    QLineEdit* m_subdivision = nullptr;
    QLineEdit* m_section = nullptr;
    QCheckBox* m_printTitle = nullptr;
    QCheckBox* m_printForm = nullptr;
    QComboBox* ReplaceZeroCBox = nullptr;
    QRadioButton* m_templateFormat = nullptr;
    QRadioButton* m_userFormat = nullptr;
    QComboBox* m_fontSize = nullptr;
    QCheckBox* m_bold = nullptr;
    QComboBox* m_alignment = nullptr;
    QRadioButton* m_algorithm1 = nullptr;
    QRadioButton* m_algorithm2 = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_blank = nullptr;
    QPushButton* m_tickAll = nullptr;
    QPushButton* m_untickAll = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QSplitter* m_splitter = nullptr;
    ProtocolPanel* m_protocol = nullptr;
};

} // namespace office
