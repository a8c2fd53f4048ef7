#pragma once

#include "directories/frame/lookups.h"
#include "platform/data/sql_table.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace directories {

/// Opens another directory's window on the given code, and replaces the code by the one that is picked there.
using CodePicker = std::function<void(QString& code)>;

/// A code of another directory in a dialog: the code itself, a combo box of names whose list has the lookup's columns,
/// and, with a picker, a button for it. Their object names are "dbe", "lcb" and "btn" followed by the name.
class LookupBox : public QWidget
{
    Q_OBJECT

public:
    /// A list that cannot be read is reported and stays empty.
    LookupBox(Lookup lookup, const QString& name, CodePicker picker = {}, QWidget* parent = nullptr);

    const QVariant& key() const { return m_key; }
    /// A key that the list lacks is kept all the same. Emits nothing.
    void setKey(const QVariant& key);
    /// Replaces the list and keeps the key.
    void setLookup(Lookup lookup);
    const MemTable& rows() const { return m_rows; }

    /// Lets the user type the code as well.
    void setCodeEditable();
    QLineEdit* codeEdit() const { return m_code; }
    /// What the button does.
    void pick();

signals:
    void keyEdited(const QVariant& key);

private:
    void readRows();
    void showName();
    void choose(const QVariant& key);
    void dropDown();

    Lookup m_lookup;
    CodePicker m_picker;
    SqlTable m_rows;
    QVariant m_key;
    QLineEdit* m_code;
    QComboBox* m_names;
};

} // namespace directories
