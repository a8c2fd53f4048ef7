#pragma once

#include "core/ui/modal_window.h"
#include "directories/frame/directory_table.h"
#include "directories/frame/ui/lookup_box.h"

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;

namespace directories {

/// The dialog that edits one record of any directory. A member lays out controls that are bound to the record's
/// fields; "Зберегти" (F2) saves through the directory's checks and accepts the dialog only when that succeeded.
///
///     form().addRow(tr("Назва"), bindEdit("NAZV", "NameEdit"));
class RecordDialog : public TDictionaryEditParent
{
    Q_OBJECT

public:
    /// The table and the record must outlive it.
    RecordDialog(const DirectoryTable& table, DirectoryRecord& record, const QString& caption, QWidget* parent);

    /// It always holds what the controls show.
    const DirectoryRecord& record() const { return m_record; }
    /// Changes a field and its controls.
    void setValue(const QString& field, const QVariant& value);

    void setVisible(bool visible) override;
    void accept() override;

signals:
    /// By the user or by setValue(); the name is in upper case.
    void fieldChanged(const QString& field);

protected:
    /// Stands above the buttons. Add rows with captions, or one widget that fills it.
    QFormLayout& form() { return *m_form; }

    // Each makes a control with that object name, for the caller to lay out.

    /// Takes what suits the field: a text up to its size, a whole number or a fraction.
    QLineEdit* bindEdit(const QString& field, const QString& name);
    /// The same in capitals.
    QLineEdit* bindCodeEdit(const QString& field, const QString& name);
    QPlainTextEdit* bindMemo(const QString& field, const QString& name);
    /// For a flag of 1 or 0.
    QCheckBox* bindCheckBox(const QString& field, const QString& name, const QString& text);
    LookupBox* bindLookup(const QString& field, const QString& name, Lookup lookup, CodePicker picker = {});
    /// For any other control: `show` gives it the field's value, now and at each change. It writes with setValue().
    void bind(const QString& field, QWidget* control, std::function<void(const QVariant&)> show);

    /// Tints the edit, or the whole lookup, that has the focus. Call it when the controls are laid out.
    void tintFocusedControl();

    /// Checks that need the dialog; they come before the directory's own. Answer with refuse().
    virtual bool isCorrectData() { return true; }
    /// Warns, brings the field's control to the front and focuses it. Always false.
    bool refuse(const QString& message, const QString& field);
    void focusField(const QString& field);

    /// Closes the dialog, unsaved, when the database refuses the write.
    void setClosesAfterFailedPost() { m_closesAfterFailedPost = true; }

private:
    struct Binding
    {
        QString field;
        QWidget* control;
        std::function<void(const QVariant&)> show;
    };

    bool saveRecord();
    bool checkTypedNumbers();
    void takeTyped(const QString& field, const QWidget* control, const QVariant& value);
    void showField(const QString& field, const QWidget* except = nullptr);

    const DirectoryTable& m_table;
    DirectoryRecord& m_record;
    QFormLayout* m_form;
    std::vector<Binding> m_bindings;
    bool m_showing = false;
    bool m_closesAfterFailedPost = false;
};

} // namespace directories
